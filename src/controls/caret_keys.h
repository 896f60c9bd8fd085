// SPDX-License-Identifier: GPL-3.0-or-later
// The keys with which an edit box moves its caret, the same in the input and the result line:
// Shift with any of them selects from the anchor to the caret's new place.
#pragma once

#include <QKeyEvent>

#include <optional>

#include "editing/edit_box.h"

namespace calc {

struct CaretKeyRow {
    Qt::Key key;
    bool ctrl;
    CaretMove move;
};

// A single-line box has no lines above or below: Up and Down move as Left and Right do, and
// Ctrl+Home and Ctrl+End as Home and End.
// clang-format off
inline constexpr CaretKeyRow CaretKeys[] = {
    {Qt::Key_Left,  false, CaretMove::CharBack},
    {Qt::Key_Right, false, CaretMove::CharForward},
    {Qt::Key_Up,    false, CaretMove::CharBack},
    {Qt::Key_Down,  false, CaretMove::CharForward},
    {Qt::Key_Left,  true,  CaretMove::WordBack},
    {Qt::Key_Right, true,  CaretMove::WordForward},
    {Qt::Key_Home,  false, CaretMove::LineStart},
    {Qt::Key_Home,  true,  CaretMove::LineStart},
    {Qt::Key_End,   false, CaretMove::LineEnd},
    {Qt::Key_End,   true,  CaretMove::LineEnd},
};
// clang-format on

struct CaretKey {
    CaretMove move;
    bool select; // Shift held: the anchor stays where it is
};

// The caret key of a key press; none for every other key and for Alt or Meta chords. The
// numeric pad's arrows (Num Lock off) count as the arrows.
inline std::optional<CaretKey> CaretKeyOf(const QKeyEvent &event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    for (const CaretKeyRow &row : CaretKeys) {
        if (row.key == event.key() && row.ctrl == ctrl)
            return CaretKey{row.move, modifiers.testFlag(Qt::ShiftModifier)};
    }
    return std::nullopt;
}

} // namespace calc
