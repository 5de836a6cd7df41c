/*
 * Builds the omen window: one read-only page per omen table with the tab row hidden, and an
 * explanation line and close button below. ShowOmenPage either raises the visible omen window
 * whose title equals the caption or opens a new one on the chosen page. A window's kind is known
 * only by its title, so the caption given at opening is what keeps one window of each kind.
 */
#include "omen_window.h"

#include "app/skin.h"
#include "app/window_exit.h"
#include "app/window_opening.h"
#include "tools/reference/reference_texts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

TFormOnther::TFormOnther(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TFormOnther"));
    resize(388, 283);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->tabBar()->hide();  // only the page the caller chose is seen
    RzPageControl1->setDocumentMode(true);
    // Pages are added in index order, so tab index n shows OmenPageText(n) and pages[n] is that
    // same widget.
    for (int page = 0; page < kOmenPageCount; ++page) {
        auto* text = new QPlainTextEdit(RzPageControl1);
        text->setObjectName(QStringLiteral("Memo%1").arg(page));
        text->setReadOnly(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setPlainText(OmenPageText(page));
        RzPageControl1->addTab(text, QString::number(page));
        pages << text;
    }
    layout->addWidget(RzPageControl1, 1);

    Label1 = new QLabel(OmenExplanation(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    setSkinText(Label1, SkinText::Note);
    layout->addWidget(Label1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    addCloseButton(this, buttons);
    layout->addLayout(buttons);
    closeOnEscape(this);
}

void ShowOmenPage(const QString& caption, int page, QWidget* launcher)
{
    // One window of each kind: a second click brings the open one to the front.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<TFormOnther*>(w); open && open->isVisible() && open->windowTitle() == caption) {
            // showNormal comes first, so a minimized window is restored before it is raised and
            // activated.
            open->showNormal();
            open->raise();
            open->activateWindow();
            return;
        }
    // Counted before the new window exists: the first omen window gets no offset, and each visible
    // one adds one cascade step.
    const int openBefore = visibleWindowsOf<TFormOnther>();
    openOwnedWindow<TFormOnther>(launcher, Qt::NonModal, [&](TFormOnther& window) {
        window.setWindowTitle(caption);
        // With the tab row hidden, this index is the only way the page is chosen.
        window.RzPageControl1->setCurrentIndex(page);
        window.pages[page]->setAccessibleName(caption);  // the reader names the text by the omen
        // The cascade is placed within the available area of the launcher's screen.
        window.move(cascadedTopLeft(availableAreaFor(launcher), window.size(), openBefore));
    });
}
