// SPDX-License-Identifier: GPL-3.0-or-later
// The main function of the window's test programs: the application object on the offscreen
// platform, unless the environment names another, prepared as the program prepares it.
#include <gtest/gtest.h>

#include <QApplication>

#include "window/application.h"

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    calc::PrepareApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
