// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora: the application object, the one window, the event loop until the window closes.
#include <QApplication>

#include "window/application.h"
#include "window/calc.h"

int main(int argc, char *argv[]) {
    calc::ChoosePlatform();
    QApplication application(argc, argv);
    calc::PrepareApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    calc::TForm1 window;
    window.show();
    application.exec();
    return 0;
}
