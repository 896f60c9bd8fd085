// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-eval: the calculator's "=" command on a terminal, one result line per expression.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "evaluator/evaluate_command.h"
#include "regional/decimal_separator.h"
#include "regional/single_byte.h"

namespace {

constexpr const char *Usage
    = "Usage: velmora-eval [EXPRESSION...]\n"
      "\n"
      "Evaluates each EXPRESSION, or each line of standard input when none is given, as the\n"
      "calculator's \"=\" button does, and writes one line for each: the value as the result\n"
      "line shows it, or the message of the failure. An empty line gives an empty line, and a\n"
      "trailing carriage return is not part of the expression. Input is UTF-8 and is held as\n"
      "the calculator's input line holds it.\n"
      "\n"
      "The decimal separator of values follows LC_ALL, LC_NUMERIC or LANG, the first one set;\n"
      "literals are always written with \".\".\n"
      "\n"
      "  --help   show this text (only as the first argument)\n";

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// The two lines of the window with nothing around them: the result starts empty for every
// expression, so an empty input line gives an empty result.
class TerminalLine final : public calc::EvaluateLine {
public:
    void Evaluate(std::string_view expression, const std::string &decimalSeparator) {
        if (!expression.empty() && expression.back() == '\r')
            expression.remove_suffix(1);
        // The window's input line holds single-byte text, so a character outside the code page
        // reads as "?" here as it does there.
        if (IsAscii(expression))
            input.assign(expression);
        else
            input = calc::ToSingleByte(
                QString::fromUtf8(expression.data(), static_cast<qsizetype>(expression.size())));
        result.clear();
        calc::RunEvaluateCommand(*this, decimalSeparator);
    }

    const std::string &Result() const { return result; }

    std::string InputText() const override { return input; }
    void WriteResultText(const std::string &text) override { result = text; }
    void SetCaret(int) override { }

private:
    std::string input;
    std::string result;
};

// Standard output written in large blocks, never per line.
class Output {
public:
    Output() { buffer.reserve(Block + 256); }

    void WriteLine(const std::string &text) {
        buffer += text;
        buffer += '\n';
        if (buffer.size() >= Block)
            Flush();
    }

    void Flush() {
        if (!buffer.empty()
            && std::fwrite(buffer.data(), 1, buffer.size(), stdout) != buffer.size())
            failed = true;
        buffer.clear();
    }

    // Flushes everything; false when any write failed.
    bool Finish() {
        Flush();
        return std::fflush(stdout) == 0 && !failed;
    }

private:
    static constexpr std::size_t Block = 1 << 16;
    std::string buffer;
    bool failed = false;
};

// One output line for every input line; a last line without "\n" counts as well.
bool EvaluateStandardInput(TerminalLine &line, Output &output, const std::string &separator) {
    std::vector<char> block(1 << 16);
    std::string partial;
    std::size_t count;
    while ((count = std::fread(block.data(), 1, block.size(), stdin)) > 0) {
        const char *next = block.data();
        const char *const end = next + count;
        while (next < end) {
            const auto *newline = static_cast<const char *>(
                std::memchr(next, '\n', static_cast<std::size_t>(end - next)));
            if (newline == nullptr) {
                partial.append(next, end);
                break;
            }
            if (partial.empty()) {
                line.Evaluate(
                    std::string_view(next, static_cast<std::size_t>(newline - next)), separator);
            } else {
                partial.append(next, newline);
                line.Evaluate(partial, separator);
                partial.clear();
            }
            output.WriteLine(line.Result());
            next = newline + 1;
        }
    }
    if (std::ferror(stdin))
        return false;
    if (!partial.empty()) {
        line.Evaluate(partial, separator);
        output.WriteLine(line.Result());
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(Usage, stdout);
        return 0;
    }

    const std::string separator
        = calc::ResultSeparator(calc::RegionalDecimalSeparator()).toStdString();
    TerminalLine line;
    Output output;
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            line.Evaluate(argv[i], separator);
            output.WriteLine(line.Result());
        }
    } else if (!EvaluateStandardInput(line, output, separator)) {
        const int readError = errno;
        output.Finish();
        std::fprintf(
            stderr, "velmora-eval: cannot read standard input: %s\n", std::strerror(readError));
        return 1;
    }
    if (!output.Finish()) {
        std::fprintf(stderr, "velmora-eval: cannot write standard output\n");
        return 1;
    }
    return 0;
}
