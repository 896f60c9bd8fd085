// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for each control of the window, and what its tooltip tells.
#pragma once

#include <array>
#include <string_view>

// Pairs each control's objectName with two fixed texts in a compile-time table, which one function
// then applies to a live window. The call walks the table from top to bottom, looks each name up
// among the window's descendants and sets both texts on the widget found. It keeps no link to the
// window, so the controls must exist and carry their objectNames before the call; one created or
// renamed later gets nothing. The table is constant and shared by every file that includes it. A
// forward declaration is enough here, because the window is only passed by reference.
class QWidget;

namespace calc {

// Rows are filled by position and all three fields have the same type, so swapping the two texts
// still compiles; only the name is checked against the window's control list. The views own
// nothing and must point at text that outlives them, as string literals do. A new control needs a
// row at the same index as in that list and a larger array count. With the count raised but the
// row forgotten, the last row is left with empty views, and its empty name fails the comparison
// with a named control.
struct ControlDescription {
    // Matched exactly, including case and odd spellings such as "BackSpase", so a change here must
    // be made in the control list and on the widget too. The name is no guide to the action:
    // "Last" moves the caret left, and "SpeedButton11" cubes. Nor is the order numeric: "six"
    // follows "hex", not "five". Names must be distinct, since two rows with one name would find
    // the same widget and the later texts would replace the earlier.
    std::string_view name;           // the control's objectName
    // Set without any translation lookup, so it stays English whatever the locale, while the
    // tooltip beside it is Ukrainian. It tells controls apart by role where the objectName can't:
    // "Edit1" is "expression" and "Edit2" is "result".
    std::string_view accessibleName; // English: what the control is or does
    // Held as UTF-8, so the view's size counts bytes, not characters: the text for "wzero" has 13
    // characters in 23 bytes, and the conversion needs the 23. Nothing ties the keys named here to
    // the key handling, so a changed shortcut must be edited by hand. Since t alone writes "tg",
    // the letters listed for "ctg" are c t and those for "arctg" are a r c t.
    std::string_view toolTip;        // Ukrainian: what it inserts or does, and the key for it
};

// One row per control, in the window's declaration order. The keys named are those that run
// the same command; "s i n" means typing the letters one after another, which spells the name
// without its parentheses.
inline constexpr std::array<ControlDescription, 59> ControlDescriptions{{
    {"Edit1", "expression",
        "Вираз. Його складають кнопками й клавішами; Ctrl+C копіює виділене, Ctrl+X вирізає, "
        "V вставляє"},
    {"one", "one", "Вставляє цифру 1. Клавіша: 1 (також на цифровому блоці)"},
    {"two", "two", "Вставляє цифру 2. Клавіша: 2 (також на цифровому блоці)"},
    {"three", "three", "Вставляє цифру 3. Клавіша: 3 (також на цифровому блоці)"},
    {"four", "four", "Вставляє цифру 4. Клавіша: 4 (також на цифровому блоці)"},
    {"five", "five", "Вставляє цифру 5. Клавіша: 5 (також на цифровому блоці)"},
    {"seven", "seven", "Вставляє цифру 7. Клавіша: 7 (також на цифровому блоці)"},
    {"eight", "eight", "Вставляє цифру 8. Клавіша: 8 (також на цифровому блоці)"},
    {"nine", "nine", "Вставляє цифру 9. Клавіша: 9 (також на цифровому блоці)"},
    {"zero", "zero", "Вставляє цифру 0. Клавіша: 0 (також на цифровому блоці)"},
    {"tochka", "decimal point",
        "Вставляє десяткову крапку «.». Клавіша: . (також на цифровому блоці)"},
    {"BackSpase", "delete the character before the caret",
        "Видаляє символ перед курсором. Клавіша: Backspace"},
    {"Delete1", "delete the selection or the character after the caret",
        "Видаляє виділений текст, а без виділення — символ після курсора. Клавіша: Delete"},
    {"plus", "plus", "Вставляє «+». Клавіші: + на цифровому блоці або Shift+="},
    {"minus", "minus", "Вставляє «-». Клавіша: - (також на цифровому блоці)"},
    {"mnog", "multiply", "Вставляє знак множення «*». Клавіша: * на цифровому блоці"},
    {"wzero", "double zero", "Вставляє «00»"},
    {"dil", "divide", "Вставляє знак ділення «/». Клавіша: / на цифровому блоці"},
    {"Enter", "evaluate the expression",
        "Обчислює вираз і показує результат у нижньому рядку. Клавіша: Enter"},
    {"Last", "move the caret left",
        "Переміщує курсор на одну позицію ліворуч. Без виділення так само діє стрілка ← "
        "у рядку введення"},
    {"Next", "move the caret right",
        "Переміщує курсор на одну позицію праворуч. Без виділення так само діє стрілка → "
        "у рядку введення"},
    {"Home", "move the caret to the start",
        "Переміщує курсор на початок рядка введення. Так само діє клавіша Home у рядку введення"},
    {"End1", "move the caret to the end",
        "Переміщує курсор у кінець рядка введення. Так само діє клавіша End у рядку введення"},
    {"sin1", "sine", "Синус: вставляє «sin()» або бере виділене в «sin(…)». Клавіші: s i n"},
    {"cos1", "cosine", "Косинус: вставляє «cos()» або бере виділене в «cos(…)». Клавіші: c o s"},
    {"tg1", "tangent",
        "Тангенс: вставляє «tg()» або бере виділене в «tg(…)». Клавіша: t (пише «tg»)"},
    {"Ctgx", "cotangent", "Котангенс: вставляє «ctg()» або бере виділене в «ctg(…)». Клавіші: c t"},
    {"modul", "absolute value",
        "Модуль: вставляє «abs()» або бере виділене в «abs(…)». Клавіші: a b s"},
    {"onetox", "reciprocal", "Обернене число: вставляє «1/()» або бере виділене в «1/(…)»"},
    {"xstep2", "x squared", "Квадрат: вставляє «^2» або бере виділене в «(…)^2»"},
    {"clear1", "clear the input line", "Очищає рядок введення"},
    {"A", "hexadecimal digit A",
        "Вставляє шістнадцяткову цифру A (доступна в числі після «$»). Клавіша: A"},
    {"B", "hexadecimal digit B",
        "Вставляє шістнадцяткову цифру B (доступна в числі після «$»). Клавіша: B"},
    {"C", "hexadecimal digit C",
        "Вставляє шістнадцяткову цифру C (доступна в числі після «$»). Клавіша: C"},
    {"D", "hexadecimal digit D",
        "Вставляє шістнадцяткову цифру D (доступна в числі після «$»). Клавіша: D"},
    {"E", "hexadecimal digit E",
        "Вставляє шістнадцяткову цифру E (доступна в числі після «$»). Клавіша: E"},
    {"F", "hexadecimal digit F",
        "Вставляє шістнадцяткову цифру F (доступна в числі після «$»). Клавіша: F"},
    {"hex", "hexadecimal prefix",
        "Вставляє «$», початок шістнадцяткового числа, і вмикає цифри A–F. Клавіша: Shift+4"},
    {"six", "six", "Вставляє цифру 6. Клавіша: 6 (також на цифровому блоці)"},
    {"SpeedButton1", "square root",
        "Квадратний корінь: вставляє «sqrt()» або бере виділене в «sqrt(…)». Клавіші: s q r t"},
    {"ln1", "natural logarithm",
        "Натуральний логарифм: вставляє «ln()» або бере виділене в «ln(…)». Клавіші: l n"},
    {"Edit2", "result", "Результат обчислення (після «=» або Enter) чи повідомлення про помилку"},
    {"SpeedButton2", "clear the result line", "Очищає рядок результату"},
    {"SpeedButton3", "arcsine",
        "Арксинус: вставляє «arcsin()» або бере виділене в «arcsin(…)». Клавіші: a r c s i n"},
    {"SpeedButton4", "pi", "Вставляє число π («pi»). Клавіші: p i"},
    {"SpeedButton5", "arccosine",
        "Арккосинус: вставляє «arccos()» або бере виділене в «arccos(…)». Клавіші: a r c c o s"},
    {"SpeedButton6", "secant",
        "Секанс: вставляє «sec()» або бере виділене в «sec(…)». Клавіші: s e c"},
    {"SpeedButton7", "arctangent",
        "Арктангенс: вставляє «arctg()» або бере виділене в «arctg(…)». Клавіші: a r c t"},
    {"SpeedButton8", "arccotangent",
        "Арккотангенс: вставляє «arcctg()» або бере виділене в «arcctg(…)». Клавіші: a r c c t"},
    {"SpeedButton9", "cosecant",
        "Косеканс: вставляє «cosec()» або бере виділене в «cosec(…)». Клавіші: c o s e c"},
    {"SpeedButton10", "x to the power y",
        "Степінь: вставляє «^()» для показника або бере виділене в «(…)^()». Знак «^» окремо: "
        "Shift+6"},
    {"SpeedButton11", "x cubed", "Куб: вставляє «^3» або бере виділене в «(…)^3»"},
    {"SpeedButton12", "Euler's number", "Вставляє число e («exp»). Клавіші: e x p"},
    {"SpeedButton13", "cube root",
        "Кубічний корінь: вставляє «^(1/3)» або бере виділене в «(…)^(1/3)»"},
    {"SpeedButton14", "common logarithm",
        "Десятковий логарифм: вставляє «lg()» або бере виділене в «lg(…)». Клавіші: l g"},
    {"bin", "binary prefix",
        "Вставляє «%», початок двійкового числа, і вимикає цифри 2–9. Клавіша: Shift+5"},
    {"SpeedButton16", "arccosecant",
        "Арккосеканс: вставляє «arccosec()» або бере виділене в «arccosec(…)». "
        "Клавіші: a r c c o s e c"},
    {"SpeedButton17", "arcsecant",
        "Арксеканс: вставляє «arcsec()» або бере виділене в «arcsec(…)». Клавіші: a r c s e c"},
    {"Dugi", "parentheses",
        "Дужки: вставляє «()» або бере виділене в дужки. Окремо: Shift+9 для «(», Shift+0 для «)»"},
}};

// Gives every control of the window, found by its objectName, its accessible name and tooltip.
void DescribeControls(QWidget &window);

} // namespace calc
