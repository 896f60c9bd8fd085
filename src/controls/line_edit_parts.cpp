// SPDX-License-Identifier: GPL-3.0-or-later
// The line edit's behaviour that both lines share.
#include "controls/line_edit_parts.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTimerEvent>
#include <QWidget>

#include <utility>

namespace calc {

void InitLineEditFrame(const QWidget &line, QStyleOptionFrame *option, bool readOnly) {
    option->initFrom(&line);
    option->rect = line.contentsRect();
    option->lineWidth = line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, &line);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (readOnly)
        option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

void LineTimers::RestartBlink(QObject &line, bool focused) {
    caretShown = focused;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (caretShown && flash > 0)
        caretTimer.start(flash / 2, &line);
    else
        caretTimer.stop();
}

void LineTimers::StopBlink() {
    caretTimer.stop();
    caretShown = false;
}

void LineTimers::DoubleClicked(QObject &line, QPoint at) {
    tripleClickTimer.start(QApplication::doubleClickInterval(), &line);
    tripleClickAt = at;
}

bool LineTimers::IsThirdClick(QPoint at) const {
    return tripleClickTimer.isActive()
        && (at - tripleClickAt).manhattanLength() < QApplication::startDragDistance();
}

bool LineTimers::Take(const QTimerEvent &event, QWidget &line) {
    if (event.timerId() == tripleClickTimer.timerId()) {
        tripleClickTimer.stop();
        return true;
    }
    if (event.timerId() != caretTimer.timerId())
        return false;
    caretShown = !caretShown;
    line.update();
    return true;
}

// What the primary selection holds while the line owns it: the line's selection, made when
// asked for, and the text it had once frozen.
class SelectionOffer final : public QMimeData {
public:
    SelectionOffer(const QObject *line, std::function<QString()> selectedText)
        : line(line), selectedText(std::move(selectedText)) { }

    // The selection is about to change or vanish: the text it had is what stays on offer.
    void Freeze() {
        if (line && !frozen) {
            frozenText = selectedText();
            frozen = true;
        }
    }
    bool Frozen() const { return frozen; }

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString &type) const override {
        return type == QLatin1String("text/plain");
    }

protected:
    QVariant retrieveData(const QString &type, QMetaType) const override {
        if (type != QLatin1String("text/plain"))
            return {};
        if (frozen || !line)
            return frozenText;
        return selectedText();
    }

private:
    // The clipboard owns the offer, which may outlive the line: the text is made only while the
    // line is there.
    QPointer<const QObject> line;
    std::function<QString()> selectedText;
    QString frozenText;
    bool frozen = false;
};

PrimarySelection::PrimarySelection(const QObject &line, std::function<QString()> selectedText)
    : line(&line), selectedText(std::move(selectedText)) { }

void PrimarySelection::Offer(bool hasSelection) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!hasSelection || !clipboard->supportsSelection())
        return;
    if (offer && !offer->Frozen() && clipboard->ownsSelection())
        return;
    offer = new SelectionOffer(line, selectedText);
    clipboard->setMimeData(offer, QClipboard::Selection);
}

void PrimarySelection::Release() {
    if (offer)
        offer->Freeze();
}

} // namespace calc
