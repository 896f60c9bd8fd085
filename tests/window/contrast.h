// SPDX-License-Identifier: GPL-3.0-or-later
// Legibility as it is measured: the contrast ratio of two colours, and the ink of a caption
// against its background in a picture.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <map>

namespace calc {

// The relative luminance of a colour and the contrast ratio of two, as legibility is measured.
inline double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
        + 0.0722 * channel(qBlue(rgb));
}

inline double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Within a box of the picture: the colour most pixels have, and the pixel that stands out from
// it most, which is where a caption's ink is full.
struct Ink {
    QRgb background;
    QRgb ink;
};

inline Ink InkIn(const QImage &picture, const QRect &box) {
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto &[colour, count] : counts) {
        if (count > most) {
            most = count;
            background = colour;
        }
    }
    QRgb ink = background;
    for (const auto &[colour, count] : counts) {
        if (Contrast(colour, background) > Contrast(ink, background))
            ink = colour;
    }
    return {background, ink};
}

} // namespace calc
