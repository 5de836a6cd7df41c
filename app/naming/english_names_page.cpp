/*
 * Builds the English names page: a read-only introduction on the left, and on the right a sex
 * chooser, an analyse button and a list. Each sex's name list is loaded once into its own hidden
 * text box, and the button copies the chosen one, line by line, into the visible list. The sex
 * chooser follows the shared birth details, both when the page is built and on every later change.
 */
#include "english_names_page.h"

#include "app/birth_details.h"
#include "app/skin.h"

#include "tools/reference/reference_texts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QPlainTextEdit* hiddenList(QWidget* parent, const char* name, const QString& sex)
{
    // The names are joined with newlines so that RzButton3Click can split them back into one entry
    // per line.
    auto* list = new QPlainTextEdit(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setPlainText(EnglishNameList(sex).join(u'\n'));
    list->hide();
    return list;
}

}  // namespace

EnglishNamesPage::EnglishNamesPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    RzMemo2 = new QPlainTextEdit(this);
    RzMemo2->setObjectName(QStringLiteral("RzMemo2"));
    RzMemo2->setReadOnly(true);
    RzMemo2->setPlainText(EnglishNamesIntroduction());
    layout->addWidget(RzMemo2, 2);

    auto* right = new QVBoxLayout;
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("性别"), this));
    CBEngSex = new QComboBox(this);
    CBEngSex->setObjectName(QStringLiteral("CBEngSex"));
    CBEngSex->addItems({QStringLiteral("男"), QStringLiteral("女")});
    CBEngSex->setCurrentIndex(0);
    bar->addWidget(CBEngSex);
    RzButton3 = new QPushButton(QStringLiteral("分析"), this);
    RzButton3->setObjectName(QStringLiteral("RzButton3"));
    connect(RzButton3, &QPushButton::clicked, this, &EnglishNamesPage::RzButton3Click);
    bar->addWidget(RzButton3);
    bar->addStretch();
    right->addLayout(bar);

    TreeView = new QListWidget(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setUniformItemSizes(true);
    QFont bold = TreeView->font();
    bold.setBold(true);
    // The font grows by 15% only when its point size is known; a font sized in pixels reports -1,
    // and the size is then left as it is.
    bold.setPointSizeF(bold.pointSizeF() > 0 ? bold.pointSizeF() * 1.15 : bold.pointSizeF());
    TreeView->setFont(bold);
    setSkinText(TreeView, SkinText::Good);
    right->addWidget(TreeView, 1);
    layout->addLayout(right, 3);

    // The sex follows the one entered on the birth rows, as the baby's other details do.
    const auto followSex = [this] {
        // Only a sex text that matches an item changes the box; an absent birth or an unknown sex
        // leaves the current choice.
        if (const auto& birth = BirthDetails::shared().birth())
            if (const int i = CBEngSex->findText(birth->sex); i >= 0) CBEngSex->setCurrentIndex(i);
    };
    followSex();
    // With this page as the connection's context, the update stops when the page is destroyed.
    connect(&BirthDetails::shared(), &BirthDetails::changed, this, followSex);

    nan = hiddenList(this, "nan", QStringLiteral("男"));
    nv = hiddenList(this, "nv", QStringLiteral("女"));
}

void EnglishNamesPage::RzButton3Click()
{
    TreeView->clear();
    // Any text other than 女 picks the boys' list.
    const QPlainTextEdit* list = CBEngSex->currentText() == QStringLiteral("女") ? nv : nan;
    QStringList lines = list->toPlainText().split(u'\n');
    for (QString& line : lines) line = line.trimmed();  // empty lines stay as empty entries
    TreeView->addItems(lines);
}
