// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses read from the X server's events: the key code, the modifiers and the layout group
// that the server reports with each press, looked up in the server's keymap.
#include "keys/x11_key_preview.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>

#include "keys/xkb_layout.h"

namespace calc {

namespace {

// The keyboard extension's event kinds, in the second byte of its events (its C header cannot be
// read as C++: a field is named "explicit").
constexpr std::uint8_t XkbNewKeyboardNotify = 0;
constexpr std::uint8_t XkbMapNotify = 1;

struct ContextDeleter {
    void operator()(xkb_context *context) const { xkb_context_unref(context); }
};

std::unique_ptr<XkbLayout> ReadLayout(xcb_connection_t *connection) {
    const std::unique_ptr<xkb_context, ContextDeleter> context(xkb_context_new(
        xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
    if (!context)
        return nullptr;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0)
        return nullptr;
    xkb_keymap *keymap = xkb_x11_keymap_new_from_device(
        context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return nullptr;
    auto layout = std::make_unique<XkbLayout>(keymap);
    xkb_keymap_unref(keymap);
    return layout;
}

} // namespace

std::unique_ptr<X11KeyPreview> X11KeyPreview::Install(Handler handler) {
    const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    std::uint8_t eventBase = 0;
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
            XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr,
            &eventBase, nullptr))
        return nullptr;
    std::unique_ptr<X11KeyPreview> preview(
        new X11KeyPreview(connection, eventBase, std::move(handler)));
    QCoreApplication::instance()->installNativeEventFilter(preview.get());
    return preview;
}

X11KeyPreview::X11KeyPreview(
    xcb_connection_t *connection, std::uint8_t xkbEventBase, Handler handler)
    : connection(connection), xkbEventBase(xkbEventBase), handler(std::move(handler)) { }

X11KeyPreview::~X11KeyPreview() {
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

const XkbLayout *X11KeyPreview::Layout() {
    // Read at the first key press rather than at start-up, and again after a change.
    if (!layout && readsKeys) {
        layout = ReadLayout(connection);
        readsKeys = layout != nullptr;
    }
    return layout.get();
}

bool X11KeyPreview::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == xkbEventBase) {
        // The toolkit has asked for these on the same connection; a new keyboard or a changed
        // map (setxkbmap) makes the held keymap stale.
        const std::uint8_t xkbType = event->pad0;
        if (xkbType == XkbNewKeyboardNotify || xkbType == XkbMapNotify) {
            layout.reset();
            readsKeys = true;
        }
        return false;
    }
    if (type != XCB_KEY_PRESS)
        return false;
    const auto *press = static_cast<const xcb_key_press_event_t *>(message);
    const XkbLayout *keys = Layout();
    if (!keys)
        return false;
    // The server puts the layout group into bits 13 and 14 of the state for clients that use
    // its keyboard extension.
    const std::uint32_t group = (press->state >> 13) & 0x3;
    TranslatedKey key;
    key.code = keys->VirtualKey(press->detail, group, press->state);
    key.shift.shiftHeld = press->state & XCB_MOD_MASK_SHIFT;
    key.shift.ctrlHeld = press->state & XCB_MOD_MASK_CONTROL;
    if (key.code != 0)
        handler(press->event, key);
    return false;
}

} // namespace calc
