// SPDX-License-Identifier: GPL-3.0-or-later
// The roles that assistive technologies see for the window and its announcement.
#pragma once

struct QMetaObject;

namespace calc {

// The window, of the class given, is a frame named by its caption, as a top-level window is on
// the desktop, and the announcement a notification, which a screen reader speaks when it
// appears.
void InstallAccessibleRoles(const QMetaObject &window);

} // namespace calc
