// Every page of the main window, walked widget by widget at two window sizes (and, through a second
// CTest entry, at QT_SCALE_FACTOR=2): a screen reader must find a name for every visible input,
// button and list, and no visible widget may be squeezed below its own minimum size, which is
// where labels get clipped and boxes overprinted.
#include "app/frm_index.h"
#include "tests/support/fixture_db.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Parts that Qt builds inside a compound control (a combo box's line edit, a tab bar's scroll
// arrows, a scroll area's bars): the compound control is what a reader names.
bool isPartOfCompound(const QWidget* w)
{
    if (qobject_cast<const QScrollBar*>(w) || w->objectName().startsWith(QLatin1String("qt_"))) return true;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

bool needsName(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

QString accessibleNameOf(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The smallest size a layout may give the widget, by the rule Qt's own layouts follow: the minimum
// size where one is set, else the minimum size hint (the size hint where the policy does not let it
// shrink), nothing where the policy ignores the hints; a wrapping label needs its height for width.
QSize smallestFor(const QWidget* w)
{
    const QSizePolicy policy = w->sizePolicy();
    const QSize hint = w->sizeHint(), minHint = w->minimumSizeHint();
    QSize s(0, 0);
    if (policy.horizontalPolicy() != QSizePolicy::Ignored)
        s.setWidth(policy.horizontalPolicy() & QSizePolicy::ShrinkFlag ? minHint.width() : std::max(hint.width(), minHint.width()));
    if (policy.verticalPolicy() != QSizePolicy::Ignored)
        s.setHeight(policy.verticalPolicy() & QSizePolicy::ShrinkFlag ? minHint.height() : std::max(hint.height(), minHint.height()));
    if (w->hasHeightForWidth() && policy.verticalPolicy() != QSizePolicy::Ignored) s.setHeight(w->heightForWidth(w->width()));
    s = s.boundedTo(w->maximumSize());
    if (w->minimumWidth() > 0) s.setWidth(w->minimumWidth());
    if (w->minimumHeight() > 0) s.setHeight(w->minimumHeight());
    return s.expandedTo(QSize(0, 0));
}

QString describe(const QWidget* w)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) text += QLatin1Char(' ') + w->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(w)) text += QStringLiteral(" \"%1\"").arg(label->text().left(20));
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) text += QStringLiteral(" \"%1\"").arg(button->text());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) {
            text += QStringLiteral(" in ") + p->objectName();
            break;
        }
    return text;
}

struct PageWalk : ::testing::TestWithParam<QSize> {
    BuiltDbs dbs;
    TFrmIndex window;

    PageWalk()
    {
        window.endProcess = [] {};
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }
};

}  // namespace

TEST_P(PageWalk, EveryVisibleControlHasANameAndItsRoom)
{
    window.resize(GetParam());
    settle();
    ASSERT_EQ(window.size(), GetParam()) << "the window accepts the size";
    for (int page = 0; page < window.RzPageControl1->count(); ++page) {
        window.RzPageControl1->setCurrentIndex(page);
        settle();
        const QString pageName = window.RzPageControl1->tabText(page);
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (!w->isVisible() || isPartOfCompound(w)) continue;
            if (needsName(w)) {
                EXPECT_FALSE(accessibleNameOf(w).isEmpty())
                    << pageName.toStdString() << ": no accessible name for " << describe(w).toStdString();
            }
            const QSize smallest = smallestFor(w);
            EXPECT_TRUE(w->width() >= smallest.width() && w->height() >= smallest.height())
                << pageName.toStdString() << ": " << describe(w).toStdString() << " is " << w->width() << "×"
                << w->height() << ", needs " << smallest.width() << "×" << smallest.height();
        }
    }
}

// The smallest screen the program is made for, and a common desktop.
INSTANTIATE_TEST_SUITE_P(WindowSizes, PageWalk, ::testing::Values(QSize(1024, 700), QSize(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height()); });
