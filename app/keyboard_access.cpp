/*
 * Makes pages usable from the keyboard and by screen readers. runOnEnter installs a filter on a
 * page that turns an otherwise unused Enter into a click of the page's action button.
 * nameInputsAfterLabels names each unnamed input after the label just before it in its layout,
 * falling back to its tool tip and then its placeholder. firstFocusableIn walks the focus chain to
 * find the first control under a page that takes Tab focus.
 */
#include "keyboard_access.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QApplication>

namespace {

bool entersRunAction(const QWidget* focus)
{
    // Only one-line boxes, drop-downs, spin boxes, tick boxes and radio buttons qualify. Text
    // panes, lists and push buttons keep their own Enter.
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QComboBox*>(focus) ||
           qobject_cast<const QAbstractSpinBox*>(focus) || qobject_cast<const QCheckBox*>(focus) ||
           qobject_cast<const QRadioButton*>(focus);
}

// Key presses that no box used travel up to the page; Enter among them runs the action.
class EnterRunsAction : public QObject {
public:
    EnterRunsAction(QWidget* page, QAbstractButton* action) : QObject(page), action_(action)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Any modifier other than the keypad flag lets the key pass. Keypad Enter still runs the
        // action, while Shift+Enter or Ctrl+Enter does not.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        // The test uses the application's focus widget, not the object receiving the event. A
        // hidden or disabled action leaves the key alone.
        if (!entersRunAction(QApplication::focusWidget()) || !action_->isVisible() || !action_->isEnabled())
            return false;
        action_->click();
        // Returning true consumes the key so it travels no further.
        return true;
    }

private:
    QAbstractButton* action_;
};

bool isInput(const QWidget* w)
{
    // A button counts as an input only when it has no text.
    if (qobject_cast<const QAbstractButton*>(w)) return qobject_cast<const QAbstractButton*>(w)->text().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

QString labelText(const QLabel* label)
{
    QString text = label->text();
    text.remove(QLatin1Char('&'));
    // Mnemonic ampersands and one trailing ASCII or full-width colon are dropped, so "&Name:"
    // becomes "Name" and "姓名：" becomes "姓名".
    if (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xff1a))) text.chop(1);
    return text.trimmed();
}

void nameInLayout(QLayout* layout)
{
    QLabel* lastLabel = nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout()) {
            nameInLayout(inner);
            // A nested layout breaks the pairing, so a label never names a control inside a
            // different layout.
            lastLabel = nullptr;
            continue;
        }
        QWidget* w = item->widget();
        // Spacers have no widget and do not reset lastLabel, so a stretch between a label and its
        // box keeps them paired.
        if (!w) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Blank labels and picture labels cannot name anything.
            lastLabel = label->text().trimmed().isEmpty() || !label->pixmap().isNull() ? nullptr : label;
            continue;
        }
        if (isInput(w) && w->accessibleName().isEmpty() && lastLabel) {
            w->setAccessibleName(labelText(lastLabel));
            // An existing buddy is kept.
            if (!lastLabel->buddy()) lastLabel->setBuddy(w);
        }
        lastLabel = nullptr;
    }
}

}  // namespace

void runOnEnter(QWidget* page, QAbstractButton* action)
{
    // The filter is parented to page and lives exactly as long as it.
    new EnterRunsAction(page, action);
}

void nameInputsAfterLabels(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out root itself, so root is added in front for its own layout.
    widgets.prepend(root);
    for (QWidget* w : widgets)
        if (w->layout()) nameInLayout(w->layout());
    // What no label names: its tool tip, then its placeholder.
    for (QWidget* w : widgets) {
        // This pass runs after the label pass, so tool tips and placeholders only fill names that
        // labels left empty.
        if (!isInput(w) || !w->accessibleName().isEmpty()) continue;
        QString name = w->toolTip();
        if (name.isEmpty())
            if (auto* edit = qobject_cast<QLineEdit*>(w)) name = edit->placeholderText();
        if (!name.isEmpty()) w->setAccessibleName(name);
    }
}

QWidget* firstFocusableIn(QWidget* page)
{
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w)) continue;
        // isVisibleTo(page) judges visibility relative to page, so this works before the page is
        // shown. The loop stops on wrapping back to page or on a null link.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page)) return w;
    }
    return nullptr;
}
