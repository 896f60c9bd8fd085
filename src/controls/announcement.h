// SPDX-License-Identifier: GPL-3.0-or-later
// The announcement: what the window tells assistive technologies without moving the focus.
#pragma once

#include <QWidget>

namespace calc {

// What the window tells assistive technologies without moving the focus: an object that
// appears with the text as its name, which a screen reader speaks as it appears. It takes no
// room and no input.
class Announcement final : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget *parent);

    // Tells the text, even when it is the one told last.
    void Announce(const QString &text);
    // Takes the last announcement away once it no longer holds.
    void Withdraw();
};

} // namespace calc
