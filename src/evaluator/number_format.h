// SPDX-License-Identifier: GPL-3.0-or-later
// The general number format of the result line: 15 significant digits, fixed or scientific.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// The value as the result line shows it: "0" for zeros and denormals, "INF" and "-INF", else
// up to 15 significant digits taken from the exact decimal expansion of the value, in fixed form
// for decimal exponents from -3 to 15 and otherwise as "d.dddE-005" or "1E4000".
// decimalSeparator (one UTF-8 character) is written as it stands; the C library's locale plays
// no part.
std::string FormatGeneral(long double value, std::string_view decimalSeparator);

} // namespace calc
