// SPDX-License-Identifier: GPL-3.0-or-later
// The result line.
#include "controls/result_line.h"

#include <QApplication>
#include <QClipboard>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>
#include <climits>

#include "controls/caret_keys.h"
#include "controls/result_line_accessible.h"

namespace calc {

namespace {

// The line edit's room between the contents' edge and the text.
constexpr int HorizontalMargin = 2;

// The characters that a word move stops at, as the line edit's words have them.
bool AtWordSeparator(QChar c) {
    switch (c.unicode()) {
    case '.':
    case ',':
    case '?':
    case '!':
    case '@':
    case '#':
    case '$':
    case ':':
    case ';':
    case '-':
    case '<':
    case '>':
    case '[':
    case ']':
    case '(':
    case ')':
    case '{':
    case '}':
    case '=':
    case '/':
    case '+':
    case '%':
    case '&':
    case '^':
    case '*':
    case '\'':
    case '"':
    case '`':
    case '~':
    case '|':
    case '\\': return true;
    default: return false;
    }
}

} // namespace

ResultLine::ResultLine(QWidget *parent) : QLineEdit(parent) {
    // Before anything that tells assistive technology of the line, which fixes its interface.
    InstallResultLineAccessibility();
    // The line takes texts of any length; a line edit would cut them at 32,767 characters.
    setMaxLength(INT_MAX);
    connect(this, &QLineEdit::textChanged, this, &ResultLine::Changed);
    connect(this, &QLineEdit::cursorPositionChanged, this, &ResultLine::Changed);
    connect(this, &QLineEdit::selectionChanged, this, &ResultLine::Changed);
}

std::pair<int, int> ResultLine::VisibleRange() const {
    const int length = int(text().size());
    const int reach = std::max(1, width());
    const int caret = cursorPosition();
    return {std::max(0, caret - reach), std::min(length, caret + reach)};
}

QRect ResultLine::CharacterBox(int offset) const {
    if (offset < scroll || offset >= VisibleEnd())
        return {};
    const QRect box(
        qRound(XOfPosition(offset)), 0, std::max(1, qRound(Advance(text(), offset))), height());
    return rect().intersects(box) ? box : QRect();
}

void ResultLine::WriteText(const QString &newText) {
    if (newText == text())
        return;
    setText(newText);
    setCursorPosition(0);
}

int ResultLine::Anchor() const {
    if (!hasSelectedText())
        return cursorPosition();
    const int start = selectionStart();
    return cursorPosition() == start ? start + selectionLength() : start;
}

void ResultLine::Select(int anchor, int active) {
    const int length = int(text().size());
    anchor = std::clamp(anchor, 0, length);
    active = std::clamp(active, 0, length);
    // Neither call lays the text out again, as the line edit's own caret moves with a selection
    // do.
    if (anchor == active)
        setCursorPosition(active);
    else
        setSelection(anchor, active - anchor);
}

qreal ResultLine::Advance(const QString &line, int position) const {
    const QChar c = line.at(position);
    if (c.isLowSurrogate() && position > 0 && line.at(position - 1).isHighSurrogate())
        return 0;
    const QFontMetricsF metrics(font());
    if (c.isHighSurrogate() && position + 1 < line.size() && line.at(position + 1).isLowSurrogate())
        return metrics.horizontalAdvance(line.mid(position, 2));
    return metrics.horizontalAdvance(c);
}

qreal ResultLine::PreeditWidth() const {
    return preedit.isEmpty() ? 0 : QFontMetricsF(font()).horizontalAdvance(preedit);
}

QRect ResultLine::LineRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const int height = QFontMetrics(font()).height();
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return QRect(
        contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, height);
}

int ResultLine::VisibleEnd() const {
    const QString line = text();
    const qreal room = LineRect().width() - PreeditWidth();
    qreal x = 0;
    int end = std::min(scroll, int(line.size()));
    while (end < line.size() && x < room)
        x += Advance(line, end++);
    return end;
}

qreal ResultLine::XOfPosition(int position) const {
    const QString line = text();
    qreal x = LineRect().x();
    for (int i = scroll; i < position; ++i)
        x += Advance(line, i);
    for (int i = position; i < scroll; ++i)
        x -= Advance(line, i);
    if (position > cursorPosition())
        x += PreeditWidth();
    return x;
}

int ResultLine::PositionAt(qreal x) const {
    const QString line = text();
    const int length = int(line.size());
    qreal offset = x - LineRect().x();
    int position = std::min(scroll, length);
    if (offset >= 0) {
        while (position < length && offset > Advance(line, position) / 2) {
            offset -= Advance(line, position);
            ++position;
        }
    } else {
        while (position > 0 && -offset > Advance(line, position - 1) / 2) {
            offset += Advance(line, position - 1);
            --position;
        }
    }
    if (position < length && line.at(position).isLowSurrogate() && position > 0
        && line.at(position - 1).isHighSurrogate())
        --position;
    return position;
}

int ResultLine::PreviousCharacter(int position) const {
    const QString line = text();
    if (position <= 0)
        return 0;
    --position;
    if (position > 0 && line.at(position).isLowSurrogate()
        && line.at(position - 1).isHighSurrogate())
        --position;
    return position;
}

int ResultLine::NextCharacter(int position) const {
    const QString line = text();
    const int length = int(line.size());
    if (position >= length)
        return length;
    ++position;
    if (position < length && line.at(position).isLowSurrogate()
        && line.at(position - 1).isHighSurrogate())
        ++position;
    return position;
}

int ResultLine::WordBoundary(int position, bool forward) const {
    const QString line = text();
    const int length = int(line.size());
    if (forward) {
        while (position < length && line.at(position).isSpace())
            ++position;
        if (position < length && AtWordSeparator(line.at(position))) {
            while (position < length && AtWordSeparator(line.at(position)))
                ++position;
        } else {
            while (position < length && !line.at(position).isSpace()
                && !AtWordSeparator(line.at(position)))
                ++position;
        }
        while (position < length && line.at(position).isSpace())
            ++position;
        return position;
    }
    while (position > 0 && line.at(position - 1).isSpace())
        --position;
    if (position > 0 && AtWordSeparator(line.at(position - 1))) {
        while (position > 0 && AtWordSeparator(line.at(position - 1)))
            --position;
    } else {
        while (position > 0 && !line.at(position - 1).isSpace()
            && !AtWordSeparator(line.at(position - 1)))
            --position;
    }
    return position;
}

std::pair<int, int> ResultLine::WordAt(int position) const {
    const QString line = text();
    const int start = WordBoundary(std::min(position + 1, int(line.size())), false);
    int end = WordBoundary(start, true);
    while (end > position && end > start && line.at(end - 1).isSpace())
        --end;
    return {start, end};
}

void ResultLine::KeepCaretInView() {
    const QString line = text();
    const int length = int(line.size());
    const int caret = cursorPosition();
    const qreal room = LineRect().width() - 1 - PreeditWidth();
    scroll = std::clamp(scroll, 0, length);
    if (caret < scroll) {
        scroll = caret;
    } else {
        qreal used = 0;
        int i = scroll;
        while (i < caret && used <= room)
            used += Advance(line, i++);
        if (used > room) {
            // The caret went past the right edge: the view ends at it.
            used = 0;
            scroll = caret;
            while (scroll > 0 && used + Advance(line, scroll - 1) <= room)
                used += Advance(line, --scroll);
        }
    }
    // No empty room at the right while text is hidden at the left: the line fills the view.
    if (scroll > 0) {
        qreal used = 0;
        for (int i = scroll; i < length && used <= room; ++i)
            used += Advance(line, i);
        while (scroll > 0 && used + Advance(line, scroll - 1) <= room)
            used += Advance(line, --scroll);
    }
}

void ResultLine::Changed() {
    KeepCaretInView();
    caretShown = hasFocus() && !isReadOnly();
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (caretShown && flash > 0)
        caretTimer.start(flash / 2, this);
    else
        caretTimer.stop();
    update();
}

void ResultLine::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    painter.setClipRect(contents);

    const QString line = text();
    const QRect box = LineRect();
    const qreal baseline = box.top() + QFontMetricsF(font()).ascent();
    const int end = VisibleEnd();
    const int caret = cursorPosition();
    const int anchor = Anchor();
    const int selectionFrom = std::clamp(std::min(anchor, caret), scroll, end);
    const int selectionTo = std::clamp(std::max(anchor, caret), scroll, end);
    const QPalette &colours = palette();

    qreal x = box.x();
    const auto drawRun = [&](const QString &run, const QColor &colour, bool underline) {
        if (run.isEmpty())
            return;
        const qreal width = QFontMetricsF(font()).horizontalAdvance(run);
        painter.setPen(colour);
        painter.drawText(QPointF(x, baseline), run);
        if (underline)
            painter.drawLine(QPointF(x, baseline + 1), QPointF(x + width, baseline + 1));
        x += width;
    };
    const auto drawPart = [&](int from, int to, bool selected) {
        if (from >= to)
            return;
        const QString run = line.mid(from, to - from);
        if (selected) {
            qreal width = 0;
            for (int i = from; i < to; ++i)
                width += Advance(line, i);
            painter.fillRect(
                QRectF(x, box.top(), width, box.height()), colours.color(QPalette::Highlight));
        }
        drawRun(run, colours.color(selected ? QPalette::HighlightedText : QPalette::Text), false);
    };
    // The text before the caret, what an input method composes there, and the rest; the
    // selected part in the highlight.
    const int split = std::clamp(caret, scroll, end);
    const auto drawRange = [&](int from, int to) {
        const int a = std::clamp(selectionFrom, from, to);
        const int b = std::clamp(selectionTo, from, to);
        drawPart(from, a, false);
        drawPart(a, b, true);
        drawPart(b, to, false);
    };
    drawRange(scroll, split);
    drawRun(preedit, colours.color(QPalette::Text), true);
    drawRange(split, end);

    if (hasFocus() && caretShown) {
        const int width
            = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
        const int caretX = qRound(XOfPosition(caret) + PreeditWidth());
        painter.fillRect(
            QRect(caretX, box.top(), width, box.height()), colours.color(QPalette::Text));
    }
}

void ResultLine::keyPressEvent(QKeyEvent *event) {
    if (event == QKeySequence::SelectAll) {
        Select(0, int(text().size()));
        event->accept();
        return;
    }
    const auto key = CaretKeyOf(*event);
    if (!key) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool select = key->select;
    const int caret = cursorPosition();
    const int anchor = select ? Anchor() : -1;
    int target = caret;
    switch (key->move) {
    // Without Shift, a character key first collapses a selection to its own side.
    case CaretMove::CharBack:
        target = !select && hasSelectedText() ? selectionStart() : PreviousCharacter(caret);
        break;
    case CaretMove::CharForward:
        target = !select && hasSelectedText() ? selectionStart() + selectionLength()
                                              : NextCharacter(caret);
        break;
    case CaretMove::WordBack: target = WordBoundary(caret, false); break;
    case CaretMove::WordForward: target = WordBoundary(caret, true); break;
    case CaretMove::LineStart: target = 0; break;
    case CaretMove::LineEnd: target = int(text().size()); break;
    }
    Select(select ? anchor : target, target);
    event->accept();
}

void ResultLine::keyReleaseEvent(QKeyEvent *event) {
    // The line edit's own restarts its caret blink, measuring the caret's place in the whole
    // text for a caret it does not draw.
    QWidget::keyReleaseEvent(event);
}

void ResultLine::mousePressEvent(QMouseEvent *event) {
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::MiddleButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    if (button == Qt::LeftButton && tripleClickTimer.isActive()
        && (event->position().toPoint() - tripleClickPoint).manhattanLength()
            < QApplication::startDragDistance()) {
        // A third click on the spot of a double click selects the whole line; a move then
        // selects from its start, as after any press.
        Select(0, int(text().size()));
        selectingWithMouse = true;
        event->accept();
        return;
    }
    const int position = PositionAt(event->position().x());
    const bool extend = button == Qt::LeftButton && event->modifiers().testFlag(Qt::ShiftModifier);
    Select(extend ? Anchor() : position, position);
    selectingWithMouse = button == Qt::LeftButton;
    event->accept();
}

void ResultLine::mouseMoveEvent(QMouseEvent *event) {
    if (!selectingWithMouse || !(event->buttons() & Qt::LeftButton))
        return;
    Select(Anchor(), PositionAt(event->position().x()));
}

void ResultLine::mouseReleaseEvent(QMouseEvent *event) {
    selectingWithMouse = false;
    // The line edit's own: the selection to the primary selection, a middle-button paste at the
    // caret the press put.
    QLineEdit::mouseReleaseEvent(event);
}

void ResultLine::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    const auto [start, end] = WordAt(PositionAt(event->position().x()));
    Select(start, end);
    // A drag with the button still held goes on selecting from the word's start, as the line
    // edit's does.
    selectingWithMouse = true;
    tripleClickTimer.start(QApplication::doubleClickInterval(), this);
    tripleClickPoint = event->position().toPoint();
}

void ResultLine::dragEnterEvent(QDragEnterEvent *event) {
    // The line edit's own would put the caret from its layout of the whole text.
    dragMoveEvent(event);
}

void ResultLine::dragMoveEvent(QDragMoveEvent *event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Select(PositionAt(event->position().x()), PositionAt(event->position().x()));
}

void ResultLine::dropEvent(QDropEvent *event) {
    const QString dropped = event->mimeData()->text();
    if (isReadOnly() || dropped.isNull()) {
        event->ignore();
        return;
    }
    const int position = PositionAt(event->position().x());
    Select(position, position);
    event->acceptProposedAction();
    insert(dropped);
}

bool ResultLine::event(QEvent *event) {
    // Shown with the focus, the line edit would start its own caret blink.
    if (event->type() == QEvent::Show)
        return QWidget::event(event);
    return QLineEdit::event(event);
}

void ResultLine::focusInEvent(QFocusEvent *event) {
    // The line edit's own part but for its caret blink, which measures the caret's place in the
    // whole text twice a second, unseen, since the line draws its own caret: entered by the
    // keyboard, the line selects all of its text unless some is selected.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason)
        && !hasSelectedText())
        Select(0, int(text().size()));
    QWidget::focusInEvent(event);
    Changed();
}

void ResultLine::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    caretTimer.stop();
    caretShown = false;
    update();
}

void ResultLine::inputMethodEvent(QInputMethodEvent *event) {
    QLineEdit::inputMethodEvent(event);
    preedit = event->preeditString();
    Changed();
}

QVariant ResultLine::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query != Qt::ImCursorRectangle && query != Qt::ImAnchorRectangle)
        return QLineEdit::inputMethodQuery(query);
    // Where the line draws the caret, as the line edit gives it: a few pixels either side.
    const QRect box = LineRect();
    // An end out of view is taken at the view's edge, so that the cost stays the view's.
    const int at = std::clamp(
        query == Qt::ImCursorRectangle ? cursorPosition() : Anchor(), scroll, VisibleEnd());
    const int x = qRound(XOfPosition(at) + (at == cursorPosition() ? PreeditWidth() : 0));
    return QRect(x - 5, box.top(), 10, box.height() + 1);
}

void ResultLine::timerEvent(QTimerEvent *event) {
    if (event->timerId() == tripleClickTimer.timerId()) {
        tripleClickTimer.stop();
        return;
    }
    if (event->timerId() != caretTimer.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    caretShown = !caretShown;
    update();
}

void ResultLine::resizeEvent(QResizeEvent *event) {
    QLineEdit::resizeEvent(event);
    KeepCaretInView();
}

} // namespace calc
