// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses of the X server read through the server's keymap with the layout group that the
// server reports with each press, seen before the toolkit's input method can keep them.
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <deque>
#include <memory>

#include "keys/key_source.h"

struct xcb_connection_t;

namespace calc {

class XkbLayout;

// The server's key events to the window are noted as they are read, in order, and taken when
// the toolkit delivers them: nothing is handled here before the key events ahead of it have
// been handled to the end.
class X11KeySource final : public KeySource, public QAbstractNativeEventFilter {
public:
    // Null unless the application runs on X11 with the server's keyboard extension. The source
    // watches the application's events while it lives.
    static std::unique_ptr<X11KeySource> Install(NativeWindow window);
    ~X11KeySource() override;

    void Take(const QKeyEvent &event, bool composing, std::vector<TranslatedKey> &presses) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // A key event of the server to the window: which key, when, and for a press its reading
    // under the layout group of that moment.
    struct Noted {
        bool press;
        std::uint8_t keycode;
        std::uint32_t time;
        TranslatedKey key;
    };

    X11KeySource(NativeWindow window, xcb_connection_t *connection, std::uint8_t xkbEventBase);
    const XkbLayout *Layout();

    NativeWindow window;
    xcb_connection_t *connection;
    std::uint8_t xkbEventBase;
    std::unique_ptr<XkbLayout> layout; // read again after the server announces a new keymap
    bool readsKeys = true;             // false once the server's keymap could not be read
    std::deque<Noted> noted;           // not yet delivered by the toolkit, oldest first
};

} // namespace calc
