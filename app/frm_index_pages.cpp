// The pages of the main window, in their order in RzPageControl1. Each page is a class of its own
// under the folder of the subsystem it shows; the about page alone is built here.
#include "frm_index.h"

#include "app/calendar/bazi_page.h"
#include "app/naming/naming_page.h"
#include "app/naming/poem_page.h"
#include "app/naming/english_names_page.h"
#include "app/naming/nickname_page.h"
#include "app/numerology/name_page.h"
#include "app/keyboard_access.h"
#include "app/program_links.h"
#include "app/reference/knowledge_page.h"
#include "app/tools/tools_page.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

QWidget* addPage(QTabWidget* pages, const char* name, const QString& title)
{
    auto* page = new QWidget(pages);
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, title);
    return page;
}

// A page that is a class of its own.
template <class Page>
Page* addPageOf(QTabWidget* pages, const char* name, const QString& title)
{
    auto* page = new Page(pages);
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, title);
    return page;
}

QString aboutText()
{
    return QStringLiteral(
        "嘉名　版本 %2\n\n"
        "嘉名是一款为新生宝宝起名、为姓名评分、为生辰排四柱八字的桌面软件。\n\n"
        "它按五格笔画数理、三才配置与八十一数理分析姓名，结合出生时间排出年、月、日、时四柱，"
        "并可从诗词、成语或任意文字中挑选用字，帮父母找到音、形、义俱佳的名字。\n\n"
        "软件中的数理解说、三才解读与民俗测算均为传统文化参考，请勿迷信。\n\n"
        "使用说明随软件安装在本机，点“官方网站”即可打开：\n%1\n").arg(userGuidePath(), QStringLiteral(JIAMING_VERSION));
}

// What a screen reader says for the panes and lists that no label stands in front of; the boxes
// with a label are named after it (nameInputsAfterLabels).
void nameUnlabelledControls(QWidget* window)
{
    const struct { const char* object; const char16_t* name; } names[] = {
        {"MemoSuccess", u"全部名字"},       {"ListBox1", u"高分名字"},         {"ListBox2", u"已选名字"},
        {"ListBox3", u"名字列表"},          {"ListBox4", u"已选名字"},         {"RzStringGrid1", u"名字列表"},
        {"CBCode", u"笔画方案"},            {"ZuidiFee", u"只起多少分以上的名字"}, {"Sorcss", u"自动挑选多少分以上的名字"},
        {"Memo1", u"八字分析报告"},         {"RzMemo1", u"姓名分析报告"},      {"RzMemo3", u"关于嘉名"},
        {"RzMemo2", u"英文名字说明"},       {"TreeView", u"英文名字列表"},     {"RzMemo4", u"小名说明"},
        {"TreeViewX", u"小名列表"},         {"TreeViewInit", u"朝代与作者"},   {"RzTreeView1", u"诗词列表"},
        {"MemoSgnr", u"诗词内容"},          {"MemoYixuan", u"已选诗词"},       {"MemoBk", u"起名知识"},
    };
    for (const auto& n : names)
        for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(n.object)))
            if (w->accessibleName().isEmpty()) w->setAccessibleName(QString::fromUtf16(n.name));
}

}  // namespace

void TFrmIndex::buildPages()
{
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    // Pages change only through the toolbar and the pages' buttons: the tab row is never shown.
    RzPageControl1->tabBar()->hide();
    RzPageControl1->setDocumentMode(true);
    auto* pages = static_cast<QBoxLayout*>(layout());
    pages->addWidget(RzPageControl1, 1);

    TabSheet1 = namingPage = new NamingPage(naming_, RzPageControl1);
    RzPageControl1->addTab(namingPage, QStringLiteral("宝宝取名"));
    connect(namingPage->RzBitBtn4, &QPushButton::clicked, this, &TFrmIndex::RzBitBtn4Click);
    TabSheet3 = namePage = addPageOf<NamePage>(RzPageControl1, "TabSheet3", QStringLiteral("姓名分析"));
    TabSheet2 = baziPage = addPageOf<BaziPage>(RzPageControl1, "TabSheet2", QStringLiteral("八字分析"));
    TabSheet4 = englishNamesPage = addPageOf<EnglishNamesPage>(RzPageControl1, "TabSheet4", QStringLiteral("英文名字"));
    TabSheet5 = nicknamePage = addPageOf<NicknamePage>(RzPageControl1, "TabSheet5", QStringLiteral("宝宝小名"));
    poemPage = new PoemPage(naming_, [this] { RzToolButton2->click(); }, RzPageControl1);
    RzPageControl1->addTab(poemPage, QStringLiteral("诗词起名"));
    TabSheet6 = poemPage;
    // The poem page's "停止起名" stops the poem search only: in a list mode the naming page's own
    // button means "继续显示", and its classic search belongs to that page.
    TabSheet8 = addPage(RzPageControl1, "TabSheet8", QStringLiteral("关于我们"));
    TabSheet9 = toolsPage = new ToolsPage(RzPageControl1);
    RzPageControl1->addTab(toolsPage, QStringLiteral("民俗工具"));
    TabSheet10 = knowledgePage = addPageOf<KnowledgePage>(RzPageControl1, "TabSheet10", QStringLiteral("起名知识"));

    buildAboutPage();

    // Enter in a page's boxes runs its main action; on the poem page only in the birth row, as its
    // search box has its own.
    runOnEnter(namingPage, namingPage->RzBitBtn5);
    runOnEnter(poemPage->birthRow.box, poemPage->RzBitBtn33);
    runOnEnter(namePage, namePage->RzButton1);
    runOnEnter(baziPage, baziPage->RzButton2);
    runOnEnter(nicknamePage, nicknamePage->RzButton4);
    runOnEnter(englishNamesPage, englishNamesPage->RzButton3);
    nameUnlabelledControls(this);
}

void TFrmIndex::buildAboutPage()
{
    auto* page = new QVBoxLayout(TabSheet8);
    RzMemo3 = new QPlainTextEdit(TabSheet8);
    RzMemo3->setObjectName(QStringLiteral("RzMemo3"));
    RzMemo3->setReadOnly(true);
    RzMemo3->setPlainText(aboutText());
    page->addWidget(RzMemo3);
}
