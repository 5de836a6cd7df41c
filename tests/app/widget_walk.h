// The walk that checks a window the way a screen reader and a small screen meet it: every visible
// input, button and list has an accessible name, and no visible widget is squeezed below its own
// minimum size (where labels get clipped and boxes overprinted).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// One line per fault found among window's visible widgets, each naming the widget; empty when the
// window passes. `where` starts each line (the page or window being walked).
QStringList widgetWalkFaults(QWidget* window, const QString& where);

// Lets posted layout requests run, so that sizes set a moment ago have reached every widget.
void settleLayouts();
