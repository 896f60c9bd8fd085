// SPDX-License-Identifier: GPL-3.0-or-later
// What the long-line benchmarks share: the line they work on, the place they act at, the one
// application object of the program, and the windows they act in.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace calc {
class TForm1;
}

namespace bench {

// "12+" repeated to the length: digits, signs, templates and letters all find a place in it.
std::string LongLine(std::size_t length);

// Just after a "+" near the middle, where a digit goes in.
int MiddleCaret(const std::string &line);

// The application object, on the offscreen platform unless the environment names another,
// prepared as the program prepares it; made by the first benchmark that needs a window and left
// alive to the end of the program.
void EnsureApplication();

// The program's window, shown, with the application object: a benchmark file holds one of its
// own beside any other file's.
std::unique_ptr<calc::TForm1> ShowWindow();

// Makes the window the active one again when another has been since: keys go to the active
// window's focus.
void Activate(calc::TForm1 &form);

} // namespace bench
