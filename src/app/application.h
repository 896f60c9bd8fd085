// What the program and the driver do alike before the window is built.
#pragma once

namespace calc {

// Font substitutes for the window's typefaces, and a numeric C locale for the C library
// (the application object sets it from the environment, which would put commas into numbers).
void PrepareApplication();

} // namespace calc
