// SPDX-License-Identifier: GPL-3.0-or-later
// The result line, the keypad's speed button and the announcement.
#include "app/widgets.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>
#include <climits>

#include "app/caret_keys.h"
#include "app/pictures.h"
#include "app/result_line_accessible.h"

namespace calc {

ResultLine::ResultLine(QWidget *parent) : QLineEdit(parent) {
    // Before anything that tells assistive technology of the line, which fixes its interface.
    InstallResultLineAccessibility();
    // The line takes texts of any length; a line edit would cut them at 32,767 characters.
    setMaxLength(INT_MAX);
}

std::pair<int, int> ResultLine::VisibleRange() const {
    const int length = int(text().size());
    const int reach = std::max(1, width());
    const int caret = cursorPosition();
    return {std::max(0, caret - reach), std::min(length, caret + reach)};
}

QRect ResultLine::CharacterBox(int offset) const {
    const auto [first, end] = VisibleRange();
    if (offset < first || offset >= end)
        return {};
    const QString line = text();
    const int caret = cursorPosition();
    const QFontMetricsF metrics(font());
    const qreal caretX = cursorRect().center().x();
    const qreal left = offset >= caret
        ? caretX + metrics.horizontalAdvance(line.mid(caret, offset - caret))
        : caretX - metrics.horizontalAdvance(line.mid(offset, caret - offset));
    const QRect box(
        qRound(left), 0, std::max(1, qRound(metrics.horizontalAdvance(line.at(offset)))), height());
    return rect().intersects(box) ? box : QRect();
}

void ResultLine::WriteText(const QString &newText) {
    if (newText == text())
        return;
    setText(newText);
    setCursorPosition(0);
}

void ResultLine::keyPressEvent(QKeyEvent *event) {
    const auto key = CaretKeyOf(*event);
    if (!key) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool select = key->select;
    switch (key->move) {
    // Without Shift, a character key first collapses a selection to its own side.
    case CaretMove::CharBack:
        if (!select && hasSelectedText())
            setCursorPosition(selectionStart());
        else
            cursorBackward(select);
        break;
    case CaretMove::CharForward:
        if (!select && hasSelectedText())
            setCursorPosition(selectionEnd());
        else
            cursorForward(select);
        break;
    case CaretMove::WordBack: cursorWordBackward(select); break;
    case CaretMove::WordForward: cursorWordForward(select); break;
    case CaretMove::LineStart: home(select); break;
    case CaretMove::LineEnd: end(select); break;
    }
    event->accept();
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
