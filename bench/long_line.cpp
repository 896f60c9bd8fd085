// SPDX-License-Identifier: GPL-3.0-or-later
#include "long_line.h"

#include <QApplication>

#include "window/application.h"

namespace bench {

std::string LongLine(std::size_t length) {
    std::string line;
    line.reserve(length + 3);
    while (line.size() < length)
        line += "12+";
    line.resize(length);
    return line;
}

int MiddleCaret(const std::string &line) {
    const std::size_t plus = line.find('+', line.size() / 2);
    return plus == std::string::npos ? static_cast<int>(line.size()) : static_cast<int>(plus) + 1;
}

void EnsureApplication() {
    if (QApplication::instance() != nullptr)
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int count = 1;
    static char name[] = "velmora-bench";
    static char *arguments[] = {name, nullptr};
    new QApplication(count, arguments);
    calc::PrepareApplication();
}

} // namespace bench
