// SPDX-License-Identifier: GPL-3.0-or-later
// The window system the application runs on, decided in this one place.
#pragma once

namespace calc {

enum class WindowSystem {
    X11,
    Wayland,   // any of the toolkit's Wayland platforms (wayland, wayland-egl ...)
    Offscreen, // no window system: the tests' and the driver's platform
    Windows,
    Other,
};

// The platform of the running application object.
WindowSystem CurrentWindowSystem();

} // namespace calc
