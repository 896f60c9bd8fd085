// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of results as the regional settings of the environment give it, for
// the programs that run without the window.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// The separator of a locale name such as "uk_UA.UTF-8": the first character of the separator
// of the installed locale of that name, and for a locale that is not installed, "," for the
// languages that write a decimal comma and "." otherwise ("C", "POSIX" and "" included).
std::string DecimalSeparatorForLocale(std::string_view localeName);

// The locale name for numbers as the window's toolkit takes it from the environment: LC_ALL,
// then LC_NUMERIC, then LANG, the first that is set and not empty; "C" when none is.
std::string NumericLocaleName();

} // namespace calc
