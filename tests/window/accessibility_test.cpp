// SPDX-License-Identifier: GPL-3.0-or-later
// The window's accessible names and tooltips, read through Qt's accessibility interface, and the
// keys that the tooltips name, pressed to see that they do what the button does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "app/application.h"
#include "app/calc.h"
#include "app/widgets.h"

namespace {

using calc::TForm1;

std::unique_ptr<TForm1> OpenWindow() {
    auto window = std::make_unique<TForm1>([] { return QStringLiteral("."); });
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));
    return window;
}

QString AccessibleText(QWidget *control, QAccessible::Text kind) {
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control);
    return interface == nullptr ? QString() : interface->text(kind);
}

TEST(AccessibleNames, EveryControlHasItsOwnName) {
    const auto window = OpenWindow();
    QSet<QString> seen;
    for (QWidget *control : window->ControlsInOrder()) {
        SCOPED_TRACE(control->objectName().toStdString());
        ASSERT_NE(QAccessible::queryAccessibleInterface(control), nullptr);
        const QString name = AccessibleText(control, QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty());
        // Two buttons that sound alike cannot be told apart without sight.
        EXPECT_FALSE(seen.contains(name)) << "said twice: " << name.toStdString();
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 59);
}

// The glyph buttons have no caption to fall back on; the rest are the names a user asks for.
TEST(AccessibleNames, SayWhatTheControlDoes) {
    const struct {
        const char *control;
        const char *name;
    } rows[] = {
        {"xstep2", "x squared"},
        {"SpeedButton11", "x cubed"},
        {"SpeedButton10", "x to the power y"},
        {"SpeedButton1", "square root"},
        {"SpeedButton13", "cube root"},
        {"SpeedButton4", "pi"},
        {"Last", "move the caret left"},
        {"Next", "move the caret right"},
        {"sin1", "sine"},
        {"hex", "hexadecimal prefix"},
        {"clear1", "clear the input line"},
        {"Enter", "evaluate the expression"},
        {"Edit1", "expression"},
        {"Edit2", "result"},
    };
    const auto window = OpenWindow();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.control);
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(row.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(AccessibleText(control, QAccessible::Name).toStdString(), row.name);
    }
}

// Each tooltip is in Ukrainian and reaches a screen reader as the control's description.
TEST(ToolTips, EveryControlHasOneInUkrainian) {
    const auto window = OpenWindow();
    for (QWidget *control : window->ControlsInOrder()) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QString tip = control->toolTip();
        EXPECT_FALSE(tip.trimmed().isEmpty());
        EXPECT_TRUE(std::any_of(
            tip.begin(), tip.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; }));
        EXPECT_EQ(AccessibleText(control, QAccessible::Description), tip);
    }
}

// What the user sees of the window after an action.
struct Seen {
    std::string input;
    int caret;
    std::string result;
    bool hexLetters;
    bool upperDigits;
};

// The input line starts with text and the caret where "|" stands, or at the end.
void Start(TForm1 &window, const QString &start) {
    QString text = start;
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    text.remove(QLatin1Char('|'));
    window.Edit1->setText(text);
    window.Edit1->setCursorPosition(static_cast<int>(bar < 0 ? text.size() : bar));
}

Seen Look(const TForm1 &window) {
    return {window.Edit1->text().toStdString(), window.Edit1->cursorPosition(),
        window.Edit2->text().toStdString(), window.A->isEnabled(), window.two->isEnabled()};
}

// One key of a tooltip, as a US keyboard with Num Lock on sends it: "s", "6", "Shift+9",
// "Num*", "Enter", ...
void Press(TForm1 &window, const QString &token) {
    struct Named {
        const char *token;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Named named[] = {
        {"Shift+4", Qt::Key_Dollar, Qt::ShiftModifier},
        {"Shift+5", Qt::Key_Percent, Qt::ShiftModifier},
        {"Shift+9", Qt::Key_ParenLeft, Qt::ShiftModifier},
        {"Shift+0", Qt::Key_ParenRight, Qt::ShiftModifier},
        {"Shift+=", Qt::Key_Plus, Qt::ShiftModifier},
        {"Num*", Qt::Key_Asterisk, Qt::KeypadModifier},
        {"Num/", Qt::Key_Slash, Qt::KeypadModifier},
        {"Num+", Qt::Key_Plus, Qt::KeypadModifier},
        {"-", Qt::Key_Minus, Qt::NoModifier},
        {".", Qt::Key_Period, Qt::NoModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},
        {"Right", Qt::Key_Right, Qt::NoModifier},
    };
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    for (const Named &row : named) {
        if (token == QLatin1String(row.token)) {
            key = row.key;
            modifiers = row.modifiers;
        }
    }
    if (key == Qt::Key_unknown && token.size() == 1 && token[0].isLetterOrNumber())
        key = static_cast<Qt::Key>(token[0].toUpper().unicode());
    ASSERT_NE(key, Qt::Key_unknown) << "no such key: " << token.toStdString();
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// A key that a tooltip names runs the button's command: from the same start, pressing the keys
// leaves what clicking the button leaves. Spelled names lack the parentheses of the template,
// so there the keys' line is only the start of the button's line.
enum class Match { Whole, TextPrefix };

struct KeyRow {
    const char *button;
    const char *start;
    const char *keys;    // pressed one after another
    const char *toolTip; // where the tooltip names them
    Match match;
};

void PrintTo(const KeyRow &row, std::ostream *out) {
    *out << row.button << " from \"" << row.start << "\" by " << row.keys;
}

class TooltipKeys : public testing::TestWithParam<KeyRow> { };

TEST_P(TooltipKeys, DoWhatTheButtonDoes) {
    const KeyRow &row = GetParam();
    const QString start = QString::fromUtf8(row.start);

    const auto clicked = OpenWindow();
    calc::SpeedButton *button = clicked->ButtonByName(QString::fromLatin1(row.button));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->toolTip().contains(QString::fromUtf8(row.toolTip)))
        << button->toolTip().toStdString();
    Start(*clicked, start);
    button->click();
    const Seen byButton = Look(*clicked);

    const auto typed = OpenWindow();
    ASSERT_EQ(QApplication::focusWidget(), typed->Edit1);
    Start(*typed, start);
    for (const QString &token : QString::fromUtf8(row.keys).split(QLatin1Char(' ')))
        Press(*typed, token);
    const Seen byKeys = Look(*typed);

    if (row.match == Match::TextPrefix) {
        EXPECT_FALSE(byKeys.input.empty());
        EXPECT_EQ(byButton.input.rfind(byKeys.input, 0), 0u)
            << byButton.input << " does not start with " << byKeys.input;
        return;
    }
    EXPECT_EQ(byKeys.input, byButton.input);
    EXPECT_EQ(byKeys.caret, byButton.caret);
    EXPECT_EQ(byKeys.result, byButton.result);
    EXPECT_EQ(byKeys.hexLetters, byButton.hexLetters);
    EXPECT_EQ(byKeys.upperDigits, byButton.upperDigits);
}

INSTANTIATE_TEST_SUITE_P(Window, TooltipKeys,
    testing::Values(KeyRow{"one", "", "1", "Клавіша: 1", Match::Whole},
        KeyRow{"six", "5", "6", "Клавіша: 6", Match::Whole},
        KeyRow{"zero", "5", "0", "Клавіша: 0", Match::Whole},
        KeyRow{"tochka", "5", ".", "Клавіша: .", Match::Whole},
        KeyRow{"plus", "5", "Num+", "+ на цифровому блоці", Match::Whole},
        KeyRow{"plus", "5", "Shift+=", "Shift+=", Match::Whole},
        KeyRow{"minus", "5", "-", "Клавіша: -", Match::Whole},
        KeyRow{"mnog", "5", "Num*", "* на цифровому блоці", Match::Whole},
        KeyRow{"dil", "5", "Num/", "/ на цифровому блоці", Match::Whole},
        KeyRow{"hex", "", "Shift+4", "Shift+4", Match::Whole},
        KeyRow{"bin", "", "Shift+5", "Shift+5", Match::Whole},
        KeyRow{"BackSpase", "2+3", "Backspace", "Backspace", Match::Whole},
        KeyRow{"Delete1", "2|+3", "Delete", "Delete", Match::Whole},
        KeyRow{"Enter", "2+3", "Enter", "Enter", Match::Whole},
        KeyRow{"Home", "2+3", "Home", "Home", Match::Whole},
        KeyRow{"End1", "|2+3", "End", "End", Match::Whole},
        KeyRow{"Last", "2+3", "Left", "стрілка ←", Match::Whole},
        KeyRow{"Next", "2|+3", "Right", "стрілка →", Match::Whole},
        KeyRow{"SpeedButton4", "2*", "p i", "Клавіші: p i", Match::Whole},
        KeyRow{"SpeedButton12", "2*", "e x p", "Клавіші: e x p", Match::Whole},
        KeyRow{"sin1", "", "s i n", "Клавіші: s i n", Match::TextPrefix},
        KeyRow{"cos1", "", "c o s", "Клавіші: c o s", Match::TextPrefix},
        KeyRow{"tg1", "", "t", "Клавіша: t", Match::TextPrefix},
        KeyRow{"Ctgx", "", "c t", "Клавіші: c t", Match::TextPrefix},
        KeyRow{"modul", "", "a b s", "Клавіші: a b s", Match::TextPrefix},
        KeyRow{"SpeedButton1", "", "s q r t", "Клавіші: s q r t", Match::TextPrefix},
        KeyRow{"ln1", "", "l n", "Клавіші: l n", Match::TextPrefix},
        KeyRow{"SpeedButton14", "", "l g", "Клавіші: l g", Match::TextPrefix},
        KeyRow{"SpeedButton6", "", "s e c", "Клавіші: s e c", Match::TextPrefix},
        KeyRow{"SpeedButton9", "", "c o s e c", "Клавіші: c o s e c", Match::TextPrefix},
        KeyRow{"SpeedButton3", "", "a r c s i n", "Клавіші: a r c s i n", Match::TextPrefix},
        KeyRow{"SpeedButton5", "", "a r c c o s", "Клавіші: a r c c o s", Match::TextPrefix},
        KeyRow{"SpeedButton7", "", "a r c t", "Клавіші: a r c t", Match::TextPrefix},
        KeyRow{"SpeedButton8", "", "a r c c t", "Клавіші: a r c c t", Match::TextPrefix},
        KeyRow{"SpeedButton17", "", "a r c s e c", "Клавіші: a r c s e c", Match::TextPrefix},
        KeyRow{
            "SpeedButton16", "", "a r c c o s e c", "Клавіші: a r c c o s e c", Match::TextPrefix},
        KeyRow{
            "Dugi", "", "Shift+9 Shift+0", "Shift+9 для «(», Shift+0 для «)»", Match::TextPrefix}),
    [](const testing::TestParamInfo<KeyRow> &info) {
        return std::string(info.param.button) + "_" + std::to_string(info.index);
    });

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    calc::PrepareApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
