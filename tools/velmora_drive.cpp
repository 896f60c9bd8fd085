// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-drive: the real calculator window driven by a script of user actions, delivered as
// the window system's mouse and key events, for tests and outside checks.
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <QWindow>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keys/us_keyboard.h"
#include "regional/decimal_separator.h"
#include "window/application.h"
#include "window/calc.h"
#include "window/window_description.h"

namespace {

using calc::TForm1;

// Plays a script of user actions on a real calculator window and reports the window as lines of
// JSON. main opens the script, builds the window and hands the lines one by one to Driver::Run,
// which parses them and runs nearly all actions through Act. Act lets the window's events settle,
// so a later state line sees the finished result. The separator is shared between the driver and
// the window's callback and must be set before the window is built. Malformed lines end the run
// with status 2, lost output or memory shortage with 1.
void AppendEscaped(std::string &out, const QByteArray &utf8) {
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
}

std::string JsonString(const QString &text) {
    std::string out = "\"";
    AppendEscaped(out, text.toUtf8());
    return out + "\"";
}

// A JSON string of a single-byte text, written piece by piece: a line of any length costs the
// driver no copy of it, so that its state can be told even when memory is short.
struct JsonSingleByte {
    // Refers to the text without owning it, so the object must not outlive the statement that
    // writes it.
    const std::string &text;
};

std::ostream &operator<<(std::ostream &stream, const JsonSingleByte &json) {
    // The text can be cut anywhere because each byte is a character by itself, which would not
    // hold for UTF-8. A line of 10000 bytes goes out as 4096, 4096 and 1808.
    constexpr std::size_t Piece = 4096;
    stream << '"';
    std::string out;
    for (std::size_t at = 0; at < json.text.size(); at += Piece) {
        // Emptied but not replaced, so that later pieces can reuse the storage of the first.
        out.clear();
        AppendEscaped(out, calc::FromSingleByte(json.text.substr(at, Piece)).toUtf8());
        stream << out;
    }
    return stream << '"';
}

const char *Bool(bool value) {
    return value ? "true" : "false";
}

// Needs 8 characters: "#", six hexadecimal digits and the terminator. The alpha channel is left
// out.
std::string ColourText(const QColor &colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
    return text;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Accepts plain ASCII digits and nothing else, so a sign, a blank or an empty word makes the
// script line malformed.
std::optional<int> ParsePosition(const QString &word) {
    if (word.isEmpty())
        return std::nullopt;
    long long value = 0;
    for (const QChar c : word) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // The cap at every digit keeps the next multiplication by 10 far from overflow, however
        // long the number is. "99999999999999" stops at 2^40 and is then lowered to INT_MAX, which
        // Select cuts to the length of the line.
        value = std::min<long long>(value * 10 + (c.unicode() - '0'), 1LL << 40);
    }
    return static_cast<int>(std::min<long long>(value, INT_MAX));
}

// Translates script lines into actions on one window. It holds the window by reference, so the
// window must outlive it.
class Driver {
public:
    explicit Driver(TForm1 &form) : form(form) { }

    // Runs one script line; false when the line is malformed.
    bool Run(const QString &line) {
        // Splits at the first blank only. "set 1 + 2" gives the action "set" and the rest "1 + 2",
        // and "set" alone gives an empty rest, which is passed on as empty text.
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString action = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1);
        if (action == QLatin1String("set"))
            return Act([&] { Set(rest); });
        // Empty words are kept, so a doubled blank changes the count: "caret  3" has two words
        // after the action and is refused.
        const QStringList words = rest.isEmpty() ? QStringList() : rest.split(QLatin1Char(' '));
        // Called without Act, because a closed window is itself something to report.
        if (action == QLatin1String("state") && words.isEmpty())
            return State(), true;
        if (action == QLatin1String("layout") && words.isEmpty())
            return Act([&] { Layout(); });
        if (action == QLatin1String("click") && words.size() == 1) {
            // The name is looked up before Act tests the window, so an unknown name, or that of a
            // line, is malformed even after the window has closed.
            const calc::ControlRow *row = Find(words[0]);
            calc::SpeedButton *button = row && row->button ? form.*row->button : nullptr;
            return button && Act([&] { Click(*button); });
        }
        if (action == QLatin1String("key") && words.size() == 1)
            return Key(words[0]);
        if (action == QLatin1String("caret") && words.size() == 1) {
            // The test that follows asks whether a number was parsed, not whether it is nonzero,
            // so "caret 0" is valid.
            const auto position = ParsePosition(words[0]);
            return position && Act([&] { Select(*position, *position); });
        }
        if (action == QLatin1String("select") && words.size() == 2) {
            const auto anchor = ParsePosition(words[0]);
            const auto active = ParsePosition(words[1]);
            return anchor && active && Act([&] { Select(*anchor, *active); });
        }
        if (action == QLatin1String("focus") && words.size() == 1) {
            const calc::ControlRow *row = Find(words[0]);
            QWidget *edit = row && calc::IsLine(row->kind) ? form.Control(*row) : nullptr;
            return edit && Act([&] { edit->setFocus(Qt::MouseFocusReason); });
        }
        // Takes the rest whole and not as words, so that a blank can itself be the separator.
        if (action == QLatin1String("separator") && rest.size() >= 1)
            return Act([&] { Separator(rest); });
        if (action == QLatin1String("screenshot") && !rest.isEmpty())
            return Act([&] { Screenshot(rest); });
        // Reached by unknown actions and also by known ones with the wrong number of words.
        return false;
    }

    // Static because the window's callback reads it and exists before any Driver does.
    static QString separator;
    // A screenshot that could not be written: the run ends with a failure.
    bool screenshotFailed = false;

private:
    bool Open() const { return form.isVisible(); }

    static const calc::ControlRow *Find(const QString &name) {
        const QByteArray utf8 = name.toUtf8();
        return calc::FindControl(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    }

    // Every action but `state` is skipped once the window has closed.
    template<class Action> bool Act(Action action) {
        // A skipped action still counts as well formed, so a script may go on after the window has
        // closed and ask for its state.
        if (!Open())
            return true;
        action();
        Settle();
        return true;
    }

    static void Settle() {
        // Handling an event may post further ones, so a single pass could leave work behind. The
        // fixed number of rounds also ends when events keep producing new ones.
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }

    // Puts the text into the line directly, without key events, after converting it to the
    // single-byte form that the line takes.
    void Set(const QString &text) { form.Edit1->ResetText(calc::ToSingleByte(text)); }

    void Select(int anchor, int active) {
        const int length = form.Edit1->Length();
        // Positions past the end mean the end. With 4 characters in the line, "select 2 99"
        // becomes 2 to 4.
        anchor = std::min(anchor, length);
        active = std::min(active, length);
        if (anchor == active)
            form.Edit1->setCursorPosition(active);
        else
            form.Edit1->setSelection(anchor, active - anchor);
    }

    void Click(calc::SpeedButton &button) {
        // The click goes to the window at the button's centre, not to the button itself, so the
        // toolkit decides what lies there, as with a real mouse.
        const QPoint centre = button.mapTo(&form, button.rect().center());
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    bool Key(const QString &chord) {
        Qt::KeyboardModifiers modifiers;
        QString name = chord;
        // Strips modifiers from the front in any order: "Ctrl+Shift+A" becomes "Shift+A" and then
        // "A". The size tests keep a prefix with nothing after it as a name, instead of leaving an
        // empty one.
        for (;;) {
            if (name.startsWith(QLatin1String("Shift+")) && name.size() > 6) {
                modifiers |= Qt::ShiftModifier;
                name = name.mid(6);
            } else if (name.startsWith(QLatin1String("Ctrl+")) && name.size() > 5) {
                modifiers |= Qt::ControlModifier;
                name = name.mid(5);
            } else if (name.startsWith(QLatin1String("Alt+")) && name.size() > 4) {
                modifiers |= Qt::AltModifier;
                name = name.mid(4);
            } else {
                break;
            }
        }
        // Looked up before Act, so that a misspelt key is reported even when the window has
        // closed.
        const calc::UsKey *key = calc::FindUsKey(name);
        if (key == nullptr)
            return false;
        const calc::UsKeyEvent event = calc::MakeUsKeyEvent(*key, modifiers);
        return Act([&] {
            QWindow *window = form.windowHandle();
            QTest::sendKeyEvent(QTest::Press, window, event.key, event.text, event.modifiers);
            // The press alone may close the window, and then there is nothing left to take the
            // release.
            if (Open())
                QTest::sendKeyEvent(QTest::Release, window, event.key, event.text, event.modifiers);
        });
    }

    void Separator(const QString &character) {
        // Stored before the event is sent, because sendEvent runs the handlers at once and they
        // must find the new character.
        separator = character;
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    }

    void Screenshot(const QString &file) {
        // A failed write does not stop the script. The flag turns it into exit status 1 at the
        // end.
        if (!form.grab().save(file, "PNG")) {
            std::cerr << "velmora-drive: cannot write " << file.toStdString() << "\n";
            screenshotFailed = true;
        }
    }

    void State() {
        if (!Open()) {
            std::cout << "{\"open\": false}\n" << std::flush;
            return;
        }
        calc::WindowLine &line = form.Lines();
        // The focused line by its row's name; null when neither line has the focus.
        QWidget *focus = QApplication::focusWidget();
        // The bare JSON null, without quotes. A name found below replaces it with a quoted string.
        std::string focusName = "null";
        for (const calc::ControlRow &row : calc::Controls) {
            if (calc::IsLine(row.kind) && focus && form.Control(row) == focus)
                focusName = JsonString(FromUtf8(row.name));
        }
        // The input and the clip text are streamed in pieces because they may be long. The flush
        // brings a write failure to light while main can still tie it to this script line.
        std::cout << "{\"input\": " << JsonSingleByte{form.Edit1->Bytes()}
                  << ", \"caret\": " << line.Caret() << ", \"sel\": " << line.SelectionLength()
                  << ", \"result\": " << JsonString(form.Edit2->text())
                  << ", \"hex\": " << Bool(line.KeysAvailable(calc::KeyGroup::HexLetters))
                  << ", \"upper\": " << Bool(line.KeysAvailable(calc::KeyGroup::UpperDigits))
                  << ", \"clip\": " << JsonSingleByte{calc::ClipText}
                  << ", \"focus\": " << focusName << ", \"open\": true}\n"
                  << std::flush;
    }

    void Layout() {
        // A window whose smallest and largest sizes agree cannot be resized.
        const bool resizable = form.minimumSize() != form.maximumSize();
        const bool maximizable = form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
        std::cout << "{\"caption\": " << JsonString(form.windowTitle())
                  << ", \"left\": " << form.pos().x() << ", \"top\": " << form.pos().y()
                  << ", \"clientWidth\": " << form.width()
                  << ", \"clientHeight\": " << form.height()
                  << ", \"resizable\": " << Bool(resizable)
                  << ", \"maximizable\": " << Bool(maximizable) << ", \"controls\": [";
        for (std::size_t i = 0; i < calc::Controls.size(); ++i) {
            const calc::ControlRow &row = calc::Controls[i];
            const QWidget *control = form.Control(row);
            const auto *button = qobject_cast<const calc::SpeedButton *>(control);
            // A picture counts as the face only where the row has no text, and it is then reported
            // by the fixed word "glyph".
            const bool isGlyph = row.glyph != calc::Glyph::None && row.face.empty();
            const QString face = isGlyph ? QStringLiteral("glyph") : FromUtf8(row.face);
            // Buttons tell their own caption colour. For the lines the Active group is named
            // explicitly, so that the answer does not change with the window's activation.
            const QColor colour = button
                ? button->CaptionColour()
                : control->palette().color(QPalette::Active, QPalette::Text);
            std::cout << (i ? ", " : "") << "{\"name\": " << JsonString(FromUtf8(row.name))
                      << ", \"kind\": \"" << (button ? "button" : "edit") << "\""
                      << ", \"tag\": " << (button ? button->Tag() : 0)
                      << ", \"face\": " << JsonString(face) << ", \"left\": " << control->x()
                      << ", \"top\": " << control->y() << ", \"width\": " << control->width()
                      << ", \"height\": " << control->height()
                      << ", \"enabled\": " << Bool(control->isEnabled())
                      << ", \"focusable\": " << Bool(control->focusPolicy() != Qt::NoFocus)
                      << ", \"color\": \"" << ColourText(colour) << "\"}";
        }
        std::cout << "]}\n" << std::flush;
    }

    TForm1 &form;
};

QString Driver::separator;

int CannotWrite(int error) {
    // A stream can fail without setting errno. The general input/output error then stands in,
    // since the text for 0 would speak of success.
    std::cerr << "velmora-drive: cannot write standard output: "
              << std::strerror(error != 0 ? error : EIO) << "\n";
    return 1;
}

} // namespace

int main(int argc, char *argv[]) {
    // Must come before the application object, whose constructor picks the platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    calc::Application application(argc, argv);
    calc::PrepareApplication();

    QFile script;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2
        || (arguments.size() == 2 && arguments[1] == QLatin1String("--help"))) {
        std::cerr << "usage: velmora-drive [FILE]\n"
                     "Runs a script of actions (click, key, set, caret, select, focus, separator,\n"
                     "state, layout, screenshot) against the calculator window.\n";
        // With 2 arguments this point is reached for --help alone, which is a success. Too many
        // arguments are an error.
        return arguments.size() == 2 ? 0 : 2;
    }
    if (arguments.size() == 2) {
        script.setFileName(arguments[1]);
        if (!script.open(QIODevice::ReadOnly)) {
            std::cerr << "velmora-drive: cannot read " << arguments[1].toStdString() << "\n";
            return 2;
        }
    } else if (!script.open(stdin, QIODevice::ReadOnly)) {
        std::cerr << "velmora-drive: cannot read standard input\n";
        return 2;
    }

    // Set before the window is built, so that the callback has a value from its first call on.
    Driver::separator = calc::RegionalDecimalSeparator();
    TForm1 form([] { return Driver::separator; });
    form.show();
    form.activateWindow();
    // A warning and not a failure: some platforms may not activate the window, and the script
    // still runs.
    if (!QTest::qWaitForWindowActive(&form, 5000))
        std::cerr << "velmora-drive: the window did not become active\n";

    Driver driver(form);
    long lineNumber = 0;
    while (!script.atEnd()) {
        QByteArray bytes = script.readLine();
        ++lineNumber;
        // The newline goes first and the carriage return after it, so files with either line
        // ending work, as does a last line with none.
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // Blank lines and comments are skipped after being counted, so the numbers in messages
        // match the script.
        if (bytes.isEmpty() || bytes.startsWith('#'))
            continue;
        // Cleared for each line, so that a write error reported below does not show a value left
        // by earlier work.
        errno = 0;
        bool known = false;
        try {
            known = driver.Run(QString::fromUtf8(bytes));
        } catch (const std::bad_alloc &) {
            // The window's own shortages are the window's to show; this is the driver's.
            std::cerr << "velmora-drive: line " << lineNumber << ": out of memory\n";
            return 1;
        }
        if (!known) {
            std::cerr << "velmora-drive: line " << lineNumber
                      << ": not an action: " << bytes.toStdString() << "\n";
            return 2;
        }
        // Nobody reads what would follow a lost line of output.
        if (!std::cout)
            return CannotWrite(errno);
    }
    // Output may still be waiting in the buffer, so the last write is checked too before success
    // is reported.
    errno = 0;
    if (!std::cout.flush())
        return CannotWrite(errno);
    return driver.screenshotFailed ? 1 : 0;
}
