// The birthplace part of a birth row: a place box that searches the place list as one types
// (乌鲁 or wlmq offers 乌鲁木齐市, each with its province and longitude), the "经度" box that picking
// a place fills and that may also be typed by hand, the choice of school for a birth in the 子 hour,
// and the true solar time the chart will be cast on.
#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QStandardItemModel;

class BirthPlaceBox : public QWidget {
    Q_OBJECT
public:
    // namePrefix names the controls: prefix + "Place", "Longitude", "Zi", "SolarTime".
    explicit BirthPlaceBox(const QString& namePrefix, QWidget* parent = nullptr);

    QComboBox* place;      // editable; empty means no birthplace
    QLineEdit* longitude;  // degrees east, e.g. 87.62
    QComboBox* zi;         // ZiHourItems(), the first by default
    QLabel* solarTime;     // "真太阳时 09:47" once a place and a valid time are given

    QString placeText() const;
    QString longitudeText() const;
    QString ziText() const;

    // Shows a place and longitude entered on another row, leaving a box alone that already shows it.
    void showPlace(const QString& placeText, const QString& longitudeText, const QString& ziText);

signals:
    void placeChanged();  // the user changed the place, the longitude or the school

private slots:
    void placeEdited(const QString& text);
    void placeChosen(const QString& label);

private:
    QCompleter* completer_;
    QStandardItemModel* matches_;
};
