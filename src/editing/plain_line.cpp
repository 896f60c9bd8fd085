// SPDX-License-Identifier: GPL-3.0-or-later
// The plain input line: edit-box behaviours over a string, an anchor and an active end.
#include "editing/plain_line.h"

namespace calc {

void PlainLine::WriteInputText(const std::string &newText) {
    // An equal text leaves caret and selection alone, as the edit box does.
    box.Write(newText);
}

int PlainLine::Caret() const {
    return box.SelectionStart();
}

int PlainLine::SelectionLength() const {
    return box.SelectionEnd() - box.SelectionStart();
}

void PlainLine::SetCaret(int caret) {
    // -1 keeps the active end, where the edit box shows its caret.
    const int target = caret >= 0 ? caret : box.Active();
    box.Select(target, target);
}

bool PlainLine::KeysAvailable(KeyGroup group) const {
    return group == KeyGroup::HexLetters ? hexLettersAvailable : upperDigitsAvailable;
}

void PlainLine::SetKeysAvailable(KeyGroup group, bool available) {
    (group == KeyGroup::HexLetters ? hexLettersAvailable : upperDigitsAvailable) = available;
}

void PlainLine::Select(int newAnchor, int newActive) {
    box.Select(newAnchor, newActive);
}

void PlainLine::Reset(const std::string &newText) {
    box.Reset(newText);
}

} // namespace calc
