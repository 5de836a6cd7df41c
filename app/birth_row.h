// The birth-input row that several pages share: the same controls with the same items and defaults,
// each control named as the page names it, and one function that turns the row into a BirthInfo.
// Every row shares the baby's details (app/birth_details.h) with the others.
#pragma once

#include "data/birth_info.h"

#include <QDate>
#include <QString>

class BirthPlaceBox;
class QBoxLayout;
class QLabel;
class QComboBox;
class QLineEdit;
class QWidget;

struct BirthRowNames {
    QString surname, givenName;  // empty: the row has no such box
    QString sex, calendarKind, year, month, day, hour, minute;
};

struct BirthRow {
    QLineEdit* surname = nullptr;
    QLineEdit* givenName = nullptr;
    QComboBox *sex = nullptr, *calendarKind = nullptr, *year = nullptr, *month = nullptr, *day = nullptr,
              *hour = nullptr, *minute = nullptr;
    BirthPlaceBox* place = nullptr;  // birthplace, longitude and 子 hour, named Birth<n>Place … after the year box
    QWidget* box = nullptr;          // the whole row
};

// Adds the labelled controls to layout, children of parent, in groups that wrap onto a second line
// when the row is narrow, and shares the row's details. Until details have been entered the row
// shows firstDate, today when it is invalid: every page starts on a new child's birth. The surname
// and given-name boxes take Chinese characters only and the hour and minute boxes only what reads
// as an hour or a minute; what they refuse is said at once beside the box. maxNameChars limits the
// name boxes.
BirthRow addBirthRow(QWidget* parent, QBoxLayout* layout, const BirthRowNames& names, QDate firstDate = {},
                     int maxNameChars = 20);

// Makes the row show the details entered so far on any row, follow those entered later, and enter
// its own whenever the user changes it. The given name is never shared.
void shareBirthDetails(const BirthRow& row);

BirthInfo readBirthInfo(const BirthRow& row);

// Makes edit take Chinese characters only, saying "<what>只能输入汉字" beside it when a key is refused.
void acceptChineseOnly(QLineEdit* edit, const QString& what);
