// Velmora: the application object, the one window, the event loop until the window closes.
#include <QApplication>

#include "application.h"
#include "calc.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    calc::PrepareApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    calc::TForm1 window;
    window.show();
    application.exec();
    return 0;
}
