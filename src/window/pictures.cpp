// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's pictures and the window icon, painted with QPainter at paint time.
#include "window/pictures.h"

#include "window/application.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace calc {

namespace {

constexpr qreal DesignBox = 25.0;

enum class Slant { Upright, Italic };

// Text in the serif face with its baseline at y, starting at x, in design units. The italic
// letters of the pictures are the upright face slanted, which costs no second font file.
void Text(QPainter &painter, qreal x, qreal y, qreal pixels, const QString &text,
    Slant slant = Slant::Upright) {
    painter.save();
    painter.setFont(DesignFont(Typeface::Serif, qMax(1, qRound(pixels))));
    painter.translate(x, y);
    if (slant == Slant::Italic)
        painter.shear(-0.22, 0.0);
    painter.drawText(QPointF(0.0, 0.0), text);
    painter.restore();
}

// A radical sign whose bar starts at barLeft and runs to barRight at height top.
void Radical(
    QPainter &painter, qreal hookLeft, qreal barLeft, qreal barRight, qreal top, qreal bottom) {
    QPainterPath path;
    path.moveTo(hookLeft, bottom - 5.0);
    path.lineTo(hookLeft + 2.0, bottom - 6.0);
    path.lineTo(barLeft - 3.0, bottom);
    path.lineTo(barLeft, top);
    path.lineTo(barRight, top);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void Arrow(QPainter &painter, bool pointsLeft) {
    // An outlined arrow like the symbol font's white arrows, 17 units long.
    QPolygonF shape{
        {-8.5, 0.0}, {-1.5, -6.0}, {-1.5, -2.5}, {8.5, -2.5}, {8.5, 2.5}, {-1.5, 2.5}, {-1.5, 6.0}};
    if (!pointsLeft) {
        for (QPointF &p : shape)
            p.setX(-p.x());
    }
    shape.translate(DesignBox / 2.0, DesignBox / 2.0);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(shape);
    painter.restore();
}

} // namespace

void PaintGlyph(QPainter &painter, const QRectF &rect, Glyph glyph, const QColor &colour) {
    if (glyph == Glyph::None)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center() - QPointF(DesignBox / 2.0, DesignBox / 2.0));
    QPen pen(colour, 1.1);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(colour);

    const QString x = QStringLiteral("x");
    switch (glyph) {
    case Glyph::XSquared:
        Text(painter, 6.0, 17.0, 14.0, x, Slant::Italic);
        Text(painter, 14.0, 11.0, 9.0, QStringLiteral("2"));
        break;
    case Glyph::XCubed:
        Text(painter, 6.0, 17.0, 14.0, x, Slant::Italic);
        Text(painter, 14.0, 11.0, 9.0, QStringLiteral("3"));
        break;
    case Glyph::XToThePowerY:
        Text(painter, 6.0, 17.0, 14.0, x, Slant::Italic);
        Text(painter, 14.0, 11.0, 9.0, QStringLiteral("y"), Slant::Italic);
        break;
    case Glyph::SquareRoot:
        Radical(painter, 4.5, 11.0, 21.0, 6.5, 19.0);
        Text(painter, 12.5, 18.0, 14.0, x, Slant::Italic);
        break;
    case Glyph::CubeRoot:
        Radical(painter, 4.5, 11.0, 21.0, 6.5, 19.0);
        Text(painter, 4.0, 12.0, 7.0, QStringLiteral("3"));
        Text(painter, 12.5, 18.0, 14.0, x, Slant::Italic);
        break;
    case Glyph::Pi: Text(painter, 6.5, 17.0, 15.0, QString(QChar(0x03C0))); break;
    case Glyph::LeftArrow: Arrow(painter, true); break;
    case Glyph::RightArrow: Arrow(painter, false); break;
    case Glyph::None: break;
    }
    painter.restore();
}

void PaintWindowIcon(QPainter &painter, const QRectF &rect) {
    // A calculator face: a grey body, a display with "=" and a small keypad of red, green and
    // purple keys, the colours of the window's own keys.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 48.0, rect.height() / 48.0);

    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    painter.setBrush(QColor(0xE8, 0xE8, 0xE8));
    painter.drawRoundedRect(QRectF(5.0, 2.0, 38.0, 44.0), 4.0, 4.0);

    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9.0, 6.0, 30.0, 10.0));
    // An "x" of two strokes and "=": the icon is painted before the window maps, and needs no
    // font for that.
    painter.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(13.0, 8.5), QPointF(19.0, 13.5));
    painter.drawLine(QPointF(19.0, 8.5), QPointF(13.0, 13.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(28.0, 9.0, 8.0, 1.4));
    painter.drawRect(QRectF(28.0, 12.0, 8.0, 1.4));

    const QColor keyColours[3][3] = {
        {QColor(0xFF, 0, 0), QColor(0xFF, 0, 0), QColor(0x80, 0, 0x80)},
        {QColor(0xFF, 0, 0), QColor(0xFF, 0, 0), QColor(0, 0x80, 0)},
        {QColor(0xFF, 0, 0), QColor(0xFF, 0, 0), QColor(0, 0, 0x80)},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.setBrush(keyColours[row][column]);
            painter.drawRoundedRect(
                QRectF(9.0 + column * 10.5, 20.0 + row * 8.5, 8.5, 6.5), 1.2, 1.2);
        }
    }
    painter.restore();
}

namespace {

class PaintedIconEngine final : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        PaintWindowIcon(*painter, rect);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine *clone() const override { return new PaintedIconEngine; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(48, 48)}; }
};

} // namespace

QIcon WindowIcon() {
    return QIcon(new PaintedIconEngine);
}

} // namespace calc
