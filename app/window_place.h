// Where each window was and how large it was when last closed, kept in the user's settings
// (QSettings), so a window opens again as the user left it. A window is known by its object name.
#pragma once

class QWidget;

// Gives window its remembered size and place, if any and still on a screen, and remembers them
// again whenever it is hidden or closed.
void rememberWindowPlace(QWidget* window);

// Writes window's size and place now: for exits that end the process without closing windows.
void saveWindowPlace(const QWidget* window);
