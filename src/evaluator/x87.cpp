// SPDX-License-Identifier: GPL-3.0-or-later
// Entering and leaving the floating-point environment of an evaluation.
#include "evaluator/x87.h"

namespace calc::x87 {

namespace {

// Exception flags and the stack fault flag of the status word.
constexpr std::uint16_t kAllExceptionFlags = 0x007F;

// The 28-byte x87 environment as fldenv loads it in 32-bit and 64-bit mode.
struct Environment {
    std::uint16_t controlWord;
    std::uint16_t unused1;
    std::uint16_t statusWord;
    std::uint16_t unused2;
    std::uint16_t tagWord;
    std::uint16_t unused3;
    std::uint32_t rest[4];
};
static_assert(sizeof(Environment) == 28);

} // namespace

void RaiseFailure() {
    throw FloatingPointFailure();
}

SavedEnvironment EnterEvaluationEnvironment() {
    SavedEnvironment saved;
    const std::uint32_t mxcsr = kEvaluationMxcsr;
    asm volatile("fnstcw %0\n\t"
                 "fnstsw %1\n\t"
                 "stmxcsr %2\n\t"
                 "ldmxcsr %3"
                 : "=m"(saved.controlWord), "=m"(saved.statusWord), "=m"(saved.mxcsr)
                 : "m"(mxcsr));
    // Flags the caller left are cleared first (a no-wait instruction), so that a flag pending
    // under an unmasked control word cannot trap when the new control word is loaded.
    if (saved.statusWord & kAllExceptionFlags)
        asm volatile("fnclex");
    const std::uint16_t controlWord = kEvaluationControlWord;
    asm volatile("fldcw %0" : : "m"(controlWord));
    return saved;
}

void LeaveEvaluationEnvironment(const SavedEnvironment &saved) {
    std::uint16_t statusWord;
    asm volatile("fnstsw %0" : "=m"(statusWord));
    if (statusWord == saved.statusWord) {
        asm volatile("fldcw %0\n\t"
                     "ldmxcsr %1"
                     :
                     : "m"(saved.controlWord), "m"(saved.mxcsr));
        return;
    }
    // Only a whole environment load writes the status word. With the register stack empty the
    // tag word marks every register empty; the pointers to the last instruction are left 0.
    Environment environment{};
    environment.controlWord = saved.controlWord;
    environment.statusWord = saved.statusWord;
    environment.tagWord = 0xFFFF;
    asm volatile("fldenv %0\n\t"
                 "ldmxcsr %1"
                 :
                 : "m"(environment), "m"(saved.mxcsr)
                 : "memory");
}

} // namespace calc::x87
