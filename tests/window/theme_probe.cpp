// SPDX-License-Identifier: GPL-3.0-or-later
// For the theme test: the desktop palette that Qt gives the application under the environment's
// theme, the ink of a box of a screenshot against its background, and how many pixels two
// screenshots differ in.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>

#include <cstdio>

#include "contrast.h"

// Gives a test script three measurements on standard output, chosen by the first argument: palette
// colours, the ink and contrast in a box of a picture, or a count of differing pixels. Each mode
// stands alone and returns 0 once it has printed its line. Wrong arguments, unreadable pictures, a
// box outside the picture and pictures of unequal size give status 2 and print no result.
int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--palette")) {
        const QPalette palette = QApplication::palette();
        std::printf("button %s base %s text %s\n",
            qPrintable(palette.color(QPalette::Button).name()),
            qPrintable(palette.color(QPalette::Base).name()),
            qPrintable(palette.color(QPalette::Text).name()));
        return 0;
    }
    // The count includes the program's own name: program, flag, file and four numbers make 7.
    if (arguments.size() == 7 && arguments[1] == QLatin1String("--ink")) {
        const QImage picture = QImage(arguments[2]).convertToFormat(QImage::Format_RGB32);
        const QRect box(
            arguments[3].toInt(), arguments[4].toInt(), arguments[5].toInt(), arguments[6].toInt());
        // A file that cannot be loaded gives a null image, which stays null through the
        // conversion. The box must lie wholly inside the picture before its pixels are read.
        if (picture.isNull() || !picture.rect().contains(box))
            return 2;
        const calc::Ink ink = calc::InkIn(picture, box);
        std::printf("%s %s %.2f\n", qPrintable(QColor(ink.ink).name()),
            qPrintable(QColor(ink.background).name()), calc::Contrast(ink.ink, ink.background));
        return 0;
    }
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--differing")) {
        const QImage a = QImage(arguments[2]).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(arguments[3]).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || b.isNull() || a.size() != b.size())
            return 2;
        long differing = 0;
        // Both pictures are in one opaque format, so whole pixel values can be compared. A pixel
        // adds 1 however many of its channels differ.
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        std::printf("%ld\n", differing);
        return 0;
    }
    std::fprintf(stderr,
        "usage: theme-probe --palette | --ink PNG X Y WIDTH HEIGHT | --differing PNG PNG\n");
    return 2;
}
