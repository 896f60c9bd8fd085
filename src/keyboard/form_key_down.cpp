// SPDX-License-Identifier: GPL-3.0-or-later
// The key handler: the key table, the letter table, direct insertion and the internal clipboard.
#include "keyboard/form_key_down.h"

#include <algorithm>
#include <string_view>

#include "keyboard/virtual_keys.h"

namespace calc {
namespace {

using Vk = VirtualKey;

// The keys click the keypad buttons by their command tags, under the buttons' own names.
using enum CommandTag;

// What a row asks of the Shift key or of the Ctrl key.
enum class Modifier { Either, Held, NotHeld };
using enum Modifier;

// What a row asks of the key availability. The buttons two to nine are enabled exactly when the
// upper digit keys are available, A to F when the hex-letter keys are.
enum class Availability { Always, UpperDigitsOn, HexLettersOn, HexLettersOff };
using enum Availability;

enum class ActionKind {
    Nothing,
    Click,
    ClickEnter,
    CloseWindow,
    Insert,
    InsertAfter,
    Spell,
    Copy,
    Cut,
    Paste
};

struct Action {
    ActionKind kind = ActionKind::Nothing;
    CommandTag tag = {};         // Click: the button
    std::string_view piece = {}; // Insert, InsertAfter: the text put in at the caret
    std::string_view after = {}; // InsertAfter: the characters that may stand before the caret
};

// clang-format off
constexpr Action Click(CommandTag tag) { return {ActionKind::Click, tag}; }
constexpr Action ClickEnter() { return {ActionKind::ClickEnter}; }
constexpr Action CloseWindow() { return {ActionKind::CloseWindow}; }
constexpr Action Insert(std::string_view piece) { return {ActionKind::Insert, {}, piece}; }
constexpr Action InsertAfter(std::string_view after, std::string_view piece) {
    return {ActionKind::InsertAfter, {}, piece, after};
}
constexpr Action Spell() { return {ActionKind::Spell}; }
constexpr Action Copy() { return {ActionKind::Copy}; }
constexpr Action Cut() { return {ActionKind::Cut}; }
constexpr Action Paste() { return {ActionKind::Paste}; }
constexpr Action DoNothing() { return {ActionKind::Nothing}; }
// clang-format on

// "^" may follow a closing parenthesis, a digit of any radix, and the last letter of pi or exp.
constexpr std::string_view PowerBases = ")0123456789ABCDEFip";

struct KeyRow {
    Vk keys[2]; // a row serves the main key and its twin on the numeric pad alike
    Modifier shift;
    Modifier ctrl;
    Availability available;
    Action action;
};

// The first row that serves the key code and whose Shift, Ctrl and availability all hold
// decides; a key without such a row does nothing. The shifted digits follow what a US layout
// prints on them ("$", "%", "^", "(", ")"), and Shift with "=" gives "+", but only the
// physical key and the Shift state count.
// clang-format off
constexpr KeyRow KeyTable[] = {
//   keys                       Shift    Ctrl     availability   action
    {{Vk::Backspace},           Either,  Either,  Always,        Click(BackSpase)},
    {{Vk::Enter},               Either,  Either,  Always,        ClickEnter()},
    {{Vk::Esc},                 Either,  Either,  Always,        CloseWindow()},
    {{Vk::Delete},              Either,  Either,  Always,        Click(Delete1)},
    {{Vk::Digit0, Vk::Num0},    NotHeld, Either,  Always,        Click(zero)},
    {{Vk::Digit0, Vk::Num0},    Held,    Either,  Always,        Insert(")")},
    {{Vk::Digit1, Vk::Num1},    Either,  Either,  Always,        Click(one)},
    {{Vk::Digit2, Vk::Num2},    Either,  Either,  UpperDigitsOn, Click(two)},
    {{Vk::Digit3, Vk::Num3},    Either,  Either,  UpperDigitsOn, Click(three)},
    {{Vk::Digit4, Vk::Num4},    NotHeld, Either,  UpperDigitsOn, Click(four)},
    {{Vk::Digit4, Vk::Num4},    Held,    Either,  Always,        Click(hex)},
    {{Vk::Digit5, Vk::Num5},    NotHeld, Either,  UpperDigitsOn, Click(five)},
    {{Vk::Digit5, Vk::Num5},    Held,    Either,  Always,        Click(bin)},
    {{Vk::Digit6, Vk::Num6},    NotHeld, Either,  UpperDigitsOn, Click(six)},
    {{Vk::Digit6, Vk::Num6},    Held,    Either,  Always,        InsertAfter(PowerBases, "^")},
    {{Vk::Digit7, Vk::Num7},    Either,  Either,  UpperDigitsOn, Click(seven)},
    {{Vk::Digit8, Vk::Num8},    Either,  Either,  UpperDigitsOn, Click(eight)},
    {{Vk::Digit9, Vk::Num9},    NotHeld, Either,  UpperDigitsOn, Click(nine)},
    {{Vk::Digit9, Vk::Num9},    Held,    Either,  Always,        Insert("(")},
    {{Vk::A},                   Either,  Either,  HexLettersOn,  Click(A)},
    {{Vk::A},                   Either,  Either,  HexLettersOff, Spell()},
    {{Vk::B},                   Either,  Either,  HexLettersOn,  Click(B)},
    {{Vk::B},                   Either,  Either,  HexLettersOff, Spell()},
    {{Vk::C},                   Either,  Held,    Always,        Copy()},
    {{Vk::C},                   Either,  NotHeld, HexLettersOn,  Click(C)},
    {{Vk::C},                   Either,  NotHeld, HexLettersOff, Spell()},
    {{Vk::D},                   Either,  Either,  HexLettersOn,  Click(D)},
    {{Vk::E},                   Either,  Either,  HexLettersOn,  Click(E)},
    {{Vk::E},                   Either,  Either,  HexLettersOff, Spell()},
    {{Vk::F},                   Either,  Either,  HexLettersOn,  Click(F)},
    {{Vk::G},                   Either,  Either,  Always,        Spell()},
    {{Vk::I},                   Either,  Either,  Always,        Spell()},
    {{Vk::L},                   Either,  Either,  Always,        Spell()},
    {{Vk::N},                   Either,  Either,  Always,        Spell()},
    {{Vk::O},                   Either,  Either,  Always,        Spell()},
    {{Vk::P},                   Either,  Either,  Always,        Spell()},
    {{Vk::Q},                   Either,  Either,  Always,        Spell()},
    {{Vk::R},                   Either,  Either,  Always,        Spell()},
    {{Vk::S},                   Either,  Either,  Always,        Spell()},
    {{Vk::T},                   Either,  Either,  Always,        Spell()},
    {{Vk::V},                   Either,  Either,  Always,        Paste()},
    {{Vk::X},                   Either,  Held,    Always,        Cut()},
    {{Vk::X},                   Either,  NotHeld, Always,        Spell()},
    {{Vk::NumMultiply},         Either,  Either,  Always,        Click(mnog)},
    {{Vk::NumAdd},              Either,  Either,  Always,        Click(plus)},
    {{Vk::NumSubtract, Vk::Minus},  Either, Either, Always,      Click(minus)},
    {{Vk::NumDecimal, Vk::Period},  Either, Either, Always,      Click(tochka)},
    {{Vk::NumDivide},           Either,  Either,  Always,        Click(dil)},
    {{Vk::Equal},               Held,    Either,  Always,        Click(plus)},
    {{Vk::Equal},               NotHeld, Either,  Always,        DoNothing()},
};
// clang-format on

constexpr bool Serves(const KeyRow &row, Vk key) {
    return key != Vk::None && (row.keys[0] == key || row.keys[1] == key);
}

constexpr bool SharesKey(const KeyRow &row, const KeyRow &other) {
    return Serves(row, other.keys[0]) || Serves(row, other.keys[1]);
}

constexpr bool AsksNothing(const KeyRow &row) {
    return row.shift == Either && row.ctrl == Either && row.available == Always;
}

// The enabled test of a button that a key clicks: the keys of the two switched groups look at
// their flag first, every other button is clicked whatever its state.
constexpr Availability EnabledTest(CommandTag tag) {
    const auto group = GroupOfTag(static_cast<int>(tag));
    if (!group)
        return Always;
    return *group == KeyGroup::UpperDigits ? UpperDigitsOn : HexLettersOn;
}

static_assert(std::ranges::all_of(KeyTable,
                  [](const KeyRow &row) {
                      return row.action.kind != ActionKind::Click
                          || row.available == EnabledTest(row.action.tag);
                  }),
    "a click of two to nine or of A to F tests its button's flag, and no other click does");

static_assert(std::ranges::all_of(KeyTable,
                  [](const KeyRow &row) {
                      return row.ctrl == Either || Serves(row, Vk::C) || Serves(row, Vk::X);
                  }),
    "Ctrl is consulted by C and X alone; with any other key it acts as the key alone");

static_assert(
    [] {
        for (const KeyRow &row : KeyTable) {
            for (const KeyRow *later = &row + 1; later != std::end(KeyTable); ++later) {
                if (AsksNothing(row) && SharesKey(row, *later))
                    return false;
            }
        }
        return true;
    }(),
    "a row that asks nothing is the last row of its keys; a later one could never match");

enum class EmptyLine { Inserts, Nothing };
using enum EmptyLine;

struct LetterRule {
    Vk key;
    std::string_view piece;
    std::string_view after; // the characters one of which must stand before the caret
    EmptyLine emptyLine;
    int caretAdvance;
    std::string_view unlessAfter = {}; // refuses the letter when it ends the text before the caret
};

// Spelling a name letter by letter: a letter goes in only where it can continue, or begin, one
// of the names sin, cos, tg, ctg, sec, cosec, arcsin, arccos, arctg, arcctg, arcsec, arccosec,
// ln, lg, abs, sqrt, pi and exp. The rules of one key are tried in order.
// A leaves the caret two places past its "a", or at the end of the line, where the edit box
// clamps it: a deliberate quirk of the key, kept as it is.
// O refuses to follow "arc", where no name goes on with "o"; arccos and arccosec go on with "c".
// T gives the whole "tg" in one press where tg, ctg, arctg or arcctg begin or go on, and the
// "t" of sqrt after "r".
// clang-format off
constexpr LetterRule LetterTable[] = {
//   key    inserts  character before the caret  empty line  caret advance
    {Vk::A, "a",     "(*+-/^",                   Inserts,    3},
    {Vk::B, "b",     "a",                        Nothing,    1},
    {Vk::C, "c",     "(*+-/^cer",                Inserts,    1},
    {Vk::E, "e",     "*+-/^s",                   Inserts,    1},
    {Vk::G, "g",     "l",                        Nothing,    1},
    {Vk::I, "i",     "ps",                       Nothing,    1},
    {Vk::L, "l",     "*+-/^",                    Inserts,    1},
    {Vk::N, "n",     "il",                       Nothing,    1},
    {Vk::O, "o",     "c",                        Nothing,    1,  "arc"},
    {Vk::P, "p",     "*+-/x",                    Inserts,    1},
    {Vk::Q, "q",     "s",                        Nothing,    1},
    {Vk::R, "r",     "aq",                       Nothing,    1},
    {Vk::S, "s",     "*+-/bco",                  Inserts,    1},
    {Vk::T, "tg",    "*+-/c",                    Inserts,    2},
    {Vk::T, "t",     "r",                        Nothing,    1},
    {Vk::X, "x",     "e",                        Nothing,    1},
};
// clang-format on

constexpr bool HasLetterRule(Vk key) {
    return std::ranges::any_of(
        LetterTable, [key](const LetterRule &rule) { return rule.key == key; });
}

constexpr bool Disjoint(std::string_view some, std::string_view others) {
    return some.find_first_of(others) == std::string_view::npos;
}

static_assert(std::ranges::all_of(KeyTable,
                  [](const KeyRow &row) {
                      return row.action.kind != ActionKind::Spell || HasLetterRule(row.keys[0]);
                  }),
    "every key that spells has its letter rules");

static_assert(std::ranges::all_of(LetterTable,
                  [](const LetterRule &rule) {
                      return std::ranges::any_of(KeyTable, [&rule](const KeyRow &row) {
                          return row.action.kind == ActionKind::Spell && Serves(row, rule.key);
                      });
                  }),
    "every letter rule belongs to a key that spells");

static_assert(std::ranges::all_of(LetterTable,
                  [](const LetterRule &rule) {
                      const char letter = static_cast<char>(static_cast<int>(rule.key) - 'A' + 'a');
                      return !rule.piece.empty() && rule.piece.front() == letter;
                  }),
    "a letter key inserts its own letter, in lower case");

static_assert(std::ranges::all_of(LetterTable,
                  [](const LetterRule &rule) {
                      return rule.caretAdvance == static_cast<int>(rule.piece.size())
                          || rule.key == Vk::A;
                  }),
    "the caret lands right after the inserted letters, A's quirk aside");

static_assert(
    [] {
        for (const LetterRule &rule : LetterTable) {
            for (const LetterRule *later = &rule + 1; later != std::end(LetterTable); ++later) {
                if (later->key == rule.key
                    && (!Disjoint(rule.after, later->after)
                        || (rule.emptyLine == Inserts && later->emptyLine == Inserts)))
                    return false;
            }
        }
        return true;
    }(),
    "at most one rule of a key can accept a line, so the order of its rules changes nothing");

bool Holds(Modifier need, bool held) {
    return need == Either || (need == Held) == held;
}

bool Holds(Availability need, const LineControls &line) {
    switch (need) {
    case Always: return true;
    case UpperDigitsOn: return line.KeysAvailable(KeyGroup::UpperDigits);
    case HexLettersOn: return line.KeysAvailable(KeyGroup::HexLetters);
    case HexLettersOff: return !line.KeysAvailable(KeyGroup::HexLetters);
    }
    return false;
}

const KeyRow *FirstMatchingRow(Vk key, ShiftState shift, const LineControls &line) {
    for (const KeyRow &row : KeyTable) {
        if (Serves(row, key) && Holds(row.shift, shift.shiftHeld) && Holds(row.ctrl, shift.ctrlHeld)
            && Holds(row.available, line))
            return &row;
    }
    return nullptr;
}

// The input line as the handler reads it on entry, once: every direct edit works on this copy
// and writes the whole text back.
struct Entry {
    std::string text;
    int caret;
    int selectionLength;
};

Entry ReadEntry(const LineControls &line) {
    return {line.InputText(), line.Caret(), line.SelectionLength()};
}

bool IsOneOf(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

// The piece goes in front of the character after the caret, so a selection stays in the line
// after it. No finishing step follows: the key availability and the result line stay as they
// are until the next keypad command.
void InsertAtCaret(LineControls &line, Entry &entry, std::string_view piece, int caretAdvance) {
    entry.text.insert(static_cast<std::size_t>(entry.caret), piece);
    line.WriteInputText(entry.text);
    line.SetCaret(entry.caret + caretAdvance);
}

void InsertDirectly(LineControls &line, std::string_view piece) {
    Entry entry = ReadEntry(line);
    InsertAtCaret(line, entry, piece, static_cast<int>(piece.size()));
}

void InsertDirectlyAfter(LineControls &line, std::string_view after, std::string_view piece) {
    Entry entry = ReadEntry(line);
    // At the start of the line there is no character before the caret, and the test fails.
    if (entry.caret > 0 && IsOneOf(entry.text[static_cast<std::size_t>(entry.caret - 1)], after))
        InsertAtCaret(line, entry, piece, static_cast<int>(piece.size()));
}

bool Accepts(const LetterRule &rule, const Entry &entry) {
    if (entry.text.empty())
        return rule.emptyLine == Inserts;
    // A caret at the start of a line that is not empty has no character before it.
    if (entry.caret == 0)
        return false;
    const std::string_view before(entry.text.data(), static_cast<std::size_t>(entry.caret));
    if (!rule.unlessAfter.empty() && before.ends_with(rule.unlessAfter))
        return false;
    return IsOneOf(before.back(), rule.after);
}

void SpellLetter(LineControls &line, Vk key) {
    Entry entry = ReadEntry(line);
    for (const LetterRule &rule : LetterTable) {
        if (rule.key == key && Accepts(rule, entry)) {
            InsertAtCaret(line, entry, rule.piece, rule.caretAdvance);
            return;
        }
    }
}

// Copy and cut take the selection's characters from its start, whichever end is active.
void CopySelection(const LineControls &line, std::string &clipText) {
    const Entry entry = ReadEntry(line);
    if (entry.selectionLength > 0)
        clipText = entry.text.substr(
            static_cast<std::size_t>(entry.caret), static_cast<std::size_t>(entry.selectionLength));
}

// Without a selection the clipboard is emptied all the same, and the line stays as it is.
void CutSelection(LineControls &line, std::string &clipText) {
    Entry entry = ReadEntry(line);
    const auto caret = static_cast<std::size_t>(entry.caret);
    const auto length = static_cast<std::size_t>(entry.selectionLength);
    clipText = entry.text.substr(caret, length);
    if (length == 0)
        return;
    entry.text.erase(caret, length);
    line.WriteInputText(entry.text);
    line.SetCaret(entry.caret);
}

// Whatever was copied goes in, with no insertion rule; an empty clipboard only drops the
// selection.
void PasteClipText(LineControls &line, const std::string &clipText) {
    InsertDirectly(line, clipText);
}

} // namespace

void FormKeyDown(
    KeyboardControls &controls, std::uint16_t key, ShiftState shift, std::string &clipText) {
    const Vk code = static_cast<Vk>(key);
    LineControls &line = controls.Line();
    const KeyRow *row = FirstMatchingRow(code, shift, line);
    if (row == nullptr)
        return;
    // A clicked command reads the line itself; each direct edit reads it once, on entry.
    const Action &action = row->action;
    switch (action.kind) {
    case ActionKind::Nothing: return;
    case ActionKind::Click: controls.PerformClick(static_cast<int>(action.tag)); return;
    case ActionKind::ClickEnter: controls.PerformEnterClick(); return;
    case ActionKind::CloseWindow: controls.CloseWindow(); return;
    case ActionKind::Insert: InsertDirectly(line, action.piece); return;
    case ActionKind::InsertAfter: InsertDirectlyAfter(line, action.after, action.piece); return;
    case ActionKind::Spell: SpellLetter(line, code); return;
    case ActionKind::Copy: CopySelection(line, clipText); return;
    case ActionKind::Cut: CutSelection(line, clipText); return;
    case ActionKind::Paste: PasteClipText(line, clipText); return;
    }
}

} // namespace calc
