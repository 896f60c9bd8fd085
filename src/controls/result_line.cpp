// SPDX-License-Identifier: GPL-3.0-or-later
// The result line.
#include "controls/result_line.h"

#include <QFontMetricsF>
#include <QKeyEvent>

#include <algorithm>
#include <climits>

#include "controls/caret_keys.h"
#include "controls/result_line_accessible.h"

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

} // namespace calc
