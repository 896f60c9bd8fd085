// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible names and tooltips put on the window's controls, in the user's language.
#include "window/accessibility.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "window/window_description.h"

namespace calc {

namespace {

constexpr bool RowsFollowControls() {
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        if (ControlDescriptions[i].name != Controls[i].name)
            return false;
    }
    return true;
}
static_assert(ControlDescriptions.size() == Controls.size() && RowsFollowControls(),
    "one description per control, in the window's declaration order");

// The text in the language of the installed translation, or the English source text.
QString Translated(std::string_view source) {
    // The table's texts are literals, so each view ends where its literal does.
    return QCoreApplication::translate(ControlsContext, source.data());
}

} // namespace

void DescribeControls(QWidget &window) {
    for (const ControlDescription &row : ControlDescriptions) {
        auto *control = window.findChild<QWidget *>(
            QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
        if (control == nullptr)
            continue;
        control->setAccessibleName(Translated(row.accessibleName));
        control->setToolTip(Translated(row.toolTip));
    }
    window.setAccessibleDescription(Translated(WindowDescription));
}

} // namespace calc
