// SPDX-License-Identifier: GPL-3.0-or-later
// The general number format on values chosen at its edges.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "evaluator/number_format.h"

namespace calc {
namespace {

struct FormatRow {
    long double value;
    const char *expected;
    const char *reason;
};

TEST(NumberFormat, Values) {
    const FormatRow rows[] = {
        {14.0L, "14", "integer"},
        {0.25L, "0.25", "exact fraction"},
        {-2.5L, "-2.5", "negative"},
        {1e14L, "100000000000000", "15-digit integer in fixed form"},
        {999999999999999.0L, "999999999999999", "largest fixed integer"},
        {999999999999999.4L, "999999999999999", "16th digit below 5 rounds down"},
        {999999999999999.5L, "1E015", "16th digit 5 carries through fifteen nines"},
        {9999999999999999.0L, "1E016", "10^16 - 1"},
        {1e15L, "1E015", "10^15"},
        {1.23456789012345678e17L, "1.23456789012346E017", "rounded to 15 digits"},
        {123456789012344.5L, "123456789012345", "an exact tie at the 16th digit rounds up"},
        {1.000000000000004997L, "1.00000000000001",
            "rounded once to 18 digits (…500), then to 15: the two roundings carry"},
        {0.0001L, "0.0001", "smallest fixed magnitude"},
        {std::nextafter(0.0001L, 0.0L), "0.0001", "18-digit rounding carries into 0.0001"},
        {0.00001L, "1E-005", "just below the fixed range"},
        {0.000015L, "1.5E-005", "scientific with a fraction"},
        {0.1L, "0.1", "the binary error lies beyond the 18th digit"},
        {1e100L, "1E100", "three exponent digits"},
        {1e-100L, "1E-100", "three negative exponent digits"},
        {1e4000L, "1E4000", "four exponent digits"},
        {LDBL_MAX, "1.18973149535723E4932", "largest finite value"},
        {LDBL_MIN, "3.36210314311209E-4932", "smallest normal value"},
        {-LDBL_MIN, "-3.36210314311209E-4932", "smallest normal value, negative"},
        {LDBL_TRUE_MIN, "0", "denormals show as 0"},
        {-LDBL_MIN / 2, "0", "negative denormal"},
        {0.0L, "0", "zero"},
        {-0.0L, "0", "negative zero shows without a sign"},
        {std::numeric_limits<long double>::infinity(), "INF", "+infinity"},
        {-std::numeric_limits<long double>::infinity(), "-INF", "-infinity"},
    };
    for (const FormatRow &row : rows) {
        SCOPED_TRACE(row.reason);
        EXPECT_EQ(FormatGeneral(row.value, "."), row.expected);
    }
}

// An encoding whose integer bit is clear (no arithmetic makes one, but the bits can be given)
// formats as the value its bits spell, 4 * 2^(30 - 63) = 2^-31, instead of reading past its
// digits.
TEST(NumberFormat, UnnormalEncodingIsReadAsItsValue) {
    const unsigned char bytes[10] = {0x04, 0, 0, 0, 0, 0, 0, 0, 0x1D, 0x40};
    long double value = 0.0L;
    // Copies the ten bytes of the x87 extended format unaltered, with no floating-point conversion
    // in between. The count comes from the array because a long double may be padded to a larger
    // size.
    std::memcpy(&value, bytes, sizeof bytes);
    EXPECT_EQ(FormatGeneral(value, "."), "4.65661287307739E-010");
}

// The separator is text rather than a single character: the one in the third check takes two bytes
// in UTF-8 and must come out whole. It is written only when fraction digits remain, so 1e20 shows
// none, while scientific form with a fraction uses it too.
TEST(NumberFormat, SeparatorIsWrittenAsGiven) {
    EXPECT_EQ(FormatGeneral(0.25L, ","), "0,25");
    EXPECT_EQ(FormatGeneral(1.5e-5L, ","), "1,5E-005");
    EXPECT_EQ(FormatGeneral(2.5L, "٫"), "2٫5") << "a separator of more than one byte";
    EXPECT_EQ(FormatGeneral(1e20L, ","), "1E020") << "no separator without a fraction";
}

} // namespace
} // namespace calc
