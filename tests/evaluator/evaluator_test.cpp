// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator through the "=" command: each row is an input line and the result line's text.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "evaluator/evaluator.h"
#include "support/text_line.h"

namespace calc {
namespace {

// The reason does not affect the comparison; it appears in the trace of a failed row.
struct Row {
    const char *expression;
    std::string expected;
    const char *reason;
};

// The rows run in order on the same evaluator state. EXPECT_EQ does not stop at a mismatch, so one
// run reports all the rows that differ.
void ExpectResults(const std::vector<Row> &rows) {
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string("«") + row.expression + "»: " + row.reason);
        EXPECT_EQ(ResultOf(row.expression), row.expected);
    }
}

// Signs and functions bind tighter than the power: "-2^2" is (-2)^2 = 4, and "sin2^2" squares sin
// 2 = 0.909... to 0.826..., where sin 4 would be negative. Powers group from the right, so "2^3^2"
// is 2^9 = 512.
TEST(Evaluator, PrecedenceAndGrouping) {
    ExpectResults({
        {"2+3*4", "14", "product binds tighter than sum"},
        {"8/2/2", "2", "division groups from the left"},
        {"2-3-4", "-5", "subtraction groups from the left"},
        {"(2+3)*4", "20", "parentheses hold a whole sum"},
        {"2^3^2", "512", "power groups from the right"},
        {"-2^2", "4", "a sign takes one factor, then the power applies"},
        {"sin2^2", "0.826821810431806", "a function takes one factor: (sin 2)^2"},
        {"ln2*3", "2.07944154167984", "a function takes one factor: 3 ln 2"},
        {"--2", "2", "signs nest"},
        {"+-+2", "-2", "plus signs read their factor unchanged"},
        {"(2+3", "5", "an unclosed parenthesis reads past the end as NUL"},
        {"((2+3)*(4", "20", "two unclosed levels read further past the end"},
        {"sin(5", "-0.958924274663138", "a function argument left open"},
    });
}

// Integral exponents up to 2^31 - 1 use repeated squaring, which is why negative bases work there;
// other exponents go through exp and ln. A negative exponent inverts the finished power: 2^-2 is 1
// / 4. In "(10^2000)^2" one squaring gives 10^4000, but a needless second one would give 10^8000
// and overflow. "0^arcsec(0)" gives 0 although "2^arcsec(0)" fails, so a zero base has to be
// settled before the exponent is tested for being integral.
TEST(Evaluator, PowerRule) {
    ExpectResults({
        {"2^-2", "0.25", "negative integral exponent is 1 / r"},
        {"(-2)^3", "-8", "integral exponent by binary powering keeps the sign"},
        {"(-8)^3", "-512", "odd power of a negative base"},
        {"0^0", "1", "a zero exponent gives 1 whatever the base"},
        {"2^", "1", "a missing exponent reads as 0"},
        {"^", "1", "0 to the power 0"},
        {"0^5", "0", "zero base with a positive exponent"},
        {"2^0.5", "1.4142135623731", "non-integral exponent through exp and ln"},
        {"(10^2000)^2", "1E4000", "the base is squared only while a higher exponent bit remains"},
        {"10^4000", "1E4000", "large but in range"},
        {"0.5^20000", "0", "underflow is silent and gives 0"},
        {"(-1)^2147483647", "-1", "the largest exponent taken by binary powering"},
        {"1^2147483648", "1", "beyond 2^31 - 1 the power goes through exp and ln"},
        {"0^arcsec(0)", "0", "zero base with an infinite positive exponent"},
        {"arcsec(0)^2", "INF", "an infinite base squared"},
    });
}

// Malformed literals raise no error: digits are taken as long as they fit the base, and a literal
// without digits is 0. In "%102" the run "10" gives 2 and the last character stays unread.
TEST(Evaluator, Literals) {
    ExpectResults({
        {"1.2.3", "1.5", "each point starts the fraction weights anew: 1 + 0.2 + 0.3"},
        {".", "0", "a lone point"},
        {".5", "0.5", "fraction without integer part"},
        {"5.", "5", "point without fraction"},
        {"007", "7", "leading zeros"},
        {"0.1+0.2", "0.3", "extended precision hides the binary error"},
        {"1e5", "1", "no exponent notation: «e5» is left unread"},
        {"%1010", "10", "binary literal"},
        {"%", "0", "binary literal with no digits"},
        {"%102", "2", "the binary run stops at «2»"},
        {"$ff", "255", "hex literal, lower case"},
        {"$FF", "255", "hex literal, upper case"},
        {"$", "0", "hex literal with no digits"},
        {"$FFFFFFFFFFFFFFFF", "1.84467440737096E019", "64 significant bits are exact"},
    });
}

// Adjacent values are not multiplied; a later one replaces the earlier one within the same factor.
// Whether reading goes on depends on the form just read: after ln, lg or a successful sqrt it
// continues, so "ln(1)abs(-3)" is 3, while pi, abs and a closing parenthesis end the factor, so
// "2*pi3" is 2 * pi. Changing where a form ends changes these results without any message.
TEST(Evaluator, TextThatFitsNoFormReadsAsZeroOrEnds) {
    ExpectResults({
        {"5$A", "10", "a literal followed by a literal is worth the last"},
        {"1$", "0", "an empty hex literal replaces the decimal one"},
        {"2ln(1)", "0", "a literal followed by a name is worth the name"},
        {"2pi", "3.14159265358979", "pi replaces the literal"},
        {"2sin(0)", "0", "a function replaces the literal"},
        {"2*pi3", "6.28318530717959", "pi ends the factor; «3» is left unread"},
        {"ln(1)abs(-3)", "3", "ln does not end the factor"},
        {"sqrt(4)sin(0)", "0", "a successful sqrt does not end the factor"},
        {"lg(100)pi", "3.14159265358979", "lg does not end the factor"},
        {"abs(-3)pi", "3", "abs ends the factor"},
        {"exp(2)", "2.71828182845905", "exp takes no argument; «(2)» is left unread"},
        {"2+x", "2", "the first unexpected character ends the evaluation"},
        {"(2)3", "2", "text after a closed parenthesis is ignored"},
        {"*", "0", "a product with nothing to multiply"},
        {"()", "0", "empty parentheses"},
        {"sin()", "0", "a function of an empty factor"},
        {"Sin(1)", "0", "names are lower case only"},
        {"sin 1", "0", "no blanks: the argument is the empty factor"},
        {"si", "0", "a name cut short matches nothing"},
    });
}

// arcsec(0) serves in these tests as the way to write infinity, since there is no literal for it.
// The 10^-16 row is the inclusive edge of the zero check in arcsec; the failure rows below hold a
// value just above it. arcctg(-1) is -pi/4, not the 3pi/4 of the convention with results between 0
// and pi.
TEST(Evaluator, Functions) {
    ExpectResults({
        {"sin(3)", "0.141120008059867", "sine"},
        {"cos(0)", "1", "cosine"},
        {"tg(1)", "1.5574077246549", "sine over cosine"},
        {"ctg(1)", "0.642092615934331", "cosine over sine"},
        {"sec(0)", "1", "1 over cosine"},
        {"cosec(1)", "1.18839510577812", "1 over sine"},
        {"arcsin(1)", "1.5707963267949", "pi/2"},
        {"arcsin(-1)", "-1.5707963267949", "-pi/2"},
        {"arccos(1)", "0", "arccos at 1"},
        {"arccos(-1)", "3.14159265358979", "pi"},
        {"arctg(1)", "0.785398163397448", "pi/4"},
        {"arctg(arcsec(0))", "1.5707963267949", "arctg of infinity is pi/2"},
        {"arcctg(-1)", "-0.785398163397448", "a negative argument gives a negative angle"},
        {"arcsec(2)", "1.0471975511966", "pi/3"},
        {"arcsec(-1)", "3.14159265358979", "arccos of -1"},
        {"arccosec(2)", "0.523598775598299", "pi/6"},
        {"arccosec(1)", "1.5707963267949", "arcsin of 1"},
        {"arcsec(0)", "INF", "a zero argument gives +infinity"},
        {"-arcsec(0)", "-INF", "negated infinity"},
        {"arcsec(-0.0000000000000001)", "INF", "a magnitude equal to 10^-16 counts as zero"},
        {"arccosec(-0)", "INF", "+infinity for a negative zero too"},
        {"ln(exp)", "1", "natural logarithm"},
        {"lg(1000)", "3", "ln x / ln 10"},
        {"ln(1)", "0", "ln at 1"},
        {"lg(1)", "0", "lg at 1"},
        {"sqrt(16)", "4", "square root"},
        {"sqrt(0)", "0", "square root of zero"},
        {"sqrt(-0)", "0", "-0 passes the check and shows as 0"},
        {"abs(-2.5)", "2.5", "absolute value"},
        {"exp", "2.71828182845905", "Euler's number"},
        {"pi", "3.14159265358979", "pi"},
        {"1/arcsec(0)", "0", "1 over infinity"},
    });
}

// The x87 instructions fsin and fcos accept magnitudes below 2^63; beyond that they leave the
// operand in place and set a flag. Sine and cosine then give 0, but sec and cosec divide by the
// unchanged operand: 1 / 2^63 is about 1.084E-019. tg and ctg divide one such 0 by the other and
// fail.
TEST(Evaluator, SineAndCosineBeyondTheirRange) {
    ExpectResults({
        {"sin(2^63)", "0", "fsin leaves the argument: sine gives 0"},
        {"cos(2^64)", "0", "fcos leaves the argument: cosine gives 0"},
        {"sec(2^63)", "1.0842021724855E-019", "sec divides 1 by the argument itself"},
        {"cosec(-2^63)", "-1.0842021724855E-019", "cosec divides 1 by the argument itself"},
        {"tg(2^63)", UnknownFailureMessage, "0 / 0 is an invalid operation"},
        {"ctg(2^63)", UnknownFailureMessage, "0 / 0 is an invalid operation"},
    });
}

// These two statuses do not stop the sum, so a later term can replace the status of an earlier
// one; swapping the terms of "1/0+ln(0)" swaps the message. After a zero divisor just the rest of
// that product is skipped. The division message belongs to the "/" operator: a division by zero
// inside a function, as in cosec(0), is an unknown failure.
TEST(Evaluator, StatusesOneAndTwo) {
    ExpectResults({
        {"1/0", DivisionByZeroMessage, "zero divisor"},
        {"0/0", DivisionByZeroMessage, "zero divisor, zero dividend"},
        {"1/()", DivisionByZeroMessage, "empty parentheses are a zero divisor"},
        {"/", DivisionByZeroMessage, "nothing divided by nothing"},
        {"1/0*5", DivisionByZeroMessage, "the rest of the product is not read"},
        {"1/0+5", DivisionByZeroMessage, "the sum goes on after a zero divisor"},
        {"1/-0", DivisionByZeroMessage, "negative zero is zero"},
        {"sqrt(-4)", InvalidArgumentMessage, "square root of a negative number"},
        {"ln(0)", InvalidArgumentMessage, "ln of zero"},
        {"lg(-1)", InvalidArgumentMessage, "lg of a negative number"},
        {"arcsin(2)", InvalidArgumentMessage, "arcsin above 1"},
        {"arccos(-1.5)", InvalidArgumentMessage, "arccos below -1"},
        {"1/0+ln(0)", InvalidArgumentMessage, "the last status set wins"},
        {"ln(0)+1/0", DivisionByZeroMessage, "the last status set wins"},
    });
}

// A floating-point exception ends the whole evaluation and takes precedence over a status already
// set. In "ln(0)^-1" the failed ln sets its status and leaves 0, and then 0^-1 divides by zero.
// The overflow rows lie just past or well past the largest long double, which is slightly below
// 2^16384, about 1.19 * 10^4932.
TEST(Evaluator, FloatingPointFailures) {
    ExpectResults({
        {"(-8)^(1/3)", UnknownFailureMessage, "ln of a negative base"},
        {"10^5000", UnknownFailureMessage, "overflow"},
        {"2^16384", UnknownFailureMessage, "overflow by binary powering"},
        {"exp^12000", UnknownFailureMessage, "overflow of the exponential"},
        {"0^-1", UnknownFailureMessage, "1 / 0 inside the power rule"},
        {"0^-0.5", UnknownFailureMessage, "ln of zero inside the power rule"},
        {"(-1)^2147483648", UnknownFailureMessage, "beyond 2^31 - 1 a negative base goes to ln"},
        {"arcsec(0.5)", UnknownFailureMessage, "square root of a negative number"},
        {"arcsec(0.00000000000000011)", UnknownFailureMessage, "just above the 10^-16 threshold"},
        {"arcctg(0)", UnknownFailureMessage, "1 / 0"},
        {"cosec(0)", UnknownFailureMessage, "1 / 0"},
        {"ctg(0)", UnknownFailureMessage, "1 / 0"},
        {"ln(0)^-1", UnknownFailureMessage, "the value left by a failed ln is 0"},
        {"arcsec(0)^0.5", UnknownFailureMessage,
            "exponential of infinity: infinity minus infinity"},
        {"2^arcsec(0)", UnknownFailureMessage, "integral test of an infinite exponent"},
        {"arcsec(0)-arcsec(0)", UnknownFailureMessage, "infinity minus infinity"},
        {"arcsec(0)*0", UnknownFailureMessage, "infinity times zero"},
        {"sin(arcsec(0))", UnknownFailureMessage, "sine of infinity"},
        {"1/0+10^5000", UnknownFailureMessage, "a failure overrides status 1"},
        {"sqrt(-1)+10^5000", UnknownFailureMessage, "a failure overrides status 2"},
    });
}

// Rounding to 15 digits comes before the choice of form. 10^15 - 1 has fifteen nines and stays
// fixed, whereas 10^16 - 1 has sixteen, so it carries to 1E016. Exponents are padded to three
// digits and have no plus sign.
TEST(Evaluator, ResultFormat) {
    ExpectResults({
        {"1/3", "0.333333333333333", "15 significant digits"},
        {"2/3", "0.666666666666667", "rounded up at the 16th digit"},
        {"sqrt(2)", "1.4142135623731", "trailing zero dropped"},
        {"-pi/4", "-0.785398163397448", "negative value"},
        {"-0", "0", "negative zero"},
        {"10^14", "100000000000000", "fixed up to 15 digits"},
        {"10^15-1", "999999999999999", "largest fixed integer"},
        {"10^15", "1E015", "scientific from 10^15"},
        {"10^16-1", "1E016", "fifteen nines carry"},
        {"0.0001", "0.0001", "smallest fixed magnitude"},
        {"0.00001", "1E-005", "scientific below 0.0001"},
        {"10^-5", "1E-005", "negative exponent padded to three digits"},
        {"0.000015", "1.5E-005", "scientific with a fraction"},
    });
}

// 5000 nines exceed the largest long double, so the overflow happens while the digits are read.
// The pi, "$1" or "*0" that would discard the value comes too late.
TEST(Evaluator, LiteralOverflowEndsTheEvaluationEvenWhenItsValueIsDiscarded) {
    const std::string digits(5000, '9');
    EXPECT_EQ(ResultOf(digits), UnknownFailureMessage);
    EXPECT_EQ(ResultOf(digits + "pi"), UnknownFailureMessage);
    EXPECT_EQ(ResultOf(digits + "$1"), UnknownFailureMessage);
    EXPECT_EQ(ResultOf("2ln(" + digits + ")*0"), UnknownFailureMessage);
}

// The text has 200001 characters and 100000 additions. Copying or rescanning the text for each
// term would touch about 2 * 10^10 characters and miss the one-second limit.
TEST(Evaluator, LongSumEvaluatesInLinearTime) {
    std::string sum;
    for (int i = 0; i < 100000; ++i)
        sum += "1+";
    // Gives the last "+" an operand without changing the total.
    sum += "0";
    // Taken after the text is built, so that the limit covers the evaluation alone.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ResultOf(sum), "100000");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(Evaluator, NulInsideTheTextEndsTheEvaluation) {
    // The explicit length keeps the NUL and the "+4" behind it; a string built from the pointer
    // alone would already end after "2+3". Reading past the NUL would give 9.
    EXPECT_EQ(ResultOf(std::string("2+3\0+4", 6)), "5");
}

struct StateRow {
    const char *expression;
    // Position counted from 1 of the next unread character: 6 after the five characters of
    // "2+3*4".
    std::int32_t scanPos;
    Status errorCode;
    const char *reason;
};

// In "(2+3" the end is position 5, and the closing step moves one further without checking for a
// parenthesis, hence 6. In "1+10^5000+3" position 10 is the second "+": the overflow arises once
// the exponent is read, and nothing after it is scanned.
TEST(Evaluator, ScanPositionAndStatusAfterTheEvaluation) {
    const StateRow rows[] = {
        {"2+3*4", 6, Status::NoFailure, "everything read"},
        {"2+x", 3, Status::NoFailure, "stops at the unexpected character"},
        {"(2+3", 6, Status::NoFailure, "the closing step goes past the end"},
        {"exp(2)", 4, Status::NoFailure, "the argument-like text is never read"},
        {"1/0*5", 4, Status::DivisionByZero, "stops after the zero divisor"},
        {"1+10^5000+3", 10, Status::UnknownFailure, "stops where the failure happened"},
        {"%102", 4, Status::NoFailure, "the binary run stops at «2»"},
    };
    for (const StateRow &row : rows) {
        SCOPED_TRACE(std::string("«") + row.expression + "»: " + row.reason);
        // The text is ignored here; the call is made for the shared state, which must be read
        // before the next evaluation overwrites it.
        ResultOf(row.expression);
        EXPECT_EQ(TheEvaluatorState().ScanPos, row.scanPos);
        EXPECT_EQ(TheEvaluatorState().ErrorCode, row.errorCode);
    }
}

} // namespace
} // namespace calc
