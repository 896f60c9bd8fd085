// SPDX-License-Identifier: GPL-3.0-or-later
// The keymap of a Wayland compositor, read on a connection of its own: the toolkit keeps the
// one it receives to itself.
#pragma once

#include <QObject>

#include <memory>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_keyboard;
class QSocketNotifier;

namespace calc {

class XkbLayout;

class WaylandKeymap final : public QObject {
    Q_OBJECT
public:
    // Null without a compositor. The keymap comes in while the event loop runs and follows the
    // compositor's changes while the object lives.
    static std::unique_ptr<WaylandKeymap> Open();
    ~WaylandKeymap() override;

    // Null until the compositor has sent a keymap.
    const XkbLayout *Layout() const { return layout.get(); }

    // Calls from the compositor.
    void AddGlobal(wl_registry *registry, std::uint32_t name, const char *interface);
    void SetCapabilities(std::uint32_t capabilities);
    void ReadKeymap(std::uint32_t format, int fd, std::uint32_t size);

private:
    explicit WaylandKeymap(wl_display *display);
    void Dispatch();

    wl_display *display;
    wl_registry *registry = nullptr;
    wl_seat *seat = nullptr;
    wl_keyboard *keyboard = nullptr;
    QSocketNotifier *notifier = nullptr;
    std::unique_ptr<XkbLayout> layout;
};

} // namespace calc
