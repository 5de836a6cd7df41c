#include "window_place.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

// The program names its organisation at start-up; without one (a test's own process) nothing is
// read or written, so no run leaves a size behind for the next.
bool haveSettings()
{
    return !QCoreApplication::organizationName().isEmpty();
}

QString keyOf(const QWidget* window)
{
    return QStringLiteral("windows/") + window->objectName() + QStringLiteral("/geometry");
}

// Saves the place each time the window is hidden (closing hides it first).
class PlaceKeeper : public QObject {
public:
    explicit PlaceKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) saveWindowPlace(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void rememberWindowPlace(QWidget* window)
{
    if (window->objectName().isEmpty() || !haveSettings()) return;
    const QByteArray saved = QSettings().value(keyOf(window)).toByteArray();
    // restoreGeometry keeps the window on a screen that still exists and within its bounds.
    if (!saved.isEmpty()) window->restoreGeometry(saved);
    new PlaceKeeper(window);
}

void saveWindowPlace(const QWidget* window)
{
    if (window->objectName().isEmpty() || !haveSettings()) return;
    QSettings().setValue(keyOf(window), window->saveGeometry());
}
