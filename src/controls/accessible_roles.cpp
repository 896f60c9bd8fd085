// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces with the roles of the window and of its announcement.
#include "controls/accessible_roles.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include "controls/announcement.h"

namespace calc {

namespace {

// The window's class, which the window names when it installs the roles.
const QMetaObject *windowClass = nullptr;

QAccessibleInterface *RoleFactory(const QString &className, QObject *object) {
    // A plain widget would be a filler; the window's name is its caption either way.
    if (windowClass != nullptr && className == QLatin1String(windowClass->className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles(const QMetaObject &window) {
    windowClass = &window;
    QAccessible::installFactory(&RoleFactory);
}

} // namespace calc
