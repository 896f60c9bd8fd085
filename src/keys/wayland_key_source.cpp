// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's key events on Wayland, read through the keymap of the compositor's seat, or a US
// keyboard's until that keymap has come.
#include "keys/wayland_key_source.h"

#include <QKeyEvent>

#include "keys/wayland_keymap.h"
#include "keys/xkb_layout.h"

namespace calc {

namespace {

TranslatedKey Read(const QKeyEvent &event, const WaylandKeymap *keymap) {
    const XkbLayout *layout = keymap ? keymap->Layout() : nullptr;
    return TranslateKey(event, layout ? layout : XkbLayout::Us());
}

} // namespace

WaylandKeySource::WaylandKeySource() : keymap(WaylandKeymap::Open()) { }

WaylandKeySource::~WaylandKeySource() = default;

void WaylandKeySource::Take(
    const QKeyEvent &event, bool composing, std::vector<TranslatedKey> &presses) {
    const quint32 keycode = event.nativeScanCode();
    if (event.type() == QEvent::KeyPress) {
        pressed.insert(keycode);
        presses.push_back(Read(event, keymap.get()));
        return;
    }
    if (event.isAutoRepeat())
        return;
    // A release without its press: the input method kept the press (a dead key, or the key that
    // completed one), which the toolkit delivers in its place in the order of the keys.
    const bool delivered = pressed.erase(keycode) > 0;
    if (!delivered && composing && keycode != 0)
        presses.push_back(Read(event, keymap.get()));
}

} // namespace calc
