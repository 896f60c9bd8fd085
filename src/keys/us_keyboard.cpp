// SPDX-License-Identifier: GPL-3.0-or-later
// Looking up the US keyboard's keys and building their key events.
#include "keys/us_keyboard.h"

namespace calc {

namespace {

bool IsLetter(VirtualKey code) {
    return code >= VirtualKey::A && code <= VirtualKey::Z;
}

} // namespace

const UsKey *FindUsKey(QStringView name) {
    for (const UsKey &key : UsKeys) {
        if (name == QLatin1String(key.name))
            return &key;
    }
    return nullptr;
}

const UsKey *FindUsKey(VirtualKey code) {
    for (const UsKey &key : UsKeys) {
        if (key.code == code)
            return &key;
    }
    return nullptr;
}

UsKeyEvent MakeUsKeyEvent(const UsKey &key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    UsKeyEvent event{key.key, QString::fromLatin1(shift ? key.shiftedText : key.text), modifiers};
    if (shift && key.shiftedKey != Qt::Key_unknown)
        event.key = key.shiftedKey;
    if (key.keypad)
        event.modifiers |= Qt::KeypadModifier;
    // Ctrl with a letter types its control character, Ctrl+A the first.
    if (modifiers.testFlag(Qt::ControlModifier) && IsLetter(key.code))
        event.text = QString(QChar(KeyCode(key.code) - KeyCode(VirtualKey::A) + 1));
    return event;
}

} // namespace calc
