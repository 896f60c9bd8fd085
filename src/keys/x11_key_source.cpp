// SPDX-License-Identifier: GPL-3.0-or-later
// Key events read from the X server's events: the key code, the modifiers and the layout group
// that the server reports with each press, looked up in the server's keymap, and matched with
// the toolkit's key events by key code and time.
#include "keys/x11_key_source.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>

#include "keys/xkb_layout.h"

namespace calc {

namespace {

// The keyboard extension's event kinds, in the second byte of its events (its C header cannot be
// read as C++: a field is named "explicit").
constexpr std::uint8_t XkbNewKeyboardNotify = 0;
constexpr std::uint8_t XkbMapNotify = 1;

// Key events not yet delivered are held this many at the most: the toolkit reads every event
// the server has sent before it delivers any, so a window that was busy while keys came in has
// thousands noted at once. Beyond the bound nothing more is noted until the toolkit has
// delivered what is held: dropping the oldest instead would leave their key events to match a
// later note of the same key and time (keys typed fast share a millisecond), and run the presses
// before that note twice.
constexpr std::size_t MostNoted = 8192;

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

std::unique_ptr<X11KeySource> X11KeySource::Install(NativeWindow window) {
    const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    std::uint8_t eventBase = 0;
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
            XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr,
            &eventBase, nullptr))
        return nullptr;
    std::unique_ptr<X11KeySource> source(
        new X11KeySource(std::move(window), connection, eventBase));
    QCoreApplication::instance()->installNativeEventFilter(source.get());
    return source;
}

X11KeySource::X11KeySource(
    NativeWindow window, xcb_connection_t *connection, std::uint8_t xkbEventBase)
    : window(std::move(window)), connection(connection), xkbEventBase(xkbEventBase) { }

X11KeySource::~X11KeySource() {
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

const XkbLayout *X11KeySource::Layout() {
    // Read at the first key press rather than at start-up, and again after a change.
    if (!layout && readsKeys) {
        layout = ReadLayout(connection);
        readsKeys = layout != nullptr;
    }
    return layout.get();
}

bool X11KeySource::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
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
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Press and release events have the same layout.
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    if (key->event == 0 || key->event != window())
        return false;
    Noted note{type == XCB_KEY_PRESS, key->detail, key->time, {}};
    if (note.press) {
        const XkbLayout *keys = Layout();
        if (!keys)
            return false;
        // The server puts the layout group into bits 13 and 14 of the state for clients that
        // use its keyboard extension.
        const std::uint32_t group = (key->state >> 13) & 0x3;
        ShiftState shift;
        shift.shiftHeld = key->state & XCB_MOD_MASK_SHIFT;
        shift.ctrlHeld = key->state & XCB_MOD_MASK_CONTROL;
        note.key = keys->Read(
            key->detail, keys->Keysym(key->detail, group, key->state), group, key->state, shift);
    }
    if (noted.size() < MostNoted)
        noted.push_back(note);
    return false;
}

void X11KeySource::Take(const QKeyEvent &event, bool, std::vector<TranslatedKey> &presses) {
    const bool press = event.type() == QEvent::KeyPress;
    const auto time = static_cast<std::uint32_t>(event.timestamp());
    auto match = noted.begin();
    while (match != noted.end()
        && !(match->press == press && match->keycode == event.nativeScanCode()
            && match->time == time))
        ++match;
    if (match == noted.end()) {
        // Not from the server (sent by the program itself), not noted (the bound was reached),
        // or read without a keymap.
        if (press)
            presses.push_back(TranslateKey(event, Layout()));
        return;
    }
    // The toolkit delivers the server's events in their order: the presses before this one that
    // it did not deliver were kept by the input method.
    for (auto kept = noted.begin(); kept != match; ++kept) {
        if (kept->press)
            presses.push_back(kept->key);
    }
    if (press)
        presses.push_back(match->key);
    noted.erase(noted.begin(), match + 1);
}

} // namespace calc
