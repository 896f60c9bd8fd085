// SPDX-License-Identifier: GPL-3.0-or-later
#include "long_line.h"

#include <QApplication>
#include <QTest>

#include "window/application.h"
#include "window/calc.h"

namespace bench {

// Supplies long text, a caret position inside it, and shown windows. ShowWindow makes the
// application first, because Qt needs one before any widget exists.
std::string LongLine(std::size_t length) {
    std::string line;
    line.reserve(length + 3);
    while (line.size() < length)
        line += "12+";
    // Cuts the last repeat: length 100 grows to 102, then loses two characters.
    line.resize(length);
    return line;
}

int MiddleCaret(const std::string &line) {
    // For 100 characters the search starts at index 50, itself a plus, so the caret is 51.
    const std::size_t plus = line.find('+', line.size() / 2);
    return plus == std::string::npos ? static_cast<int>(line.size()) : static_cast<int>(plus) + 1;
}

void EnsureApplication() {
    if (QApplication::instance() != nullptr)
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to the count and arguments, so they are static to outlive this
    // call.
    static int count = 1;
    static char name[] = "velmora-bench";
    static char *arguments[] = {name, nullptr};
    new QApplication(count, arguments);
    calc::PrepareApplication();
}

std::unique_ptr<calc::TForm1> ShowWindow() {
    EnsureApplication();
    auto form = std::make_unique<calc::TForm1>([] { return QStringLiteral("."); });
    form->show();
    return form;
}

void Activate(calc::TForm1 &form) {
    if (form.isActiveWindow())
        return;
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form, 5000))
        qFatal("the window did not become active");
}

} // namespace bench
