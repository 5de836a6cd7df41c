#include "bazi_times_window.h"

#include "app/window_exit.h"
#include "calendar/beijing_time.h"
#include "calendar/birth_periods.h"
#include "data/birth_info.h"
#include "data/db_error.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

QLineEdit* addPillarBox(QWidget* parent, QBoxLayout* row, const QString& label, const char* name)
{
    row->addWidget(new QLabel(label, parent));
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(2);
    box->setFixedWidth(48);
    row->addWidget(box);
    return box;
}

QSpinBox* addYearBox(QWidget* parent, QBoxLayout* row, const QString& label, int value)
{
    row->addWidget(new QLabel(label, parent));
    auto* box = new QSpinBox(parent);
    box->setRange(1900, 2100);
    box->setValue(value);
    row->addWidget(box);
    return box;
}

}  // namespace

BaziTimesWindow::BaziTimesWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("八字反查出生时间"));
    auto* page = new QVBoxLayout(this);
    auto* pillarsRow = new QHBoxLayout;
    page->addLayout(pillarsRow);
    yearPillar = addPillarBox(this, pillarsRow, QStringLiteral("年柱"), "yearPillar");
    monthPillar = addPillarBox(this, pillarsRow, QStringLiteral("月柱"), "monthPillar");
    dayPillar = addPillarBox(this, pillarsRow, QStringLiteral("日柱"), "dayPillar");
    hourPillar = addPillarBox(this, pillarsRow, QStringLiteral("时柱"), "hourPillar");
    hourPillar->setPlaceholderText(QStringLiteral("不详"));
    pillarsRow->addStretch();

    auto* rangeRow = new QHBoxLayout;
    page->addLayout(rangeRow);
    fromYear = addYearBox(this, rangeRow, QStringLiteral("从"), 1900);
    toYear = addYearBox(this, rangeRow, QStringLiteral("年到"), 2100);
    rangeRow->addWidget(new QLabel(QStringLiteral("年"), this));
    ziSchool = new QComboBox(this);
    ziSchool->addItems(ZiHourItems());
    rangeRow->addWidget(ziSchool);
    searchButton = new QPushButton(QStringLiteral("查找"), this);
    searchButton->setObjectName(QStringLiteral("searchButton"));
    searchButton->setAutoDefault(false);
    rangeRow->addWidget(searchButton);
    rangeRow->addStretch();

    summary = new QLabel(this);
    summary->setWordWrap(true);
    page->addWidget(summary);
    periods = new QPlainTextEdit(this);
    periods->setObjectName(QStringLiteral("periods"));
    periods->setReadOnly(true);
    periods->setAccessibleName(QStringLiteral("出生时段"));
    page->addWidget(periods, 1);

    auto* buttons = new QHBoxLayout;
    page->addLayout(buttons);
    buttons->addStretch();
    addCloseButton(this, buttons);
    closeOnEscape(this);
    resize(520, 380);

    connect(searchButton, &QPushButton::clicked, this, &BaziTimesWindow::search);
}

void BaziTimesWindow::setPillars(const QStringList& pillars)
{
    QLineEdit* const boxes[] = {yearPillar, monthPillar, dayPillar, hourPillar};
    for (int i = 0; i < 4; ++i) boxes[i]->setText(pillars.value(i));
}

void BaziTimesWindow::search()
{
    QStringList texts{yearPillar->text(), monthPillar->text(), dayPillar->text()};
    if (!hourPillar->text().trimmed().isEmpty()) texts << hourPillar->text();
    periods->clear();
    const auto pillars = ChartPillarsOfTexts(texts);
    if (!pillars) {
        summary->setText(pillars.error());
        return;
    }
    if (const QString fault = ChartPillarsFault(*pillars); !fault.isEmpty()) {
        summary->setText(QStringLiteral("没有这样的八字：") + fault);
        return;
    }
    const bool earlyZi = ziSchool->currentIndex() == 1;
    std::vector<BirthPeriod> found;
    try {
        found = BirthPeriodsOf(*pillars, fromYear->value(), toYear->value(), earlyZi);
    } catch (const DbError& e) {
        summary->setText(e.message());
        return;
    }
    summary->setText(QStringLiteral("共%1段（北京时间，含起点、不含终点，未计出生地的真太阳时）：").arg(found.size()));
    QStringList lines;
    for (const BirthPeriod& p : found) lines << MomentText(p.start) + QStringLiteral("  至  ") + MomentText(p.end);
    periods->setPlainText(lines.join(u'\n'));
}
