// SPDX-License-Identifier: GPL-3.0-or-later
// The window's accessible names and tooltips in both languages, read through Qt's accessibility
// interface, the keys that the tooltips name, pressed to see that they do what the button does,
// the choice of the language, and what the input line lets assistive technologies do.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "window/calc.h"
#include "window/language.h"
#include "window/widgets.h"

namespace {

using calc::Language;
using calc::TForm1;

// Opens real windows and checks what they tell a screen reader, and whether the keys named in
// their tooltips do what the buttons do. OpenWindow supplies the active window, and AccessibleText
// reads names and descriptions from its controls. For the keys, one window is clicked and another
// typed into, both prepared by Start, and the snapshots that Look takes are compared. The
// installed language outlives a single window, so the tests create InUkrainian before opening the
// window that they read in Ukrainian. The last tests cover the choice of language, the read-only
// input line and the announcement of results.
bool HasCyrillic(const QString &text) {
    return std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// The Ukrainian translation while it lives; English again afterwards.
struct InUkrainian {
    InUkrainian() { calc::InstallLanguage({Language::Ukrainian, "uk_UA"}); }
    // Runs also when a failed ASSERT leaves the test early, so the next test does not start in
    // Ukrainian.
    ~InUkrainian() { calc::InstallLanguage({Language::English, "en_US"}); }
};

std::unique_ptr<TForm1> OpenWindow() {
    // The callback answers "." whatever the locale of the machine, so the texts that the tests
    // expect do not vary with it.
    auto window = std::make_unique<TForm1>([] { return QStringLiteral("."); });
    window->show();
    window->activateWindow();
    // Keys and focus checks need an active window, hence the wait of up to five seconds. ASSERT
    // cannot be used in a function that returns a value, so a window that stays inactive is
    // recorded as a failure and still returned.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));
    return window;
}

// A control without an accessible interface yields an empty string instead of a null dereference;
// a test that must tell the two apart queries the interface itself.
QString AccessibleText(QWidget *control, QAccessible::Text kind) {
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control);
    return interface == nullptr ? QString() : interface->text(kind);
}

TEST(AccessibleNames, EveryControlHasItsOwnName) {
    const auto window = OpenWindow();
    QSet<QString> seen;
    for (QWidget *control : window->ControlsInOrder()) {
        SCOPED_TRACE(control->objectName().toStdString());
        // Asserted separately, because AccessibleText would turn a missing interface into an empty
        // name and hide the real cause.
        ASSERT_NE(QAccessible::queryAccessibleInterface(control), nullptr);
        const QString name = AccessibleText(control, QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty());
        // Two buttons that sound alike cannot be told apart without sight.
        EXPECT_FALSE(seen.contains(name)) << "said twice: " << name.toStdString();
        seen.insert(name);
    }
    // The set keeps distinct names only, so a repeated name lowers the count as well as failing
    // above. Adding a control to ControlsInOrder or removing one means changing this number.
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
        // Two lookups: the name gives a row of the control table, and the row gives this window's
        // widget. Each is asserted, so a misspelt name in rows stops the test before a null is
        // used.
        const calc::ControlRow *found = calc::FindControl(row.control);
        ASSERT_NE(found, nullptr);
        QWidget *control = window->Control(*found);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(AccessibleText(control, QAccessible::Name).toStdString(), row.name);
    }
}

// Each tooltip reaches a screen reader as the control's description, and every text that the
// window gives a screen reader is in one language: English by default, Ukrainian for Ukrainian.
TEST(ToolTips, EveryControlHasOneInTheLanguageOfTheUser) {
    for (const Language language : {Language::English, Language::Ukrainian}) {
        // The optional lets the guard exist in one pass of the loop only. It is declared before
        // the window, so the window is destroyed first and the translation is removed after it.
        std::optional<InUkrainian> ukrainian;
        if (language == Language::Ukrainian)
            ukrainian.emplace();
        const auto window = OpenWindow();
        const bool inUkrainian = language == Language::Ukrainian;
        SCOPED_TRACE(inUkrainian ? "Ukrainian" : "English");
        // Starts empty for each language: a tooltip must be unique within its language, not across
        // both.
        QSet<QString> tips;
        for (QWidget *control : window->ControlsInOrder()) {
            SCOPED_TRACE(control->objectName().toStdString());
            const QString tip = control->toolTip();
            EXPECT_FALSE(tip.trimmed().isEmpty());
            EXPECT_FALSE(tips.contains(tip)) << "said twice: " << tip.toStdString();
            tips.insert(tip);
            // One Cyrillic letter decides. "Клавіша: Shift+4" therefore counts as Ukrainian
            // despite its Latin key name, while a single Cyrillic letter left in an English
            // tooltip fails the check.
            EXPECT_EQ(HasCyrillic(tip), inUkrainian) << tip.toStdString();
            EXPECT_EQ(HasCyrillic(AccessibleText(control, QAccessible::Name)), inUkrainian);
            EXPECT_EQ(AccessibleText(control, QAccessible::Description), tip);
        }
        EXPECT_EQ(HasCyrillic(AccessibleText(window.get(), QAccessible::Description)), inUkrainian);
        // The caption and the keypad's faces are the calculator's own, in every language.
        EXPECT_EQ(AccessibleText(window.get(), QAccessible::Name), QStringLiteral("Velmora"));
        EXPECT_EQ(window->sin1->text(), QStringLiteral("sin"));
        EXPECT_EQ(window->clear1->text(), QStringLiteral("Clear1"));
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
    // The place of the bar is taken before the bar is removed, and so is the caret's index in the
    // final text: "2|+3" gives 1 in "2+3", "|2+3" gives 0, and "2+3" gives -1, which becomes the
    // end, 3.
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    text.remove(QLatin1Char('|'));
    window.Edit1->setText(text);
    // Must follow setText, which moves the cursor to the end of the new text.
    window.Edit1->setCursorPosition(static_cast<int>(bar < 0 ? text.size() : bar));
}

// Fills Seen in the order of its fields, as the braces require. The strings are copies, so a
// snapshot stays valid while its window changes or closes. Each of the two flags comes from a
// single button that speaks for its group.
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
    // Qt reports the symbol that a shifted key produces, not the key's own digit: Shift+9 arrives
    // as Key_ParenLeft with ShiftModifier. "Shift+=" and "Num+" are both Key_Plus and differ only
    // in the modifier, so both columns matter.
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
    // Stands for "not found" until the table or the single-character rule below supplies a key.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    for (const Named &row : named) {
        if (token == QLatin1String(row.token)) {
            key = row.key;
            modifiers = row.modifiers;
        }
    }
    // Qt's codes for Latin letters and digits equal the character codes of the capitals and
    // digits, so "s" becomes 'S', 0x53, which is Key_S. No modifier is set, so the key goes out as
    // unshifted.
    if (key == Qt::Key_unknown && token.size() == 1 && token[0].isLetterOrNumber())
        key = static_cast<Qt::Key>(token[0].toUpper().unicode());
    // Leaves only this helper, before a key is sent; the calling test records the failure and goes
    // on with its next token.
    ASSERT_NE(key, Qt::Key_unknown) << "no such key: " << token.toStdString();
    // Sent to the native window and not to Edit1 directly, so Qt delivers the key to the focused
    // widget as it does with a real one.
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// A key that a tooltip names runs the button's command: from the same start, pressing the keys
// leaves what clicking the button leaves. Spelled names lack the parentheses of the template,
// so there the keys' line is only the start of the button's line.
enum class Match { Whole, TextPrefix };

// One case of TooltipKeys. The start text uses the "|" notation of Start, and keys is split at
// single spaces, so a token must not contain a space and two spaces in a row would make an empty,
// unknown token.
struct KeyRow {
    const char *button;
    const char *start;
    const char *keys;      // pressed one after another
    const char *toolTip;   // where the English tooltip names them
    const char *toolTipUk; // where the Ukrainian one does
    Match match;
};

// GoogleTest finds this overload through the namespace of KeyRow and uses it to print the
// parameter of a failing case; without it the message would show raw bytes.
void PrintTo(const KeyRow &row, std::ostream *out) {
    *out << row.button << " from \"" << row.start << "\" by " << row.keys;
}

// Only ties the parameter type to TEST_P. The windows are opened in the test body, because one
// case needs several and one of them in another language.
class TooltipKeys : public testing::TestWithParam<KeyRow> { };

TEST_P(TooltipKeys, DoWhatTheButtonDoes) {
    const KeyRow &row = GetParam();
    const QString start = QString::fromUtf8(row.start);

    const calc::ControlRow *found = calc::FindControl(row.button);
    // The row's button is a pointer to a member of TForm1, not a widget, so the same row picks the
    // matching button in each window opened below. Both pointers are checked before that.
    ASSERT_TRUE(found != nullptr && found->button != nullptr);
    const auto clicked = OpenWindow();
    // The arrow in found->button binds tighter than ->*, so the member pointer is read first and
    // then applied to the window. unique_ptr has no ->* of its own, hence get().
    calc::SpeedButton *button = clicked.get()->*found->button;
    // Only a part is looked for, since a tooltip may say more than its keys.
    EXPECT_TRUE(button->toolTip().contains(QString::fromUtf8(row.toolTip)))
        << button->toolTip().toStdString();
    {
        // The block limits the translation to the tooltip check: the translated window closes
        // first, then English returns, and the typed window below opens in English like the
        // clicked one.
        const InUkrainian ukrainian;
        const auto translated = OpenWindow();
        const QString tip = (translated.get()->*found->button)->toolTip();
        EXPECT_TRUE(tip.contains(QString::fromUtf8(row.toolTipUk))) << tip.toStdString();
    }
    Start(*clicked, start);
    button->click();
    const Seen byButton = Look(*clicked);

    const auto typed = OpenWindow();
    // Keys go to whatever has the focus. The clicked window is still open, so this also proves
    // that the new window has taken the focus from it; otherwise the comparison would mean
    // nothing.
    ASSERT_EQ(QApplication::focusWidget(), typed->Edit1);
    Start(*typed, start);
    // "Shift+9 Shift+0" makes two presses and "s i n" three, each a full press and release before
    // the next.
    for (const QString &token : QString::fromUtf8(row.keys).split(QLatin1Char(' ')))
        Press(*typed, token);
    const Seen byKeys = Look(*typed);

    if (row.match == Match::TextPrefix) {
        // An empty line is a prefix of any text, so without this check keys that typed nothing
        // would pass.
        EXPECT_FALSE(byKeys.input.empty());
        // rfind with position 0 can match only at the very start: typed "sin" is found at 0 in a
        // line that begins "sin(", and gives npos in one that begins "cos(".
        EXPECT_EQ(byButton.input.rfind(byKeys.input, 0), 0u)
            << byButton.input << " does not start with " << byKeys.input;
        return;
    }
    // EXPECT and not ASSERT, so a failing case reports every field that differs.
    EXPECT_EQ(byKeys.input, byButton.input);
    EXPECT_EQ(byKeys.caret, byButton.caret);
    EXPECT_EQ(byKeys.result, byButton.result);
    EXPECT_EQ(byKeys.hexLetters, byButton.hexLetters);
    EXPECT_EQ(byKeys.upperDigits, byButton.upperDigits);
}

// The start is chosen so that the command has something to change: Home begins with the caret at
// the end of "2+3", End with it at the front. From a caret already in place, a dead key would pass
// too. To add a case, give both tooltip fragments, and use TextPrefix where the button inserts
// more than the keys type.
INSTANTIATE_TEST_SUITE_P(Window, TooltipKeys,
    testing::Values(KeyRow{"one", "", "1", "Key: 1", "Клавіша: 1", Match::Whole},
        KeyRow{"six", "5", "6", "Key: 6", "Клавіша: 6", Match::Whole},
        KeyRow{"zero", "5", "0", "Key: 0", "Клавіша: 0", Match::Whole},
        KeyRow{"tochka", "5", ".", "Key: .", "Клавіша: .", Match::Whole},
        KeyRow{"plus", "5", "Num+", "+ on the numeric pad", "+ на цифровому блоці", Match::Whole},
        KeyRow{"plus", "5", "Shift+=", "Shift+=", "Shift+=", Match::Whole},
        KeyRow{"minus", "5", "-", "Key: -", "Клавіша: -", Match::Whole},
        KeyRow{"mnog", "5", "Num*", "* on the numeric pad", "* на цифровому блоці", Match::Whole},
        KeyRow{"dil", "5", "Num/", "/ on the numeric pad", "/ на цифровому блоці", Match::Whole},
        KeyRow{"hex", "", "Shift+4", "Key: Shift+4", "Клавіша: Shift+4", Match::Whole},
        KeyRow{"bin", "", "Shift+5", "Key: Shift+5", "Клавіша: Shift+5", Match::Whole},
        KeyRow{
            "BackSpase", "2+3", "Backspace", "Key: Backspace", "Клавіша: Backspace", Match::Whole},
        KeyRow{"Delete1", "2|+3", "Delete", "Key: Delete", "Клавіша: Delete", Match::Whole},
        KeyRow{"Enter", "2+3", "Enter", "Key: Enter", "Клавіша: Enter", Match::Whole},
        KeyRow{"Home", "2+3", "Home", "The Home key", "клавіша Home", Match::Whole},
        KeyRow{"End1", "|2+3", "End", "The End key", "клавіша End", Match::Whole},
        KeyRow{"Last", "2+3", "Left", "the Left arrow key", "стрілка ←", Match::Whole},
        KeyRow{"Next", "2|+3", "Right", "the Right arrow key", "стрілка →", Match::Whole},
        KeyRow{"SpeedButton4", "2*", "p i", "Keys: p i", "Клавіші: p i", Match::Whole},
        KeyRow{"SpeedButton12", "2*", "e x p", "Keys: e x p", "Клавіші: e x p", Match::Whole},
        KeyRow{"sin1", "", "s i n", "Keys: s i n", "Клавіші: s i n", Match::TextPrefix},
        KeyRow{"cos1", "", "c o s", "Keys: c o s", "Клавіші: c o s", Match::TextPrefix},
        KeyRow{"tg1", "", "t", "Key: t", "Клавіша: t", Match::TextPrefix},
        KeyRow{"Ctgx", "", "c t", "Keys: c t", "Клавіші: c t", Match::TextPrefix},
        KeyRow{"modul", "", "a b s", "Keys: a b s", "Клавіші: a b s", Match::TextPrefix},
        KeyRow{
            "SpeedButton1", "", "s q r t", "Keys: s q r t", "Клавіші: s q r t", Match::TextPrefix},
        KeyRow{"ln1", "", "l n", "Keys: l n", "Клавіші: l n", Match::TextPrefix},
        KeyRow{"SpeedButton14", "", "l g", "Keys: l g", "Клавіші: l g", Match::TextPrefix},
        KeyRow{"SpeedButton6", "", "s e c", "Keys: s e c", "Клавіші: s e c", Match::TextPrefix},
        KeyRow{"SpeedButton9", "", "c o s e c", "Keys: c o s e c", "Клавіші: c o s e c",
            Match::TextPrefix},
        KeyRow{"SpeedButton3", "", "a r c s i n", "Keys: a r c s i n", "Клавіші: a r c s i n",
            Match::TextPrefix},
        KeyRow{"SpeedButton5", "", "a r c c o s", "Keys: a r c c o s", "Клавіші: a r c c o s",
            Match::TextPrefix},
        KeyRow{
            "SpeedButton7", "", "a r c t", "Keys: a r c t", "Клавіші: a r c t", Match::TextPrefix},
        KeyRow{"SpeedButton8", "", "a r c c t", "Keys: a r c c t", "Клавіші: a r c c t",
            Match::TextPrefix},
        KeyRow{"SpeedButton17", "", "a r c s e c", "Keys: a r c s e c", "Клавіші: a r c s e c",
            Match::TextPrefix},
        KeyRow{"SpeedButton16", "", "a r c c o s e c", "Keys: a r c c o s e c",
            "Клавіші: a r c c o s e c", Match::TextPrefix},
        KeyRow{"Dugi", "", "Shift+9 Shift+0", "Shift+9 for \"(\", Shift+0 for \")\"",
            "Shift+9 для «(», Shift+0 для «)»", Match::TextPrefix}),
    [](const testing::TestParamInfo<KeyRow> &info) {
        // The index keeps names unique where a button has two rows: the two for plus become plus_4
        // and plus_5. Test names may hold only letters, digits and underscores, so the button's
        // name is used and not its keys.
        return std::string(info.param.button) + "_" + std::to_string(info.index);
    });

// The language comes from the environment as the desktop's message catalogues take it.
TEST(ChooseLanguage, FollowsTheDesktopsPrecedence) {
    // The expected locale is bare, without encoding or modifier, and complete: "uk" alone becomes
    // uk_UA. A language that the window lacks gives en_US and not its own territory, so
    // de_DE.UTF-8 does not yield de_DE. The values are passed through a lookup, which leaves the
    // environment of the process untouched.
    const struct {
        const char *reason;
        std::map<std::string, std::string> environment;
        Language language;
        const char *locale;
    } rows[] = {
        {"nothing set", {}, Language::English, "en_US"},
        {"LANG alone", {{"LANG", "uk_UA.UTF-8"}}, Language::Ukrainian, "uk_UA"},
        {"English LANG keeps its territory", {{"LANG", "en_GB.UTF-8"}}, Language::English, "en_GB"},
        {"another language reads English", {{"LANG", "de_DE.UTF-8"}}, Language::English, "en_US"},
        {"LC_MESSAGES before LANG", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "uk_UA.UTF-8"}},
            Language::Ukrainian, "uk_UA"},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "uk_UA"}},
            Language::English, "en_US"},
        {"an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "uk_UA.UTF-8"}},
            Language::Ukrainian, "uk_UA"},
        {"LANGUAGE before all", {{"LANGUAGE", "uk"}, {"LC_ALL", "en_US.UTF-8"}},
            Language::Ukrainian, "uk_UA"},
        {"LANGUAGE's first language that the window speaks",
            {{"LANGUAGE", "de:en_GB:uk"}, {"LANG", "uk_UA.UTF-8"}}, Language::English, "en_GB"},
        {"LANGUAGE naming no language of the window",
            {{"LANGUAGE", "de:fr"}, {"LANG", "uk_UA.UTF-8"}}, Language::English, "en_US"},
        {"LANGUAGE is ignored in the C locale", {{"LANGUAGE", "uk"}, {"LC_ALL", "C"}},
            Language::English, "en_US"},
        {"LANGUAGE is ignored without a locale", {{"LANGUAGE", "uk"}}, Language::English, "en_US"},
        {"C.UTF-8 is the C locale", {{"LANGUAGE", "uk"}, {"LANG", "C.UTF-8"}}, Language::English,
            "en_US"},
        {"a modifier is not part of the locale", {{"LANG", "uk_UA.UTF-8@euro"}},
            Language::Ukrainian, "uk_UA"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.reason);
        // Answers as getenv does: null for a variable that is not set, but a pointer to an empty
        // string for one set to nothing, which the empty LC_ALL row depends on. The pointers stay
        // valid because row outlives the call.
        const calc::LanguageChoice choice = calc::ChooseLanguage([&](const char *name) {
            const auto found = row.environment.find(name);
            return found == row.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(choice.language, row.language);
        EXPECT_EQ(choice.locale, row.locale);
    }
}

// Assistive technologies read the input line's text, caret and selection, and find each
// character where it is drawn, but get no means to write it.
TEST(InputLineAccessible, ReadsButOffersNoEditing) {
    const auto window = OpenWindow();
    Start(*window, QStringLiteral("12+|345"));
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(window->Edit1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->editableTextInterface(), nullptr);
    EXPECT_TRUE(line->state().readOnly);
    QAccessibleTextInterface *text = line->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(line->text(QAccessible::Value), QStringLiteral("12+345"));
    EXPECT_EQ(text->characterCount(), 6);
    // The end offset is exclusive: 1 to 4 covers the characters at 1, 2 and 3.
    EXPECT_EQ(text->text(1, 4), QStringLiteral("2+3"));
    EXPECT_EQ(text->cursorPosition(), 3);
    EXPECT_EQ(text->selectionCount(), 0);

    // Selects backwards, from 4 down to 1, which leaves the caret at the left end. The accessible
    // selection must still come out in ascending order, 1 to 4.
    window->Edit1->setSelection(4, -3);
    // No valid offset is -1, so a call that leaves the two unset fails below.
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->selectionCount(), 1);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);

    // Setting the value is refused; the line keeps text and selection.
    line->setText(QAccessible::Value, QStringLiteral("999"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("12+345"));
    EXPECT_EQ(window->Edit1->selectedText(), QStringLiteral("2+3"));

    // Each character lies right of the one before, and its middle is found as its place.
    window->Edit1->setCursorPosition(0);
    // Lower than any screen coordinate, so the first character passes wherever the window stands.
    int previousRight = INT_MIN;
    for (int offset = 0; offset < 6; ++offset) {
        SCOPED_TRACE(offset);
        const QRect box = text->characterRect(offset);
        ASSERT_FALSE(box.isEmpty());
        // QRect::right() is the last pixel inside the box, so neighbouring boxes may share one
        // pixel column but not overlap further.
        EXPECT_GE(box.left(), previousRight);
        previousRight = box.right();
        const int found = text->offsetAtPoint(box.center());
        // The middle of a character is as near to the caret place before it as to the one after,
        // so rounding may give either.
        EXPECT_TRUE(found == offset || found == offset + 1) << found;
    }
    // Offset 6 is the end of the six characters, a place for the caret but with no character to
    // draw.
    EXPECT_TRUE(text->characterRect(6).isEmpty());
    // The accessible interface works in screen coordinates, hence mapToGlobal; 50 pixels left of
    // and above the line's corner lies outside it.
    EXPECT_EQ(text->offsetAtPoint(window->Edit1->mapToGlobal(QPoint(-50, -50))), -1);
}

// The window is a frame named by its caption; after "=" an announcement appears that carries
// the result line's text, and the focus stays in the input line.
TEST(Announcement, AppearsWithTheResult) {
    const auto window = OpenWindow();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);

    // Fetched once and used for both results, so the test relies on the window showing, renaming
    // and hiding one lasting object.
    calc::Announcement *announcement = window->ResultAnnouncement();
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(announcement)->role(), QAccessible::Notification);
    EXPECT_FALSE(announcement->isVisible());

    // A number first, then a failure: the message for 1/0 must be announced just as a result is.
    // The second pass begins with the announcement already visible, so its name has to follow the
    // new text.
    for (const char *expression : {"1+2", "1/0"}) {
        SCOPED_TRACE(expression);
        Start(*window, QString::fromLatin1(expression));
        window->Enter->click();
        EXPECT_TRUE(announcement->isVisible());
        // Compared with the result line itself, so the check holds whatever the wording of the
        // message.
        EXPECT_EQ(announcement->accessibleName(), window->Edit2->text());
        EXPECT_EQ(QApplication::focusWidget(), window->Edit1);
    }
    window->SpeedButton2->click(); // clears the result line
    // With the result line cleared, no outdated result may stay announced.
    EXPECT_FALSE(announcement->isVisible());
}

} // namespace
