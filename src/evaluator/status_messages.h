// SPDX-License-Identifier: GPL-3.0-or-later
// The result line's messages for the failing evaluation statuses, UTF-8.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace calc {

inline constexpr std::string_view kStatusMessages[] = {
    "",                              // 0: no failure; the value is shown instead
    "Ділення на нуль заборонено",    // 1: a zero divisor in a division
    "Недопустимий аргумент функції", // 2: a function argument outside its domain
    "Невідома помилка",              // 3: any other failure during the evaluation
};
static_assert(std::size(kStatusMessages) == 4);

inline std::string_view StatusMessage(std::int32_t errorCode) {
    return errorCode >= 1 && errorCode <= 3 ? kStatusMessages[errorCode] : kStatusMessages[3];
}

} // namespace calc
