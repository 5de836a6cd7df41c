// "八字反查": from a chart's pillars to the birth periods 1900–2100 that give them. The window reads
// its boxes, asks BirthPeriodsOf (calendar/birth_periods.h) and lists the periods.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class BaziTimesWindow : public QWidget {
    Q_OBJECT
public:
    explicit BaziTimesWindow(QWidget* parent = nullptr);

    // Year, month, day and hour pillar ("甲子"); an empty hour box: any hour.
    QLineEdit *yearPillar, *monthPillar, *dayPillar, *hourPillar;
    QSpinBox *fromYear, *toYear;
    QComboBox* ziSchool;  // ZiHourItems()
    QPushButton* searchButton;  // "查找"
    QLabel* summary;
    QPlainTextEdit* periods;

    // Fills the pillar boxes, e.g. with the chart last shown on the bazi page.
    void setPillars(const QStringList& pillars);

public slots:
    void search();
};
