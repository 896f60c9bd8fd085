// SPDX-License-Identifier: GPL-3.0-or-later
// The main function of the window's test programs: the application object on the offscreen
// platform, unless the environment names another, prepared as the program prepares it.
// Arguments NAME=VALUE set those variables first: ctest gives a discovered test only one
// variable of its own environment, and the tests need the platform, locale and scale factor.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <string_view>

#include "window/application.h"

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        const std::size_t equals = argument.find('=');
        if (argument.starts_with('-') || equals == std::string_view::npos || equals == 0)
            continue;
        qputenv(std::string(argument.substr(0, equals)).c_str(),
            QByteArray(argument.substr(equals + 1).data(),
                static_cast<qsizetype>(argument.size() - equals - 1)));
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    calc::PrepareApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
