// SPDX-License-Identifier: GPL-3.0-or-later
// The input line against a read-only line edit on the same font and scale, which is the oracle:
// the same clicks, double and triple clicks, drags past both edges, Shift+clicks, caret keys,
// keypad commands in a scrolled line and random runs of them, on lines of 10 to 1,000
// characters. After every step both show the same caret, selection, scroll (the caret's pixel)
// and text area, pixel for pixel, and copy the same text. Run at scale factors 1, 1.5 and 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "controls/input_line.h"
#include "editing/command_frame.h"
#include "editing/line_controls.h"
#include "regional/single_byte.h"
#include "window/application.h"
#include "window/window_description.h"

namespace {

using calc::InputLine;

// Where the input line differs on purpose; the steps below leave these out.
// - Up and Down move the caret as Left and Right, Ctrl+Home and Ctrl+End as Home and End: a
//   line edit ignores them, and the result line's caret keys agree with the input line's.
// - A middle click leaves the caret where it is (a line edit's moves it, and after a double
//   click selects the line).
// - The menu's Select All also offers the selection as PRIMARY.
// - A screen reader's character box stands where the character is drawn (a line edit's ignores
//   the frame and the scroll) and is empty outside the view; offsetAtPoint is -1 outside the
//   line.
// - The input line has no Ctrl+A; it draws its own caret (a read-only line edit draws none, so
//   the oracle below draws the same bar at its cursor rectangle).
// - Left and Right over a selection go to its start and its end, as a line edit does under the
//   keyboard schemes of X11, KDE and GNOME. Under the Windows scheme, which the offscreen
//   platform reports, a line edit steps one character from the caret instead; there the oracle
//   is given the desktops' rule (the xcb runs compare the line edit untouched).

// The oracle: a read-only line edit that shows a caret where its cursor rectangle puts it.
class Oracle final : public QLineEdit {
public:
    using QLineEdit::cursorRect;
    explicit Oracle(QWidget *parent) : QLineEdit(parent) {
        setReadOnly(true);
        setMaxLength(INT_MAX);
    }

    // Whether Left over a selection goes to its start on this platform, as under the desktops'
    // keyboard schemes (X11, KDE, GNOME), which alone also bind Deselect. Asked of the key
    // bindings: a line edit made to probe it would load its own font first, and the oracle's line
    // can then lay out a pixel higher at scale factors above 1.
    static bool CollapsesSelection() {
        return !QKeySequence::keyBindings(QKeySequence::Deselect).isEmpty();
    }
    bool desktopArrows = !CollapsesSelection();

protected:
    void keyPressEvent(QKeyEvent *event) override {
        const bool left = event->key() == Qt::Key_Left;
        if (desktopArrows && hasSelectedText() && event->modifiers() == Qt::NoModifier
            && (left || event->key() == Qt::Key_Right)) {
            setCursorPosition(left ? selectionStart() : selectionStart() + selectionLength());
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *event) override {
        QLineEdit::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        const QRect caret = cursorRect();
        const int width
            = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
        painter.fillRect(QRect(caret.x() + 5, caret.y(), width, caret.height() - 1),
            palette().color(QPalette::Text));
    }
};

// The keypad's commands on either line, through the edit-box behaviours the window relies on.
template<class Line> class Controls final : public calc::LineControls {
public:
    explicit Controls(Line &line) : line(line) { }
    std::string InputText() const override { return calc::ToSingleByte(line.text()); }
    void WriteInputText(const std::string &text) override {
        if constexpr (std::is_same_v<Line, InputLine>) {
            line.WriteText(text);
        } else if (calc::FromSingleByte(text) != line.text()) {
            line.setText(calc::FromSingleByte(text));
            line.setCursorPosition(0);
        }
    }
    int Caret() const override {
        return line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
    }
    int SelectionLength() const override { return line.selectionLength(); }
    void SetCaret(int caret) override {
        const int length = static_cast<int>(line.text().size());
        line.setCursorPosition(caret < 0 ? line.cursorPosition() : std::min(caret, length));
    }
    void WriteResultText(const std::string &) override { }
    bool KeysAvailable(calc::KeyGroup) const override { return true; }
    void SetKeysAvailable(calc::KeyGroup, bool) override { }

private:
    Line &line;
};

// One step, done to a line: the mouse, a key or a command.
struct Step {
    std::string name;
    std::function<void(QWidget &, calc::LineControls &)> act;
};

class LineEditDifferential : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setCursorFlashTime(0); // a caret that does not blink
        window.setFont(calc::DesignFont(calc::Typeface::SansSerif, 11));
        input = new InputLine(&window);
        input->setGeometry(10, 10, 311, 21);
        oracle = new Oracle(&window);
        oracle->setFont(input->font());
        oracle->setGeometry(10, 40, 311, 21);
        window.resize(329, 70);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // On X11 the lines' PRIMARY is compared; a display without one would leave it unchecked.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
        }
    }

    // Both lines get the text the same way, then take the steps; after each they must agree.
    void Run(const std::string &text, const std::vector<Step> &steps) {
        Controls<InputLine> inputControls(*input);
        Controls<QLineEdit> oracleControls(*oracle);
        input->setText(calc::FromSingleByte(text));
        oracle->setText(calc::FromSingleByte(text));
        Compare("set");
        std::string history;
        for (const Step &step : steps) {
            Act(*input, inputControls, step);
            Act(*oracle, oracleControls, step);
            history += step.name + " -> " + State(*oracle) + " / " + State(*input) + "\n";
            Compare(step.name);
            if (HasFailure()) {
                ADD_FAILURE() << "the steps on " << text << ":\n" << history;
                return;
            }
        }
    }

    void Act(QWidget &line, calc::LineControls &controls, const Step &step) {
        // The popup reason: a line edit keeps its selection, the input line selects nothing.
        line.setFocus(Qt::PopupFocusReason);
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection())
            clipboard->setText(QStringLiteral("-"), QClipboard::Selection);
        step.act(line, controls);
        line.repaint(); // the view follows the caret as each paints
        // What PRIMARY offers after the step: "-" when the line offered nothing.
        if (clipboard->supportsSelection())
            line.setProperty("primary", clipboard->text(QClipboard::Selection));
    }

    template<class Line> static std::string State(const Line &line) {
        return std::to_string(line.cursorPosition()) + " [" + std::to_string(line.selectionStart())
            + "+" + std::to_string(line.selectionLength()) + "] \""
            + calc::ToSingleByte(line.text()) + "\"";
    }

    QImage TextArea(QWidget &line) {
        line.setFocus(Qt::PopupFocusReason);
        return line.grab(line.rect().adjusted(2, 2, -2, -2)).toImage();
    }

    void Compare(const std::string &after) {
        SCOPED_TRACE("after " + after + " on a line of " + std::to_string(input->Length()));
        EXPECT_EQ(input->text(), oracle->text());
        EXPECT_EQ(input->cursorPosition(), oracle->cursorPosition());
        EXPECT_EQ(input->selectionStart(), oracle->selectionStart());
        EXPECT_EQ(input->selectionLength(), oracle->selectionLength());
        EXPECT_EQ(input->cursorRect(), oracle->cursorRect()) << "the scroll, to the pixel";
        EXPECT_EQ(input->property("copied").toString(), oracle->property("copied").toString())
            << "the clipboard after Ctrl+C";
        EXPECT_EQ(input->property("primary").toString(), oracle->property("primary").toString())
            << "PRIMARY";
        const QImage mine = TextArea(*input);
        const QImage theirs = TextArea(*oracle);
        EXPECT_TRUE(mine == theirs) << "the text areas differ";
        if (mine != theirs && qEnvironmentVariableIsSet("VELMORA_DIFF_DIR")) {
            const QString dir = qEnvironmentVariable("VELMORA_DIFF_DIR");
            mine.save(dir + "/input.png");
            theirs.save(dir + "/oracle.png");
        }
    }

    QWidget window;
    InputLine *input = nullptr;
    Oracle *oracle = nullptr;
};

int Middle(QWidget &line) {
    return line.height() / 2;
}

Step Click(int x, Qt::KeyboardModifiers modifiers = {}) {
    return {"click at " + std::to_string(x), [=](QWidget &line, calc::LineControls &) {
                QTest::mouseClick(&line, Qt::LeftButton, modifiers, QPoint(x, Middle(line)));
            }};
}

Step DoubleClick(int x) {
    return {"double click at " + std::to_string(x), [=](QWidget &line, calc::LineControls &) {
                QTest::mouseDClick(&line, Qt::LeftButton, {}, QPoint(x, Middle(line)));
            }};
}

Step TripleClick(int x) {
    return {"triple click at " + std::to_string(x), [=](QWidget &line, calc::LineControls &) {
                QTest::mouseDClick(&line, Qt::LeftButton, {}, QPoint(x, Middle(line)));
                QTest::mouseClick(&line, Qt::LeftButton, {}, QPoint(x, Middle(line)));
            }};
}

// Pressed at one x, moved through to another (past an edge when outside), released there; after
// a double click when asked.
Step Drag(int from, int to, bool words = false) {
    return {(words ? "double click and drag " : "drag ") + std::to_string(from) + " to "
            + std::to_string(to),
        [=](QWidget &line, calc::LineControls &) {
            const int y = Middle(line);
            if (words)
                QTest::mouseDClick(&line, Qt::LeftButton, {}, QPoint(from, y));
            else
                QTest::mousePress(&line, Qt::LeftButton, {}, QPoint(from, y));
            const int step = to > from ? 7 : -7;
            for (int x = from; (step > 0 ? x < to : x > to); x += step) {
                QTest::mouseMove(&line, QPoint(x, y));
                line.repaint();
            }
            QTest::mouseMove(&line, QPoint(to, y));
            QTest::mouseRelease(&line, Qt::LeftButton, {}, QPoint(to, y));
        }};
}

Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return {"key " + QKeySequence(key | modifiers).toString().toStdString(),
        [=](QWidget &line, calc::LineControls &) { QTest::keyClick(&line, key, modifiers); }};
}

Step Copy() {
    return {"Ctrl+C", [](QWidget &line, calc::LineControls &) {
                QGuiApplication::clipboard()->setText(QStringLiteral("-"));
                QTest::keyClick(&line, Qt::Key_C, Qt::ControlModifier);
                line.setProperty("copied", QGuiApplication::clipboard()->text());
            }};
}

Step Command(int tag) {
    return {"keypad tag " + std::to_string(tag),
        [=](QWidget &, calc::LineControls &controls) { calc::RunKeypadCommand(controls, tag); }};
}

// Expressions of the keypad's characters, "(" and ")" among them, cut to the length.
std::string Line(std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += "sin(12.5)+cos(34)*ln(5)-$FF/%101^2+arctg(7.25)-";
    return text.substr(0, length);
}

const std::size_t Lengths[] = {10, 108, 1000};

const std::vector<Step> CaretKeys = {Key(Qt::Key_Left), Key(Qt::Key_Right),
    Key(Qt::Key_Left, Qt::ShiftModifier), Key(Qt::Key_Right, Qt::ShiftModifier),
    Key(Qt::Key_Left, Qt::ControlModifier), Key(Qt::Key_Right, Qt::ControlModifier),
    Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier),
    Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier), Key(Qt::Key_Home),
    Key(Qt::Key_End), Key(Qt::Key_Home, Qt::ShiftModifier), Key(Qt::Key_End, Qt::ShiftModifier)};

TEST_F(LineEditDifferential, ClicksAtEveryX) {
    for (const std::size_t length : Lengths) {
        std::vector<Step> steps = {Key(Qt::Key_End)};
        for (int x = -3; x <= input->width() + 3; ++x)
            steps.push_back(Click(x));
        for (int x = 0; x <= input->width(); x += 5)
            steps.push_back(Click(x, Qt::ShiftModifier));
        Run(Line(length), steps);
    }
}

TEST_F(LineEditDifferential, DoubleAndTripleClicksAndDrags) {
    for (const std::size_t length : Lengths) {
        std::vector<Step> steps;
        for (int x = 2; x < input->width(); x += 3)
            steps.push_back(DoubleClick(x));
        steps.push_back(Copy());
        for (int x : {5, 150, 300})
            steps.push_back(TripleClick(x));
        steps.push_back(Copy());
        for (const auto &[from, to] : {std::pair{150, -40}, {150, 360}, {20, 360}, {300, -40}}) {
            steps.push_back(Drag(from, to));
            steps.push_back(Drag(from, to, true));
        }
        Run(Line(length), steps);
    }
}

// The keypad's edits in a scrolled line: the view stays where the caret is still in view.
TEST_F(LineEditDifferential, KeysAndCommandsInAScrolledLine) {
    for (const std::size_t length : Lengths) {
        std::vector<Step> steps = CaretKeys;
        steps.push_back(Key(Qt::Key_End));
        for (int i = 0; i < 40; ++i)
            steps.push_back(Key(Qt::Key_Left));
        for (const int tag : {12, 12, 7, 13, 14, 22, 1, 17, 17, 12, 56, 20, 21, 12})
            steps.push_back(Command(tag));
        Run(Line(length), steps);
    }
}

// The line is as high as its whole text: a "(" anywhere in it, in view or not, moves the line a
// pixel up at scale factors above 1, and writes that bring or take the last one move it back.
TEST_F(LineEditDifferential, HeightOfTheWholeText) {
    const std::vector<Step> steps
        = {Key(Qt::Key_Home), Command(22), Command(12), Command(12), Key(Qt::Key_End), Command(12),
            Command(7), Command(56), Command(12), Command(29), Command(22)};
    for (const std::string &text : {std::string("1234567"), std::string(300, '7') + "(",
             "(" + std::string(300, '7'), std::string("77|7g")})
        Run(text, steps);
}

TEST_F(LineEditDifferential, RandomRuns) {
    std::mt19937 random(21);
    const std::vector<int> tags = {1, 2, 7, 11, 12, 13, 14, 16, 17, 19, 20, 21, 22, 56};
    for (const std::size_t length : {10, 40, 108, 400, 1000}) {
        std::vector<Step> steps;
        for (int i = 0; i < 150; ++i) {
            const int x = static_cast<int>(random() % 340) - 15;
            switch (random() % 7) {
            case 0: steps.push_back(Click(x)); break;
            case 1: steps.push_back(Click(x, Qt::ShiftModifier)); break;
            case 2: steps.push_back(DoubleClick(x)); break;
            case 3: steps.push_back(Drag(x, static_cast<int>(random() % 400) - 40)); break;
            case 4: steps.push_back(CaretKeys[random() % CaretKeys.size()]); break;
            case 5: steps.push_back(Command(tags[random() % tags.size()])); break;
            default: steps.push_back(Copy()); break;
            }
        }
        Run(Line(length), steps);
        if (HasFailure())
            return;
    }
}

} // namespace
