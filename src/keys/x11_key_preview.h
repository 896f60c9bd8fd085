// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses of the X server as virtual-key codes of the active layout, taken before the
// toolkit's input method can swallow them.
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <memory>

#include "keys/key_translation.h"

struct xcb_connection_t;

namespace calc {

class XkbLayout;

class X11KeyPreview final : public QAbstractNativeEventFilter {
public:
    // window: the X window the press was reported for.
    using Handler = std::function<void(std::uintptr_t window, TranslatedKey key)>;

    // Null unless the application runs on X11 with its keyboard extension. The preview watches
    // the application's events while it lives.
    static std::unique_ptr<X11KeyPreview> Install(Handler handler);
    ~X11KeyPreview() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    // False once the server's keymap could not be read: the toolkit's key events must serve.
    bool ReadsKeys() const { return readsKeys; }

private:
    X11KeyPreview(xcb_connection_t *connection, std::uint8_t xkbEventBase, Handler handler);
    const XkbLayout *Layout();

    xcb_connection_t *connection;
    std::uint8_t xkbEventBase;
    Handler handler;
    std::unique_ptr<XkbLayout> layout; // read again after the server announces a new keymap
    bool readsKeys = true;
};

} // namespace calc
