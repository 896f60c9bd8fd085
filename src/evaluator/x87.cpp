// SPDX-License-Identifier: GPL-3.0-or-later
// Entering and leaving the floating-point environment of an evaluation.
#include "evaluator/x87.h"

namespace calc::x87 {

namespace {

// Exception flags and the stack fault flag of the status word.
constexpr std::uint16_t AllExceptionFlags = 0x007F;

// The 28-byte x87 environment as fldenv loads it in 32-bit and 64-bit mode.
struct EnvironmentImage {
    std::uint16_t controlWord;
    std::uint16_t unused1;
    std::uint16_t statusWord;
    std::uint16_t unused2;
    std::uint16_t tagWord;
    std::uint16_t unused3;
    std::uint32_t rest[4];
};
static_assert(sizeof(EnvironmentImage) == 28);

} // namespace

void RaiseFailure() {
    throw FloatingPointFailure();
}

// An asm statement of more than one line is laid out by hand between "clang-format off" and
// "on": the versions of clang-format indent its operand lists each their own way.
Environment ReadEnvironment() {
    Environment environment;
    // clang-format off
    asm volatile("fnstcw %0\n\t"
                 "fnstsw %1\n\t"
                 "stmxcsr %2"
                 : "=m"(environment.controlWord), "=m"(environment.statusWord),
                   "=m"(environment.mxcsr));
    // clang-format on
    return environment;
}

void WriteEnvironment(const Environment &environment) {
    // Only a whole environment load writes the status word. With the register stack empty the
    // tag word marks every register empty; the pointers to the last instruction are left 0.
    EnvironmentImage image{};
    image.controlWord = environment.controlWord;
    image.statusWord = environment.statusWord;
    image.tagWord = 0xFFFF;
    // clang-format off
    asm volatile("fldenv %0\n\t"
                 "ldmxcsr %1"
                 :
                 : "m"(image), "m"(environment.mxcsr)
                 : "memory");
    // clang-format on
}

Environment EnterEvaluationEnvironment() {
    const Environment saved = ReadEnvironment();
    const std::uint32_t mxcsr = EvaluationMxcsr;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
    // Flags the caller left are cleared first (a no-wait instruction), so that a flag pending
    // under an unmasked control word cannot trap when the new control word is loaded.
    if (saved.statusWord & AllExceptionFlags)
        asm volatile("fnclex");
    const std::uint16_t controlWord = EvaluationControlWord;
    asm volatile("fldcw %0" : : "m"(controlWord));
    return saved;
}

void LeaveEvaluationEnvironment(const Environment &saved) {
    std::uint16_t statusWord;
    asm volatile("fnstsw %0" : "=m"(statusWord));
    // The cheap way back when the evaluation left the status word as the caller had it.
    if (statusWord == saved.statusWord) {
        // clang-format off
        asm volatile("fldcw %0\n\t"
                     "ldmxcsr %1"
                     :
                     : "m"(saved.controlWord), "m"(saved.mxcsr));
        // clang-format on
        return;
    }
    WriteEnvironment(saved);
}

} // namespace calc::x87
