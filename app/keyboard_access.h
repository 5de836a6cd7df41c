// What makes a page usable from the keyboard and by a screen reader: Enter in a box runs the page's
// main action, a page opened from the toolbar puts the cursor in its first box, and every input is
// named after the label in front of it, which a screen reader then reads out.
#pragma once

class QAbstractButton;
class QWidget;

// Enter (or Return) in a one-line box, a drop-down list, a tick box or a choice button anywhere in
// page clicks action, as if it were the page's default button. Text panes and lists keep Enter.
void runOnEnter(QWidget* page, QAbstractButton* action);

// Gives every input under root that has no accessible name the text of the label just before it in
// its layout (or its tool tip or placeholder), and makes that label its buddy.
void nameInputsAfterLabels(QWidget* root);

// The first control of page that takes focus by Tab, or nullptr.
QWidget* firstFocusableIn(QWidget* page);
