// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: builds the window from its fixed description and adapts its widgets to the
// evaluator, the editing model and the keyboard mapping.
#include "window/calc.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <string_view>

#include "editing/command_frame.h"
#include "keys/key_source.h"
#include "keys/key_translation.h"
#include "regional/decimal_separator.h"
#include "window/accessibility.h"
#include "window/application.h"
#include "window/pictures.h"
#include "window/window_description.h"
#include "window/window_look.h"
#include "window/window_state.h"

namespace calc {

std::string ClipText;

namespace {

// A title bar with minimise and close only: the window has one size.
constexpr Qt::WindowFlags FixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowCloseButtonHint;

QColor ColourOf(FontColour colour, const QPalette &palette) {
    if (colour.windowText)
        return palette.color(QPalette::WindowText);
    return QColor::fromRgb(colour.rgb);
}

} // namespace

std::string WindowLine::InputText() const {
    return form.Edit1->Bytes();
}

void WindowLine::WriteInputText(const std::string &text) {
    form.Edit1->WriteText(text);
}

int WindowLine::Caret() const {
    const InputLine &edit = *form.Edit1;
    return std::min(edit.Anchor(), edit.cursorPosition());
}

int WindowLine::SelectionLength() const {
    return form.Edit1->selectionLength();
}

void WindowLine::SetCaret(int caret) {
    InputLine &edit = *form.Edit1;
    // -1 drops the selection and keeps the caret at the active end, where it is shown.
    if (caret < 0)
        edit.setCursorPosition(edit.cursorPosition());
    else
        edit.setCursorPosition(std::min(caret, edit.Length()));
}

void WindowLine::WriteResultText(const std::string &text) {
    form.Edit2->WriteText(QString::fromStdString(text));
}

bool WindowLine::KeysAvailable(KeyGroup group) const {
    return form.ButtonByTag(TagsOf(group).front())->isEnabled();
}

void WindowLine::SetKeysAvailable(KeyGroup group, bool available) {
    for (const int tag : TagsOf(group))
        form.ButtonByTag(tag)->setEnabled(available);
}

TForm1::TForm1(SeparatorSource source)
    : QWidget(nullptr, FixedWindowFlags),
      separatorSource(source ? std::move(source) : SeparatorSource(RegionalDecimalSeparator)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowIcon(WindowIcon());
    setFont(DesignFont(Typeface::SansSerif, WindowFontPixels));
    setPalette(WindowPalette());
    setAutoFillBackground(true);

    buttonsByTag.assign(TagCount, nullptr);
    for (const ControlRow &row : Controls) {
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        QWidget *control = nullptr;
        if (row.kind == ControlKind::Input) {
            Edit1 = new InputLine(this);
            control = Edit1;
        } else if (row.kind == ControlKind::Result) {
            Edit2 = new ResultLine(this);
            control = Edit2;
        } else {
            auto *button = new SpeedButton(this, TagOf(row.tag), row.glyph);
            this->*row.button = button;
            if (row.glyph == Glyph::None)
                button->setText(QString::fromUtf8(row.face.data(), qsizetype(row.face.size())));
            button->setFont(DesignFont(row.typeface, row.pixelSize));
            button->SetCaptionColour(ColourOf(row.colour, palette()));
            button->setEnabled(row.enabledAtStart);
            if (row.handler == Handler::Evaluate) {
                connect(
                    button, &QToolButton::clicked, this, [this, button] { EnterClick(button); });
            } else {
                buttonsByTag[static_cast<std::size_t>(TagOf(row.tag))] = button;
                connect(button, &QToolButton::clicked, this,
                    [this, button] { ButtbuttonClick(button); });
            }
            control = button;
        }
        control->setObjectName(name);
        control->setGeometry(row.left, row.top, row.width, row.height);
        controlsInOrder.push_back(control);
    }
    DescribeControls(*this, controlsInOrder);
    announcement = new Announcement(this);
    announcement->setObjectName(QStringLiteral("ResultAnnouncement"));
    // An announced result holds until the result line shows something else.
    connect(Edit2, &ResultLine::TextChanged, this, [this] {
        if (!Edit2->Holds(announcement->accessibleName()))
            announcement->Withdraw();
    });
    ApplyWindowStyle(*this);
    // Tab moves between the two lines only: no button takes the focus.
    setTabOrder(Edit1, Edit2);
    Edit1->setFocus(Qt::ActiveWindowFocusReason);

    setFixedSize(ClientWidth, ClientHeight);
    new NormalStateKeeper(*this);
    move(WindowLeft, WindowTop);
    ReadDecimalSeparator();
    // Key preview: the window sees every key press before the control that has the focus, on
    // the key event's way to that control, so that each press is handled to the end before the
    // next. The key source reads the presses by the active layout, including those that an
    // input method keeps for a dead key or a compose sequence.
    qApp->installEventFilter(this);
    keySource = OpenKeySource(
        [this]() -> std::uintptr_t { return testAttribute(Qt::WA_WState_Created) ? winId() : 0; });
}

TForm1::~TForm1() = default;

void TForm1::ButtbuttonClick(SpeedButton *Sender) {
    RunKeypadCommand(line, Sender->Tag());
}

void TForm1::EnterClick(SpeedButton *) {
    QPalette colours = Edit1->palette();
    colours.setColor(QPalette::Text, Qt::black);
    Edit1->setPalette(colours);
    RunEvaluateCommand(line, decimalSeparator.toStdString());
    // The result line does not have the focus, so a screen reader would not say what it shows.
    if (Edit2->Length() > 0)
        announcement->Announce(Edit2->text());
}

void TForm1::FormKeyDown(std::uint16_t Key, ShiftState Shift) {
    calc::FormKeyDown(*this, Key, Shift, ClipText);
}

QWidget *TForm1::Control(const ControlRow &row) const {
    const auto index = static_cast<std::size_t>(&row - Controls.data());
    return index < controlsInOrder.size() ? controlsInOrder[index] : nullptr;
}

SpeedButton *TForm1::ButtonByTag(int tag) const {
    if (tag < 0 || tag >= static_cast<int>(buttonsByTag.size()))
        return nullptr;
    return buttonsByTag[static_cast<std::size_t>(tag)];
}

bool TForm1::HasKeyboardFocus() const {
    const QWidget *target = QApplication::focusWidget();
    return target == nullptr || target->window() == this;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    // A key event passes the application several times (window, focused control, parents);
    // the handler takes it once, on its way to the focused control, which then handles it too.
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && isVisible()
        && !sendingShortcut) {
        QWidget *target = QApplication::focusWidget();
        if (watched == (target ? static_cast<QObject *>(target) : this) && HasKeyboardFocus()) {
            const auto &keyEvent = *static_cast<QKeyEvent *>(event);
            const bool composing = target && target->testAttribute(Qt::WA_InputMethodEnabled);
            std::vector<TranslatedKey> presses;
            keySource->Take(keyEvent, composing, presses);
            for (const TranslatedKey &key : presses) {
                // Esc closes the window: the presses after it have no window to go to.
                if (key.code != 0 && isVisible())
                    FormKeyDown(key.code, key.shift);
            }
            if (type == QEvent::KeyPress && target && isVisible()
                && SendLatinShortcut(target, keyEvent))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::SendLatinShortcut(QObject *watched, const QKeyEvent &event) {
    // Copy, paste and the other shortcuts of the edit boxes are Latin letters with Ctrl: a
    // layout without a Latin group reaches them by the letters' places on a US keyboard.
    const Qt::Key latin = LatinShortcutKey(event);
    if (latin == Qt::Key_unknown)
        return false;
    QKeyEvent shortcut(event.type(), latin, event.modifiers(), event.nativeScanCode(),
        event.nativeVirtualKey(), event.nativeModifiers(), event.text(), event.isAutoRepeat(),
        event.count());
    sendingShortcut = true;
    QCoreApplication::sendEvent(watched, &shortcut);
    sendingShortcut = false;
    return true;
}

void TForm1::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator();
    QWidget::changeEvent(event);
}

void TForm1::ReadDecimalSeparator() {
    decimalSeparator = ResultSeparator(separatorSource());
}

void TForm1::PerformClick(int tag) {
    // A click performed by code runs the handler even on a disabled button.
    if (SpeedButton *button = ButtonByTag(tag))
        ButtbuttonClick(button);
}

void TForm1::PerformEnterClick() {
    EnterClick(Enter);
}

void TForm1::CloseWindow() {
    close();
}

} // namespace calc
