// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for each control of the window, and what its tooltip tells: the
// texts of the controls' rows, put on the widgets in the user's language.
#pragma once

#include <QtGlobal>

#include <string_view>
#include <vector>

class QWidget;

namespace calc {

// What the window itself is, told after its caption.
inline constexpr std::string_view WindowDescription
    = QT_TRANSLATE_NOOP("Controls", "scientific calculator");

// Gives each control of the window, one for each row of the description and in its order, the
// row's accessible name and tooltip in the user's language, and the window its description.
void DescribeControls(QWidget &window, const std::vector<QWidget *> &controls);

} // namespace calc
