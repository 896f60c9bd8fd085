// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces with the roles of the window and of its announcement.
#include "app/accessible_roles.h"

#include <QAccessibleWidget>

#include "app/calc.h"
#include "app/widgets.h"

namespace calc {

namespace {

QAccessibleInterface *RoleFactory(const QString &className, QObject *object) {
    // A plain widget would be a filler; the window's name is its caption either way.
    if (className == QLatin1String(TForm1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    QAccessible::installFactory(&RoleFactory);
}

} // namespace calc
