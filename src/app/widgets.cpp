// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only input line with its own caret, the keypad's speed button and the announcement.
#include "app/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <climits>

#include "app/pictures.h"

namespace calc {

InputLine::InputLine(QWidget *parent) : QLineEdit(parent) {
    setReadOnly(true);
    // The line takes texts of any length; a line edit would cut them at 32,767 characters.
    setMaxLength(INT_MAX);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A line edit lays out and paints its whole text on every change. Expressions need no
    // shaping, and without it a change of a 100,000-character line takes about 5 ms instead of
    // 20, and its repaint 10 ms instead of 30. The family and size still come from the window.
    QFont unshaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    setFont(unshaped);
    connect(this, &QLineEdit::cursorPositionChanged, this, &InputLine::RestartCaretBlink);
    connect(this, &QLineEdit::selectionChanged, this, &InputLine::RestartCaretBlink);
    ShowSelection(false);
}

void InputLine::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    // A read-only line edit draws no caret; this one does, where an editable one would.
    if (!hasFocus() || !caretShown)
        return;
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int width = qMax(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this));
    const QRect cursor = cursorRect();
    painter.fillRect(QRect(cursor.left() + CaretInset, cursor.top(), width, cursor.height()),
        palette().color(QPalette::Text));
}

void InputLine::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    ShowSelection(true);
    // Entering the line by the keyboard selects its whole text; a mouse click does not.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason)
        selectAll();
    RestartCaretBlink();
}

void InputLine::focusOutEvent(QFocusEvent *) {
    // A line edit drops its selection when it loses the focus, except to a popup: telling it
    // so keeps the selection for the next keypad command.
    QFocusEvent keepSelection(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&keepSelection);
    ShowSelection(false);
    caretTimer.stop();
    caretShown = false;
    update();
}

void InputLine::keyPressEvent(QKeyEvent *event) {
    // Only caret keys, selection by Shift and copying reach the line's own handling. Select-all
    // is no key of this line.
    if (event->matches(QKeySequence::SelectAll)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InputLine::inputMethodEvent(QInputMethodEvent *event) {
    // An input method's commit would insert text: the line cannot be typed into.
    event->ignore();
}

QVariant InputLine::inputMethodQuery(Qt::InputMethodQuery query) const {
    // No input method composes for this line, so that a dead key or a compose sequence never
    // swallows the press of the key after it. A line edit says yes even when read-only.
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void InputLine::timerEvent(QTimerEvent *event) {
    if (event->timerId() != caretTimer.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    caretShown = !caretShown;
    update();
}

void InputLine::RestartCaretBlink() {
    caretShown = hasFocus();
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (caretShown && flash > 0)
        caretTimer.start(flash / 2, this);
    else
        caretTimer.stop();
    update();
}

void InputLine::ShowSelection(bool shown) {
    QPalette colours = palette();
    // The highlight is the window's, which keeps its own palette whatever the desktop's theme.
    const QPalette defaults
        = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight,
            shown ? defaults.color(group, QPalette::Highlight)
                  : colours.color(group, QPalette::Base));
        colours.setColor(group, QPalette::HighlightedText,
            shown ? defaults.color(group, QPalette::HighlightedText)
                  : colours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

SpeedButton::SpeedButton(QWidget *parent, int tag, Glyph glyph)
    : QToolButton(parent), tag(tag), glyph(glyph) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void SpeedButton::SetCaptionColour(const QColor &colour) {
    captionColour = colour;
    update();
}

void SpeedButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The bevel is drawn with the palette that all keys share, so that the style renders it
    // once for the whole keypad; only the caption or picture has the key's own colour.
    QStyleOptionToolButton bevel = option;
    bevel.text.clear();
    bevel.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, bevel);

    const QColor colour
        = isEnabled() ? captionColour : palette().color(QPalette::Disabled, QPalette::ButtonText);
    if (glyph != Glyph::None) {
        QRectF box = rect();
        if (isDown())
            box.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        PaintGlyph(painter, box, glyph, colour);
        return;
    }
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    QStyleOptionToolButton label = option;
    label.rect = rect().adjusted(frame, frame, -frame, -frame);
    label.palette.setColor(QPalette::ButtonText, colour);
    painter.drawControl(QStyle::CE_ToolButtonLabel, label);
}

Announcement::Announcement(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::Announce(const QString &text) {
    // A screen reader speaks the object when it appears: hiding it first makes it appear anew.
    hide();
    setAccessibleName(text);
    show();
}

void Announcement::Withdraw() {
    hide();
}

} // namespace calc
