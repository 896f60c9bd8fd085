// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's key presses come from and how they read as virtual-key codes: the one
// part of the key handling that differs between window systems.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "keys/key_translation.h"

class QKeyEvent;

namespace calc {

class KeySource {
public:
    virtual ~KeySource() = default;

    // The key presses that a key event now delivered to the focused control stands for, in the
    // order they were made, appended to presses: a press stands for itself, read by the active
    // layout, after the presses that the toolkit's input method kept for itself (a dead key and
    // the key that completes it) since the key event delivered before; a release stands only for
    // such kept presses. composing: the focused control lets an input method compose for it.
    // Keys that the handler does not know read as code 0.
    virtual void Take(const QKeyEvent &event, bool composing, std::vector<TranslatedKey> &presses)
        = 0;
};

// The native window of the window whose keys are read; 0 before the window system has one.
using NativeWindow = std::function<std::uintptr_t()>;

// The key source of the application's window system, for key presses to window: on X11 the
// server's key events read through its keymap, on Wayland the compositor's keymap, elsewhere
// the toolkit's keys read on a US keyboard.
std::unique_ptr<KeySource> OpenKeySource(NativeWindow window);

} // namespace calc
