// SPDX-License-Identifier: GPL-3.0-or-later
// The window system by the name of the toolkit's platform plugin.
#include "keys/platform.h"

#include <QGuiApplication>

namespace calc {

WindowSystem CurrentWindowSystem() {
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("xcb"))
        return WindowSystem::X11;
    if (name.startsWith(QLatin1String("wayland")))
        return WindowSystem::Wayland;
    if (name == QLatin1String("offscreen") || name == QLatin1String("minimal"))
        return WindowSystem::Offscreen;
    if (name == QLatin1String("windows"))
        return WindowSystem::Windows;
    return WindowSystem::Other;
}

} // namespace calc
