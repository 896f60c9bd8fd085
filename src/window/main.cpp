// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora: the application object, the one window, the event loop until the window closes.
#include <QApplication>

#include <cstdio>
#include <string>

#include "window/application.h"
#include "window/calc.h"

int main(int argc, char *argv[]) {
    if (const std::string problem = calc::ChoosePlatform(); !problem.empty()) {
        std::fprintf(stderr, "velmora: %s\n", problem.c_str());
        return 1;
    }
    calc::Application application(argc, argv);
    calc::PrepareApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    calc::TForm1 window;
    window.show();
    application.exec();
    return 0;
}
