// SPDX-License-Identifier: GPL-3.0-or-later
// The roles that assistive technologies see for the window and its announcement.
#pragma once

namespace calc {

// The window is a frame named by its caption, as a top-level window is on the desktop, and the
// announcement a notification, which a screen reader speaks when it appears.
void InstallAccessibleRoles();

} // namespace calc
