// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up shared by the program and the driver, and the window's fonts.
#include "app/application.h"

#include <QStringList>
#include <QtGlobal>

#include <clocale>

#include "app/accessible_roles.h"
#include "app/accessible_text_guard.h"
#include "app/language.h"
#include "app/result_line_accessible.h"
#include "app/window_description.h"

namespace calc {

// Chooses Qt's platform plugin, sets process-wide state and builds fonts. ChoosePlatform must run
// before the application object is constructed, since Qt reads QT_QPA_PLATFORM there; a value
// already set wins. PrepareApplication comes after that construction, which would otherwise
// overwrite its locale.
void ChoosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // With both displays set, as under XWayland, X11 wins; with neither, Qt's default stands.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland");
}

void PrepareApplication() {
    std::setlocale(LC_NUMERIC, "C");
    InstallLanguage();
    InstallAccessibleRoles();
    InstallAccessibleTextGuard();
    InstallResultLineAccessibility();
}

QFont DesignFont(Typeface typeface, int pixelSize) {
    QFont font;
    if (typeface == Typeface::Serif)
        font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
    else
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif")});
    // Pixels, unlike points, do not scale with the screen's DPI.
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace calc
