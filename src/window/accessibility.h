// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for each control of the window, and what its tooltip tells.
#pragma once

#include <QtGlobal>

#include <array>
#include <string_view>

class QWidget;

namespace calc {

// The translation context of the texts below.
inline constexpr char ControlsContext[] = "Controls";

struct ControlDescription {
    std::string_view name;           // the control's objectName
    std::string_view accessibleName; // what the control is or does
    std::string_view toolTip;        // what it inserts or does, and the key for it
};

// One row per control, in the window's declaration order; the texts are English and are shown
// translated into the user's language. The keys named are those that run the same command,
// named by what a US keycap shows; "s i n" means typing the letters one after another, which
// spells the name without its parentheses.
inline constexpr std::array<ControlDescription, 59> ControlDescriptions{{
    {"Edit1", QT_TRANSLATE_NOOP("Controls", "expression"),
        QT_TRANSLATE_NOOP("Controls",
            "The expression. It is composed with the buttons and the keys; Ctrl+C copies the "
            "selection, Ctrl+X cuts it, V pastes. Keys are named as on a US keyboard; on a "
            "Cyrillic layout press the keys in the same places")},
    {"one", QT_TRANSLATE_NOOP("Controls", "one"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 1. Key: 1 (also on the numeric pad)")},
    {"two", QT_TRANSLATE_NOOP("Controls", "two"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 2. Key: 2 (also on the numeric pad)")},
    {"three", QT_TRANSLATE_NOOP("Controls", "three"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 3. Key: 3 (also on the numeric pad)")},
    {"four", QT_TRANSLATE_NOOP("Controls", "four"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 4. Key: 4 (also on the numeric pad)")},
    {"five", QT_TRANSLATE_NOOP("Controls", "five"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 5. Key: 5 (also on the numeric pad)")},
    {"seven", QT_TRANSLATE_NOOP("Controls", "seven"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 7. Key: 7 (also on the numeric pad)")},
    {"eight", QT_TRANSLATE_NOOP("Controls", "eight"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 8. Key: 8 (also on the numeric pad)")},
    {"nine", QT_TRANSLATE_NOOP("Controls", "nine"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 9. Key: 9 (also on the numeric pad)")},
    {"zero", QT_TRANSLATE_NOOP("Controls", "zero"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 0. Key: 0 (also on the numeric pad)")},
    {"tochka", QT_TRANSLATE_NOOP("Controls", "decimal point"),
        QT_TRANSLATE_NOOP(
            "Controls", "Inserts the decimal point \".\". Key: . (also on the numeric pad)")},
    {"BackSpase", QT_TRANSLATE_NOOP("Controls", "delete the character before the caret"),
        QT_TRANSLATE_NOOP("Controls", "Deletes the character before the caret. Key: Backspace")},
    {"Delete1",
        QT_TRANSLATE_NOOP("Controls", "delete the selection or the character after the caret"),
        QT_TRANSLATE_NOOP("Controls",
            "Deletes the selected text, or without a selection the character after the caret. "
            "Key: Delete")},
    {"plus", QT_TRANSLATE_NOOP("Controls", "plus"),
        QT_TRANSLATE_NOOP("Controls", "Inserts \"+\". Keys: + on the numeric pad or Shift+=")},
    {"minus", QT_TRANSLATE_NOOP("Controls", "minus"),
        QT_TRANSLATE_NOOP("Controls", "Inserts \"-\". Key: - (also on the numeric pad)")},
    {"mnog", QT_TRANSLATE_NOOP("Controls", "multiply"),
        QT_TRANSLATE_NOOP(
            "Controls", "Inserts the multiplication sign \"*\". Key: * on the numeric pad")},
    {"wzero", QT_TRANSLATE_NOOP("Controls", "double zero"),
        QT_TRANSLATE_NOOP("Controls", "Inserts \"00\"")},
    {"dil", QT_TRANSLATE_NOOP("Controls", "divide"),
        QT_TRANSLATE_NOOP(
            "Controls", "Inserts the division sign \"/\". Key: / on the numeric pad")},
    {"Enter", QT_TRANSLATE_NOOP("Controls", "evaluate the expression"),
        QT_TRANSLATE_NOOP("Controls",
            "Evaluates the expression and shows the result in the lower line. Key: Enter")},
    {"Last", QT_TRANSLATE_NOOP("Controls", "move the caret left"),
        QT_TRANSLATE_NOOP("Controls",
            "Moves the caret one place to the left. Without a selection the Left arrow key does "
            "the same in the input line")},
    {"Next", QT_TRANSLATE_NOOP("Controls", "move the caret right"),
        QT_TRANSLATE_NOOP("Controls",
            "Moves the caret one place to the right. Without a selection the Right arrow key does "
            "the same in the input line")},
    {"Home", QT_TRANSLATE_NOOP("Controls", "move the caret to the start"),
        QT_TRANSLATE_NOOP("Controls",
            "Moves the caret to the start of the input line. The Home key does the same in the "
            "input line")},
    {"End1", QT_TRANSLATE_NOOP("Controls", "move the caret to the end"),
        QT_TRANSLATE_NOOP("Controls",
            "Moves the caret to the end of the input line. The End key does the same in the "
            "input line")},
    {"sin1", QT_TRANSLATE_NOOP("Controls", "sine"),
        QT_TRANSLATE_NOOP("Controls",
            "Sine: inserts \"sin()\" or puts the selection into \"sin(…)\". Keys: s i n")},
    {"cos1", QT_TRANSLATE_NOOP("Controls", "cosine"),
        QT_TRANSLATE_NOOP("Controls",
            "Cosine: inserts \"cos()\" or puts the selection into \"cos(…)\". Keys: c o s")},
    {"tg1", QT_TRANSLATE_NOOP("Controls", "tangent"),
        QT_TRANSLATE_NOOP("Controls",
            "Tangent: inserts \"tg()\" or puts the selection into \"tg(…)\". Key: t (writes "
            "\"tg\")")},
    {"Ctgx", QT_TRANSLATE_NOOP("Controls", "cotangent"),
        QT_TRANSLATE_NOOP("Controls",
            "Cotangent: inserts \"ctg()\" or puts the selection into \"ctg(…)\". Keys: c t")},
    {"modul", QT_TRANSLATE_NOOP("Controls", "absolute value"),
        QT_TRANSLATE_NOOP("Controls",
            "Absolute value: inserts \"abs()\" or puts the selection into \"abs(…)\". Keys: a b "
            "s")},
    {"onetox", QT_TRANSLATE_NOOP("Controls", "reciprocal"),
        QT_TRANSLATE_NOOP(
            "Controls", "Reciprocal: inserts \"1/()\" or puts the selection into \"1/(…)\"")},
    {"xstep2", QT_TRANSLATE_NOOP("Controls", "x squared"),
        QT_TRANSLATE_NOOP(
            "Controls", "Square: inserts \"^2\" or puts the selection into \"(…)^2\"")},
    {"clear1", QT_TRANSLATE_NOOP("Controls", "clear the input line"),
        QT_TRANSLATE_NOOP("Controls", "Clears the input line")},
    {"A", QT_TRANSLATE_NOOP("Controls", "hexadecimal digit A"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit A (available in a number after \"$\"). Key: A")},
    {"B", QT_TRANSLATE_NOOP("Controls", "hexadecimal digit B"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit B (available in a number after \"$\"). Key: B")},
    {"C", QT_TRANSLATE_NOOP("Controls", "hexadecimal digit C"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit C (available in a number after \"$\"). Key: C")},
    {"D", QT_TRANSLATE_NOOP("Controls", "hexadecimal digit D"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit D (available in a number after \"$\"). Key: D")},
    {"E", QT_TRANSLATE_NOOP("Controls", "hexadecimal digit E"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit E (available in a number after \"$\"). Key: E")},
    {"F", QT_TRANSLATE_NOOP("Controls", "hexadecimal digit F"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit F (available in a number after \"$\"). Key: F")},
    {"hex", QT_TRANSLATE_NOOP("Controls", "hexadecimal prefix"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts \"$\", the start of a hexadecimal number, and turns on the digits A–F. "
            "Key: Shift+4")},
    {"six", QT_TRANSLATE_NOOP("Controls", "six"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 6. Key: 6 (also on the numeric pad)")},
    {"SpeedButton1", QT_TRANSLATE_NOOP("Controls", "square root"),
        QT_TRANSLATE_NOOP("Controls",
            "Square root: inserts \"sqrt()\" or puts the selection into \"sqrt(…)\". "
            "Keys: s q r t")},
    {"ln1", QT_TRANSLATE_NOOP("Controls", "natural logarithm"),
        QT_TRANSLATE_NOOP("Controls",
            "Natural logarithm: inserts \"ln()\" or puts the selection into \"ln(…)\". Keys: l n")},
    {"Edit2", QT_TRANSLATE_NOOP("Controls", "result"),
        QT_TRANSLATE_NOOP(
            "Controls", "The result of the evaluation (after \"=\" or Enter) or an error message")},
    {"SpeedButton2", QT_TRANSLATE_NOOP("Controls", "clear the result line"),
        QT_TRANSLATE_NOOP("Controls", "Clears the result line")},
    {"SpeedButton3", QT_TRANSLATE_NOOP("Controls", "arcsine"),
        QT_TRANSLATE_NOOP("Controls",
            "Arcsine: inserts \"arcsin()\" or puts the selection into \"arcsin(…)\". "
            "Keys: a r c s i n")},
    {"SpeedButton4", QT_TRANSLATE_NOOP("Controls", "pi"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the number π (\"pi\"). Keys: p i")},
    {"SpeedButton5", QT_TRANSLATE_NOOP("Controls", "arccosine"),
        QT_TRANSLATE_NOOP("Controls",
            "Arccosine: inserts \"arccos()\" or puts the selection into \"arccos(…)\". "
            "Keys: a r c c o s")},
    {"SpeedButton6", QT_TRANSLATE_NOOP("Controls", "secant"),
        QT_TRANSLATE_NOOP("Controls",
            "Secant: inserts \"sec()\" or puts the selection into \"sec(…)\". Keys: s e c")},
    {"SpeedButton7", QT_TRANSLATE_NOOP("Controls", "arctangent"),
        QT_TRANSLATE_NOOP("Controls",
            "Arctangent: inserts \"arctg()\" or puts the selection into \"arctg(…)\". "
            "Keys: a r c t")},
    {"SpeedButton8", QT_TRANSLATE_NOOP("Controls", "arccotangent"),
        QT_TRANSLATE_NOOP("Controls",
            "Arccotangent: inserts \"arcctg()\" or puts the selection into \"arcctg(…)\". "
            "Keys: a r c c t")},
    {"SpeedButton9", QT_TRANSLATE_NOOP("Controls", "cosecant"),
        QT_TRANSLATE_NOOP("Controls",
            "Cosecant: inserts \"cosec()\" or puts the selection into \"cosec(…)\". "
            "Keys: c o s e c")},
    {"SpeedButton10", QT_TRANSLATE_NOOP("Controls", "x to the power y"),
        QT_TRANSLATE_NOOP("Controls",
            "Power: inserts \"^()\" for the exponent or puts the selection into \"(…)^()\". The "
            "\"^\" sign alone: Shift+6")},
    {"SpeedButton11", QT_TRANSLATE_NOOP("Controls", "x cubed"),
        QT_TRANSLATE_NOOP("Controls", "Cube: inserts \"^3\" or puts the selection into \"(…)^3\"")},
    {"SpeedButton12", QT_TRANSLATE_NOOP("Controls", "Euler's number"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the number e (\"exp\"). Keys: e x p")},
    {"SpeedButton13", QT_TRANSLATE_NOOP("Controls", "cube root"),
        QT_TRANSLATE_NOOP(
            "Controls", "Cube root: inserts \"^(1/3)\" or puts the selection into \"(…)^(1/3)\"")},
    {"SpeedButton14", QT_TRANSLATE_NOOP("Controls", "common logarithm"),
        QT_TRANSLATE_NOOP("Controls",
            "Common logarithm: inserts \"lg()\" or puts the selection into \"lg(…)\". Keys: l g")},
    {"bin", QT_TRANSLATE_NOOP("Controls", "binary prefix"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts \"%\", the start of a binary number, and turns off the digits 2–9. "
            "Key: Shift+5")},
    {"SpeedButton16", QT_TRANSLATE_NOOP("Controls", "arccosecant"),
        QT_TRANSLATE_NOOP("Controls",
            "Arccosecant: inserts \"arccosec()\" or puts the selection into \"arccosec(…)\". "
            "Keys: a r c c o s e c")},
    {"SpeedButton17", QT_TRANSLATE_NOOP("Controls", "arcsecant"),
        QT_TRANSLATE_NOOP("Controls",
            "Arcsecant: inserts \"arcsec()\" or puts the selection into \"arcsec(…)\". "
            "Keys: a r c s e c")},
    {"Dugi", QT_TRANSLATE_NOOP("Controls", "parentheses"),
        QT_TRANSLATE_NOOP("Controls",
            "Parentheses: inserts \"()\" or puts the selection into parentheses. Alone: Shift+9 "
            "for \"(\", Shift+0 for \")\"")},
}};

// What the window itself is, told after its caption.
inline constexpr std::string_view WindowDescription
    = QT_TRANSLATE_NOOP("Controls", "scientific calculator");

// Gives every control of the window, found by its objectName, its accessible name and tooltip
// in the user's language, and the window its description.
void DescribeControls(QWidget &window);

} // namespace calc
