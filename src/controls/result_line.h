// SPDX-License-Identifier: GPL-3.0-or-later
// The result line: a line edit whose caret keys are the input line's.
#pragma once

#include <QLineEdit>

#include <utility>

namespace calc {

// The result line: a line edit whose caret keys are the input line's, and whose text, when the
// program writes it, starts with the caret at 0 as an edit box's does.
class ResultLine final : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultLine(QWidget *parent);

    // An equal text changes nothing; a different one puts the caret at 0 with no selection.
    void WriteText(const QString &newText);

    // The part of the text that can be in view, [first, end): no further from the caret, which
    // the line keeps in view, than the line is wide, since every character takes a pixel at
    // least. Its cost does not grow with the text.
    std::pair<int, int> VisibleRange() const;
    // Where a character is drawn, in widget coordinates; empty when it is out of view.
    QRect CharacterBox(int offset) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace calc
