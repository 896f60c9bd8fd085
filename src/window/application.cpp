// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up shared by the program and the driver, and the window's fonts.
#include "window/application.h"

#include <QFontDatabase>
#include <QMessageBox>
#include <QStringList>
#include <QtGlobal>

#include <clocale>
#include <cstdio>
#include <exception>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include "controls/accessible_roles.h"
#include "controls/accessible_text_guard.h"
#include "controls/result_line_accessible.h"
#include "window/calc.h"
#include "window/language.h"
#include "window/window_description.h"

namespace calc {

namespace {

// xcb_connect gives back a connection object even when it fails, so the outcome is asked of the
// object, and it has to be disconnected in both cases.
bool XServerReachable() {
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

bool WaylandReachable() {
    wl_display *display = wl_display_connect(nullptr);
    // A failed connect leaves no object behind, so there is nothing to disconnect here.
    if (display == nullptr)
        return false;
    wl_display_disconnect(display);
    return true;
}

} // namespace

std::string ChoosePlatform() {
    // A variable that is set but empty counts as unset. A named platform is not probed: the empty
    // return only means that no objection was found here.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x.isEmpty() && wayland.isEmpty())
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    // X is tried first and a failed probe falls through: with a dead DISPLAY and a live
    // WAYLAND_DISPLAY the result is "wayland".
    if (!x.isEmpty() && XServerReachable()) {
        // Qt reads this variable while the application object is constructed, so setting it later
        // would have no effect.
        qputenv("QT_QPA_PLATFORM", "xcb");
        return {};
    }
    if (!wayland.isEmpty() && WaylandReachable()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return {};
    }
    std::string unreachable;
    if (!x.isEmpty())
        unreachable = "cannot open the X display \"" + x.toStdString() + "\" (DISPLAY)";
    if (!wayland.isEmpty()) {
        // With both unreachable the parts join as: cannot open the X display ":0" (DISPLAY), nor
        // reach the Wayland display "wayland-0" (WAYLAND_DISPLAY).
        unreachable += unreachable.empty() ? "cannot" : ", nor";
        unreachable
            += " reach the Wayland display \"" + wayland.toStdString() + "\" (WAYLAND_DISPLAY)";
    }
    return unreachable;
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) { }

bool Application::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        ShowFailure(failure.what());
    } catch (...) {
        ShowFailure("unknown exception");
    }
    // Reached only after an exception: the event is reported as not handled.
    return false;
}

void Application::ShowFailure(const char *message) {
    // The box needs memory of its own: where even that is lacking, the message goes to standard
    // error, and the loop still goes on.
    // The box does not wait for its answer: the loop goes on under it.
    try {
        // fromLocal8Bit copies the message, so the box can outlive the exception that owns the
        // text.
        auto *box = new QMessageBox(QMessageBox::Critical, applicationName(),
            QString::fromLocal8Bit(message), QMessageBox::Ok, activeWindow());
        // open() returns at once, so the box has to delete itself when it is closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    } catch (...) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(applicationName()), message);
    }
}

void PrepareApplication() {
    std::setlocale(LC_NUMERIC, "C");
    // This has to come before the window is built, because DescribeControls looks up its
    // translations during construction.
    InstallLanguage();
    InstallAccessibleRoles(TForm1::staticMetaObject);
    InstallAccessibleTextGuard();
    InstallResultLineAccessibility();
    for (const QString &face :
        {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")}) {
        if (!QFontDatabase::hasFamily(face))
            std::fprintf(stderr,
                "%s: font \"%s\" not found; the captions are drawn in another face, if any\n",
                qPrintable(QCoreApplication::applicationName()), qPrintable(face));
    }
}

QFont DesignFont(Typeface typeface, int pixelSize) {
    QFont font;
    if (typeface == Typeface::Serif)
        font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
    else
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif")});
    // A size in pixels keeps the text in proportion to the fixed control geometry, whatever the
    // screen's font resolution.
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace calc
