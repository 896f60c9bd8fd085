// SPDX-License-Identifier: GPL-3.0-or-later
// Calls of assistive technology on the two lines' texts, made safe before Qt's accessibility
// bridge acts on them: any process of the session may send them, with any offsets.
#pragma once

#include <utility>

namespace calc {

// What a line's accessible interface tells the guard: how long its text is, and which part of it
// is in view, [first, end).
class GuardedText {
public:
    virtual int GuardedLength() const = 0;
    virtual std::pair<int, int> GuardedVisibleRange() const = 0;

protected:
    ~GuardedText() = default;
};

// Looks at every call on the accessibility bus before the bridge runs it (once per program):
// a call to the text of a line has its arguments put into the forms and ranges that the bridge
// handles safely, offsets clamped to the text and extents asked only of the text in view; a
// call with missing or mistyped arguments gets arguments of its own kinds. It also makes the
// bridge's answer to a question for the ranges within a box go out: an empty list.
void InstallAccessibleTextGuard();

} // namespace calc
