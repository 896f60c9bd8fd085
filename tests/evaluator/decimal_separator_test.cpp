// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator taken from locale names and the environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "evaluator/decimal_separator.h"

namespace calc {
namespace {

// The territory decides where a language has several conventions: de_DE gives a comma, de_CH a
// point. A codeset or an @ modifier does not hide the match, a bare language such as "uk" is
// enough, and an unknown or empty name falls back to the point.
TEST(DecimalSeparator, FromLocaleName) {
    const struct {
        const char *locale;
        const char *expected;
    } rows[] = {
        {"uk_UA.UTF-8", ","},
        {"de_DE.UTF-8", ","},
        {"ru_RU", ","},
        {"pt_BR.UTF-8", ","},
        {"fr_FR@euro", ","},
        {"uk", ","},
        {"de_CH.UTF-8", "."},
        {"es_MX", "."},
        {"en_US.UTF-8", "."},
        {"C", "."},
        {"C.UTF-8", "."},
        {"POSIX", "."},
        {"", "."},
        {"xx_YY", "."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.locale);
        EXPECT_EQ(DecimalSeparatorForLocale(row.locale), row.expected);
    }
}

// Sets or clears an environment variable for the lifetime of the object.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const char *value) : name(name) {
        // The old value is copied into a string before the variable changes, because setenv or
        // unsetenv may invalidate the pointer that getenv returned.
        if (const char *old = std::getenv(name))
            previous = old;
        // A null value removes the variable, while "" sets it to empty text; the rows below use
        // both.
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char *name;
    // Stays empty if the variable was unset, so that the destructor removes it again instead of
    // leaving it set to "".
    std::optional<std::string> previous;
};

TEST(DecimalSeparator, LocaleNameFromTheEnvironment) {
    const struct {
        const char *lcAll;
        const char *lcNumeric;
        const char *lang;
        const char *expected;
    } rows[] = {
        {"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
        {"", "uk_UA.UTF-8", "en_US.UTF-8", "uk_UA.UTF-8"},
        {nullptr, nullptr, "uk_UA.UTF-8", "uk_UA.UTF-8"},
        {"", "", "", "C"},
        {nullptr, nullptr, nullptr, "C"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.expected);
        // Setting the three variables for each row keeps the machine's own locale out of the
        // result. They are restored when the iteration ends.
        ScopedVariable lcAll("LC_ALL", row.lcAll);
        ScopedVariable lcNumeric("LC_NUMERIC", row.lcNumeric);
        ScopedVariable lang("LANG", row.lang);
        EXPECT_EQ(NumericLocaleName(), row.expected);
    }
}

} // namespace
} // namespace calc
