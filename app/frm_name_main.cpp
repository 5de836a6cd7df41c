/*
 * Builds the "姓名分析" dialog: a top row of name boxes and birth drop-downs, a second row of buttons,
 * and a read-only report pane beside a five-grids diagram. RzButton1Click reads the boxes, builds
 * the report for today's date and shows it. Only a report that changes the pane stores the trimmed
 * names that saving uses for its file name. The diagram redraws only for a complete, non-empty
 * report. ShowNameAnalysis fills the boxes before the window is used, and each show event then
 * analyses any filled name. The PDF and print buttons check the current boxes again rather than
 * reuse the last report.
 */
#include "frm_name_main.h"

#include "app/app_font.h"
#include "app/birth_row.h"
#include "app/notice.h"
#include "app/naming/name_report_output.h"
#include "app/numerology/five_grids_widget.h"
#include "app/report_pane.h"
#include "app/window_opening.h"
#include "naming/quality/quality_section.h"
#include "naming/shortlist.h"
#include "numerology/five_grids_diagram.h"
#include "numerology/name_report.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// A combo box in the top bar with its caption before it, or with its unit (年, 月 …) after it.
enum class LabelSide { Before, After };

// Editable boxes take text as edit text, so a value missing from items still shows. Fixed lists
// select the matching item through setCurrentText.
QComboBox* addCombo(QWidget* parent, QBoxLayout* bar, const char* name, const QString& label, const QStringList& items,
                    const QString& text, bool editable = true, LabelSide side = LabelSide::Before)
{
    // An empty label adds no caption at all; ComDate passes QString() and so stands alone in the
    // bar.
    if (!label.isEmpty() && side == LabelSide::Before) bar->addWidget(new QLabel(label, parent));
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    box->addItems(items);
    if (editable) box->setEditText(text);
    else box->setCurrentText(text);
    bar->addWidget(box);
    if (!label.isEmpty() && side == LabelSide::After) bar->addWidget(new QLabel(label, parent));
    return box;
}

// Birth parts are always editable with the unit after the box, giving for example "2024 年" or "6
// 月".
QComboBox* addDatePart(QWidget* parent, QBoxLayout* bar, const char* name, const QString& unit,
                       const QStringList& items, const QString& text)
{
    return addCombo(parent, bar, name, unit, items, text, true, LabelSide::After);
}

}  // namespace

TFrmNameMain::TFrmNameMain(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmNameMain"));
    setWindowTitle(QStringLiteral("姓名分析"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(675, 502);

    auto* page = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(3);
    page->addLayout(bar);
    // Each name box takes at most two characters. It is at least as wide as "欧阳" plus 14 pixels
    // and at most twice that text's width plus 14. The surname box passes "姓氏" to
    // acceptChineseOnly, and the given-name box passes "名字".
    auto addName = [&](const char* name, const QString& label) {
        bar->addWidget(new QLabel(label, this));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(2);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("欧阳")) + 14);
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("欧阳")) * 2 + 14);
        acceptChineseOnly(edit, label == QStringLiteral("姓") ? QStringLiteral("姓氏") : QStringLiteral("名字"));
        bar->addWidget(edit);
        return edit;
    };
    NameA = addName("NameA", QStringLiteral("姓"));
    NameB = addName("NameB", QStringLiteral("名"));
    // Sex uses addCombo's default of editable; fill later picks its item by index.
    Sex = addCombo(this, bar, "Sex", QStringLiteral("性别"), {QStringLiteral("男"), QStringLiteral("女")}, QStringLiteral("男"));
    ComDate = addCombo(this, bar, "ComDate", QString(), {QStringLiteral("公历"), QStringLiteral("农历")},
                       QStringLiteral("公历"), false);
    // Before any birth is entered in this run the window starts from today, as every birth row does.
    const QDate today = QDate::currentDate();
    SYear = addDatePart(this, bar, "SYear", QStringLiteral("年"), yearItems(1900, 2040), QString::number(today.year()));
    SMonth = addDatePart(this, bar, "SMonth", QStringLiteral("月"), numberItems(1, 12), QString::number(today.month()));
    Sday = addDatePart(this, bar, "Sday", QStringLiteral("日"), numberItems(1, 31), QString::number(today.day()));
    Shour = addDatePart(this, bar, "Shour", QStringLiteral("时"), hourItems(), QStringLiteral("子 0"));
    RzComboBox8 = addDatePart(this, bar, "RzComboBox8", QStringLiteral("分"), numberItems(0, 59, true), QStringLiteral("0"));
    shareBirthDetails({NameA, nullptr, Sex, ComDate, SYear, SMonth, Sday, Shour, RzComboBox8});

    // The buttons sit on a second row of the top panel, so the window keeps its 675-pixel width.
    bar->addStretch();
    bar = new QHBoxLayout;
    bar->addStretch();
    page->addLayout(bar);
    auto addButton = [&](const char* name, const QString& text, void (TFrmNameMain::*slot)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        // Without autoDefault, pressing Enter in the dialog does not press whichever button last
        // had focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        bar->addWidget(button);
        return button;
    };
    RzButton1 = addButton("RzButton1", QStringLiteral("姓名分析"), &TFrmNameMain::RzButton1Click);
    BitBtnsave = addButton("BitBtnsave", QStringLiteral("保存"), &TFrmNameMain::dxBarButton2Click);
    addToShortlistButton = addButton("addToShortlistButton", QStringLiteral("加入已选"), &TFrmNameMain::addToShortlist);
    // Hidden until setShortlist receives a non-null shortlist.
    addToShortlistButton->hide();
    reportPdfButton = addButton("reportPdfButton", QStringLiteral("起名报告书"), &TFrmNameMain::saveNameReport);
    reportPdfButton->setToolTip(QStringLiteral("把这个名字的起名报告书保存为 PDF"));
    printReportButton = addButton("printReportButton", QStringLiteral("打印报告书"), &TFrmNameMain::printNameReport);
    RzBitBtn4 = addButton("RzBitBtn4", QStringLiteral("退出"), &TFrmNameMain::dxBarButton5Click);

    RzMemo1 = new QTextEdit(this);
    RzMemo1->setObjectName(QStringLiteral("RzMemo1"));
    RzMemo1->setReadOnly(true);
    RzMemo1->setAccessibleName(QStringLiteral("姓名分析报告"));
    RzMemo1->setFont(reportFont());
    RzMemo1->setAcceptRichText(false);
    RzMemo1->setLineWrapMode(QTextEdit::NoWrap);
    RzMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RzMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Beside the report, the five grids of the name as a diagram.
    auto* body = new QHBoxLayout;
    page->addLayout(body, 1);
    body->addWidget(RzMemo1, 1);
    fiveGrids = new FiveGridsWidget(this);
    body->addWidget(fiveGrids, 0, Qt::AlignTop);
    // Room for the diagram beside the report, within the smallest screen the program is made for.
    resize(std::min(1000, std::max(width(), 675 + fiveGrids->sizeHint().width())), height());
}

void TFrmNameMain::ShowNameAnalysis(QWidget* parent, const QString& surname, const QString& sex, const QString& year,
                                    const QString& givenName, int calendarIndex, const QString& minute,
                                    const QString& hour, const QString& day, const QString& month,
                                    Shortlist* shortlist)
{
    // The set-up callback fills the boxes and hands over the shortlist for the new window.
    openOwnedWindow<TFrmNameMain>(parent, Qt::ApplicationModal, [&](TFrmNameMain& window) {
        window.fill(surname, sex, year, givenName, calendarIndex, minute, hour, day, month);
        window.setShortlist(shortlist);
    });
}

void TFrmNameMain::setShortlist(Shortlist* shortlist)
{
    // shortlist_ is a QPointer, so a shortlist destroyed while the window is open reads as null in
    // addToShortlist.
    shortlist_ = shortlist;
    addToShortlistButton->setVisible(shortlist != nullptr);
}

void TFrmNameMain::addToShortlist()
{
    // The name comes from the boxes as they are now, not from the last analysis. Trimmed names are
    // checked in order: empty surname, then empty given name, then a full name already in the
    // list. Each failure shows a notice and adds nothing.
    if (!shortlist_) return;
    const ShortlistName name{NameA->text().trimmed(), NameB->text().trimmed(), {}, {}};
    if (name.surname.isEmpty()) return showNotice(this, QStringLiteral("姓不能为空!"));
    if (name.givenName.isEmpty()) return showNotice(this, QStringLiteral("名不能为空!"));
    if (shortlist_->contains(name.fullName()))
        return showNotice(this, name.fullName() + QStringLiteral(" 已在已选名字中"));
    runAction(this, [&] {
        // The stored copy gets its line from shortlistLineOf before it is added.
        ShortlistName kept = name;
        kept.line = shortlistLineOf(name);
        shortlist_->add(kept);
        showNotice(this, QStringLiteral("已把 ") + name.fullName() + QStringLiteral(" 加入已选名字"));
    });
}

void TFrmNameMain::fill(const QString& surname, const QString& sex, const QString& year, const QString& givenName,
                        int calendarIndex, const QString& minute, const QString& hour, const QString& day,
                        const QString& month)
{
    // The date parts are set as edit text, so values outside the lists still appear as given.
    NameA->setText(surname);
    NameB->setText(givenName);
    // Only "男" selects index 0; any other text, an empty one included, selects "女".
    Sex->setCurrentIndex(sex == QStringLiteral("男") ? 0 : 1);
    SYear->setEditText(year);
    SMonth->setEditText(month);
    Sday->setEditText(day);
    Shour->setEditText(hour);
    RzComboBox8->setEditText(minute);
    // calendarIndex 1 selects "农历"; 0, 2, -1 or any other value selects "公历".
    ComDate->setCurrentIndex(calendarIndex == 1 ? 1 : 0);
}

void TFrmNameMain::showEvent(QShowEvent* event)
{
    // FormShow runs on every show event, so each showing with both names filled analyses again.
    QDialog::showEvent(event);
    FormShow();
}

void TFrmNameMain::FormShow()
{
    // The analysis runs only when both trimmed names are non-empty. The surname box takes focus
    // either way.
    if (!NameA->text().trimmed().isEmpty() && !NameB->text().trimmed().isEmpty()) RzButton1Click();
    NameA->setFocus();
}

BirthInfo TFrmNameMain::readBirth() const
{
    // Every field is the combo's text as shown. For the editable boxes this is whatever was typed,
    // unparsed.
    BirthInfo birth;
    birth.sex = Sex->currentText();
    birth.calendarKind = ComDate->currentText();
    birth.year = SYear->currentText();
    birth.month = SMonth->currentText();
    birth.day = Sday->currentText();
    birth.hour = Shour->currentText();
    birth.minute = RzComboBox8->currentText();
    return birth;
}

void TFrmNameMain::RzButton1Click()
{
    NameReportInput in{NameA->text(), NameB->text(), readBirth()};

    // The report is built against today's date. changesPane decides whether the stored names
    // follow this input.
    const Report report = buildNameReport(in, QDate::currentDate(), qualitySectionLines);
    if (report.changesPane()) {
        storedSurname_ = in.surname.trimmed();
        storedGiven_ = in.givenName.trimmed();
    }
    showReport(this, RzMemo1, report);
    if (report.complete() && !report.lines.isEmpty()) {
        // The diagram draws from the stored names, not from the raw box text.
        fiveGrids->setDiagram(FiveGridsDiagramOf(storedSurname_, storedGiven_));  // strokes are quiet lookups
    }
}

void TFrmNameMain::dxBarButton2Click()
{
    // The file is named after the stored names, surname then given name, and holds the pane's text
    // split into lines.
    saveReportLines(this, storedSurname_ + storedGiven_, RzMemo1->toPlainText().split(u'\n'), askSavePath);
}

void TFrmNameMain::dxBarButton5Click()
{
    close();
}

// The report book of the name in the boxes, with the birth of the boxes; a name that does not pass
// the analysis's checks gets its message instead.
std::optional<NameReportDocumentInput> TFrmNameMain::reportDocumentInput()
{
    // The current box text goes through the same checks as RzButton1Click, so edits made after the
    // last analysis are used. A failed check shows its message only when it has one.
    const NameReportInput in{NameA->text(), NameB->text(), readBirth()};
    const Report checked = buildNameReport(in, QDate::currentDate(), qualitySectionLines);
    if (!checked.complete()) {
        if (!checked.message.isEmpty()) showNotice(this, checked.message);
        return std::nullopt;
    }
    return NameReportDocumentInput{in.surname.trimmed(), in.givenName.trimmed(), source_, in.birth, QDate::currentDate()};
}

void TFrmNameMain::saveNameReport()
{
    // Nothing is written when the input fails its checks.
    if (const auto in = reportDocumentInput()) saveNameReportPdf(this, *in, askReportPath);
}

void TFrmNameMain::printNameReport()
{
    // The leading :: calls the free function printNameReport rather than this member of the same
    // name.
    if (const auto in = reportDocumentInput()) ::printNameReport(this, *in);
}
