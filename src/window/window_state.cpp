// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the fixed-size window in its normal state.
#include "window/window_state.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "keys/platform.h"

namespace calc {

namespace {

constexpr Qt::WindowStates OversizedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

NormalStateKeeper::NormalStateKeeper(QWidget &window) : QObject(&window), window(window) {
    window.installEventFilter(this);
}

bool NormalStateKeeper::eventFilter(QObject *watched, QEvent *event) {
    // The native window exists once the window is shown; its state events are the window
    // system's own reports, which the widget hears only when they differ from its own state.
    if (watched == &window && event->type() == QEvent::Show && handle == nullptr) {
        handle = window.windowHandle();
        if (handle != nullptr)
            handle->installEventFilter(this);
    } else if (watched == handle && event->type() == QEvent::WindowStateChange) {
        StateChanged();
    }
    return QObject::eventFilter(watched, event);
}

void NormalStateKeeper::StateChanged() {
    const Qt::WindowStates states = handle->windowStates();
    if (!(states & OversizedStates))
        return;
    const Qt::WindowStates normal = states & ~OversizedStates;
    if (CurrentPlatform() != Platform::Wayland) {
        handle->setWindowStates(normal);
        return;
    }
    // The state is acknowledged already and the next frame would be the fatal one. A compositor
    // that sees the window unmapped forgets the state; the window comes back at once in its
    // normal state, with all it held, wherever the compositor places it.
    window.hide();
    handle->setWindowStates(normal);
    window.setWindowState(normal);
    QTimer::singleShot(0, &window, [shown = &window] { shown->show(); });
}

} // namespace calc
