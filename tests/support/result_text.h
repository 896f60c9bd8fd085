// SPDX-License-Identifier: GPL-3.0-or-later
// What the result line may show, as the fuzz targets check it.
#pragma once

#include <cstddef>
#include <string_view>

#include "evaluator/status_messages.h"

namespace calc::fuzz {

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A run of digits from text[pos] on; returns how many.
inline std::size_t DigitRun(std::string_view text, std::size_t pos) {
    std::size_t count = 0;
    while (pos + count < text.size() && IsDigit(text[pos + count]))
        ++count;
    return count;
}

// The general number format: "0", "INF", "-INF", a fixed form of at most 15 significant digits
// with neither leading nor trailing zeros beyond what the form needs, or "d[.ddd]E[-]ddd" with
// an exponent that the fixed form does not cover.
inline bool IsGeneralNumber(std::string_view text, std::string_view separator) {
    if (text == "0" || text == "INF" || text == "-INF")
        return true;
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;

    const std::size_t e = text.find('E');
    const std::string_view mantissa = text.substr(0, e);
    std::string_view whole = mantissa;
    std::string_view fraction;
    const std::size_t sep = mantissa.find(separator);
    if (sep != std::string_view::npos) {
        whole = mantissa.substr(0, sep);
        fraction = mantissa.substr(sep + separator.size());
        if (fraction.empty() || DigitRun(fraction, 0) != fraction.size() || fraction.back() == '0')
            return false;
    }
    if (whole.empty() || DigitRun(whole, 0) != whole.size())
        return false;

    if (e == std::string_view::npos) {
        // Fixed form: no leading zero but the lone one before the separator, from 0.0001 to
        // fifteen digits before it.
        if (whole.size() > 1 && whole.front() == '0')
            return false;
        if (whole == "0") {
            if (fraction.empty())
                return false;
            const std::size_t zeros = fraction.find_first_not_of('0');
            if (zeros > 3 || fraction.size() - zeros > 15)
                return false;
            return true;
        }
        return whole.size() + fraction.size() <= 15;
    }

    // Scientific form: one digit before the separator, at most fifteen in all, and an exponent
    // of at least three digits outside the fixed form's range.
    if (whole.size() != 1 || whole == "0" || 1 + fraction.size() > 15)
        return false;
    std::string_view exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent.front() == '-';
    if (negative)
        exponent.remove_prefix(1);
    if (exponent.size() < 3 || DigitRun(exponent, 0) != exponent.size())
        return false;
    if (exponent.size() > 3 && exponent.front() == '0')
        return false;
    int value = 0;
    for (char c : exponent) {
        value = value * 10 + (c - '0');
        if (value > 5000)
            return false;
    }
    return negative ? value >= 5 : value >= 15;
}

inline bool IsStatusMessage(std::string_view text) {
    for (const StatusMessageRow &row : StatusMessages) {
        if (text == row.message)
            return true;
    }
    return false;
}

} // namespace calc::fuzz
