// SPDX-License-Identifier: GPL-3.0-or-later
// The result line.
#include "controls/result_line.h"

#include <QKeyEvent>

#include <climits>

#include "controls/caret_keys.h"

namespace calc {

ResultLine::ResultLine(QWidget *parent) : QLineEdit(parent) {
    // The line takes texts of any length; a line edit would cut them at 32,767 characters.
    setMaxLength(INT_MAX);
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
