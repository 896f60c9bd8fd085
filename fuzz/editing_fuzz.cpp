// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: keypad commands, keys, "=", caret moves and selections over a plain line.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editing/command_frame.h"
#include "support/plain_window.h"
#include "support/result_text.h"

namespace {

[[noreturn]] void Fail(const char *what, const std::string &detail = {}) {
    std::fprintf(stderr, "editing fuzz: %s %s\n", what, detail.c_str());
    std::abort();
}

// Digits, the point, the operators, the parentheses, the radix prefixes, the hex letters and
// the letters of the function names and constants (sin cos tg ctg sec cosec abs sqrt ln lg pi
// exp and the arc functions).
constexpr std::string_view InsertedCharacters = "0123456789.+-*/^()$%ABCDEFabceginlopqrstx";

// Reads the input front to back; past its end every read is 0.
class Reader {
public:
    Reader(const std::uint8_t *data, std::size_t size) : data(data), size(size) { }

    bool AtEnd() const { return pos >= size; }
    std::uint8_t Byte() { return pos < size ? data[pos++] : 0; }
    std::uint16_t Word() {
        const std::uint16_t low = Byte();
        return static_cast<std::uint16_t>(low | (Byte() << 8));
    }

private:
    const std::uint8_t *data;
    std::size_t size;
    std::size_t pos = 0;
};

// Lines longer than this end the run: pasting a selection of the whole line doubles it, and the
// time a step takes grows with the line.
constexpr std::size_t LongestLine = 1 << 16;

struct Oracle {
    std::bitset<256> allowed;

    bool Holds(const std::string &text) const {
        for (const char c : text) {
            if (!allowed.test(static_cast<unsigned char>(c)))
                return false;
        }
        return true;
    }
};

void Check(const calc::PlainWindow &window, const Oracle &oracle, const char *step) {
    const calc::PlainLine &line = window.line;
    const int length = static_cast<int>(line.InputText().size());
    const int caret = line.Caret();
    const int selection = line.SelectionLength();
    if (caret < 0 || selection < 0 || caret + selection > length)
        Fail("selection outside the text after", step);
    if (line.Anchor() < 0 || line.Anchor() > length || line.Active() < 0 || line.Active() > length)
        Fail("selection ends outside the text after", step);
    if (!oracle.Holds(line.InputText()))
        Fail("a character that nothing inserts, after", step);
    if (!oracle.Holds(window.clipText))
        Fail("a character that nothing inserts in the clipboard, after", step);
    const std::string &result = line.ResultText();
    if (!result.empty() && !calc::fuzz::IsStatusMessage(result)
        && !calc::fuzz::IsGeneralNumber(result, "."))
        Fail("a result line that no command writes, after", step);
}

} // namespace

// The input: a length byte and an initial line of up to 63 bytes, a byte of key availability,
// then steps, each an operation byte and its arguments: a keypad command (any tag from -2 to 60,
// those without a button included), a key (every code, with Shift and Ctrl from the operation
// byte), a caret move, a selection, or "=". After every step the caret and the selection lie
// inside the text, and the text holds only characters that commands and keys insert or that the
// initial line held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Reader input(data, size);
    calc::PlainWindow window;
    calc::PlainLine &line = window.line;
    Oracle oracle;
    for (const char c : InsertedCharacters)
        oracle.allowed.set(static_cast<unsigned char>(c));

    // The initial line and key availability.
    std::string initial(input.Byte() % 64, '\0');
    for (char &c : initial) {
        c = static_cast<char>(input.Byte());
        oracle.allowed.set(static_cast<unsigned char>(c));
    }
    line.Reset(initial);
    const std::uint8_t flags = input.Byte();
    line.SetKeysAvailable(calc::KeyGroup::HexLetters, flags & 1);
    line.SetKeysAvailable(calc::KeyGroup::UpperDigits, flags & 2);
    Check(window, oracle, "the start");

    while (!input.AtEnd() && line.InputText().size() <= LongestLine) {
        const std::uint8_t op = input.Byte();
        const int length = static_cast<int>(line.InputText().size());
        const char *step = "?";
        switch (op & 7) {
        case 0:
        case 1:
        case 2:
            // Tags -2 to 60: every command, the tag without one and tags no button has.
            calc::RunKeypadCommand(line, input.Byte() % 63 - 2);
            step = "a keypad command";
            break;
        case 3:
        case 4: {
            const calc::ShiftState shift{(op & 0x08) != 0, (op & 0x10) != 0};
            window.PressKey(input.Byte(), shift);
            step = "a key";
            break;
        }
        case 5: {
            // Positions past the end are taken as the end, as the mouse gives them.
            const int caret = input.Word() % (length + 3);
            line.Select(caret, caret);
            step = "a caret move";
            break;
        }
        case 6: {
            const int anchor = input.Word() % (length + 3);
            line.Select(anchor, input.Word() % (length + 3));
            step = "a selection";
            break;
        }
        case 7:
            window.PerformEnterClick();
            step = "\"=\"";
            break;
        }
        Check(window, oracle, step);
    }
    return 0;
}
