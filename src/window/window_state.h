// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the fixed-size window in its normal state whatever the window system asks of it.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace calc {

// A window of one fixed size has no maximised and no full-screen state. A compositor that puts
// it in one (its own key binding, or a title bar drawn by the toolkit that offers maximise) is
// asked at once for the normal state again, and the window paints nothing until it is back:
// a Wayland compositor ends a client that shows a surface of another size than a maximised
// state it has acknowledged.
class NormalStateKeeper final : public QObject {
public:
    explicit NormalStateKeeper(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StateChanged();
    void KeepOwnSize();

    QWidget &window;
    QPointer<QWindow> handle;
};

} // namespace calc
