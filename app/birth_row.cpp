#include "birth_row.h"

#include "app/birth_details.h"
#include "app/birth_place_box.h"
#include "app/flow_layout.h"
#include "calendar/birth_solar_time.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace {

// One label and its box, kept together when the row wraps.
QHBoxLayout* addGroup(QWidget* row)
{
    auto* group = new QWidget(row);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    row->layout()->addWidget(group);
    return layout;
}

QLabel* addLabel(QHBoxLayout* group, const QString& text, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, group->parentWidget());
    if (buddy) label->setBuddy(buddy);
    group->addWidget(label);
    return label;
}

QComboBox* addCombo(QHBoxLayout* group, const QString& name, const QString& accessibleName, const QStringList& items,
                    const QString& defaultText, bool editable)
{
    auto* box = new QComboBox(group->parentWidget());
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setEditable(editable);
    box->addItems(items);
    box->setCurrentIndex(int(items.indexOf(defaultText)));
    box->setMaxVisibleItems(16);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    group->addWidget(box);
    return box;
}

QLineEdit* addEdit(QHBoxLayout* group, const QString& name, const QString& label, int maxChars)
{
    auto* edit = new QLineEdit(group->parentWidget());
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    edit->setMaxLength(maxChars);
    // Room for a double surname or a two-character name and a little more.
    const int fourChars = edit->fontMetrics().horizontalAdvance(QStringLiteral("欧阳名字"));
    edit->setMinimumWidth(fourChars + 12);
    edit->setMaximumWidth(2 * fourChars + 12);
    addLabel(group, label, edit);
    group->addWidget(edit);
    return edit;
}

// Says beside box why the last key was refused.
void explainRefusals(QLineEdit* edit, const QString& why)
{
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, why] {
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), why, edit);
    });
}

// An hour item ("辰 7"), a branch alone while typing, or an hour 0 … 23.
class HourValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        static const QRegularExpression form(QStringLiteral(R"(^\s*([子丑寅卯辰巳午未申酉戌亥]\s*)?(\d{0,2})\s*$)"));
        const auto m = form.match(input);
        if (!m.hasMatch()) return Invalid;
        if (m.captured(2).isEmpty()) return Intermediate;
        return m.captured(2).toInt() <= 23 ? Acceptable : Invalid;
    }
};

class MinuteValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{0,2})\s*$)"));
        const auto m = form.match(input);
        if (!m.hasMatch()) return Invalid;
        if (m.captured(1).isEmpty()) return Intermediate;
        return m.captured(1).toInt() <= 59 ? Acceptable : Invalid;
    }
};

class NumberValidator : public QValidator {
public:
    NumberValidator(int last, QObject* parent) : QValidator(parent), last_(last) {}
    State validate(QString& input, int&) const override
    {
        static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{0,4})\s*$)"));
        const auto m = form.match(input);
        if (!m.hasMatch()) return Invalid;
        if (m.captured(1).isEmpty()) return Intermediate;
        return m.captured(1).toInt() <= last_ ? Acceptable : Invalid;
    }

private:
    int last_;
};

void checkTyping(QComboBox* box, QValidator* validator, const QString& why)
{
    box->setValidator(validator);
    explainRefusals(box->lineEdit(), why);
}

// Shows a value unless the box shows it already, so the box the user is typing in keeps its cursor.
void showValue(QComboBox* box, const QString& value)
{
    if (box->currentText() == value) return;
    if (const int i = box->findText(value); i >= 0) box->setCurrentIndex(i);
    else if (box->isEditable()) box->setEditText(value);
}

void showSolarTime(const BirthRow& row)
{
    if (row.place) row.place->solarTime->setText(TrueSolarTimeHint(readBirthInfo(row)));
}

void showDetails(const BirthRow& row)
{
    const BirthDetails& details = BirthDetails::shared();
    if (row.surname && details.surname() && row.surname->text() != *details.surname())
        row.surname->setText(*details.surname());
    if (!details.birth()) return;
    const BirthInfo& b = *details.birth();
    const std::pair<QComboBox*, const QString&> boxes[] = {{row.sex, b.sex},   {row.calendarKind, b.calendarKind},
                                                           {row.year, b.year}, {row.month, b.month},
                                                           {row.day, b.day},   {row.hour, b.hour},
                                                           {row.minute, b.minute}};
    for (const auto& [box, value] : boxes) showValue(box, value);
    if (row.place) row.place->showPlace(b.place, b.longitude, b.ziHour);
    showSolarTime(row);
}

}  // namespace

void shareBirthDetails(const BirthRow& row)
{
    showDetails(row);
    BirthDetails& details = BirthDetails::shared();
    QObject::connect(&details, &BirthDetails::changed, row.sex, [row] { showDetails(row); });

    // Entered once the user's edit has settled (after any length limit of the page), as the whole
    // row: the details are one baby's, so the row that was changed last speaks for all of them.
    const auto enterLater = [row] {
        QMetaObject::invokeMethod(row.sex, [row] {
            const std::optional<QString> surname = row.surname ? std::optional(row.surname->text()) : std::nullopt;
            BirthDetails::shared().enter(surname, readBirthInfo(row));
            showSolarTime(row);
        }, Qt::QueuedConnection);
    };
    if (row.surname) QObject::connect(row.surname, &QLineEdit::textEdited, row.sex, enterLater);
    for (QComboBox* box : {row.sex, row.calendarKind, row.year, row.month, row.day, row.hour, row.minute}) {
        QObject::connect(box, &QComboBox::activated, row.sex, enterLater);
        if (box->lineEdit()) QObject::connect(box->lineEdit(), &QLineEdit::textEdited, row.sex, enterLater);
    }
    if (row.place) QObject::connect(row.place, &BirthPlaceBox::placeChanged, row.sex, enterLater);
}

BirthRow addBirthRow(QWidget* parent, QBoxLayout* layout, const BirthRowNames& names, QDate firstDate,
                     int maxNameChars)
{
    if (!firstDate.isValid()) firstDate = QDate::currentDate();
    BirthRow row;
    row.box = new QWidget(parent);
    row.box->setObjectName(names.sex + QStringLiteral("Row"));
    new FlowLayout(row.box, 10);
    layout->addWidget(row.box, 1);

    QHBoxLayout* group = nullptr;
    if (!names.surname.isEmpty()) {
        row.surname = addEdit(addGroup(row.box), names.surname, QStringLiteral("姓"), maxNameChars);
        acceptChineseOnly(row.surname, QStringLiteral("姓氏"));
    }
    if (!names.givenName.isEmpty()) {
        row.givenName = addEdit(addGroup(row.box), names.givenName, QStringLiteral("名"), maxNameChars);
        acceptChineseOnly(row.givenName, QStringLiteral("名字"));
    }
    group = addGroup(row.box);
    QLabel* sexLabel = addLabel(group, QStringLiteral("性别"));
    row.sex = addCombo(group, names.sex, QStringLiteral("性别"), {QStringLiteral("男"), QStringLiteral("女")},
                       QStringLiteral("男"), false);
    sexLabel->setBuddy(row.sex);

    group = addGroup(row.box);
    row.calendarKind = addCombo(group, names.calendarKind, QStringLiteral("历法"),
                                {QStringLiteral("公历"), QStringLiteral("农历")}, QStringLiteral("公历"), false);
    row.year = addCombo(group, names.year, QStringLiteral("出生年"), yearItems(), QString::number(firstDate.year()), true);
    addLabel(group, QStringLiteral("年"), row.year);
    row.month = addCombo(group, names.month, QStringLiteral("月"), numberItems(1, 12), QString::number(firstDate.month()), true);
    addLabel(group, QStringLiteral("月"), row.month);
    row.day = addCombo(group, names.day, QStringLiteral("日"), numberItems(1, 31), QString::number(firstDate.day()), true);
    addLabel(group, QStringLiteral("日"), row.day);
    checkTyping(row.year, new NumberValidator(9999, row.year), QStringLiteral("年份请输入数字，如 2024"));
    checkTyping(row.month, new NumberValidator(12, row.month), QStringLiteral("月份请输入 1 到 12"));
    checkTyping(row.day, new NumberValidator(31, row.day), QStringLiteral("日请输入 1 到 31"));

    group = addGroup(row.box);
    row.hour = addCombo(group, names.hour, QStringLiteral("时"), hourItems(), QStringLiteral("子 0"), true);
    addLabel(group, QStringLiteral("时"), row.hour);
    row.minute = addCombo(group, names.minute, QStringLiteral("分"), numberItems(0, 59), QStringLiteral("0"), true);
    addLabel(group, QStringLiteral("分"), row.minute);
    checkTyping(row.hour, new HourValidator(row.hour), QStringLiteral("时辰请从列表中选择，或输入 0 到 23 的小时数"));
    checkTyping(row.minute, new MinuteValidator(row.minute), QStringLiteral("分钟请输入 0 到 59"));

    row.place = new BirthPlaceBox(QStringLiteral("Birth") + QString(names.year).remove(QStringLiteral("SYear")), row.box);
    row.box->layout()->addWidget(row.place);
    shareBirthDetails(row);
    return row;
}

// Names are written in Chinese characters (the middle dot of some transcribed names allowed).
void acceptChineseOnly(QLineEdit* edit, const QString& what)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"([\p{Han}·]*)")), edit));
    explainRefusals(edit, what + QStringLiteral("只能输入汉字"));
}

BirthInfo readBirthInfo(const BirthRow& row)
{
    BirthInfo info;
    info.sex = row.sex->currentText();
    info.calendarKind = row.calendarKind->currentText();
    info.year = row.year->currentText();
    info.month = row.month->currentText();
    info.day = row.day->currentText();
    info.hour = row.hour->currentText();
    info.minute = row.minute->currentText();
    if (row.place) {
        info.place = row.place->placeText();
        info.longitude = row.place->longitudeText();
        info.ziHour = row.place->ziText();
    }
    return info;
}
