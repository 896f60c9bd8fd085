// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora: the application object, the one window, the event loop until the window closes.
#include <QApplication>

#include "app/application.h"
#include "app/calc.h"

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
