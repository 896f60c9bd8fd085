// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible names and tooltips put on the window's controls.
#include "app/accessibility.h"

#include <QString>
#include <QWidget>

#include "app/window_description.h"

namespace calc {

namespace {

// Proves at compile time that the description table matches the window's control list row by row,
// then at run time copies each row's two texts onto the widget whose objectName it holds.
constexpr bool RowsFollowControls() {
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        if (ControlDescriptions[i].name != Controls[i].name)
            return false;
    }
    return true;
}
// The sizes are compared first, so the loop never indexes past a shorter table.
static_assert(ControlDescriptions.size() == Controls.size() && RowsFollowControls(),
    "one description per control, in the window's declaration order");

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void DescribeControls(QWidget &window) {
    for (const ControlDescription &row : ControlDescriptions) {
        auto *control = window.findChild<QWidget *>(FromUtf8(row.name));
        // A row whose widget isn't found is skipped silently.
        if (control == nullptr)
            continue;
        control->setAccessibleName(FromUtf8(row.accessibleName));
        control->setToolTip(FromUtf8(row.toolTip));
    }
}

} // namespace calc
