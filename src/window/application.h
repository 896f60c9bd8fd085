// SPDX-License-Identifier: GPL-3.0-or-later
// What the program and the driver do alike before the window is built.
#pragma once

#include <QApplication>
#include <QFont>

#include <string>

namespace calc {

// The window system to run on, decided before the application object exists: where an X server
// is reachable (Xwayland included) the window opens at its own place and keys arrive by their
// X key codes; a session with only a Wayland compositor runs natively on it. A platform that
// the environment names is kept.
// Returns what keeps the window from any display, for one line of standard error: neither
// DISPLAY nor WAYLAND_DISPLAY set, or the display they name cannot be reached; empty when the
// window can open.
std::string ChoosePlatform();

// The program's application object: an exception that escapes a command or an event handler,
// a shortage of memory included, is shown in a message box with its message, and the event loop
// goes on with the window and what it holds.
class Application final : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void ShowFailure(const char *message);
};

// A numeric C locale for the C library: the application object sets it from the environment,
// which would put commas into numbers written by the C library. Then the user's language and
// the accessible interfaces of the window's own kinds of control, and one warning on standard
// error for each design face that the system lacks.
void PrepareApplication();

enum class Typeface;

// The window's design faces by the nearest faces that the system has: asked for first by the
// name of the installed face, so that no failed look-up and font sort is paid at start-up.
QFont DesignFont(Typeface typeface, int pixelSize);

} // namespace calc
