// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up shared by the program and the driver, and the window's fonts.
#include "window/application.h"

#include <QStringList>
#include <QtGlobal>

#include <clocale>

#include "controls/accessible_roles.h"
#include "window/calc.h"
#include "window/language.h"
#include "window/window_description.h"

namespace calc {

void ChoosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland");
}

void PrepareApplication() {
    std::setlocale(LC_NUMERIC, "C");
    InstallLanguage();
    InstallAccessibleRoles(TForm1::staticMetaObject);
}

QFont DesignFont(Typeface typeface, int pixelSize) {
    QFont font;
    if (typeface == Typeface::Serif)
        font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
    else
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif")});
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace calc
