// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader sees of the result line: an editable text whose every offset and range
// is taken within the text, at a cost set by the part in view.
#pragma once

namespace calc {

// Makes Qt's accessibility find the result line's own interface (once per program).
void InstallResultLineAccessibility();

} // namespace calc
