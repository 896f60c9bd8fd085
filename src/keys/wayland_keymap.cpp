// SPDX-License-Identifier: GPL-3.0-or-later
// A second connection to the Wayland compositor that binds the first seat's keyboard for the
// keymap the compositor sends to every keyboard, and for each new one.
#include "keys/wayland_keymap.h"

#include <QSocketNotifier>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "keys/xkb_layout.h"

namespace calc {

namespace {

// The pointer given to each add_listener call comes back here as data, so the object must keep its
// address as long as its proxies live.
WaylandKeymap *Self(void *data) {
    return static_cast<WaylandKeymap *>(data);
}

const wl_registry_listener RegistryListener = {
    [](void *data, wl_registry *registry, std::uint32_t name, const char *interface,
        std::uint32_t) { Self(data)->AddGlobal(registry, name, interface); },
    [](void *, wl_registry *, std::uint32_t) {},
};

const wl_seat_listener SeatListener = {
    [](void *data, wl_seat *, std::uint32_t capabilities) {
        Self(data)->SetCapabilities(capabilities);
    },
    [](void *, wl_seat *, const char *) {},
};

// Only the keymap event is used. The other entries are empty functions rather than null because
// libwayland calls through this table for whatever event arrives.
const wl_keyboard_listener KeyboardListener = {
    [](void *data, wl_keyboard *, std::uint32_t format, int fd, std::uint32_t size) {
        Self(data)->ReadKeymap(format, fd, size);
    },
    [](void *, wl_keyboard *, std::uint32_t, wl_surface *, wl_array *) {},
    [](void *, wl_keyboard *, std::uint32_t, wl_surface *) {},
    [](void *, wl_keyboard *, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void *, wl_keyboard *, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
        std::uint32_t) {},
    [](void *, wl_keyboard *, std::int32_t, std::int32_t) {},
};

} // namespace

// Returns null when no compositor answers; otherwise the object comes back before any keymap has
// arrived, and Dispatch fills it in later.
std::unique_ptr<WaylandKeymap> WaylandKeymap::Open() {
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    std::unique_ptr<WaylandKeymap> keymap(new WaylandKeymap(display));
    // The globals, then the seat's capabilities, then the keyboard's keymap arrive while the
    // event loop runs: start-up does not wait for them.
    keymap->registry = wl_display_get_registry(display);
    wl_registry_add_listener(keymap->registry, &RegistryListener, keymap.get());
    // Requests wait in a client-side buffer. Without this flush the compositor would not see the
    // registry request, and no reply would wake the notifier.
    wl_display_flush(display);
    keymap->notifier = new QSocketNotifier(wl_display_get_fd(display), QSocketNotifier::Read);
    keymap->notifier->setParent(keymap.get());
    connect(keymap->notifier, &QSocketNotifier::activated, keymap.get(), &WaylandKeymap::Dispatch);
    return keymap;
}

WaylandKeymap::WaylandKeymap(wl_display *display) : display(display) { }

// Teardown runs from the dependent to the owner: the notifier goes before the disconnect closes
// its descriptor, and the proxies go while their display still exists.
WaylandKeymap::~WaylandKeymap() {
    delete notifier;
    if (keyboard)
        wl_keyboard_destroy(keyboard);
    if (seat)
        wl_seat_destroy(seat);
    if (registry)
        wl_registry_destroy(registry);
    wl_display_disconnect(display);
}

void WaylandKeymap::AddGlobal(wl_registry *from, std::uint32_t name, const char *interface) {
    if (seat || std::strcmp(interface, wl_seat_interface.name) != 0)
        return;
    // Version 1 of the seat already has the capabilities event and the keyboard request, the two
    // things needed here.
    seat = static_cast<wl_seat *>(wl_registry_bind(from, name, &wl_seat_interface, 1));
    wl_seat_add_listener(seat, &SeatListener, this);
}

// The compositor may send capabilities again; the keyboard test keeps the first one bound. Pointer
// (1) and keyboard (2) together give 3, and 3 & 2 passes.
void WaylandKeymap::SetCapabilities(std::uint32_t capabilities) {
    if (keyboard || !(capabilities & WL_SEAT_CAPABILITY_KEYBOARD))
        return;
    keyboard = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(keyboard, &KeyboardListener, this);
}

// The descriptor belongs to the receiver, so it is closed on every path, even for a format that is
// not read. A mapping stays valid after that close.
void WaylandKeymap::ReadKeymap(std::uint32_t format, int fd, std::uint32_t size) {
    void *text = format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0
        ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0)
        : MAP_FAILED;
    close(fd);
    if (text == MAP_FAILED)
        return;
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    // The size counts the zero byte that ends the text.
    const char *begin = static_cast<const char *>(text);
    xkb_keymap *keymap = nullptr;
    if (context) {
        // For a size of 5 holding four characters and the zero byte, strnlen gives 4; without a
        // zero byte it stops at size, inside the mapping.
        keymap = xkb_keymap_new_from_buffer(context, begin, strnlen(begin, size),
            XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    }
    munmap(text, size);
    // Text that does not compile leaves the previous layout in place.
    if (keymap)
        layout = std::make_unique<XkbLayout>(keymap);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
}

void WaylandKeymap::Dispatch() {
    if (wl_display_dispatch(display) < 0) {
        // A broken connection does not recover, and its socket could stay readable and fire the
        // notifier endlessly. The last layout read remains.
        notifier->setEnabled(false);
        return;
    }
    // The requests that the events asked for: the seat, then its keyboard.
    wl_display_flush(display);
}

} // namespace calc
