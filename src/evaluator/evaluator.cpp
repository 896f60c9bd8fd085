// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator: precedence levels, literal readers, functions and the power rule.
#include "evaluator/evaluator.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <limits>
#include <string_view>

#include "evaluator/x87.h"

namespace calc {

namespace {

using x87::Absolute;
using x87::Add;
using x87::ArcTangent2;
using x87::Divide;
using x87::Multiply;
using x87::NaturalLog;
using x87::SquareRoot;
using x87::Subtract;

EvaluatorState state;

// The extended value nearest to 10^-16: a magnitude at or below it counts as zero for arcsec
// and arccosec.
constexpr long double ArcSecantZero = 1e-16L;
constexpr long double Infinity = std::numeric_limits<long double>::infinity();

char Current() {
    return state.CharAt(state.ScanPos);
}

void Skip(std::int32_t count) {
    state.ScanPos += count;
}

// A name matches when the text from ScanPos on begins with it, letter for letter. Past the end
// every position reads as NUL, so a name that would run past the end never matches.
bool Matches(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (state.CharAt(state.ScanPos + static_cast<std::int32_t>(i)) != name[i])
            return false;
    }
    return true;
}

// Steps over the name when the text from ScanPos on begins with it.
bool TakeName(std::string_view name) {
    if (!Matches(name))
        return false;
    Skip(static_cast<std::int32_t>(name.size()));
    return true;
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

double DecimalDigitValue(char c) {
    return static_cast<double>(c - '0');
}

// The digit's value, or -1 when c is no digit of the radix.
int BinaryDigitValue(char c) {
    return c == '0' || c == '1' ? c - '0' : -1;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsFinite(long double x) {
    return x >= -LDBL_MAX && x <= LDBL_MAX;
}

std::uintptr_t StackPointer() {
    std::uintptr_t pointer;
    asm volatile("mov %%rsp, %0" : "=r"(pointer));
    return pointer;
}

// When the thread's stack cannot be read, the evaluation may use this much below the position
// it starts at, which a default stack of 8 MB holds.
constexpr std::uintptr_t FallbackStackBytes = 6656 * 1024;

struct ThreadStack {
    std::uintptr_t lowEnd = 0;
    // What the thread's stack holds in all, the same in every run of the same program: for the
    // main thread the stack limit, not the part of it that the C library reports, which moves
    // with the random placement of the stack.
    std::uintptr_t size = 0;
    // The main thread's stack begins at a random place; a thread's own stack does not.
    bool randomlyPlaced = false;
};

// The calling thread's stack, read once per thread: for the main thread the C library looks it
// up in the process's memory map and the stack limit.
const ThreadStack &CurrentThreadStack() {
    thread_local const ThreadStack stack = [] {
        ThreadStack found;
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
            void *address = nullptr;
            std::size_t size = 0;
            if (pthread_attr_getstack(&attributes, &address, &size) == 0) {
                found.lowEnd = reinterpret_cast<std::uintptr_t>(address);
                found.size = size;
            }
            pthread_attr_destroy(&attributes);
        }
        rlimit limit{};
        found.randomlyPlaced = getpid() == gettid();
        if (found.lowEnd != 0 && found.randomlyPlaced && getrlimit(RLIMIT_STACK, &limit) == 0)
            found.size = limit.rlim_cur == RLIM_INFINITY
                ? std::numeric_limits<std::uintptr_t>::max()
                : static_cast<std::uintptr_t>(limit.rlim_cur);
        if (found.lowEnd == 0) {
            const std::uintptr_t pointer = StackPointer();
            found.lowEnd = pointer > FallbackStackBytes ? pointer - FallbackStackBytes : 0;
            found.size = FallbackStackBytes;
        }
        return found;
    }();
    return stack;
}

// One more nested factor or exponent for the lifetime of the object.
class NestingLevel {
public:
    NestingLevel() {
        if (++state.nestingDepth > MaxNestingDepth || StackPointer() < state.stackLimit)
            throw NestingTooDeep();
    }
    ~NestingLevel() { --state.nestingDepth; }
    NestingLevel(const NestingLevel &) = delete;
    NestingLevel &operator=(const NestingLevel &) = delete;
};

// The sine and cosine instructions leave an argument of magnitude 2^63 or more unchanged:
// "sin" and "cos" make that 0, "sec" and "cosec" divide 1 by the argument itself, and "tg" and
// "ctg" divide 0 by 0, an invalid operation.
long double Sine(long double x) {
    bool outOfRange;
    const long double sine = x87::RawSine(x, outOfRange);
    return outOfRange ? 0.0L : sine;
}

long double Cosine(long double x) {
    bool outOfRange;
    const long double cosine = x87::RawCosine(x, outOfRange);
    return outOfRange ? 0.0L : cosine;
}

long double Tangent(long double x) {
    const long double sine = Sine(x);
    return Divide(sine, Cosine(x));
}

// ctg(0) is 1 / 0, a failure.
long double Cotangent(long double x) {
    const long double cosine = Cosine(x);
    return Divide(cosine, Sine(x));
}

long double Secant(long double x) {
    bool outOfRange;
    return Divide(1.0L, x87::RawCosine(x, outOfRange));
}

// cosec(0) is 1 / 0, a failure.
long double Cosecant(long double x) {
    bool outOfRange;
    return Divide(1.0L, x87::RawSine(x, outOfRange));
}

long double ArcSineFormula(long double x) {
    return ArcTangent2(x, SquareRoot(Subtract(1.0L, Multiply(x, x))));
}

long double ArcCosineFormula(long double x) {
    return ArcTangent2(SquareRoot(Subtract(1.0L, Multiply(x, x))), x);
}

long double ArcTangent(long double x) {
    return ArcTangent2(x, 1.0L);
}

// atan(1 / x), so a negative x gives a negative angle; x = 0 is 1 / 0, a failure.
long double ArcCotangent(long double x) {
    return ArcTangent2(Divide(1.0L, x), 1.0L);
}

// A magnitude at or below 10^-16 gives +infinity, for a negative x too. Otherwise the formula
// runs on 1 / x without the range check, so a magnitude between 10^-16 and 1 takes the square
// root of a negative number, a failure.
long double ArcSecant(long double x) {
    if (Absolute(x) <= ArcSecantZero)
        return Infinity;
    return ArcCosineFormula(Divide(1.0L, x));
}

long double ArcCosecant(long double x) {
    if (Absolute(x) <= ArcSecantZero)
        return Infinity;
    return ArcSineFormula(Divide(1.0L, x));
}

// The functions of the factor's last step, in the order they are tried: "cosec" before "cos".
// A range-checked function sets status 2 for an argument outside [-1, 1].
struct ArgumentFunction {
    std::string_view name;
    long double (*value)(long double x);
    bool checksUnitRange;
};

constexpr ArgumentFunction LastStepFunctions[] = {
    {"sin", Sine, false},
    {"arcsin", ArcSineFormula, true},
    {"cosec", Cosecant, false},
    {"cos", Cosine, false},
    {"arccos", ArcCosineFormula, true},
    {"tg", Tangent, false},
    {"arcctg", ArcCotangent, false},
    {"arctg", ArcTangent, false},
    {"ctg", Cotangent, false},
    {"sec", Secant, false},
};

// power(b, e) for "^". The bits of |e| are taken from the lowest up, and p is squared only
// while a set bit lies above, so no square is formed that the result does not use.
long double Power(long double base, long double exponent) {
    if (exponent == 0)
        return 1.0L; // 0^0 is 1 too
    if (base == 0 && exponent > 0)
        return 0.0L;
    // The integral test subtracts the truncated exponent: for an infinite exponent that is
    // infinity minus infinity, a failure.
    if (Subtract(exponent, x87::TruncateTowardZero(exponent)) == 0
        && Absolute(exponent) <= 2147483647.0L) {
        std::uint32_t bits = static_cast<std::uint32_t>(x87::ToInt32(Absolute(exponent)));
        long double result = 1.0L;
        long double square = base;
        for (;;) {
            if (bits & 1u)
                result = Multiply(result, square);
            bits >>= 1;
            if (bits == 0)
                break;
            square = Multiply(square, square);
        }
        // 0 to a negative integral power divides by zero: a failure.
        return exponent < 0 ? Divide(1.0L, result) : result;
    }
    // A negative base makes the logarithm invalid, a zero base (negative exponent) divides by
    // zero: both failures.
    return x87::Exponential(Multiply(exponent, NaturalLog(base)));
}

// A run of digits of the radix, read from the last digit to the first: value += d * weight,
// weight *= radix, exact while the value needs no more than 64 significant bits.
long double ReadDigitRun(int (*digitValue)(char c), long double radix) {
    Skip(1);
    const std::int32_t first = state.ScanPos;
    while (digitValue(Current()) >= 0)
        Skip(1);
    long double value = 0.0L;
    long double weight = 1.0L;
    for (std::int32_t pos = state.ScanPos - 1; pos >= first; --pos) {
        const double digit = static_cast<double>(digitValue(state.CharAt(pos)));
        value = x87::MultiplyAdd(weight, digit, value);
        weight = Multiply(weight, radix);
    }
    return value;
}

} // namespace

EvaluatorState &TheEvaluatorState() {
    return state;
}

void StartNesting() {
    state.nestingDepth = 0;
    // On the main thread the evaluation may go as far below where it starts as the stack's size
    // allows, less room for the frames above it and for unwinding: a bound that does not move
    // with where the stack happens to begin, so that a line gives the same outcome in every run.
    // The end of the stack itself, less the reserve, bounds it on other threads, whose stacks
    // lie where they were made, and wherever the frames above take more.
    const ThreadStack &stack = CurrentThreadStack();
    const std::uintptr_t start = StackPointer();
    const std::uintptr_t budget
        = stack.size > StackOverheadBytes ? stack.size - StackOverheadBytes : 0;
    const std::uintptr_t byBudget = stack.randomlyPlaced && start > budget ? start - budget : 0;
    state.stackLimit = std::max(stack.lowEnd + StackReserveBytes, byBudget);
}

// sum = product { ("+" | "-") product }
long double ParseSum() {
    long double value = ParseProduct();
    for (char op = Current(); op == '+' || op == '-'; op = Current()) {
        Skip(1);
        const long double term = ParseProduct();
        value = op == '+' ? Add(value, term) : Subtract(value, term);
    }
    return value;
}

// product = power { ("*" | "/") power }
long double ParseProduct() {
    long double value = ParsePower();
    for (char op = Current(); op == '*' || op == '/'; op = Current()) {
        Skip(1);
        if (op == '*') {
            value = Multiply(value, ParsePower());
            continue;
        }
        const long double divisor = ParsePower();
        if (divisor == 0) {
            // DivisionByZero and the rest of the product unread. The enclosing sum goes on with the
            // product so far («1/0+5»), so it must be finite: an infinite one becomes 0.
            state.ErrorCode = Status::DivisionByZero;
            return IsFinite(value) ? value : 0.0L;
        }
        value = Divide(value, divisor);
    }
    return value;
}

// power = factor [ "^" power ]
long double ParsePower() {
    const long double base = ParseFactor();
    if (Current() != '^')
        return base;
    Skip(1);
    NestingLevel level;
    // The exponent is a whole power, so "^" groups from the right: «2^3^2» is 2^9.
    const long double exponent = ParsePower();
    return Power(base, exponent);
}

// factor = "arccosec" factor | "arcsec" factor | "-" factor | "+" factor | "(" sum any
//        | [decimal] [binary] [hex] ["ln" factor] ["abs" factor | "exp" | "sqrt" factor]
//          ["lg" factor] [("sin" | "arcsin" | ... | "sec") factor | "pi"]
// A sign or a function takes one factor, not a sum: «sin2^2» is (sin 2)^2, «-2^2» is 4.
long double ParseFactor() {
    NestingLevel level;

    // The five leading forms: the first that matches is the whole factor.
    if (TakeName("arccosec")) {
        return ArcCosecant(ParseFactor());
    }
    if (TakeName("arcsec")) {
        return ArcSecant(ParseFactor());
    }
    switch (Current()) {
    case '-': Skip(1); return x87::Negate(ParseFactor());
    case '+': Skip(1); return ParseFactor();
    case '(': {
        Skip(1);
        const long double value = ParseSum();
        // The closing character is stepped over unseen; after an unclosed "(" this goes past
        // the end, where every read is NUL and the evaluation ends normally.
        Skip(1);
        return value;
    }
    default: break;
    }

    // Otherwise each step tests the text behind the one before and replaces the value, so a
    // literal followed by a literal or a name is worth the last: «5$A» is 10, «2ln(1)» is 0.
    // Text that fits no step reads nothing and is worth 0.
    long double value = 0.0L;

    if (IsDecimalDigit(Current()) || Current() == '.')
        value = ReadDecimal();
    if (Current() == '%')
        value = ReadBinary();
    if (Current() == '$')
        value = ReadHex();

    // Each step from here on needs a name at this same position, and every name is lower case.
    if (Current() < 'a' || Current() > 'z')
        return value;

    if (TakeName("ln")) {
        const long double x = ParseFactor();
        if (!(x > 0)) {
            state.ErrorCode = Status::InvalidArgument; // the last status set wins
            return value;
        }
        value = NaturalLog(x);
    }

    if (TakeName("abs")) {
        return Absolute(ParseFactor());
    } else if (TakeName("exp")) {
        // e takes no argument: «exp(2)» is e, and no level reads the «(2)».
        return x87::Exponential(1.0L);
    } else if (TakeName("sqrt")) {
        const long double x = ParseFactor();
        if (x < 0) {
            state.ErrorCode = Status::InvalidArgument;
            return value;
        }
        value = SquareRoot(x); // -0 passes and gives -0
    }

    if (TakeName("lg")) {
        const long double x = ParseFactor();
        // Unlike "ln", a failed "lg" does not end the factor.
        if (x > 0)
            value = Divide(NaturalLog(x), NaturalLog(10.0L));
        else
            state.ErrorCode = Status::InvalidArgument;
    }

    for (const ArgumentFunction &function : LastStepFunctions) {
        if (!TakeName(function.name))
            continue;
        const long double x = ParseFactor();
        if (function.checksUnitRange && (x > 1 || x < -1)) {
            state.ErrorCode = Status::InvalidArgument;
            return value;
        }
        return function.value(x);
    }
    if (TakeName("pi")) {
        return x87::Pi();
    }
    return value;
}

// decimal = { digit | "." }
long double ReadDecimal() {
    long double value = 0.0L;
    bool inFraction = false;
    long double weight = 0.0L;
    for (char c = Current(); IsDecimalDigit(c) || c == '.'; c = Current()) {
        if (c == '.') {
            // Every "." starts the fraction weights anew: «1.2.3» is 1 + 0.2 + 0.3.
            inFraction = true;
            weight = 10.0L;
        } else if (!inFraction) {
            value = x87::MultiplyAdd(value, 10.0, DecimalDigitValue(c));
        } else {
            // 1 / w is rounded before it is multiplied by the digit.
            value = x87::MultiplyAdd(Divide(1.0L, weight), DecimalDigitValue(c), value);
            weight = Multiply(weight, 10.0L);
        }
        Skip(1);
    }
    return value;
}

// binary = "%" { "0" | "1" }
long double ReadBinary() {
    return ReadDigitRun(BinaryDigitValue, 2.0L);
}

// hex = "$" { "0" .. "9" | "A" .. "F" | "a" .. "f" }
long double ReadHex() {
    return ReadDigitRun(HexDigitValue, 16.0L);
}

} // namespace calc
