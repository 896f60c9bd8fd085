// SPDX-License-Identifier: GPL-3.0-or-later
// The announcement.
#include "controls/announcement.h"

namespace calc {

Announcement::Announcement(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::Announce(const QString &text) {
    // A screen reader speaks the object when it appears: hiding it first makes it appear anew.
    hide();
    setAccessibleName(text);
    show();
}

void Announcement::Withdraw() {
    hide();
}

} // namespace calc
