#include "birth_place_box.h"

#include "calendar/birth_place.h"
#include "data/birth_info.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

namespace {

constexpr int kShownMatches = 30;
constexpr int kPlaceRole = Qt::UserRole;  // what picking an entry puts in the box: the place's label

}  // namespace

BirthPlaceBox::BirthPlaceBox(const QString& namePrefix, QWidget* parent)
    : QWidget(parent), place(new QComboBox(this)), longitude(new QLineEdit(this)), zi(new QComboBox(this)),
      solarTime(new QLabel(this)), completer_(new QCompleter(this)), matches_(new QStandardItemModel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    place->setObjectName(namePrefix + QStringLiteral("Place"));
    place->setEditable(true);
    place->setInsertPolicy(QComboBox::NoInsert);
    // Room for a city with its province, e.g. 乌鲁木齐市（新疆）.
    place->setMinimumContentsLength(11);
    place->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    place->setAccessibleName(QStringLiteral("出生地"));
    place->setToolTip(QStringLiteral("输入地名或拼音首字母，如 乌鲁 或 wlmq，再从列表中选择；不填则按输入的时间排盘"));
    // The matches come from the place list, pinyin included, so the popup shows them unfiltered,
    // each with its province and longitude; picking one puts its label in the box.
    completer_->setModel(matches_);
    completer_->setCompletionRole(kPlaceRole);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(12);
    completer_->popup()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("乌鲁木齐市（新疆维吾尔自治区）  87.63°E")) + 40);
    place->setCompleter(completer_);
    connect(place->lineEdit(), &QLineEdit::textEdited, this, &BirthPlaceBox::placeEdited);
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, &BirthPlaceBox::placeChosen);

    longitude->setObjectName(namePrefix + QStringLiteral("Longitude"));
    longitude->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-180.00")) + 16);
    longitude->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-180.00")) * 2);
    longitude->setAccessibleName(QStringLiteral("经度"));
    longitude->setToolTip(QStringLiteral("东经度数，可直接填写，如 87.62"));
    // Degrees with up to two decimals, west negative; the range is checked where the chart is cast.
    longitude->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(-?\d{0,3}(\.\d{0,4})?)")), longitude));
    connect(longitude, &QLineEdit::textEdited, this, &BirthPlaceBox::placeChanged);

    zi->setObjectName(namePrefix + QStringLiteral("Zi"));
    zi->addItems(ZiHourItems());
    zi->setCurrentIndex(0);
    zi->setAccessibleName(QStringLiteral("子时"));
    connect(zi, &QComboBox::activated, this, &BirthPlaceBox::placeChanged);

    solarTime->setObjectName(namePrefix + QStringLiteral("SolarTime"));

    auto* placeLabel = new QLabel(QStringLiteral("出生地"), this);
    placeLabel->setBuddy(place);
    auto* longitudeLabel = new QLabel(QStringLiteral("经度"), this);
    longitudeLabel->setBuddy(longitude);
    auto* ziLabel = new QLabel(QStringLiteral("子时"), this);
    ziLabel->setBuddy(zi);
    layout->addWidget(placeLabel);
    layout->addWidget(place, 1);
    layout->addSpacing(4);
    layout->addWidget(longitudeLabel);
    layout->addWidget(longitude);
    layout->addSpacing(4);
    layout->addWidget(ziLabel);
    layout->addWidget(zi);
    layout->addSpacing(4);
    layout->addWidget(solarTime);
}

QString BirthPlaceBox::placeText() const { return place->currentText().trimmed(); }
QString BirthPlaceBox::longitudeText() const { return longitude->text().trimmed(); }
QString BirthPlaceBox::ziText() const { return zi->currentText(); }

void BirthPlaceBox::showPlace(const QString& placeText, const QString& longitudeText, const QString& ziText)
{
    if (place->currentText().trimmed() != placeText) place->setEditText(placeText);
    if (longitude->text().trimmed() != longitudeText) longitude->setText(longitudeText);
    if (const int i = zi->findText(ziText); i >= 0 && i != zi->currentIndex()) zi->setCurrentIndex(i);
}

void BirthPlaceBox::placeEdited(const QString& text)
{
    matches_->clear();
    for (const BirthPlace& p : SearchBirthPlaces(text, kShownMatches)) {
        auto* item = new QStandardItem(p.label() + QStringLiteral("  ") + LongitudeText(p.longitude));
        item->setData(p.label(), kPlaceRole);
        matches_->appendRow(item);
    }
    if (text.trimmed().isEmpty()) longitude->clear();
    if (matches_->rowCount() > 0) completer_->complete();
    emit placeChanged();
}

void BirthPlaceBox::placeChosen(const QString& label)
{
    const auto chosen = FindBirthPlace(label);
    if (!chosen) return;
    place->setEditText(chosen->label());
    longitude->setText(QString::number(chosen->longitude, 'f', 2));
    emit placeChanged();
}
