// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of results, from Qt's locale data for the regional settings of the
// environment (LC_ALL, then LC_NUMERIC, then LANG): the one source of the window and of
// velmora-eval, which reads it without a window.
#pragma once

#include <QString>

namespace calc {

// The separator of the regional settings, as Qt's locale data give it.
QString RegionalDecimalSeparator();

// The separator that results use: the first character of the given one, "." when it is empty.
QString ResultSeparator(const QString &regionalSeparator);

} // namespace calc
