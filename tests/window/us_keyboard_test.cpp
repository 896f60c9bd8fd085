// SPDX-License-Identifier: GPL-3.0-or-later
// The US keyboard table, its key events and the window's reading of them: every key event the
// driver and the tests send reads back as the key it was made from.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <string>

#include "keys/key_translation.h"
#include "keys/us_keyboard.h"

namespace calc {
namespace {

TEST(UsKeyboard, EveryKeyEventReadsBackAsItsKeyAndShiftState) {
    const Qt::KeyboardModifiers chords[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
        Qt::ShiftModifier | Qt::ControlModifier};
    for (const UsKey &key : UsKeys) {
        for (const Qt::KeyboardModifiers chord : chords) {
            SCOPED_TRACE(std::string(key.name) + " with modifiers " + std::to_string(chord));
            const UsKeyEvent made = MakeUsKeyEvent(key, chord);
            const QKeyEvent event(QEvent::KeyPress, made.key, made.modifiers, made.text);
            const TranslatedKey read = TranslateKey(event);
            EXPECT_EQ(read.code, KeyCode(key.code));
            EXPECT_EQ(read.shift.shiftHeld, chord.testFlag(Qt::ShiftModifier));
            EXPECT_EQ(read.shift.ctrlHeld, chord.testFlag(Qt::ControlModifier));
        }
    }
}

TEST(UsKeyboard, TextAsTheKeyboardTypesIt) {
    const struct {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        QString text;
        bool keypad;
    } rows[] = {
        {"4", Qt::NoModifier, Qt::Key_4, "4", false},
        {"4", Qt::ShiftModifier, Qt::Key_Dollar, "$", false},            // "$" from Shift+4
        {"Equal", Qt::ShiftModifier, Qt::Key_Plus, "+", false},          // "+" from Shift+=
        {"Num4", Qt::ShiftModifier, Qt::Key_4, "4", true},               // Num Lock on
        {"S", Qt::NoModifier, Qt::Key_S, "s", false},                    // lower case
        {"S", Qt::ShiftModifier, Qt::Key_S, "S", false},                 // upper case
        {"C", Qt::ControlModifier, Qt::Key_C, QString(QChar(3)), false}, // its control character
        {"A", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_A, QString(QChar(1)), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const UsKey *key = FindUsKey(QString::fromLatin1(row.name));
        ASSERT_NE(key, nullptr);
        const UsKeyEvent made = MakeUsKeyEvent(*key, row.modifiers);
        EXPECT_EQ(made.key, row.key);
        EXPECT_EQ(made.text, row.text);
        EXPECT_EQ(made.modifiers.testFlag(Qt::KeypadModifier), row.keypad);
    }
    EXPECT_EQ(FindUsKey(QStringLiteral("NumEnter")), nullptr) << "no key of that name";
    EXPECT_EQ(FindUsKey(VirtualKey::NumSeparator), nullptr) << "no such key on the keyboard";
}

} // namespace
} // namespace calc
