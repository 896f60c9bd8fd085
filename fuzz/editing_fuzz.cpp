// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: keypad commands, keys, "=", caret moves and selections over a plain line; and
// the same bytes as edits, caret moves, undo and redo of the result line's editable text.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editing/command_frame.h"
#include "editing/text_box.h"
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

bool InsidePair(const calc::TextBox &box, int position) {
    return position > 0 && position < box.Length() && box.At(position) >= 0xDC00
        && box.At(position) < 0xE000 && box.At(position - 1) >= 0xD800
        && box.At(position - 1) < 0xDC00;
}

// The editable text: the input's bytes as steps, each an operation byte and its arguments,
// over units that include halves of surrogate pairs. After every step caret and anchor lie in
// the text and never inside a pair; at the end, undoing everything gives the text the line
// started with, and redoing everything the newest text of the history.
void FuzzTextBox(const std::uint8_t *data, std::size_t size) {
    Reader input(data, size);
    calc::TextBox box;
    // A few units a byte can name: ASCII, blanks, a separator, both halves of a pair, a pair.
    const auto unitOf = [](std::uint8_t byte) -> char16_t {
        static constexpr char16_t Units[] = {u'1', u'a', u' ', u'.', u'(', 0x3000, 0xD83D, 0xDE00};
        return Units[byte % 8];
    };
    std::u16string initial(input.Byte() % 32, u'\0');
    for (char16_t &unit : initial)
        unit = unitOf(input.Byte());
    box.SetText(initial, input.Byte() % 40);
    const std::u16string start = box.Mid(0, box.Length());
    while (!input.AtEnd() && std::size_t(box.Length()) <= LongestLine) {
        const std::uint8_t op = input.Byte();
        const int length = box.Length();
        switch (op % 12) {
        case 0: {
            std::u16string text(input.Byte() % 4 + 1, u'\0');
            for (char16_t &unit : text)
                unit = unitOf(input.Byte());
            if (op & 0x10)
                box.InsertSeparately(text);
            else
                box.Insert(text);
            break;
        }
        case 1: box.Backspace(); break;
        case 2: box.Delete(); break;
        case 3: box.DeleteWordBack(); break;
        case 4: box.DeleteWordForward(); break;
        case 5: box.Move(static_cast<calc::CaretMove>(input.Byte() % 6), op & 0x10); break;
        case 6: box.Select(input.Word() % (length + 3) - 1, input.Word() % (length + 3) - 1); break;
        case 7: box.Undo(); break;
        case 8: box.Redo(); break;
        case 9: box.RemoveSelection(); break;
        case 10: box.WordAt(input.Word() % (length + 3) - 1); break;
        case 11: {
            // The program's write of a short text.
            std::u16string text(input.Byte() % 8, u'1');
            box.SetText(text, input.Byte() % 10 - 1);
            break;
        }
        }
        if (box.Anchor() < 0 || box.Anchor() > box.Length() || box.Cursor() < 0
            || box.Cursor() > box.Length())
            Fail("text box: caret or anchor outside the text");
        if (InsidePair(box, box.Anchor()) || InsidePair(box, box.Cursor()))
            Fail("text box: caret or anchor inside a surrogate pair");
        if ((op % 12) == 11)
            return; // the history is gone: nothing to undo back to the start
    }
    // The newest state of the history, then back to the start and forth to it again.
    while (box.CanRedo())
        box.Redo();
    const std::u16string end = box.Mid(0, box.Length());
    while (box.CanUndo())
        box.Undo();
    if (box.Mid(0, box.Length()) != start)
        Fail("text box: undoing everything does not give the starting text");
    while (box.CanRedo())
        box.Redo();
    if (box.Mid(0, box.Length()) != end)
        Fail("text box: redoing everything does not give the last text");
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
    FuzzTextBox(data, size);
    return 0;
}
