// SPDX-License-Identifier: GPL-3.0-or-later
// The result line: a line edit whose caret keys are the input line's.
#pragma once

#include <QLineEdit>

namespace calc {

// The result line: a line edit whose caret keys are the input line's, and whose text, when the
// program writes it, starts with the caret at 0 as an edit box's does.
class ResultLine final : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultLine(QWidget *parent);

    // An equal text changes nothing; a different one puts the caret at 0 with no selection.
    void WriteText(const QString &newText);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace calc
