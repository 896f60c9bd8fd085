// SPDX-License-Identifier: GPL-3.0-or-later
// What the input line and the result line do alike as line edits: the frame they draw and lay
// out their text in, the caret's blink, the third click that selects the line, and the offer of
// their selection as the X11 primary selection.
#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class QObject;
class QStyleOptionFrame;
class QTimerEvent;
class QWidget;

namespace calc {

class SelectionOffer;

// A line edit's frame for a line: the widget's contents, the style's frame width, sunken, and
// read only where the line cannot be typed into.
void InitLineEditFrame(const QWidget &line, QStyleOptionFrame *option, bool readOnly);

// The caret's blink and the window after a double click in which a press near it selects the
// whole line: two timers of the line's own, which come to it as timer events.
class LineTimers {
public:
    // After a change of caret or text: the caret shows while the line has the focus, and its
    // blink starts anew at half the desktop's flash time (never when that is 0: no blink).
    void RestartBlink(QObject &line, bool focused);
    // The line lost the focus: no caret, no blink.
    void StopBlink();
    bool CaretShown() const { return caretShown; }

    // A double click at a point: a press near it within the double click interval is a third.
    void DoubleClicked(QObject &line, QPoint at);
    bool IsThirdClick(QPoint at) const;

    // Whether the event is one of these timers': the triple-click window ends, or the caret
    // turns on or off and the line is drawn again.
    bool Take(const QTimerEvent &event, QWidget &line);

private:
    QBasicTimer caretTimer;
    bool caretShown = false;
    QBasicTimer tripleClickTimer;
    QPoint tripleClickAt;
};

// The line's selection offered as the X11 primary selection, as a line edit does: what a middle
// click elsewhere pastes. It is offered, not copied: its text is made only when another program
// asks for it, and what was on offer stays as it was once the selection goes or the text
// changes (Release). The line gives the way to make the text of its selection.
class PrimarySelection {
public:
    PrimarySelection(const QObject &line, std::function<QString()> selectedText);
    PrimarySelection(const PrimarySelection &) = delete;
    PrimarySelection &operator=(const PrimarySelection &) = delete;

    // Offers the selection, unless there is none, the desktop has no primary selection, or the
    // line's offer of the same selection stands.
    void Offer(bool hasSelection);
    void Release();

private:
    QPointer<const QObject> line;
    std::function<QString()> selectedText;
    QPointer<SelectionOffer> offer;
};

} // namespace calc
