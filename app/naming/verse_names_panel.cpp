/*
 * Builds the library tab's widgets and runs one verse naming per click of startButton. The page's
 * inputs come from the inputs_ function, with the combo box's current text put in as the
 * collection, and RunVerseNaming gives either a refusal, shown as a notice, or the names. names_
 * and the list rows stay in step by index, so row n of nameList is names_[n]. showSource and
 * addToShortlist both read names_ through that row, and surname_ keeps the surname of the last run
 * that was not refused.
 */
#include "verse_names_panel.h"

#include "app/notice.h"
#include "naming/shortlist.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

VerseNamesPanel::VerseNamesPanel(std::function<VerseNamingInput()> inputs, Shortlist& shortlist, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), shortlist_(&shortlist)
{
    setObjectName(QStringLiteral("verseNamesPanel"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("诗库范围"), this));
    collectionBox = new QComboBox(this);
    collectionBox->setObjectName(QStringLiteral("verseCollectionBox"));
    for (const VerseCollection& c : verseCollections()) collectionBox->addItem(c.caption);
    top->addWidget(collectionBox);
    startButton = new QPushButton(QStringLiteral("从诗库起名"), this);
    startButton->setObjectName(QStringLiteral("verseNamesButton"));
    top->addWidget(startButton);
    addButton = new QPushButton(QStringLiteral("添加到已选"), this);
    addButton->setObjectName(QStringLiteral("verseAddButton"));
    top->addWidget(addButton);
    top->addStretch();
    rows->addLayout(top);
    nameList = new QListWidget(this);
    nameList->setObjectName(QStringLiteral("verseNameList"));
    rows->addWidget(nameList, 1);
    sourceLabel = new QLabel(this);
    sourceLabel->setObjectName(QStringLiteral("verseSourceLabel"));
    sourceLabel->setWordWrap(true);
    sourceLabel->setTextFormat(Qt::RichText);
    rows->addWidget(sourceLabel);
    connect(startButton, &QPushButton::clicked, this, &VerseNamesPanel::start);
    connect(addButton, &QPushButton::clicked, this, &VerseNamesPanel::addToShortlist);
    connect(nameList, &QListWidget::currentRowChanged, this, &VerseNamesPanel::showSource);
}

void VerseNamesPanel::start()
{
    VerseNamingInput in = inputs_();
    in.collection = collectionBox->currentText();
    // Everything is emptied before the run, so a refusal leaves the tab blank rather than showing
    // the previous names. Clearing the list emits currentRowChanged with -1, which blanks the
    // label through showSource.
    nameList->clear();
    sourceLabel->clear();
    names_.clear();
    const VerseNamingOutcome out = RunVerseNaming(in);
    if (!out.refusal.isEmpty()) {
        showNotice(this, out.refusal);
        return;
    }
    // Trimmed once and stored, so the rows and the shortlist entries use the same surname: " 林 "
    // with given name 伊人 gives the row "林伊人  所谓【伊人】，在水一方。".
    surname_ = in.surnameBox.trimmed();
    names_ = out.names;
    for (const VerseName& name : names_) nameList->addItem(surname_ + name.given + QStringLiteral("  ") + name.markedLine);
    // Selecting the first row fires currentRowChanged, and showSource then fills sourceLabel for
    // it.
    if (!names_.isEmpty()) nameList->setCurrentRow(0);
}

void VerseNamesPanel::addToShortlist()
{
    const int row = nameList->currentRow();
    // No selection gives -1, and a row past names_ would index out of range; both leave the
    // shortlist unchanged.
    if (row < 0 || row >= names_.size()) return;
    const VerseName& name = names_[row];
    // The last field joins surname and given name with the numerology score: 林, 伊人 and 88 give
    // "林伊人(88分)".
    shortlist_->add({surname_, name.given, name.line,
                     QStringLiteral("%1%2(%3分)").arg(surname_, name.given).arg(name.numerology)});
}

void VerseNamesPanel::showSource(int row)
{
    // Any row outside names_, such as the -1 of an emptied list, blanks the label.
    sourceLabel->setText(row >= 0 && row < names_.size() ? verseSourceHtml(names_[row]) : QString());
}

QString verseSourceHtml(const VerseName& name)
{
    // The marked line with each 【…】 turned into colour.
    QString line = name.markedLine.toHtmlEscaped();
    // Escaping comes first, so the line's own characters show as text. The 【 and 】 marks pass
    // through escaping unchanged and become the only tags.
    line.replace(QStringLiteral("【"), QStringLiteral("<b><font color=\"#c0392b\">")).replace(QStringLiteral("】"), QStringLiteral("</font></b>"));
    // Title, author, dynasty and gloss are escaped the same way. An empty gloss is replaced by
    // missingGlossText().
    return line + QStringLiteral("<br>《%1》 %2（%3）<br>%4")
                      .arg(name.title.toHtmlEscaped(), name.author.toHtmlEscaped(), name.dynasty.toHtmlEscaped(),
                           (name.gloss.isEmpty() ? missingGlossText() : name.gloss).toHtmlEscaped());
}
