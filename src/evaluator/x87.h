// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator's extended arithmetic, one x87 instruction sequence per operation, and the
// floating-point environment that an evaluation runs in.
#pragma once

#include <cstdint>
#include <exception>

namespace calc {

// An invalid operation, a division of a non-zero number by zero or an overflow: the evaluation
// that raised it ends at once.
class FloatingPointFailure : public std::exception {
public:
    const char *what() const noexcept override { return "floating-point failure"; }
};

namespace x87 {

// Status word bits. Invalid operation, zero divide and overflow end an evaluation; denormal,
// underflow and precision stay silent.
inline constexpr std::uint16_t Invalid = 0x0001;
inline constexpr std::uint16_t ZeroDivide = 0x0004;
inline constexpr std::uint16_t Overflow = 0x0008;
inline constexpr std::uint16_t FailureFlags = Invalid | ZeroDivide | Overflow;
// C2 after fsin/fcos: the argument was out of the instruction's range (magnitude 2^63 or more)
// and was left unchanged.
inline constexpr std::uint16_t OutOfRange = 0x0400;

// All exceptions masked, 64-bit precision, round to nearest.
inline constexpr std::uint16_t EvaluationControlWord = 0x137F;
// All SSE exceptions masked, round to nearest, no flags.
inline constexpr std::uint32_t EvaluationMxcsr = 0x1F80;

[[noreturn]] void RaiseFailure();

// Every operation reads the status word in the same asm statement as the instruction, so the
// optimiser can neither drop nor move a checked operation, even when its value is discarded.
// The flags are cleared when an evaluation starts and any failure ends it, so a set flag was
// raised by the operation just done. An asm statement of more than one line is laid out by hand
// between "clang-format off" and "on": the versions of clang-format indent its operand lists
// each their own way.
inline void Check(std::uint16_t status) {
    if (status & FailureFlags) [[unlikely]]
        RaiseFailure();
}

inline long double Add(long double a, long double b) {
    long double r;
    std::uint16_t status;
    asm volatile("fadd %%st(1), %%st\n\tfnstsw %%ax" : "=t"(r), "=a"(status) : "0"(a), "u"(b));
    Check(status);
    return r;
}

inline long double Subtract(long double a, long double b) {
    long double r;
    std::uint16_t status;
    asm volatile("fsub %%st(1), %%st\n\tfnstsw %%ax" : "=t"(r), "=a"(status) : "0"(a), "u"(b));
    Check(status);
    return r;
}

inline long double Multiply(long double a, long double b) {
    long double r;
    std::uint16_t status;
    asm volatile("fmul %%st(1), %%st\n\tfnstsw %%ax" : "=t"(r), "=a"(status) : "0"(a), "u"(b));
    Check(status);
    return r;
}

// a * b + c, each operation rounded, with one status check for the pair: the literal readers'
// step, which changes nothing else that a failure could leave behind. b is a small integer (a
// digit or a radix), exact as a double.
inline long double MultiplyAdd(long double a, double b, long double c) {
    long double r;
    std::uint16_t status;
    // clang-format off
    asm volatile("fmull %4\n\t"
                 "fadd %%st(1), %%st\n\t"
                 "fnstsw %%ax"
                 : "=t"(r), "=a"(status)
                 : "0"(a), "u"(c), "m"(b));
    // clang-format on
    Check(status);
    return r;
}

// 0 / 0 is invalid, a non-zero number / 0 a zero divide: both are failures here, and the
// product level tests its divisor before it divides.
inline long double Divide(long double a, long double b) {
    long double r;
    std::uint16_t status;
    asm volatile("fdiv %%st(1), %%st\n\tfnstsw %%ax" : "=t"(r), "=a"(status) : "0"(a), "u"(b));
    Check(status);
    return r;
}

// Sign operations raise nothing on the values an evaluation can hold.
inline long double Negate(long double x) {
    long double r;
    asm volatile("fchs" : "=t"(r) : "0"(x));
    return r;
}

inline long double Absolute(long double x) {
    long double r;
    asm volatile("fabs" : "=t"(r) : "0"(x));
    return r;
}

// The sine as fsin gives it. For a magnitude of 2^63 or more the instruction leaves x itself
// and sets C2; outOfRange reports that. An infinite x is invalid.
inline long double RawSine(long double x, bool &outOfRange) {
    long double r;
    std::uint16_t status;
    asm volatile("fsin\n\tfnstsw %%ax" : "=t"(r), "=a"(status) : "0"(x));
    Check(status);
    outOfRange = (status & OutOfRange) != 0;
    return r;
}

// The cosine as fcos gives it, with the same range rule as RawSine.
inline long double RawCosine(long double x, bool &outOfRange) {
    long double r;
    std::uint16_t status;
    asm volatile("fcos\n\tfnstsw %%ax" : "=t"(r), "=a"(status) : "0"(x));
    Check(status);
    outOfRange = (status & OutOfRange) != 0;
    return r;
}

// The angle of the point (x, y), from -pi to pi, by fpatan; infinite arguments are valid.
inline long double ArcTangent2(long double y, long double x) {
    long double r;
    std::uint16_t status;
    asm volatile("fpatan\n\tfnstsw %%ax" : "=t"(r), "=a"(status) : "0"(x), "u"(y) : "st(1)");
    Check(status);
    return r;
}

// ln 2 * log2 x. A negative x is invalid, a zero x a zero divide.
inline long double NaturalLog(long double x) {
    long double r;
    std::uint16_t status;
    // clang-format off
    asm volatile("fldln2\n\tfxch\n\tfyl2x\n\tfnstsw %%ax"
                 : "=t"(r), "=a"(status)
                 : "0"(x)
                 : "st(1)");
    // clang-format on
    Check(status);
    return r;
}

// -0 gives -0; a negative x is invalid.
inline long double SquareRoot(long double x) {
    long double r;
    std::uint16_t status;
    asm volatile("fsqrt\n\tfnstsw %%ax" : "=t"(r), "=a"(status) : "0"(x));
    Check(status);
    return r;
}

// e^x as 2^(x log2 e): the product is split into an integer n, rounded to nearest, and a
// fraction f of magnitude at most 1/2; the result is (2^f - 1 + 1) scaled by 2^n. An infinite
// product makes the fraction infinity minus infinity, an invalid operation.
inline long double Exponential(long double x) {
    long double r;
    std::uint16_t status;
    // clang-format off
    asm volatile("fldl2e\n\t"
                 "fmulp\n\t"
                 "fld %%st(0)\n\t"
                 "frndint\n\t"
                 "fxch\n\t"
                 "fsub %%st(1), %%st\n\t"
                 "f2xm1\n\t"
                 "fld1\n\t"
                 "faddp\n\t"
                 "fscale\n\t"
                 "fstp %%st(1)\n\t"
                 "fnstsw %%ax"
                 : "=t"(r), "=a"(status)
                 : "0"(x)
                 : "st(1)", "st(2)");
    // clang-format on
    Check(status);
    return r;
}

// x rounded toward zero, by frndint under a rounding control switched for this one
// instruction.
inline long double TruncateTowardZero(long double x) {
    long double r;
    std::uint16_t status;
    std::uint16_t savedControl;
    std::uint16_t truncatingControl;
    // clang-format off
    asm volatile("fnstcw %2\n\t"
                 "movw %2, %%ax\n\t"
                 "orw $0x0C00, %%ax\n\t"
                 "movw %%ax, %3\n\t"
                 "fldcw %3\n\t"
                 "frndint\n\t"
                 "fldcw %2\n\t"
                 "fnstsw %%ax"
                 : "=t"(r), "=&a"(status), "=m"(savedControl), "=m"(truncatingControl)
                 : "0"(x));
    // clang-format on
    Check(status);
    return r;
}

// An integral x of magnitude at most 2^31 - 1 as a 32-bit integer; exact.
inline std::int32_t ToInt32(long double x) {
    std::int32_t n;
    asm volatile("fistpl %0" : "=m"(n) : "t"(x) : "st");
    return n;
}

// Pi rounded to nearest: significand C90FDAA22168C235, biased exponent 4000 (hexadecimal).
inline long double Pi() {
    long double r;
    asm volatile("fldpi" : "=t"(r));
    return r;
}

// The floating-point environment a caller sees: the x87 control and status words and MXCSR.
struct Environment {
    std::uint16_t controlWord;
    std::uint16_t statusWord;
    std::uint32_t mxcsr;

    bool operator==(const Environment &) const = default;
};

// Reads the environment with no-wait instructions, so that flags pending under an unmasked
// control word do not trap.
Environment ReadEnvironment();
// Loads the environment exactly: control word, status word (flags, condition codes, stack top)
// and MXCSR. Runs with the register stack empty, as at any call.
void WriteEnvironment(const Environment &environment);

// Saves the caller's environment and sets the evaluation's: control word EvaluationControlWord,
// no exception flags, MXCSR EvaluationMxcsr.
Environment EnterEvaluationEnvironment();
// Puts back the caller's environment exactly.
void LeaveEvaluationEnvironment(const Environment &saved);

// The evaluation's environment for the lifetime of the object, failed evaluation or not.
class EvaluationEnvironment {
public:
    EvaluationEnvironment() : saved(EnterEvaluationEnvironment()) { }
    ~EvaluationEnvironment() { LeaveEvaluationEnvironment(saved); }
    EvaluationEnvironment(const EvaluationEnvironment &) = delete;
    EvaluationEnvironment &operator=(const EvaluationEnvironment &) = delete;

private:
    Environment saved;
};

} // namespace x87
} // namespace calc
