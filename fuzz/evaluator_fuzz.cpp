// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the "=" command, the evaluator and the general number format on arbitrary bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "evaluator/evaluate_command.h"
#include "evaluator/evaluator.h"
#include "evaluator/number_format.h"
#include "evaluator/x87.h"
#include "support/result_text.h"
#include "support/text_line.h"

namespace {

using calc::fuzz::IsGeneralNumber;
using calc::fuzz::IsStatusMessage;

[[noreturn]] void Fail(const char *what, const std::string &detail = {}) {
    std::fprintf(stderr, "evaluator fuzz: %s %s\n", what, detail.c_str());
    std::abort();
}

using calc::x87::Environment;
using calc::x87::ReadEnvironment;

// The condition codes are scratch for every x87 instruction (a load clears C1): the harness's
// own call of the format, which passes an extended value, may change them.
Environment WithoutConditionCodes(const Environment &environment) {
    return {environment.controlWord, static_cast<std::uint16_t>(environment.statusWord & ~0x4700),
        environment.mxcsr};
}

// Every exception stays masked, so that nothing the caller left can trap; precision, rounding,
// the sticky flags, the condition codes, flush-to-zero and denormals-are-zero vary.
void WriteEnvironment(std::uint32_t choice) {
    Environment environment;
    environment.controlWord = static_cast<std::uint16_t>(0x003F | (choice & 0x0F00));
    environment.statusWord = static_cast<std::uint16_t>((choice >> 12) & 0x473F); // flags, C0-C3
    environment.mxcsr = 0x1F80 | ((choice >> 16) & 0x003F) | ((choice >> 8) & 0x6000);
    if (choice & 0x80000000u)
        environment.mxcsr |= 0x8040; // flush to zero, denormals are zero
    calc::x87::WriteEnvironment(environment);
}

void ResetEnvironment() {
    calc::x87::WriteEnvironment({0x037F, 0, 0x1F80});
}

std::uint32_t Hash(const std::uint8_t *data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

// A few separators as the regional settings give them: one UTF-8 character each.
constexpr std::string_view Separators[] = {".", ",", "\xD9\xAB", "\xE2\x80\xA4"};

// The value the result line shows, read back in the C locale, must be the value to 15 digits.
void CheckReadsBack(const std::string &text, std::string_view separator, long double value) {
    if (text == "INF" || text == "-INF") {
        if (!std::isinf(value) || (text[0] == '-') != std::signbit(value))
            Fail("infinity shown for", text);
        return;
    }
    std::string plain = text;
    const std::size_t sep = plain.find(separator);
    if (sep != std::string::npos)
        plain.replace(sep, separator.size(), ".");
    const long double shown = std::strtold(plain.c_str(), nullptr);
    if (shown == 0) {
        if (std::fpclassify(value) != FP_ZERO && std::fpclassify(value) != FP_SUBNORMAL)
            Fail("0 shown for a non-zero value", text);
        return;
    }
    const long double error = std::fabs(shown - value) / std::fabs(value);
    if (!(error <= 6e-15L))
        Fail("value shown wrongly", text);
}

void CheckEnvironment(const char *where, const Environment &before, const Environment &after) {
    if (after == before)
        return;
    char detail[160];
    std::snprintf(detail, sizeof detail,
        "%s: control %04x -> %04x, status %04x -> %04x, mxcsr %08x -> %08x", where,
        before.controlWord, after.controlWord, before.statusWord, after.statusWord, before.mxcsr,
        after.mxcsr);
    Fail("floating-point environment not restored", detail);
}

struct Evaluation {
    calc::Status errorCode;
    long double value;
};

// Where the direct evaluation leaves its value. Kept out of the function, so that no x87
// instruction of the harness runs between the end of the environment and its reading: a load,
// even of zero, clears C1.
long double directValue;

// The evaluation as the "=" command runs it, with the environment read right after the
// environment object has put the caller's back, failure or not.
Evaluation EvaluateDirectly(const std::string &text, Environment &after) {
    calc::EvaluatorState &state = calc::TheEvaluatorState();
    state.ExprText = text;
    state.ScanPos = 1;
    state.ErrorCode = calc::Status::NoFailure;
    calc::StartNesting();
    bool failed = false;
    try {
        calc::x87::EvaluationEnvironment environment;
        directValue = calc::ParseSum();
    } catch (...) {
        failed = true;
    }
    after = ReadEnvironment();
    return {failed ? calc::Status::UnknownFailure : state.ErrorCode, failed ? 0.0L : directValue};
}

void CheckRawFormat(const std::uint8_t *data, std::size_t size, std::string_view separator) {
    if (size < 10)
        return;
    long double value = 0;
    std::memcpy(&value, data, 10);
    const std::string text = calc::FormatGeneral(value, separator);
    if (text == "NAN" || text == "-NAN")
        return;
    if (!IsGeneralNumber(text, separator))
        Fail("malformed number", text);
}

} // namespace

// The input is the input line. It must end in one of the four outcomes, with the caller's
// floating-point environment (varied by the input) exactly as it was; its first ten bytes, as an
// extended value, must format into a well-formed number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::uint32_t hash = Hash(data, size);
    const std::string separator(Separators[hash % std::size(Separators)]);

    calc::TextLine line;
    line.input.assign(reinterpret_cast<const char *>(data), size);
    line.caret = static_cast<int>(hash % (size + 1));
    line.selectionLength = static_cast<int>(size - static_cast<std::size_t>(line.caret)) / 2;
    const int caretBefore = line.caret;
    const int selectionBefore = line.selectionLength;

    WriteEnvironment(hash);
    const Environment before = ReadEnvironment();
    Environment afterDirect;
    const Evaluation direct = EvaluateDirectly(line.input, afterDirect);
    CheckEnvironment("evaluation", before, afterDirect);
    // Handing the direct value back loads it, which clears C1: the caller's state once more.
    WriteEnvironment(hash);
    const Environment beforeCommand = ReadEnvironment();
    calc::RunEvaluateCommand(line, separator);
    const Environment afterCommand = ReadEnvironment();
    // Formatting the extremes takes milliseconds: one input in four is enough.
    if ((hash & 3) == 0)
        CheckRawFormat(data, size, separator);
    const Environment afterFormat = ReadEnvironment();
    ResetEnvironment();
    CheckEnvironment("\"=\"", beforeCommand, afterCommand);
    CheckEnvironment("format", WithoutConditionCodes(before), WithoutConditionCodes(afterFormat));

    const calc::EvaluatorState &state = calc::TheEvaluatorState();
    if (size != 0
        && (direct.errorCode != state.ErrorCode
            || (direct.errorCode != calc::Status::UnknownFailure
                && direct.value != state.ResultValue
                && !(std::isnan(direct.value) && std::isnan(state.ResultValue)))))
        Fail("the \"=\" command and the evaluation disagree");
    if (size == 0) {
        if (line.resultWrites != 0 || line.caret != caretBefore)
            Fail("the empty line changed the lines");
        return 0;
    }
    if (line.resultWrites != 1)
        Fail("the result line was not written exactly once");
    if (state.ErrorCode == calc::Status::NoFailure) {
        if (!IsGeneralNumber(line.result, separator))
            Fail("malformed result", line.result);
        if (line.caret != static_cast<int>(size) || line.selectionLength != 0)
            Fail("a value left the caret off the end of the line");
        CheckReadsBack(line.result, separator, state.ResultValue);
    } else {
        if (line.result != calc::StatusMessage(state.ErrorCode))
            Fail("the message does not match the status", line.result);
        if (line.caret != caretBefore || line.selectionLength != selectionBefore)
            Fail("a message moved the caret");
    }
    if (!IsStatusMessage(line.result) && state.ErrorCode != calc::Status::NoFailure)
        Fail("a failing status shows no message");
    return 0;
}
