// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-eval: the calculator's "=" command on a terminal, one result line per expression.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "evaluator/evaluate_command.h"
#include "evaluator/status_messages.h"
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

std::string_view UnknownFailureMessage() {
    return calc::StatusMessage(calc::Status::UnknownFailure);
}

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

// Standard output written in large blocks, never per line. The first failed write ends the
// run: nobody reads what would follow.
class Output {
public:
    Output() { buffer.reserve(Block + 256); }

    // False once a write has failed.
    bool WriteLine(std::string_view text) {
        if (failed)
            return false;
        // A line that does not fit the block is written around the buffer, so that the buffer
        // never grows: flushing needs no memory of its own.
        if (buffer.size() + text.size() + 1 > buffer.capacity()) {
            if (!Flush())
                return false;
            if (text.size() + 1 > buffer.capacity())
                return Write(text) && Write("\n");
        }
        buffer += text;
        buffer += '\n';
        if (buffer.size() >= Block)
            return Flush();
        return true;
    }

    bool Flush() {
        if (!failed && !buffer.empty())
            Write(buffer);
        buffer.clear();
        if (!failed && std::fflush(stdout) != 0)
            Fail();
        return !failed;
    }

    bool Failed() const { return failed; }
    int Error() const { return error; }

private:
    bool Write(std::string_view text) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
            Fail();
        return !failed;
    }
    void Fail() {
        failed = true;
        error = errno != 0 ? errno : EIO;
    }

    static constexpr std::size_t Block = 1 << 16;
    std::string buffer;
    bool failed = false;
    int error = 0;
};

// The line's result; a line that the memory cannot hold, or cannot evaluate for want of memory,
// fails as any other failure of the evaluation does. Everything computed before it is written
// out first, so that no result is lost to what the shortage brings next.
bool Answer(
    TerminalLine &line, Output &output, std::string_view expression, const std::string &separator) {
    try {
        line.Evaluate(expression, separator);
    } catch (const std::bad_alloc &) {
        return output.Flush() && output.WriteLine(UnknownFailureMessage()) && output.Flush();
    }
    return output.WriteLine(line.Result());
}

bool AnswerUnheld(Output &output) {
    return output.Flush() && output.WriteLine(UnknownFailureMessage()) && output.Flush();
}

enum class InputEnd { Read, ReadError, WriteError };

// One output line for every input line; a last line without "\n" counts as well.
InputEnd EvaluateStandardInput(TerminalLine &line, Output &output, const std::string &separator) {
    std::vector<char> block(1 << 16);
    std::string partial;
    // Set while the rest of a line that memory could not hold is skipped.
    bool unheld = false;
    std::size_t count;
    while ((count = std::fread(block.data(), 1, block.size(), stdin)) > 0) {
        const char *next = block.data();
        const char *const end = next + count;
        while (next < end) {
            const auto *newline = static_cast<const char *>(
                std::memchr(next, '\n', static_cast<std::size_t>(end - next)));
            const char *const stop = newline != nullptr ? newline : end;
            bool written = true;
            if (!unheld) {
                try {
                    if (newline == nullptr || !partial.empty())
                        partial.append(next, stop);
                } catch (const std::bad_alloc &) {
                    std::string().swap(partial);
                    unheld = true;
                }
            }
            if (newline == nullptr)
                break;
            if (unheld) {
                written = AnswerUnheld(output);
                unheld = false;
            } else if (partial.empty()) {
                written = Answer(line, output,
                    std::string_view(next, static_cast<std::size_t>(newline - next)), separator);
            } else {
                written = Answer(line, output, partial, separator);
                std::string().swap(partial);
            }
            if (!written)
                return InputEnd::WriteError;
            next = newline + 1;
        }
    }
    if (std::ferror(stdin))
        return InputEnd::ReadError;
    if (unheld)
        return AnswerUnheld(output) ? InputEnd::Read : InputEnd::WriteError;
    if (!partial.empty() && !Answer(line, output, partial, separator))
        return InputEnd::WriteError;
    return InputEnd::Read;
}

int CannotWrite(int error) {
    std::fprintf(stderr, "velmora-eval: cannot write standard output: %s\n", std::strerror(error));
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        errno = 0;
        if (std::fputs(Usage, stdout) == EOF || std::fflush(stdout) != 0)
            return CannotWrite(errno != 0 ? errno : EIO);
        return 0;
    }

    const std::string separator
        = calc::ResultSeparator(calc::RegionalDecimalSeparator()).toStdString();
    TerminalLine line;
    Output output;
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            if (!Answer(line, output, argv[i], separator))
                return CannotWrite(output.Error());
        }
    } else {
        switch (EvaluateStandardInput(line, output, separator)) {
        case InputEnd::Read: break;
        case InputEnd::WriteError: return CannotWrite(output.Error());
        case InputEnd::ReadError: {
            const int readError = errno;
            output.Flush();
            std::fprintf(
                stderr, "velmora-eval: cannot read standard input: %s\n", std::strerror(readError));
            return 1;
        }
        }
    }
    if (!output.Flush())
        return CannotWrite(output.Error());
    return 0;
}
