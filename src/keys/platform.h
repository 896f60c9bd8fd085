// SPDX-License-Identifier: GPL-3.0-or-later
// Which window system the program runs on, decided in one place from Qt's platform plugin.
#pragma once

#include <QStringView>

namespace calc {

enum class Platform {
    X11,       // the xcb plugin: keys by X key codes, the window at its own place
    Wayland,   // any of the Wayland plugins (wayland, wayland-egl, ...): the compositor places
    Offscreen, // no window system: the tests and the driver
    Windows,
    Other,
};

// The platform of a plugin's name, as QGuiApplication::platformName() gives it.
Platform PlatformNamed(QStringView name);

// The platform that the application object runs on; Other before there is one.
Platform CurrentPlatform();

} // namespace calc
