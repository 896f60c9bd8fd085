// SPDX-License-Identifier: GPL-3.0-or-later
// The operations through which keypad commands reach the input line, the result line and the
// two groups of keys whose availability the commands switch.
#pragma once

#include <string>

namespace calc {

enum class KeyGroup {
    HexLetters,  // A to F: unavailable at start
    UpperDigits, // two to nine: available at start
};

// The input line's text is a single-byte string; the result line's text is UTF-8.
// An implementation behaves as the platform's edit box does:
//  - writing a text equal to the current one changes nothing, caret and selection included;
//  - writing a different text puts the caret at 0 with no selection;
//  - SetCaret(n) with 0 <= n drops the selection and puts the caret at n, or at the end when n
//    is past it; SetCaret(-1) drops the selection and leaves the caret at the active end;
//  - Caret() is the lower end of the selection and SelectionLength() is never negative.
class LineControls {
public:
    virtual ~LineControls() = default;

    virtual std::string InputText() const = 0;
    virtual void WriteInputText(const std::string &text) = 0;
    virtual int Caret() const = 0;
    virtual int SelectionLength() const = 0;
    virtual void SetCaret(int caret) = 0;
    virtual void WriteResultText(const std::string &text) = 0;
    virtual bool KeysAvailable(KeyGroup group) const = 0;
    virtual void SetKeysAvailable(KeyGroup group, bool available) = 0;
};

} // namespace calc
