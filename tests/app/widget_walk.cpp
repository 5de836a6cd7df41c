#include "tests/app/widget_walk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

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

}  // namespace

QStringList widgetWalkFaults(QWidget* window, const QString& where)
{
    QStringList faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || isPartOfCompound(w)) continue;
        if (needsName(w) && accessibleNameOf(w).isEmpty())
            faults << QStringLiteral("%1: no accessible name for %2").arg(where, describe(w));
        const QSize smallest = smallestFor(w);
        if (w->width() < smallest.width() || w->height() < smallest.height())
            faults << QStringLiteral("%1: %2 is %3×%4, needs %5×%6")
                          .arg(where, describe(w))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(smallest.width())
                          .arg(smallest.height());
    }
    return faults;
}

void settleLayouts()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}
