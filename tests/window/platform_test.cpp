// SPDX-License-Identifier: GPL-3.0-or-later
// The platform decided from the plugin's name: every Wayland plugin is Wayland, so that the key
// reading and the window state keeper take the compositor's branch under each of them.
#include <gtest/gtest.h>

#include <QString>

#include "keys/platform.h"

namespace {

using calc::Platform;

TEST(Platform, NamedByItsPlugin) {
    const struct {
        const char *name;
        Platform platform;
    } rows[] = {
        {"xcb", Platform::X11},
        {"wayland", Platform::Wayland},
        {"wayland-egl", Platform::Wayland},
        {"wayland-xcomposite-egl", Platform::Wayland},
        {"offscreen", Platform::Offscreen},
        {"windows", Platform::Windows},
        // Neither a Wayland plugin nor X11: names that only begin alike.
        {"waylandish", Platform::Other},
        {"minimal", Platform::Other},
        {"", Platform::Other},
    };
    for (const auto &row : rows)
        EXPECT_EQ(calc::PlatformNamed(QString::fromLatin1(row.name)), row.platform) << row.name;
}

} // namespace
