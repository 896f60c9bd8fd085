// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of results from Qt's locale data.
#include "regional/decimal_separator.h"

#include <QLocale>

namespace calc {

QString RegionalDecimalSeparator() {
    return QLocale::system().decimalPoint();
}

QString ResultSeparator(const QString &regionalSeparator) {
    if (regionalSeparator.isEmpty())
        return QStringLiteral(".");
    // A character outside the Basic Multilingual Plane takes two UTF-16 units.
    return regionalSeparator.left(regionalSeparator.at(0).isHighSurrogate() ? 2 : 1);
}

} // namespace calc
