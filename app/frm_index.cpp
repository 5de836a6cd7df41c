#include "frm_index.h"

#include "app/exit_sequence.h"
#include "app/keyboard_access.h"
#include "app/naming/poem_page.h"
#include "app/naming/name_list_pair.h"
#include "app/naming/naming_page.h"
#include "app/program_links.h"
#include "app/skin.h"
#include "app/window_place.h"
#include "data/db_files.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

namespace {

// The red band behind the toolbar, the same on a light and a dark desktop.
class ToolbarBand : public QWidget {
public:
    explicit ToolbarBand(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("toolbarBand"));
        QPalette p = palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(role, toolbarText());
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient band(0, 0, 0, height());
        band.setColorAt(0, toolbarBandTop());
        band.setColorAt(1, toolbarBandBottom());
        p.fillRect(rect(), band);
    }
};

QString unsavedShortlistQuestion(int count)
{
    return QStringLiteral("已选名字中有 %1 个名字还没有保存，退出后将不再保留。\n\n仍要退出吗？").arg(count);
}

}  // namespace

TFrmIndex::TFrmIndex(QWidget* parent) : QWidget(parent, Qt::Window)
{
    endProcess = [] { std::_Exit(0); };
    setObjectName(QStringLiteral("TFrmIndex"));
    setWindowTitle(QStringLiteral("嘉名"));

    // Bound to Velmora.dll; nothing is opened until a naming page runs a statement.
    ADOTem = std::make_unique<Query>(Db::Velmora, 60);
    ADOFenxi = std::make_unique<Query>(Db::Velmora, 30);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar();
    buildPages();

    for (QTabWidget* pages : {RzPageControl1, static_cast<QTabWidget*>(namingPage->RzPageControl2)}) pages->setCurrentIndex(0);
    naming_.ListPageSize = NamingState::kListPageSize;
    nameInputsAfterLabels(this);

    setMinimumSize(minimumUsableSize());
    resize(minimumUsableSize().expandedTo(sizeHint()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a small screen (or a large scale) the window never starts larger than the screen, and
        // its title bar stays in reach.
        const QRect area = screen->availableGeometry();
        setMinimumSize(minimumSize().boundedTo(area.size()));
        resize(size().boundedTo(area.size()));
        move(area.center() - rect().center());
        move(std::max(x(), area.left()), std::max(y(), area.top()));
    }
    rememberWindowPlace(this);
    namingPage->Xing->setFocus();  // the first thing a parent types
}

TFrmIndex::~TFrmIndex()
{
    // The naming page's worker reads the stop flag in naming_, which is destroyed before the child
    // widgets are: end the page, and with it the worker, first.
    delete namingPage;
}

QSize TFrmIndex::minimumUsableSize()
{
    // Fits a 1024 × 768 screen with the desktop's frame and panel around it.
    return QSize(960, 620);
}

void TFrmIndex::buildToolbar()
{
    auto* band = new ToolbarBand(this);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(2);

    const auto faces = toolbarFaces();
    const struct { QToolButton** button; const char* name; const char16_t* hint; void (TFrmIndex::*click)(); Qt::Key key; } large[] = {
        {&RzToolButton2, "RzToolButton2", u"宝宝取名：输入基本信息后自动取名", &TFrmIndex::RzToolButton2Click, Qt::Key_1},
        {&RzToolButton1, "RzToolButton1", u"姓名详细分析及评分", &TFrmIndex::RzToolButton1Click, Qt::Key_2},
        {&RzToolButton3, "RzToolButton3", u"八字简易分析及取名建议", &TFrmIndex::RzToolButton3Click, Qt::Key_3},
        {&RzToolButton4, "RzToolButton4", u"英文名字参考大全", &TFrmIndex::RzToolButton4Click, Qt::Key_4},
        {&RzToolButton5, "RzToolButton5", u"自动根据出生日期时间取小名", &TFrmIndex::RzToolButton5Click, Qt::Key_5},
        {&RzToolButton6, "RzToolButton6", u"根据诗词或成语或自己输入文字内容参与搭配起名", &TFrmIndex::RzToolButton6Click, Qt::Key_6},
        {&RzToolButton7, "RzToolButton7", u"取名知识及方法参考", &TFrmIndex::RzToolButton7Click, Qt::Key_7},
        {&RzToolButton8, "RzToolButton8", u"缘分测试、民俗预测及吉祥数字等功能", &TFrmIndex::RzToolButton8Click, Qt::Key_8},
        {&RzToolButton9, "RzToolButton9", u"官方网站", &TFrmIndex::RzToolButton9Click, Qt::Key_F1},
        {&RzToolButton10, "RzToolButton10", u"关于我们", &TFrmIndex::RzToolButton10Click, Qt::Key_9},
    };
    const int iconSide = fontMetrics().height() * 2 + 8;
    for (size_t i = 0; i < std::size(large); ++i) {
        auto* button = new QToolButton(band);
        button->setObjectName(QString::fromLatin1(large[i].name));
        button->setText(faces[i].label);
        button->setAccessibleName(faces[i].label);
        button->setIcon(toolbarGlyphIcon(faces[i].glyph));
        button->setIconSize(QSize(iconSide, iconSide));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        // Reached by its shortcut, so that Tab goes through the page's form and not the toolbar.
        button->setFocusPolicy(Qt::NoFocus);
        const QKeySequence keys = large[i].key == Qt::Key_F1 ? QKeySequence(Qt::Key_F1) : QKeySequence(Qt::CTRL | large[i].key);
        button->setShortcut(keys);
        button->setToolTip(QString::fromUtf16(large[i].hint) + QStringLiteral("（%1）").arg(keys.toString(QKeySequence::NativeText)));
        connect(button, &QToolButton::clicked, this, large[i].click);
        row->addWidget(button);
        *large[i].button = button;
    }
    row->addStretch();

    // The window's own minimise and close, small at the top right. Neither takes focus, so no key
    // press reaches them by surprise: the program quits only by a click (or the desktop's ×).
    auto* frameButtons = new QVBoxLayout;
    auto* frameRow = new QHBoxLayout;
    const struct { QToolButton** button; const char* name; const char16_t* text; void (TFrmIndex::*click)(); } small[] = {
        {&RzToolButton11, "RzToolButton11", u"最小化", &TFrmIndex::RzToolButton11Click},
        {&RzToolButton12, "RzToolButton12", u"关闭", &TFrmIndex::RzToolButton12Click},
    };
    for (const auto& s : small) {
        auto* button = new QToolButton(band);
        button->setObjectName(QString::fromLatin1(s.name));
        button->setText(QString::fromUtf16(s.text));
        button->setToolTip(QString::fromUtf16(s.text));
        button->setAccessibleName(QString::fromUtf16(s.text));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, s.click);
        frameRow->addWidget(button);
        *s.button = button;
    }
    frameButtons->addLayout(frameRow);
    frameButtons->addStretch();
    row->addLayout(frameButtons);
    layout()->addWidget(band);
}

void TFrmIndex::showPage(QWidget* page)
{
    RzPageControl1->setCurrentWidget(page);
    // The cursor moves to the page's first box unless it is already on the page.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !page->isAncestorOf(focus))
        if (QWidget* first = firstFocusableIn(page)) first->setFocus(Qt::OtherFocusReason);
}

void TFrmIndex::RzToolButton2Click() { showPage(TabSheet1); }
void TFrmIndex::RzToolButton1Click() { showPage(TabSheet3); }
void TFrmIndex::RzToolButton3Click() { showPage(TabSheet2); }
void TFrmIndex::RzToolButton4Click() { showPage(TabSheet4); }
void TFrmIndex::RzToolButton5Click() { showPage(TabSheet5); }
void TFrmIndex::RzToolButton6Click()
{
    showPage(TabSheet6);
    poemPage->RzBitBtn42Click();  // the tree is always filled afresh when the page opens
}
void TFrmIndex::RzToolButton7Click() { showPage(TabSheet10); }
void TFrmIndex::RzToolButton8Click() { showPage(TabSheet9); }
void TFrmIndex::RzToolButton10Click() { showPage(TabSheet8); }

void TFrmIndex::RzToolButton9Click()
{
    openProgramLink(this, officialSiteUrl());
}

void TFrmIndex::RzToolButton11Click()
{
    showMinimized();
}

bool TFrmIndex::mayQuit()
{
    if (!naming_.shortlist.hasUnsavedNames()) return true;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("嘉名"), unsavedShortlistQuestion(naming_.shortlist.size()),
                    QMessageBox::NoButton, this);
    ask.setObjectName(QStringLiteral("unsavedShortlistQuestion"));
    QPushButton* quit = ask.addButton(QStringLiteral("退出"), QMessageBox::DestructiveRole);
    QPushButton* stay = ask.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    ask.setDefaultButton(stay);
    ask.setEscapeButton(stay);
    ask.exec();
    return ask.clickedButton() == quit;
}

void TFrmIndex::RzToolButton12Click()
{
    if (!mayQuit()) return;
    ADOTem->release();
    ADOFenxi->release();
    ADOFenxi.reset(new Query(Db::Velmora, 30));  // unbound: no file is held any more
    deleteLockFiles(databaseDirectory(), fullExitLockFiles());
    QCoreApplication::quit();
    exitCleanup();
}

void TFrmIndex::RzBitBtn4Click()
{
    if (!mayQuit()) return;
    exitCleanup();
}

void TFrmIndex::exitCleanup()
{
    saveWindowPlace(this);  // the process ends without closing its windows
    deleteLockFiles(databaseDirectory(), cleanupLockFiles());
    endProcess();
}

void TFrmIndex::closeEvent(QCloseEvent* event)
{
    // Closed by the system: an ordinary end; the lock files stay where they are.
    if (event->spontaneous() && !mayQuit()) {
        event->ignore();
        return;
    }
    ADOTem->release();
    ADOFenxi->release();
    event->accept();
}
