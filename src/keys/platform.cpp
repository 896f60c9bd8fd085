// SPDX-License-Identifier: GPL-3.0-or-later
// The platform from the name of Qt's platform plugin.
#include "keys/platform.h"

#include <QGuiApplication>

namespace calc {

Platform PlatformNamed(QStringView name) {
    if (name == QLatin1String("xcb"))
        return Platform::X11;
    // The Wayland plugins differ only in how they draw: "wayland", "wayland-egl",
    // "wayland-brcm" and the like all talk to a compositor.
    if (name == QLatin1String("wayland") || name.startsWith(QLatin1String("wayland-")))
        return Platform::Wayland;
    if (name == QLatin1String("offscreen"))
        return Platform::Offscreen;
    if (name == QLatin1String("windows"))
        return Platform::Windows;
    return Platform::Other;
}

Platform CurrentPlatform() {
    return PlatformNamed(QGuiApplication::platformName());
}

} // namespace calc
