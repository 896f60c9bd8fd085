// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-render-icon: paints the window icon into a PNG for installing, or compares a picture
// of the hand-written SVG icon with it.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "window/application.h"
#include "window/pictures.h"

namespace {

constexpr const char *Usage = "usage: velmora-render-icon OUTPUT.png SIZE\n"
                              "       velmora-render-icon --compare PICTURE.png\n";

QImage PaintedIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    calc::PaintWindowIcon(painter, QRectF(0.0, 0.0, size, size));
    painter.end();
    return image;
}

// The picture as it shows on a white ground, so that a transparent pixel and a white one
// count alike.
QImage OnWhite(const QImage &picture) {
    QImage ground(picture.size(), QImage::Format_RGB32);
    ground.fill(Qt::white);
    QPainter painter(&ground);
    painter.drawImage(0, 0, picture);
    painter.end();
    return ground;
}

// Two renderers draw the same shapes with slightly different edges and letter outlines; a
// different shape, place or colour shows as a patch of pixels far apart.
int Compare(const char *file) {
    const QImage other = QImage(QString::fromLocal8Bit(file));
    if (other.isNull() || other.width() != other.height()) {
        std::fprintf(stderr, "velmora-render-icon: %s is not a square picture\n", file);
        return 2;
    }
    const QImage a = OnWhite(PaintedIcon(other.width()));
    const QImage b = OnWhite(other.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    long far = 0;
    double total = 0.0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q))});
            total += d;
            far += d > 96;
        }
    }
    const long pixels = static_cast<long>(a.width()) * a.height();
    const double mean = total / static_cast<double>(pixels);
    const double farShare = static_cast<double>(far) / static_cast<double>(pixels);
    std::printf("mean difference %.2f of 255, %ld of %ld pixels far apart\n", mean, far, pixels);
    return mean <= 1.5 && farShare <= 0.002 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    // The icon is painted without a screen: the build runs this tool on machines without one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    calc::PrepareApplication();

    if (argc == 3 && std::strcmp(argv[1], "--compare") == 0)
        return Compare(argv[2]);
    const int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if (size <= 0 || size > 4096) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (!PaintedIcon(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "velmora-render-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
