// SPDX-License-Identifier: GPL-3.0-or-later
// The input line's text is single-byte (the Cyrillic Windows code page); the widget's is Unicode.
#pragma once

#include <QString>

#include <string>

namespace calc {

// The input line's single-byte text and the widget's Unicode text.
std::string ToSingleByte(const QString &text);
QString FromSingleByte(const std::string &text);

} // namespace calc
