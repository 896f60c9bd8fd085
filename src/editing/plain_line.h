// SPDX-License-Identifier: GPL-3.0-or-later
// An input line, result line and key availability held in plain memory, with the edit-box
// behaviours of the real window: the model that tests and the fuzzers run commands over. Its
// text, caret and selection are the same edit box the input line draws.
#pragma once

#include "editing/edit_box.h"
#include "editing/line_controls.h"

namespace calc {

class PlainLine final : public LineControls {
public:
    std::string InputText() const override { return box.Text(); }
    void WriteInputText(const std::string &newText) override;
    int Caret() const override;
    int SelectionLength() const override;
    void SetCaret(int caret) override;
    void WriteResultText(const std::string &newText) override { resultText = newText; }
    bool KeysAvailable(KeyGroup group) const override;
    void SetKeysAvailable(KeyGroup group, bool available) override;

    // What the user does with the mouse or the keys of the edit box itself: select from anchor
    // to active end (either order), both clamped to the text.
    void Select(int anchor, int active);
    // The caller's way in, as `set TEXT` of the driver: text replaced, caret at 0, even when
    // the text is unchanged.
    void Reset(const std::string &newText);

    int Anchor() const { return box.Anchor(); }
    int Active() const { return box.Active(); }
    EditBox &Box() { return box; }
    const EditBox &Box() const { return box; }
    const std::string &ResultText() const { return resultText; }

private:
    EditBox box;
    std::string resultText;
    bool hexLettersAvailable = false;
    bool upperDigitsAvailable = true;
};

} // namespace calc
