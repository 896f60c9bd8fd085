// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the window's lines an input method may compose for: the result line, not the input
// line, whose key presses must all reach the key handler.
#include <QCoreApplication>
#include <QInputMethodQueryEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "window/calc.h"

namespace calc {
namespace {

bool AcceptsInputMethod(QWidget *widget) {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(widget, &query);
    return query.value(Qt::ImEnabled).toBool();
}

TEST(InputMethodTest, OnlyTheResultLineTakesComposedText) {
    TForm1 form;
    form.show();
    EXPECT_FALSE(AcceptsInputMethod(form.Edit1));
    EXPECT_TRUE(AcceptsInputMethod(form.Edit2));
}

} // namespace
} // namespace calc
