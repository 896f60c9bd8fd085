// SPDX-License-Identifier: GPL-3.0-or-later
// The plain input line: edit-box behaviours over a string, an anchor and an active end.
#include "editing/plain_line.h"

#include <algorithm>
#include <cstdlib>

namespace calc {

void PlainLine::WriteInputText(const std::string &newText) {
    // An equal text leaves caret and selection alone, as the edit box does.
    if (newText == text)
        return;
    text = newText;
    anchor = active = 0;
}

int PlainLine::Caret() const {
    return std::min(anchor, active);
}

int PlainLine::SelectionLength() const {
    return std::abs(active - anchor);
}

void PlainLine::SetCaret(int caret) {
    // -1 keeps the active end, where the edit box shows its caret.
    if (caret >= 0)
        active = Clamp(caret);
    anchor = active;
}

bool PlainLine::KeysAvailable(KeyGroup group) const {
    return group == KeyGroup::HexLetters ? hexLettersAvailable : upperDigitsAvailable;
}

void PlainLine::SetKeysAvailable(KeyGroup group, bool available) {
    (group == KeyGroup::HexLetters ? hexLettersAvailable : upperDigitsAvailable) = available;
}

void PlainLine::Select(int newAnchor, int newActive) {
    anchor = Clamp(newAnchor);
    active = Clamp(newActive);
}

void PlainLine::Reset(const std::string &newText) {
    text = newText;
    anchor = active = 0;
}

int PlainLine::Clamp(int position) const {
    return std::clamp(position, 0, static_cast<int>(text.size()));
}

} // namespace calc
