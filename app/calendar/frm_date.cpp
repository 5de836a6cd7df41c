/*
 * Builds and runs the calendar dialog: the constructor lays out the weekday headings,
 * kCalendarPairCount solar/lunar label pairs, hidden spin boxes, a selection box and two faint
 * backdrop labels. Showing the window (FormShow), changing year or month, or clicking a day all
 * end in drawMonth, which asks CalendarMonthOf for the month and fills only the pairs it names,
 * then calls placeBackdrop. Clicks reach the code through eventFilter, installed on each clickable
 * label. year_, month_ and day_ hold the current choice between these calls.
 */
#include "frm_date.h"

#include "app/window_exit.h"
#include "calendar/calendar_annotations.h"
#include "calendar/calendar_month.h"
#include "calendar/calendar_year_info.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

namespace {

constexpr int kCellWidth = 40;        // the narrowest a day's column gets
constexpr int kLunarBelowSolar = 16;  // the lunar text sits this far below the day's number
constexpr int kFaintPixels = 72;      // the large year and month behind the grid

// Maps a day note's colour to the lunar text's colour; a value that matches no case falls through
// to black.
QColor noteColour(DayNoteColour colour)
{
    switch (colour) {
    case DayNoteColour::Green: return QColor(0, 64, 0);
    case DayNoteColour::Red: return QColor(255, 0, 0);
    case DayNoteColour::Orange: return QColor(255, 128, 0);
    case DayNoteColour::Blue: return QColor(83, 83, 255);
    }
    return Qt::black;
}

// QLabel draws its text in the WindowText role, so a changed copy of the label's own palette
// recolours only that label.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

TFRM_Date::TFRM_Date(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_Date"));
    setWindowTitle(QStringLiteral("嘉名日历"));
    setSizeGripEnabled(true);

    // The large faint year and month stand behind everything else; resizeEvent places them.
    Label20 = makeLabel(this, "Label20", QString());
    Label16 = makeLabel(this, "Label16", QString());
    for (QLabel* faint : {Label20, Label16}) {
        QFont f = faint->font();
        f.setPixelSize(kFaintPixels);
        f.setBold(true);
        faint->setFont(f);
        setTextColour(faint, QColor(232, 236, 242));
        // Transparent for the mouse, so a press on a day in front of a faint numeral still reaches
        // the day's label.
        faint->setAttribute(Qt::WA_TransparentForMouseEvents);
        faint->setAccessibleName(QStringLiteral("背景年月"));
    }

    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setFrameShape(QFrame::Box);
    Shape2->setStyleSheet(QStringLiteral("QFrame#Shape2 { border: 1px solid rgb(255, 128, 0); background: rgb(255, 244, 214); }"));
    // Clicks on the box pass through to whatever lies beneath it.
    Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label1 = makeLabel(this, "Label1", QString());
    Label1->setToolTip(QStringLiteral("单击改变年份"));
    auto* yearUnit = makeLabel(this, "yearUnit", QStringLiteral("年"));
    Label17 = makeLabel(this, "Label17", QString());
    Label17->setToolTip(QStringLiteral("单击改变月份"));
    auto* monthUnit = makeLabel(this, "monthUnit", QStringLiteral("月"));
    for (QLabel* clickable : {Label1, Label17}) {
        QFont f = clickable->font();
        f.setPixelSize(16);
        f.setBold(true);
        clickable->setFont(f);
        clickable->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        clickable->setCursor(Qt::PointingHandCursor);
        // The filter turns a left-button release on either label into Label1Click or Label17Click.
        clickable->installEventFilter(this);
    }
    Label1->setAccessibleName(QStringLiteral("年份"));
    Label17->setAccessibleName(QStringLiteral("月份"));

    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(kCalendarFirstYear, kCalendarLastYear);
    UpDown1->setAccessibleName(QStringLiteral("年份"));
    UpDown2 = new QSpinBox(this);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setRange(1, 12);
    // Wrapping steps the month from 12 to 1 and back; the year stays as it is, since UpDown2Click
    // only changes month_.
    UpDown2->setWrapping(true);
    UpDown2->setAccessibleName(QStringLiteral("月份"));
    // Both start hidden; a click on the year or month label shows one spin box and hides the
    // other.
    for (QSpinBox* spin : {UpDown1, UpDown2}) spin->hide();
    // Each value change redraws the month at once, except while FormShow blocks the signals.
    connect(UpDown1, &QSpinBox::valueChanged, this, &TFRM_Date::UpDown1Click);
    connect(UpDown2, &QSpinBox::valueChanged, this, &TFRM_Date::UpDown2Click);

    StaticText1 = makeLabel(this, "StaticText1", QStringLiteral("今天"));
    StaticText1->setFrameShape(QFrame::Panel);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setCursor(Qt::PointingHandCursor);
    StaticText1->setMargin(2);
    StaticText1->installEventFilter(this);

    Label21 = makeLabel(this, "Label21", QString());
    Label22 = makeLabel(this, "Label22", QString());
    setTextColour(Label21, QColor(128, 0, 0));
    setTextColour(Label22, QColor(0, 0, 128));

    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, yearUnit, Label17, monthUnit}) top->addWidget(w);
    top->addSpacing(8);
    top->addWidget(UpDown1);
    top->addWidget(UpDown2);
    top->addStretch(1);
    top->addWidget(StaticText1);

    auto* signs = new QHBoxLayout;
    signs->setSpacing(16);
    signs->addWidget(Label21);
    signs->addWidget(Label22);
    signs->addStretch(1);

    // The days: seven columns that share the width, six rows that share the height; in each cell
    // the day's number with its lunar text right below it.
    auto* days = new QGridLayout;
    days->setHorizontalSpacing(2);
    days->setVerticalSpacing(0);
    for (int column = 0; column < 7; ++column) {
        // Column 0 passes weekday 7 and columns 1 to 6 pass 1 to 6; the headings of columns 0 and
        // 6 are red.
        const int weekday = column == 0 ? 7 : column;  // Sunday first
        QLabel* header = makeLabel(this, "", WeekdayHeading(weekday));
        header->setObjectName(QStringLiteral("Weekday%1").arg(column + 1));
        header->setAlignment(Qt::AlignCenter);
        setTextColour(header, column == 0 || column == 6 ? QColor(255, 0, 0) : QColor(0, 0, 0));
        weekdayHeaders[column] = header;
        days->addWidget(header, 0, column);
        days->setColumnStretch(column, 1);
        days->setColumnMinimumWidth(column, kCellWidth);
    }

    // day1 and Cnday are never shown; each cell's pair copies their alignment and font.
    day1 = makeLabel(this, "day1", QString());
    day1->setAlignment(Qt::AlignCenter);
    Cnday = makeLabel(this, "Cnday", QString());
    Cnday->setAlignment(Qt::AlignCenter);
    QFont small = Cnday->font();
    small.setPixelSize(11);
    Cnday->setFont(small);
    setTextColour(Cnday, QColor(0, 64, 0));
    day1->hide();
    Cnday->hide();

    // DayGrid: copies of the templates, one pair per cell.
    for (int i = 0; i < kCalendarPairCount; ++i) {
        auto* solar = makeLabel(this, "", QString());
        auto* lunar = makeLabel(this, "", QString());
        solar->setObjectName(QStringLiteral("SolarDay%1").arg(i + 1));
        lunar->setObjectName(QStringLiteral("LunarDay%1").arg(i + 1));
        solar->setAlignment(day1->alignment());
        lunar->setAlignment(Cnday->alignment());
        lunar->setFont(Cnday->font());
        // The fixed height of the number puts the lunar text kLunarBelowSolar pixels below it,
        // because the cell has no spacing.
        solar->setFixedHeight(kLunarBelowSolar);
        for (QLabel* label : {solar, lunar}) {
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
            // Ignored horizontally, so a long lunar text does not widen its column; the width
            // comes from the column stretches and kCellWidth.
            QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            policy.setRetainSizeWhenHidden(true);  // an empty cell keeps its place in the grid
            label->setSizePolicy(policy);
            label->hide();
        }
        auto* cell = new QVBoxLayout;
        cell->setSpacing(0);
        cell->setContentsMargins(0, 2, 0, 2);
        cell->addWidget(solar);
        cell->addWidget(lunar);
        cell->addStretch(1);
        // Row 0 holds the headings, so pair i goes to row 1 + i / 7, column i % 7. For example, i
        // = 9 lands in row 2, column 2.
        days->addLayout(cell, 1 + i / 7, i % 7);
        grid.solar[i] = solar;
        grid.lunar[i] = lunar;
    }
    // Six rows of days; a month never needs more, and the cells keep their height when one is empty.
    for (int row = 1; row <= 6; ++row) {
        days->setRowStretch(row, 1);
        // This is the number's 16 pixels, one line of the lunar font, and 6 pixels more, which
        // include the cell's 2-pixel top and bottom margins.
        days->setRowMinimumHeight(row, kLunarBelowSolar + QFontMetrics(Cnday->font()).height() + 6);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    addCloseButton(this, bottom);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 8, 12, 8);
    page->addLayout(top);
    page->addLayout(signs);
    page->addLayout(days, 1);
    page->addLayout(bottom);
    // Kept so placeBackdrop can read where the grid lies.
    daysLayout_ = days;

    // The faint labels go to the bottom of the stack. The box goes directly under the first solar
    // label, so it is above the faint labels and below the day labels made after it.
    Label20->lower();
    Label16->lower();
    Shape2->stackUnder(grid.solar[0]);
}

void TFRM_Date::resizeEvent(QResizeEvent* event)
{
    // The dialog's layout has already set the grid's new geometry by now, so placeBackdrop reads
    // current positions.
    QDialog::resizeEvent(event);
    placeBackdrop();
}

// The faint year at the grid's top left and the month at its middle, the selection box on its day;
// all three follow the grid when the window is resized.
void TFRM_Date::placeBackdrop()
{
    const QRect area = daysLayout_->geometry();
    // Resized to the current text before it is placed, so centring uses the real width.
    Label20->adjustSize();
    Label16->adjustSize();
    Label20->move(area.left() + 6, area.top() + area.height() / 6);
    // The month is centred across the grid; its top is a quarter of its height above the centre
    // line, so most of it lies below.
    Label16->move(area.center().x() - Label16->width() / 2, area.center().y() - Label16->height() / 4);
    // Only after drawMonth has picked a day; until then the box keeps its place.
    if (highlighted_) moveShapeToSolar(highlighted_);
}

void TFRM_Date::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFRM_Date::FormShow()
{
    // The kept year, month and day and the spin boxes all start from selected_, which
    // StaticText1Click and dayLabelClick also set.
    year_ = selected_.year();
    month_ = selected_.month();
    day_ = selected_.day();
    // Setting the spin buttons must not redraw through their handlers before the month is known.
    const QSignalBlocker blockYear(UpDown1), blockMonth(UpDown2);
    UpDown1->setValue(year_);
    UpDown2->setValue(month_);
    drawMonth(selected_);
}

void TFRM_Date::drawMonth(const QDate& x)
{
    // CalendarMonthOf supplies the year, month, animal, the selected day's sign, and one note per
    // day with its pair number, text and colour.
    const CalendarMonthView view = CalendarMonthOf(x);
    Label20->setText(QString::number(view.year));
    Label1->setText(QString::number(view.year));
    Label17->setText(QString::number(view.month));
    Label16->setText(QString::number(view.month));
    Label21->setText(view.zodiac);

    QFont solarFont = day1->font();
    // 11 * 4 / 3 is 14 in integer arithmetic, so the day numbers are 14 pixels high.
    solarFont.setPixelSize(11 * 4 / 3);  // size 11 in points at the window's 96 dpi
    // Every pair is hidden and reset first. Pairs the new month does not use stay empty, and
    // colours from the previous month do not carry over.
    for (int i = 0; i < kCalendarPairCount; ++i) {
        grid.solar[i]->hide();
        grid.lunar[i]->hide();
        grid.solar[i]->setFont(solarFont);
        setTextColour(grid.solar[i], Qt::black);
        setTextColour(grid.lunar[i], Qt::black);
    }
    for (const CalendarDayNote& note : view.days) {
        // note.pair counts from 1, hence the − 1; pair 1 is element 0, the top-left cell.
        QLabel* solar = grid.solar[note.pair - 1];
        QLabel* lunar = grid.lunar[note.pair - 1];
        solar->setText(QString::number(note.day));
        lunar->setText(note.text);
        setTextColour(lunar, noteColour(note.colour));
        // eventFilter tests this tag to recognise a day label, and dayLabelClick reads the day
        // from it.
        solar->setProperty("tag", note.day);
        lunar->setProperty("tag", note.day);
        // The selected day's number is remembered for the box, and its sign is shown beside the
        // animal.
        if (note.day == view.selectedDay) {
            highlighted_ = solar;
            Label22->setText(view.sign);
        }
        solar->show();
        lunar->show();
    }
    layout()->activate();  // the cells have their places before the box is put on one
    placeBackdrop();
}

void TFRM_Date::moveShapeToSolar(const QLabel* solar)
{
    highlighted_ = solar;
    // The lunar label of the same pair is found by the solar label's index. The box spans from one
    // pixel left to one pixel right of the number, and from one below its top to two below the
    // lunar label's bottom. A number at y 100 over lunar text ending at 130 gives a box from 101
    // to 132, 32 high.
    const QLabel* lunar = grid.lunar[size_t(std::find(grid.solar.begin(), grid.solar.end(), solar) - grid.solar.begin())];
    Shape2->setGeometry(solar->x() - 1, solar->y() + 1, solar->width() + 2, lunar->geometry().bottom() - solar->y() + 2);
}

void TFRM_Date::Label1Click()
{
    // Only one spin box shows at a time, in the top row after the labels.
    UpDown1->show();
    UpDown2->hide();
}

void TFRM_Date::Label17Click()
{
    UpDown2->show();
    UpDown1->hide();
}

void TFRM_Date::UpDown1Click(int position)
{
    year_ = position;
    // The new year is combined with the month and day kept from before; ClampedDate builds the
    // date, and the month is redrawn from it.
    drawMonth(ClampedDate(year_, month_, day_));
}

void TFRM_Date::UpDown2Click(int position)
{
    month_ = position;
    drawMonth(ClampedDate(year_, month_, day_));
}

void TFRM_Date::StaticText1Click()
{
    // Today becomes the selection; FormShow then resets the kept values and spin boxes and
    // redraws.
    selected_ = QDate::currentDate();
    FormShow();
}

void TFRM_Date::dayLabelMouseDown(QLabel* label)
{
    // The pressed label is looked up among the lunar labels. If it is not there, find returns the
    // end and the index equals kCalendarPairCount, so the label is treated as a solar one.
    const int index = int(std::find(grid.lunar.begin(), grid.lunar.end(), label) - grid.lunar.begin());
    if (index < kCalendarPairCount) {
        moveShapeToSolar(grid.solar[size_t(index)]);
        // moveShapeToSolar sizes the box for the pair. Its top left is then taken from the lunar
        // label: the same left edge, and kLunarBelowSolar above its top, where the pair's number
        // begins.
        Shape2->move(label->x(), label->y() - kLunarBelowSolar);
    } else {
        moveShapeToSolar(label);
    }
}

void TFRM_Date::dayLabelClick(const QLabel* label)
{
    // The day comes from the tag. year_ and month_ are the month on show, so the new date lies in
    // that month.
    day_ = label->property("tag").toInt();
    selected_ = QDate(year_, month_, day_);
    // Redrawn, so that the sign beside the animal is the clicked day's.
    drawMonth(selected_);
}

bool TFRM_Date::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses and releases on labels are handled here; every other event goes to QDialog.
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
        return QDialog::eventFilter(watched, event);
    const bool press = event->type() == QEvent::MouseButtonPress;
    // Any button but the left is passed on unhandled.
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    if (label == Label1) {
        // The year label, the month label and 今天 act on release. A day label moves the box on
        // press and selects its day on release.
        if (!press) Label1Click();
    } else if (label == Label17) {
        if (!press) Label17Click();
    } else if (label == StaticText1) {
        if (!press) StaticText1Click();
    } else if (label->property("tag").isValid()) {
        if (press) dayLabelMouseDown(label);
        else dayLabelClick(label);
    } else {
        return false;
    }
    // Returning true keeps the label itself from seeing the press or release.
    return true;
}

void TFRM_Date::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // It closes once it has been the active window and another application comes to the front.
    if (isActiveWindow()) wasActive_ = true;
    else if (wasActive_) close();
}
