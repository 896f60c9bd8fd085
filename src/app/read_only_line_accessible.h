// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technologies may do with the input line: read its text, caret and selection,
// move the caret and select, but never write the text.
#pragma once

namespace calc {

// Gives every InputLine an accessible interface with text but without editable text, so that no
// assistive technology can write around the keypad's insertion rules.
void InstallReadOnlyLineAccessible();

} // namespace calc
