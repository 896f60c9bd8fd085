// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed description: one row per control, in the window's declaration order, with
// everything the window, its accessibility and the driver need to know of the control.
#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string_view>

#include "editing/line_controls.h"

namespace calc {

// Declarations are enough here, since the header only stores pointers to these classes and
// pointers to members. Including window/widgets.h instead would make a circle, because that header
// needs Glyph from this one.
class InputLine;
class ResultLine;
class SpeedButton;

// The input line, the result line and the keypad's buttons.
enum class ControlKind { Input, Result, Button };

// Defined by exclusion: Input and Result give true, Button gives false. A kind added to
// ControlKind later would count as a line here until this test names it.
constexpr bool IsLine(ControlKind kind) {
    return kind != ControlKind::Button;
}

// What a click on a button runs: the keypad command of its tag, or the evaluation ("=").
enum class Handler { NoHandler, Keypad, Evaluate };

// None makes SpeedButton::paintEvent draw the caption; with another value it calls PaintGlyph and
// returns before the label. A new figure needs a case in PaintGlyph, whose switch has no default
// and would paint nothing. The description namespace imports these names with "using enum" beside
// those of ControlKind, Handler and Typeface, so the four enums must not share an enumerator name.
// That is why Handler says NoHandler rather than None.
enum class Glyph {
    None,
    XSquared,
    XCubed,
    XToThePowerY,
    SquareRoot,
    CubeRoot,
    Pi,
    // The two arrows share one outline in PaintGlyph: the left one is drawn as listed, and the
    // right one has the sign of each x coordinate turned before the shape is moved to the middle
    // of the design box.
    LeftArrow,
    RightArrow,
};

// Serif is used in the table for the worded editing keys such as "Back" and "Home". A row's
// typeface does not reach a painted figure: PaintGlyph takes no typeface and draws its letters in
// Serif, even though the glyph rows say SansSerif.
enum class Typeface { SansSerif, Serif };

// Font colours: the system's window-text colour or a fixed RGB value.
struct FontColour {
    // This flag is what tells clWindowText from clBlack, as both have an rgb of 0. Code that
    // compares or converts a colour must look at the flag first and not at rgb alone.
    bool windowText;
    // Packed as 0xRRGGBB with the top byte unused: clRed is 0xFF0000, clNavy has 0x80 in the
    // lowest byte, and clPurple has 0x80 in both the red and the blue byte.
    std::uint32_t rgb;
};
inline constexpr FontColour clWindowText{true, 0x000000};
// The fixed colours group the keys by purpose: red for digits, "00" and the decimal point, purple
// for moving the caret, deleting and clearing, green for named functions, navy for the two number
// prefixes. A new key should take the colour of its group.
inline constexpr FontColour clRed{false, 0xFF0000};
inline constexpr FontColour clPurple{false, 0x800080};
inline constexpr FontColour clGreen{false, 0x008000};
inline constexpr FontColour clNavy{false, 0x000080};
// Used by the reciprocal, the absolute value and the pictures of powers and roots. These stay
// black whatever the system's text colour is, unlike the operators, pi and e, whose rows have
// clWindowText.
inline constexpr FontColour clBlack{false, 0x000000};

// The tag of the two lines and of "=", never consulted: they run no keypad command.
inline constexpr CommandTag NoTag{0};

// The window's fields for its controls, named as the controls are, in declaration order.
struct ControlFields {
    // The pointers start null, so a field must not be used before the window has made its control.
    // The two lines have types of their own, which is why a row's button member cannot refer to
    // them and holds nullptr instead.
    InputLine *Edit1 = nullptr;
    // These 40 buttons follow the order of the table's rows, which is not the order of the keypad:
    // "six", for example, comes after "hex". Insert a new field at the place that its row has in
    // Controls.
    SpeedButton *one = nullptr, *two = nullptr, *three = nullptr, *four = nullptr, *five = nullptr,
                *seven = nullptr, *eight = nullptr, *nine = nullptr, *zero = nullptr,
                *tochka = nullptr, *BackSpase = nullptr, *Delete1 = nullptr, *plus = nullptr,
                *minus = nullptr, *mnog = nullptr, *wzero = nullptr, *dil = nullptr,
                *Enter = nullptr, *Last = nullptr, *Next = nullptr, *Home = nullptr,
                *End1 = nullptr, *sin1 = nullptr, *cos1 = nullptr, *tg1 = nullptr, *Ctgx = nullptr,
                *modul = nullptr, *onetox = nullptr, *xstep2 = nullptr, *clear1 = nullptr,
                *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr, *E = nullptr, *F = nullptr,
                *hex = nullptr, *six = nullptr, *SpeedButton1 = nullptr, *ln1 = nullptr;
    // It stands between ln1 and SpeedButton2 because its row does, which splits the buttons into
    // two declarations.
    ResultLine *Edit2 = nullptr;
    // The remaining 17 buttons; with the 40 above they make the 57 that the count of kinds below
    // demands.
    SpeedButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr,
                *SpeedButton8 = nullptr, *SpeedButton9 = nullptr, *SpeedButton10 = nullptr,
                *SpeedButton11 = nullptr, *SpeedButton12 = nullptr, *SpeedButton13 = nullptr,
                *SpeedButton14 = nullptr, *bin = nullptr, *SpeedButton16 = nullptr,
                *SpeedButton17 = nullptr, *Dugi = nullptr;
};

// The translation context of the controls' texts.
inline constexpr char ControlsContext[] = "Controls";

// The rows fill this aggregate by position, so the order of the members is part of the table's
// format. Swapping two members of the same type, such as width and height, would still compile and
// silently change every row. Members must stay usable in constant expressions, because the checks
// at the end of the header read the table at compile time.
struct ControlRow {
    // FindControl compares this text and stops at the first match, so two rows must not share a
    // name. The view points at a string literal, which lives as long as the program.
    std::string_view name; // the component name, the widget's objectName
    ControlKind kind;
    // A pointer to a member names a field without needing a window, so it can stand in a constant
    // table. Applied to a particular form, as in form.*row.button, it gives that form's own
    // pointer: with &F::one it reaches the form's "one" field. It must not be applied when it is
    // nullptr, as in the rows of Edit1 and Edit2.
    SpeedButton *ControlFields::*button; // a button's field; none for the two lines
    // Meaningful only where handler is Keypad. Edit1, Edit2 and Enter all hold NoTag, so look at
    // the handler before taking the tag for a command.
    CommandTag tag;                      // the keypad command that a click runs
    // NoHandler belongs to the lines and only to them; a button with NoHandler, or a line with a
    // handler, stops the build in FieldsAndHandlersFitKinds.
    Handler handler;
    std::string_view face; // UTF-8 caption; empty for a glyph
    // The glyph takes precedence over the caption when a SpeedButton paints itself. The rows of
    // Last and Next have both, and a button made with such a glyph shows the painted arrow, not
    // the character in face.
    Glyph glyph;
    // Positions count from the top left corner of the client area, in the same unit as ClientWidth
    // and ClientHeight. The "=" key, for example, covers 132 to 187 across and 246 to 271 down.
    int left, top, width, height;
    // Glyph rows need a colour as much as captions do, since SpeedButton paints either one with
    // its caption colour. A disabled button ignores it and takes the palette's disabled text
    // colour.
    FontColour colour;
    Typeface typeface;
    // It is 11 in each row but that of "=", which has 19. It has no effect on the painted figures,
    // whose letter sizes are fixed inside PaintGlyph.
    int pixelSize;
    // Not a free choice for keys that belong to a key group: GroupsStartAsTheirKeys compares it
    // with the state the group must start in. Only the digits A to F start disabled.
    bool enabledAtStart;
    // English, shown translated into the user's language. The tooltip is also what assistive
    // technologies get as the control's description.
    const char *accessibleName; // what the control is or does
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's translation tools.
    // The English text itself is the key for the lookup, together with the context "Controls", so
    // rewording a tooltip here loses its translation until the catalogue has the new wording too.
    const char *toolTip;        // what it inserts or does, and the key for it
};

inline constexpr int WindowLeft = 306;
inline constexpr int WindowTop = 192;
// Must leave room for the rightmost controls: the two lines end at 10 + 311 = 321 and the keypad
// at 293 + 27 = 320, which leaves a margin of 8 beside the lines.
inline constexpr int ClientWidth = 329;
// The lowest row of keys starts at 246 and is 25 high, so it ends at 271 and leaves 9 below it.
// Another row of keys would need a larger value.
inline constexpr int ClientHeight = 280;
// The same size as the pixelSize of all rows except "=", so a change here should go together with
// the table.
inline constexpr int WindowFontPixels = 11;

namespace description {
using enum ControlKind;
using enum Handler;
using enum Glyph;
using enum Typeface;
using F = ControlFields;
using T = CommandTag;

// The arrows of Last and Next are the symbol font's characters 0xEF and 0xF0: white arrows to
// the left and to the right. The keys that a tooltip names are those that run the same command,
// named by what a US keycap shows; "s i n" means typing the letters one after another, which
// spells the name without its parentheses.
// clang-format off
inline constexpr std::array<ControlRow, 59> Controls{{
    // name           kind    field               tag               handler
    //  face         glyph         left top  w    h   colour        typeface   px  enabled
    //  accessible name and tooltip
    {"Edit1",         Input,  nullptr,            NoTag,            NoHandler,
        "",          None,         10,  10,  311, 21, clWindowText, SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "expression"),
        QT_TRANSLATE_NOOP("Controls",
            "The expression. It is composed with the buttons and the keys; Ctrl+C copies the "
            "selection, Ctrl+X cuts it, V pastes. Keys are named as on a US keyboard; on a "
            "Cyrillic layout press the keys in the same places")},
    {"one",           Button, &F::one,            T::one,           Keypad,
        "1",         None,         10,  156, 25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "one"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 1. Key: 1 (also on the numeric pad)")},
    {"two",           Button, &F::two,            T::two,           Keypad,
        "2",         None,         40,  156, 25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "two"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 2. Key: 2 (also on the numeric pad)")},
    {"three",         Button, &F::three,          T::three,         Keypad,
        "3",         None,         70,  156, 25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "three"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 3. Key: 3 (also on the numeric pad)")},
    {"four",          Button, &F::four,           T::four,          Keypad,
        "4",         None,         10,  126, 25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "four"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 4. Key: 4 (also on the numeric pad)")},
    {"five",          Button, &F::five,           T::five,          Keypad,
        "5",         None,         40,  126, 25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "five"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 5. Key: 5 (also on the numeric pad)")},
    {"seven",         Button, &F::seven,          T::seven,         Keypad,
        "7",         None,         10,  96,  25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "seven"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 7. Key: 7 (also on the numeric pad)")},
    {"eight",         Button, &F::eight,          T::eight,         Keypad,
        "8",         None,         40,  96,  25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "eight"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 8. Key: 8 (also on the numeric pad)")},
    {"nine",          Button, &F::nine,           T::nine,          Keypad,
        "9",         None,         70,  96,  25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "nine"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 9. Key: 9 (also on the numeric pad)")},
    {"zero",          Button, &F::zero,           T::zero,          Keypad,
        "0",         None,         40,  186, 25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "zero"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 0. Key: 0 (also on the numeric pad)")},
    {"tochka",        Button, &F::tochka,         T::tochka,        Keypad,
        ".",         None,         70,  186, 25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "decimal point"),
        QT_TRANSLATE_NOOP(
            "Controls", "Inserts the decimal point \".\". Key: . (also on the numeric pad)")},
    {"BackSpase",     Button, &F::BackSpase,      T::BackSpase,     Keypad,
        "Back",      None,         100, 126, 43,  25, clPurple,     Serif,     11, true,
        QT_TRANSLATE_NOOP("Controls", "delete the character before the caret"),
        QT_TRANSLATE_NOOP("Controls", "Deletes the character before the caret. Key: Backspace")},
    {"Delete1",       Button, &F::Delete1,        T::Delete1,       Keypad,
        "Del",       None,         144, 126, 43,  25, clPurple,     Serif,     11, true,
        QT_TRANSLATE_NOOP("Controls", "delete the selection or the character after the caret"),
        QT_TRANSLATE_NOOP("Controls",
            "Deletes the selected text, or without a selection the character after the caret. "
            "Key: Delete")},
    {"plus",          Button, &F::plus,           T::plus,          Keypad,
        "+",         None,         100, 156, 25,  25, clWindowText, SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "plus"),
        QT_TRANSLATE_NOOP("Controls", "Inserts \"+\". Keys: + on the numeric pad or Shift+=")},
    {"minus",         Button, &F::minus,          T::minus,         Keypad,
        "-",         None,         100, 186, 25,  25, clWindowText, SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "minus"),
        QT_TRANSLATE_NOOP("Controls", "Inserts \"-\". Key: - (also on the numeric pad)")},
    {"mnog",          Button, &F::mnog,           T::mnog,          Keypad,
        "*",         None,         100, 216, 25,  25, clWindowText, SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "multiply"),
        QT_TRANSLATE_NOOP(
            "Controls", "Inserts the multiplication sign \"*\". Key: * on the numeric pad")},
    {"wzero",         Button, &F::wzero,          T::wzero,         Keypad,
        "00",        None,         10,  186, 25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "double zero"),
        QT_TRANSLATE_NOOP("Controls", "Inserts \"00\"")},
    {"dil",           Button, &F::dil,            T::dil,           Keypad,
        "/",         None,         100, 246, 25,  25, clWindowText, SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "divide"),
        QT_TRANSLATE_NOOP(
            "Controls", "Inserts the division sign \"/\". Key: / on the numeric pad")},
    {"Enter",         Button, &F::Enter,          NoTag,            Evaluate,
        "=",         None,         132, 246, 55,  25, clWindowText, SansSerif, 19, true,
        QT_TRANSLATE_NOOP("Controls", "evaluate the expression"),
        QT_TRANSLATE_NOOP("Controls",
            "Evaluates the expression and shows the result in the lower line. Key: Enter")},
    {"Last",          Button, &F::Last,           T::Last,          Keypad,
        "\u21E6",    LeftArrow,    100, 96,  43,  25, clPurple,     SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "move the caret left"),
        QT_TRANSLATE_NOOP("Controls",
            "Moves the caret one place to the left. Without a selection the Left arrow key does "
            "the same in the input line")},
    {"Next",          Button, &F::Next,           T::Next,          Keypad,
        "\u21E8",    RightArrow,   143, 96,  43,  25, clPurple,     SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "move the caret right"),
        QT_TRANSLATE_NOOP("Controls",
            "Moves the caret one place to the right. Without a selection the Right arrow key does "
            "the same in the input line")},
    {"Home",          Button, &F::Home,           T::Home,          Keypad,
        "Home",      None,         100, 66,  43,  25, clPurple,     Serif,     11, true,
        QT_TRANSLATE_NOOP("Controls", "move the caret to the start"),
        QT_TRANSLATE_NOOP("Controls",
            "Moves the caret to the start of the input line. The Home key does the same in the "
            "input line")},
    {"End1",          Button, &F::End1,           T::End1,          Keypad,
        "End",       None,         143, 66,  43,  25, clPurple,     Serif,     11, true,
        QT_TRANSLATE_NOOP("Controls", "move the caret to the end"),
        QT_TRANSLATE_NOOP("Controls",
            "Moves the caret to the end of the input line. The End key does the same in the "
            "input line")},
    {"sin1",          Button, &F::sin1,           T::sin1,          Keypad,
        "sin",       None,         200, 186, 27,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "sine"),
        QT_TRANSLATE_NOOP("Controls",
            "Sine: inserts \"sin()\" or puts the selection into \"sin(…)\". Keys: s i n")},
    {"cos1",          Button, &F::cos1,           T::cos1,          Keypad,
        "cos",       None,         231, 186, 27,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "cosine"),
        QT_TRANSLATE_NOOP("Controls",
            "Cosine: inserts \"cos()\" or puts the selection into \"cos(…)\". Keys: c o s")},
    {"tg1",           Button, &F::tg1,            T::tg1,           Keypad,
        "tg",        None,         262, 186, 27,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "tangent"),
        QT_TRANSLATE_NOOP("Controls",
            "Tangent: inserts \"tg()\" or puts the selection into \"tg(…)\". Key: t (writes "
            "\"tg\")")},
    {"Ctgx",          Button, &F::Ctgx,           T::Ctgx,          Keypad,
        "ctg",       None,         293, 186, 27,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "cotangent"),
        QT_TRANSLATE_NOOP("Controls",
            "Cotangent: inserts \"ctg()\" or puts the selection into \"ctg(…)\". Keys: c t")},
    {"modul",         Button, &F::modul,          T::modul,         Keypad,
        "|x|",       None,         232, 246, 25,  25, clBlack,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "absolute value"),
        QT_TRANSLATE_NOOP("Controls",
            "Absolute value: inserts \"abs()\" or puts the selection into \"abs(…)\". Keys: a b "
            "s")},
    {"onetox",        Button, &F::onetox,         T::onetox,        Keypad,
        "1/x",       None,         262, 246, 25,  25, clBlack,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "reciprocal"),
        QT_TRANSLATE_NOOP(
            "Controls", "Reciprocal: inserts \"1/()\" or puts the selection into \"1/(…)\"")},
    {"xstep2",        Button, &F::xstep2,         T::xstep2,        Keypad,
        "",          XSquared,     200, 216, 27,  25, clBlack,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "x squared"),
        QT_TRANSLATE_NOOP(
            "Controls", "Square: inserts \"^2\" or puts the selection into \"(…)^2\"")},
    {"clear1",        Button, &F::clear1,         T::clear1,        Keypad,
        "Clear1",    None,         10,  66,  43,  25, clPurple,     Serif,     11, true,
        QT_TRANSLATE_NOOP("Controls", "clear the input line"),
        QT_TRANSLATE_NOOP("Controls", "Clears the input line")},
    {"A",             Button, &F::A,              T::A,             Keypad,
        "A",         None,         10,  246, 25,  25, clRed,        SansSerif, 11, false,
        QT_TRANSLATE_NOOP("Controls", "hexadecimal digit A"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit A (available in a number after \"$\"). Key: A")},
    {"B",             Button, &F::B,              T::B,             Keypad,
        "B",         None,         40,  246, 25,  25, clRed,        SansSerif, 11, false,
        QT_TRANSLATE_NOOP("Controls", "hexadecimal digit B"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit B (available in a number after \"$\"). Key: B")},
    {"C",             Button, &F::C,              T::C,             Keypad,
        "C",         None,         70,  246, 25,  25, clRed,        SansSerif, 11, false,
        QT_TRANSLATE_NOOP("Controls", "hexadecimal digit C"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit C (available in a number after \"$\"). Key: C")},
    {"D",             Button, &F::D,              T::D,             Keypad,
        "D",         None,         10,  216, 25,  25, clRed,        SansSerif, 11, false,
        QT_TRANSLATE_NOOP("Controls", "hexadecimal digit D"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit D (available in a number after \"$\"). Key: D")},
    {"E",             Button, &F::E,              T::E,             Keypad,
        "E",         None,         40,  216, 25,  25, clRed,        SansSerif, 11, false,
        QT_TRANSLATE_NOOP("Controls", "hexadecimal digit E"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit E (available in a number after \"$\"). Key: E")},
    {"F",             Button, &F::F,              T::F,             Keypad,
        "F",         None,         70,  216, 25,  25, clRed,        SansSerif, 11, false,
        QT_TRANSLATE_NOOP("Controls", "hexadecimal digit F"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts the hexadecimal digit F (available in a number after \"$\"). Key: F")},
    {"hex",           Button, &F::hex,            T::hex,           Keypad,
        "Hex",       None,         162, 156, 25,  25, clNavy,       SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "hexadecimal prefix"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts \"$\", the start of a hexadecimal number, and turns on the digits A–F. "
            "Key: Shift+4")},
    {"six",           Button, &F::six,            T::six,           Keypad,
        "6",         None,         70,  126, 25,  25, clRed,        SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "six"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the digit 6. Key: 6 (also on the numeric pad)")},
    {"SpeedButton1",  Button, &F::SpeedButton1,   T::SpeedButton1,  Keypad,
        "",          SquareRoot,   262, 216, 27,  25, clBlack,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "square root"),
        QT_TRANSLATE_NOOP("Controls",
            "Square root: inserts \"sqrt()\" or puts the selection into \"sqrt(…)\". "
            "Keys: s q r t")},
    {"ln1",           Button, &F::ln1,            T::ln1,           Keypad,
        "ln",        None,         132, 186, 25,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "natural logarithm"),
        QT_TRANSLATE_NOOP("Controls",
            "Natural logarithm: inserts \"ln()\" or puts the selection into \"ln(…)\". Keys: l n")},
    {"Edit2",         Result, nullptr,            NoTag,            NoHandler,
        "",          None,         10,  36,  311, 21, clWindowText, SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "result"),
        QT_TRANSLATE_NOOP(
            "Controls", "The result of the evaluation (after \"=\" or Enter) or an error message")},
    {"SpeedButton2",  Button, &F::SpeedButton2,   T::SpeedButton2,  Keypad,
        "Clear2",    None,         52,  66,  43,  25, clPurple,     Serif,     11, true,
        QT_TRANSLATE_NOOP("Controls", "clear the result line"),
        QT_TRANSLATE_NOOP("Controls", "Clears the result line")},
    {"SpeedButton3",  Button, &F::SpeedButton3,   T::SpeedButton3,  Keypad,
        "arcsin",    None,         200, 66,  60,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "arcsine"),
        QT_TRANSLATE_NOOP("Controls",
            "Arcsine: inserts \"arcsin()\" or puts the selection into \"arcsin(…)\". "
            "Keys: a r c s i n")},
    {"SpeedButton4",  Button, &F::SpeedButton4,   T::SpeedButton4,  Keypad,
        "",          Pi,           162, 216, 25,  25, clWindowText, SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "pi"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the number π (\"pi\"). Keys: p i")},
    {"SpeedButton5",  Button, &F::SpeedButton5,   T::SpeedButton5,  Keypad,
        "arccos",    None,         260, 66,  60,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "arccosine"),
        QT_TRANSLATE_NOOP("Controls",
            "Arccosine: inserts \"arccos()\" or puts the selection into \"arccos(…)\". "
            "Keys: a r c c o s")},
    {"SpeedButton6",  Button, &F::SpeedButton6,   T::SpeedButton6,  Keypad,
        "sec",       None,         260, 126, 60,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "secant"),
        QT_TRANSLATE_NOOP("Controls",
            "Secant: inserts \"sec()\" or puts the selection into \"sec(…)\". Keys: s e c")},
    {"SpeedButton7",  Button, &F::SpeedButton7,   T::SpeedButton7,  Keypad,
        "arctg",     None,         200, 96,  60,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "arctangent"),
        QT_TRANSLATE_NOOP("Controls",
            "Arctangent: inserts \"arctg()\" or puts the selection into \"arctg(…)\". "
            "Keys: a r c t")},
    {"SpeedButton8",  Button, &F::SpeedButton8,   T::SpeedButton8,  Keypad,
        "arcctg",    None,         260, 96,  60,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "arccotangent"),
        QT_TRANSLATE_NOOP("Controls",
            "Arccotangent: inserts \"arcctg()\" or puts the selection into \"arcctg(…)\". "
            "Keys: a r c c t")},
    {"SpeedButton9",  Button, &F::SpeedButton9,   T::SpeedButton9,  Keypad,
        "cosec",     None,         200, 126, 60,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "cosecant"),
        QT_TRANSLATE_NOOP("Controls",
            "Cosecant: inserts \"cosec()\" or puts the selection into \"cosec(…)\". "
            "Keys: c o s e c")},
    {"SpeedButton10", Button, &F::SpeedButton10,  T::SpeedButton10, Keypad,
        "",          XToThePowerY, 200, 246, 27,  25, clBlack,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "x to the power y"),
        QT_TRANSLATE_NOOP("Controls",
            "Power: inserts \"^()\" for the exponent or puts the selection into \"(…)^()\". The "
            "\"^\" sign alone: Shift+6")},
    {"SpeedButton11", Button, &F::SpeedButton11,  T::SpeedButton11, Keypad,
        "",          XCubed,       231, 216, 27,  25, clBlack,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "x cubed"),
        QT_TRANSLATE_NOOP("Controls", "Cube: inserts \"^3\" or puts the selection into \"(…)^3\"")},
    {"SpeedButton12", Button, &F::SpeedButton12,  T::SpeedButton12, Keypad,
        "e",         None,         132, 216, 25,  25, clWindowText, SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "Euler's number"),
        QT_TRANSLATE_NOOP("Controls", "Inserts the number e (\"exp\"). Keys: e x p")},
    {"SpeedButton13", Button, &F::SpeedButton13,  T::SpeedButton13, Keypad,
        "",          CubeRoot,     293, 216, 27,  25, clBlack,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "cube root"),
        QT_TRANSLATE_NOOP(
            "Controls", "Cube root: inserts \"^(1/3)\" or puts the selection into \"(…)^(1/3)\"")},
    {"SpeedButton14", Button, &F::SpeedButton14,  T::SpeedButton14, Keypad,
        "lg",        None,         162, 186, 25,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "common logarithm"),
        QT_TRANSLATE_NOOP("Controls",
            "Common logarithm: inserts \"lg()\" or puts the selection into \"lg(…)\". Keys: l g")},
    {"bin",           Button, &F::bin,            T::bin,           Keypad,
        "Bin",       None,         132, 156, 25,  25, clNavy,       SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "binary prefix"),
        QT_TRANSLATE_NOOP("Controls",
            "Inserts \"%\", the start of a binary number, and turns off the digits 2–9. "
            "Key: Shift+5")},
    {"SpeedButton16", Button, &F::SpeedButton16,  T::SpeedButton16, Keypad,
        "arccosec",  None,         200, 156, 60,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "arccosecant"),
        QT_TRANSLATE_NOOP("Controls",
            "Arccosecant: inserts \"arccosec()\" or puts the selection into \"arccosec(…)\". "
            "Keys: a r c c o s e c")},
    {"SpeedButton17", Button, &F::SpeedButton17,  T::SpeedButton17, Keypad,
        "arcsec",    None,         260, 156, 60,  25, clGreen,      SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "arcsecant"),
        QT_TRANSLATE_NOOP("Controls",
            "Arcsecant: inserts \"arcsec()\" or puts the selection into \"arcsec(…)\". "
            "Keys: a r c s e c")},
    {"Dugi",          Button, &F::Dugi,           T::Dugi,          Keypad,
        "(  )",      None,         293, 246, 25,  25, clWindowText, SansSerif, 11, true,
        QT_TRANSLATE_NOOP("Controls", "parentheses"),
        QT_TRANSLATE_NOOP("Controls",
            "Parentheses: inserts \"()\" or puts the selection into parentheses. Alone: Shift+9 "
            "for \"(\", Shift+0 for \")\"")},
}};
// clang-format on
} // namespace description
using description::Controls;

// The row of the control with this component name, for scripts that name controls.
constexpr const ControlRow *FindControl(std::string_view name) {
    // A plain search in declaration order is enough for 59 rows. The result points into the
    // constant table itself, so it stays valid for the whole run and must not be freed.
    for (const ControlRow &row : Controls) {
        // The match is exact and depends on case: "hex" finds the prefix key, while "Hex", which
        // is its caption, finds nothing.
        if (row.name == name)
            return &row;
    }
    // An unknown name gives a null pointer, and so does an empty one, as no row has an empty name.
    // Callers must test the result before using it.
    return nullptr;
}

constexpr int CountKind(ControlKind kind) {
    int n = 0;
    // The comparison gives a bool that is added as 0 or 1, so n ends as the number of matching
    // rows.
    for (const auto &row : Controls)
        n += row.kind == kind;
    return n;
}
// 57 + 1 + 1 accounts for all 59 rows. This also catches a row left out of the table: the array
// would fill the gap with a zeroed row, whose kind is Input as the first enumerator, and the count
// of inputs would become 2.
static_assert(CountKind(ControlKind::Button) == 57 && CountKind(ControlKind::Input) == 1
    && CountKind(ControlKind::Result) == 1);

// Each button has a field of its own and a handler, the lines neither; no field is left without
// a row.
constexpr bool FieldsAndHandlersFitKinds() {
    // Each row is first checked on its own and then against the rows before it. The nested loops
    // cost nothing at run time here, because the static_assert below evaluates them during the
    // build.
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        const ControlRow &row = Controls[i];
        const bool button = row.kind == ControlKind::Button;
        // Both tests must agree with the kind, so the comparison works in both directions. Edit1
        // passes with no field, no handler and button false; a button without a field fails the
        // first half, and a line with Keypad fails the second.
        if ((row.button != nullptr) != button || (row.handler != Handler::NoHandler) != button)
            return false;
        // Stopping at j < i compares each pair once and never a row with itself, which would
        // always count as a duplicate.
        for (std::size_t j = 0; j < i; ++j) {
            // The test of button is needed because both lines hold nullptr: without it Edit2 would
            // match Edit1 and the check would fail. For buttons, an equal pointer means that two
            // rows claim the same field, as a copied row with an unchanged field would.
            if (button && Controls[j].button == row.button)
                return false;
        }
    }
    return true;
}
// This proves that the 57 buttons use 57 different fields; it does not show by itself that the
// struct has no further ones, which is the task of the size check that follows.
static_assert(FieldsAndHandlersFitKinds());
// With one pointer per row the sizes agree, for example 59 * 8 = 472 bytes where pointers take 8.
// A field added without a row makes 60 pointers against 59 rows and stops the build. The check
// relies on ControlFields holding nothing but object pointers of equal size, so other state of the
// window belongs in TForm1.
static_assert(sizeof(ControlFields) == Controls.size() * sizeof(void *));

// Every command tag but the unused one belongs to exactly one keypad button, and each button of
// a key group starts as its group does.
constexpr bool EveryTagOnce() {
    // The outer loop runs over tags and not over rows, so that a tag which no button has is
    // noticed as well.
    for (int tag = 0; tag < TagCount; ++tag) {
        int n = 0;
        // Only Keypad rows count. Without that condition Edit1, Edit2 and Enter would add three
        // matches for tag 0, the value of NoTag, though they run no keypad command.
        for (const auto &row : Controls)
            n += row.handler == Handler::Keypad && TagOf(row.tag) == tag;
        // The expected count is 1 for a tag that IsButtonTag accepts and 0 for any other. A
        // missing button gives 0 instead of 1, a tag used twice gives 2, and a button with an
        // unused tag gives 1 instead of 0; each of these fails.
        if (n != (IsButtonTag(tag) ? 1 : 0))
            return false;
    }
    return true;
}
// TForm1::ButtonByTag returns a single button for a tag, which is only clear when no two keypad
// buttons share one. A new command tag for a button therefore has to come together with its row.
static_assert(EveryTagOnce());

// Ties two things that are written apart: the enabled column of the table and the grouping of tags
// by GroupOfTag. The window reports availability as one bool for a whole group, so the keys of a
// group must agree from the start.
constexpr bool GroupsStartAsTheirKeys() {
    for (const auto &row : Controls) {
        // The lines and "=" are passed over because their NoTag is no command, and a group found
        // for it would mean nothing.
        if (row.handler != Handler::Keypad)
            continue;
        const auto group = GroupOfTag(TagOf(row.tag));
        // Keys outside the groups, for which group is empty, pass; testing it first also keeps the
        // dereference from running on an empty value. For "two" the group is UpperDigits, so true
        // is expected and the row has true. For "A" it is another group, so false is expected; a
        // row for "A" with true would give true != false and fail.
        if (group && row.enabledAtStart != (*group == KeyGroup::UpperDigits))
            return false;
    }
    return true;
}
// If this fails after an edit, either a row's enabled value or the group of its tag has changed
// without the other. A further key group would have to start disabled, since UpperDigits is the
// only one that the check lets start enabled.
static_assert(GroupsStartAsTheirKeys(), "A to F start disabled, two to nine enabled");

} // namespace calc
