// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps its own light look when the application is given a dark palette from outside:
// the same picture after "1", "+", "2", "=", and an input line whose text reads on its base.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <memory>

#include "contrast.h"
#include "window/calc.h"

namespace {

using calc::Contrast;
using calc::Ink;
using calc::InkIn;
using calc::TForm1;

QPalette DarkPalette() {
    QPalette dark(QColor(0x40, 0x40, 0x40), QColor(0x24, 0x24, 0x24));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    return dark;
}

std::unique_ptr<TForm1> OpenWindow() {
    auto window = std::make_unique<TForm1>([] { return QStringLiteral("."); });
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), 5000));
    return window;
}

QImage OnePlusTwo(TForm1 &window) {
    for (calc::SpeedButton *button : {window.one, window.plus, window.two, window.Enter})
        QTest::mouseClick(button, Qt::LeftButton);
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Keeps the application's palette for the test that changes it.
class WindowLook : public ::testing::Test {
protected:
    void TearDown() override { QApplication::setPalette(saved); }
    const QPalette saved = QApplication::palette();
};

TEST_F(WindowLook, DarkApplicationPaletteLeavesThePictureAsItIs) {
    const auto light = OpenWindow();
    const QImage reference = OnePlusTwo(*light);

    QApplication::setPalette(DarkPalette());
    // Both a window that was open when the palette changed and one built under it.
    EXPECT_TRUE(light->grab().toImage().convertToFormat(QImage::Format_RGB32) == reference);
    const auto dark = OpenWindow();
    const QImage underDark = OnePlusTwo(*dark);
    ASSERT_EQ(underDark.size(), reference.size());
    int differing = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            differing += reference.pixel(x, y) != underDark.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(WindowLook, InputLineTextReadsOnItsBaseUnderADarkPalette) {
    QApplication::setPalette(DarkPalette());
    const auto window = OpenWindow();
    const QImage picture = OnePlusTwo(*window);
    // Inside the frame of the input line: its base and the text "1+2".
    const QRect inner = window->Edit1->geometry().adjusted(3, 3, -3, -3);
    const Ink line = InkIn(picture, inner);
    const double contrast = Contrast(line.ink, line.background);
    std::printf("input line under a dark application palette: text %s on %s, %.2f : 1\n",
        qPrintable(QColor(line.ink).name()), qPrintable(QColor(line.background).name()), contrast);
    EXPECT_GE(contrast, 7.0);
    EXPECT_EQ(QColor(line.background), QColor(Qt::white));
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
