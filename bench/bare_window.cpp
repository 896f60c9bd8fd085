// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt 6 window with the calculator's 59 controls and nothing else: the yardstick that the
// calculator's start-up time and memory are measured against.
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <string_view>

#include "window/window_description.h"

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The faces the calculator's design faces come out as, asked for by their own names, so that
// this window loads the same font files without any substitution of its own.
QFont PixelFont(calc::Typeface typeface, int pixels) {
    QFont font(typeface == calc::Typeface::Serif ? QStringLiteral("Liberation Serif")
                                                 : QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Velmora bare window"));
    window.setFont(PixelFont(calc::Typeface::SansSerif, calc::WindowFontPixels));
    for (const calc::ControlRow &row : calc::Controls) {
        QWidget *control = nullptr;
        if (calc::IsLine(row.kind)) {
            control = new QLineEdit(&window);
        } else {
            auto *button = new QToolButton(&window);
            button->setFocusPolicy(Qt::NoFocus);
            // The calculator paints its pictures instead of a caption; a bare window has none.
            if (row.glyph == calc::Glyph::None)
                button->setText(FromUtf8(row.face));
            button->setFont(PixelFont(row.typeface, row.pixelSize));
            button->setEnabled(row.enabledAtStart);
            control = button;
        }
        control->setGeometry(row.left, row.top, row.width, row.height);
    }
    window.setFixedSize(calc::ClientWidth, calc::ClientHeight);
    window.move(calc::WindowLeft, calc::WindowTop);
    window.show();
    return application.exec();
}
