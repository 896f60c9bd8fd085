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
        KeepOwnSize();
        return;
    }
    // The state is acknowledged already and the next frame would be the fatal one. A compositor
    // that sees the window unmapped forgets the state; the window comes back at once in its
    // normal state, with all it held, wherever the compositor places it.
    window.hide();
    handle->setWindowStates(normal);
    window.setWindowState(normal);
    KeepOwnSize();
    QTimer::singleShot(0, &window, [this] {
        window.show();
        KeepOwnSize();
    });
}

void NormalStateKeeper::KeepOwnSize() {
    // Qt 6.8 on Wayland gives the window the maximised size before its state changes, past its
    // own limits; the normal state alone does not take that size back.
    const QSize own
        = window.size().boundedTo(window.maximumSize()).expandedTo(window.minimumSize());
    if (window.size() != own)
        window.resize(own);
}

} // namespace calc
