// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible names and tooltips put on the window's controls, in the user's language.
#include "window/accessibility.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "window/window_description.h"

namespace calc {

namespace {

// The text in the language of the installed translation, or the English source text.
QString Translated(const char *source) {
    return QCoreApplication::translate(ControlsContext, source);
}

} // namespace

void DescribeControls(QWidget &window, const std::vector<QWidget *> &controls) {
    Q_ASSERT(controls.size() == Controls.size());
    for (std::size_t i = 0; i < controls.size() && i < Controls.size(); ++i) {
        controls[i]->setAccessibleName(Translated(Controls[i].accessibleName));
        controls[i]->setToolTip(Translated(Controls[i].toolTip));
    }
    // The literal's view ends where the literal does.
    window.setAccessibleDescription(Translated(WindowDescription.data()));
}

} // namespace calc
