// SPDX-License-Identifier: GPL-3.0-or-later
// The input line: the expression text held once, drawn and measured only where it is in view.
#include "controls/input_line.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <limits>

#include "controls/input_line_accessible.h"
#include "regional/single_byte.h"

namespace calc {

namespace {

// A line edit's margins inside its frame.
constexpr int HorizontalMargin = 2;

} // namespace

InputLine::InputLine(QWidget *parent) : QWidget(parent) {
    InstallInputLineAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    // Expressions need no shaping and no kerning: each character then advances by its own
    // width, which makes the table of 256 advances exact. Family and size come from the window.
    QFont unshaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    unshaped.setKerning(false);
    setFont(unshaped);
    MeasureCharacters();
}

InputLine::~InputLine() {
    ReleasePrimarySelection();
}

void InputLine::WriteText(const std::string &newText) {
    // One compare of the texts' common start serves the test for an equal text, the counts of
    // the characters and the view.
    const std::size_t prefix = CommonPrefix(box.Text(), newText);
    if (prefix == newText.size() && prefix == box.Text().size())
        return;
    Replace(newText, prefix);
}

void InputLine::ResetText(std::string newText) {
    Replace(newText, CommonPrefix(box.Text(), newText));
}

void InputLine::Replace(const std::string &newText, std::size_t prefix) {
    ReleasePrimarySelection();
    ReportTextChange(*this, box.Text(), newText);
    const std::size_t suffix
        = CommonSuffix(box.Text(), newText, std::min(box.Text().size(), newText.size()) - prefix);
    CountChange(box.Text(), newText, prefix, suffix);
    box.Reset(newText, prefix, suffix);
    Changed();
}

void InputLine::Select(int newAnchor, int newActive) {
    newAnchor = std::clamp(newAnchor, 0, Length());
    newActive = std::clamp(newActive, 0, Length());
    if (newAnchor == box.Anchor() && newActive == box.Active())
        return;
    if (newAnchor == newActive)
        ReleasePrimarySelection();
    box.Select(newAnchor, newActive);
    Changed();
}

// A rule of the edit box moves caret and selection; the line then does what a selection change
// does (the caret shown, PRIMARY, a repaint), once.
void InputLine::Apply(const std::function<void(EditBox &)> &rule) {
    const int oldAnchor = box.Anchor();
    const int oldActive = box.Active();
    rule(box);
    const int newAnchor = box.Anchor();
    const int newActive = box.Active();
    box.Select(oldAnchor, oldActive);
    Select(newAnchor, newActive);
}

QString InputLine::text() const {
    return FromSingleByte(box.Text());
}

void InputLine::setText(const QString &unicode) {
    ResetText(ToSingleByte(unicode));
    Select(Length(), Length());
}

int InputLine::selectionStart() const {
    return hasSelectedText() ? box.SelectionStart() : -1;
}

int InputLine::selectionLength() const {
    return box.SelectionEnd() - box.SelectionStart();
}

QString InputLine::Mid(int from, int count) const {
    return FromSingleByte(
        box.Text().substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count)));
}

QString InputLine::selectedText() const {
    return Mid(box.SelectionStart(), selectionLength());
}

// Only the characters between the texts' common start and common end change their counts. The
// compares that find those run at the speed of a memory compare and spare the copy of the
// common start.
void InputLine::CountChange(const std::string &oldText, const std::string &newText,
    std::size_t prefix, std::size_t suffix) {
    for (std::size_t i = prefix; i < oldText.size() - suffix; ++i)
        --held[static_cast<unsigned char>(oldText[i])];
    for (std::size_t i = prefix; i < newText.size() - suffix; ++i)
        ++held[static_cast<unsigned char>(newText[i])];
    UpdateRowMetrics();
}

// As a line edit finds them for its whole text. Its line is as high as the text's bounding box,
// which is the union of its characters' boxes, and at least the font's height: at scale factors
// above 1 the glyphs are not hinted, and "(", "g" or "|" reach a pixel lower than the font's
// descent, which moves the centred line a pixel up. Its row's ascent and descent are the largest
// of the fonts that draw its characters; an empty text has the font's own.
void InputLine::UpdateRowMetrics() {
    const QFontMetrics metrics(font());
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    qreal ascent = 0;
    qreal descent = 0;
    bool any = false;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i] == 0)
            continue;
        const CharacterExtent &extent = extents[i];
        if (extent.boxed) {
            top = std::min(top, extent.top);
            bottom = std::max(bottom, extent.bottom);
        }
        ascent = std::max(ascent, extent.ascent);
        descent = std::max(descent, extent.descent);
        any = true;
    }
    if (!any) {
        QTextLayout layout(QString(), font());
        layout.beginLayout();
        const QTextLine row = layout.createLine();
        layout.endLayout();
        ascent = row.ascent();
        descent = row.descent();
    }
    lineHeight = std::max(metrics.height(), top < bottom ? bottom - top : 0);
    rowAscent = qRound(ascent);
    rowHeight = qCeil(ascent + descent);
}

// Each character measured as a text of its own, as the painter lays it out: a soft hyphen, for
// one, has a glyph of its own but takes no room in a text. Advances come in 64ths of a pixel.
void InputLine::MeasureCharacters() {
    const QFontMetricsF metrics(font());
    const QFontMetrics boxes(font());
    const QString unicode = FromSingleByte([] {
        std::string all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[static_cast<std::size_t>(i)] = static_cast<char>(i);
        return all;
    }());
    Advances table{};
    for (int i = 0; i < 256; ++i) {
        const qreal advance = metrics.horizontalAdvance(QString(unicode.at(i)));
        advances[static_cast<std::size_t>(i)] = advance;
        table[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(qRound(advance * 64));
        CharacterExtent &extent = extents[static_cast<std::size_t>(i)];
        // A character without a box (a tab) leaves the text's box as it is.
        const QRect bounds = boxes.boundingRect(QString(unicode.at(i)));
        extent.boxed = bounds.height() > 0;
        extent.top = bounds.top();
        extent.bottom = bounds.top() + bounds.height();
        QTextLayout layout(QString(unicode.at(i)), font());
        layout.beginLayout();
        const QTextLine row = layout.createLine();
        layout.endLayout();
        extent.ascent = row.ascent();
        extent.descent = row.descent();
    }
    box.SetAdvances(table);
    UpdateRowMetrics();
}

QRect InputLine::ContentsRect() const {
    QStyleOptionFrame panel;
    InitLineEditFrame(*this, &panel, true);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

// As a line edit lays out its line: centred in the contents, the rounding half down.
QRect InputLine::LineRect() const {
    const QRect contents = ContentsRect();
    const int height = lineHeight;
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return QRect(
        contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, height);
}

int InputLine::VisibleEnd() const {
    return box.VisibleEnd(LineRect().width());
}

qreal InputLine::XOfPosition(int position) const {
    return LineRect().x() + static_cast<qreal>(box.X64(position)) / 64;
}

int InputLine::PositionAt(qreal x) const {
    return box.PositionAt(LineX(qRound(x)));
}

std::pair<int, int> InputLine::WordAt(int position) const {
    return box.WordAt(position);
}

QRect InputLine::cursorRect() const {
    const QRect line = LineRect();
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    const int top = paintedTop - (rowAscent - QFontMetrics(font()).ascent());
    return QRect(line.x() + box.CaretPixel() - 5, top, width + 9, rowHeight + 1);
}

void InputLine::Changed() {
    timers.RestartBlink(*this, hasFocus());
    update();
    // One caret move and one selection change for all the steps of a command, told once the
    // command is done.
    if (!reportPending) {
        reportPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                reportPending = false;
                const int active = box.Active();
                const int start = hasSelectedText() ? box.SelectionStart() : -1;
                const int end = hasSelectedText() ? box.SelectionEnd() : -1;
                if (active != reportedCaret)
                    ReportCaretMove(*this, active);
                if (start != reportedSelectionStart || end != reportedSelectionEnd)
                    ReportSelectionChange(*this, start, end);
                reportedCaret = active;
                reportedSelectionStart = start;
                reportedSelectionEnd = end;
            },
            Qt::QueuedConnection);
    }
}

// Drawn as a line edit draws its text: the characters in view (and one on either side, whose
// ink may reach in) laid out as one text at their place on the line, the selection as that
// layout's selection, which rounds its rectangle outwards to whole pixels.
void InputLine::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    InitLineEditFrame(*this, &panel, true);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect contents = ContentsRect();
    painter.setClipRect(contents);
    const QRect line = LineRect();
    paintedTop = line.y();
    box.UpdateScroll(line.width());

    const int first = std::max(0, box.FirstVisible() - 1);
    const int end = std::min(Length(), box.VisibleEnd(line.width()) + 1);
    QTextLayout layout(FromSingleByte(box.Text().substr(
                           static_cast<std::size_t>(first), static_cast<std::size_t>(end - first))),
        font());
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // The line edit keeps its baseline where the font puts it, by the ascent of its whole text.
    const QPointF origin(line.x() + static_cast<qreal>(box.X64(first)) / 64,
        line.y() - (rowAscent - QFontMetrics(font()).ascent()));

    const QPalette &colours = palette();
    painter.setPen(colours.color(QPalette::Text));
    QList<QTextLayout::FormatRange> selections;
    // The selection shows only while the line has the focus.
    if (hasFocus() && hasSelectedText()) {
        const int from = std::clamp(box.SelectionStart(), first, end);
        const int to = std::clamp(box.SelectionEnd(), first, end);
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = from - first;
            range.length = to - from;
            range.format.setBackground(colours.brush(QPalette::Highlight));
            range.format.setForeground(colours.brush(QPalette::HighlightedText));
            selections.append(range);
        }
    }
    layout.draw(&painter, origin, selections, contents);

    // The caret, at the active end, while the line has the focus.
    if (hasFocus() && timers.CaretShown()) {
        const QRect caret = cursorRect();
        painter.fillRect(
            QRect(caret.x() + 5, caret.y(), std::max(1, caret.width() - 9), caret.height() - 1),
            colours.color(QPalette::Text));
    }
}

void InputLine::focusInEvent(QFocusEvent *event) {
    // Entering the line by the keyboard selects its whole text; a mouse click does not.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason)
        selectAll();
    Changed();
}

void InputLine::focusOutEvent(QFocusEvent *) {
    // The selection stays for the next keypad command, hidden until the focus comes back.
    timers.StopBlink();
    update();
}

void InputLine::Move(CaretKey key) {
    Apply([&](EditBox &edit) { edit.Move(key.move, key.select); });
    if (key.select)
        CopyToPrimarySelection();
}

void InputLine::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Copy)) {
        // As a line edit's: the selection goes to the clipboard and is offered as PRIMARY again.
        if (hasSelectedText()) {
            QGuiApplication::clipboard()->setText(selectedText());
            CopyToPrimarySelection();
        }
        event->accept();
        return;
    }
    if (const auto key = CaretKeyOf(*event)) {
        Move(*key);
        event->accept();
        return;
    }
    // Every other key is the window's: the line cannot be typed into.
    event->ignore();
}

// The mouse as a line edit's left button: a click puts the caret, Shift+click and a drag move
// the active end, a double click selects a word and a third click the line. Other buttons
// leave the caret where it is.
void InputLine::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressAt = event->position().toPoint();
    const bool third = timers.IsThirdClick(pressAt);
    const int position = PositionAt(pressAt.x());
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    Apply([&](EditBox &edit) { edit.Press(position, shift, third); });
}

void InputLine::mouseMoveEvent(QMouseEvent *event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    // Far above or below the press, the drag selects to the start or the end of the line.
    const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
    int position = PositionAt(at.x());
    if (threshold > 0 && at.y() > pressAt.y() + threshold)
        position = Length();
    else if (threshold > 0 && at.y() + threshold < pressAt.y())
        position = 0;
    Select(box.Anchor(), position);
}

void InputLine::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    CopyToPrimarySelection();
}

void InputLine::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int position = PositionAt(event->position().x());
    Apply([&](EditBox &edit) { edit.DoubleClick(position); });
    timers.DoubleClicked(*this, event->position().toPoint());
}

// A read-only line edit's menu: copy the selection, or select the whole text. The captions are
// the line edit's own, so that they come translated with the toolkit. From the keyboard it
// opens at the caret.
void InputLine::contextMenuEvent(QContextMenuEvent *event) {
    QMenu menu(this);
    QAction *copy = menu.addAction(QCoreApplication::translate("QLineEdit", "&Copy")
        + QLatin1Char('\t') + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    copy->setEnabled(hasSelectedText());
    connect(copy, &QAction::triggered, this,
        [this] { QGuiApplication::clipboard()->setText(selectedText()); });
    menu.addSeparator();
    // Ctrl+A is not the line's: its caption names no key.
    QAction *all = menu.addAction(QCoreApplication::translate("QLineEdit", "Select All"));
    all->setEnabled(Length() > 0 && !box.AllSelected());
    connect(all, &QAction::triggered, this, [this] {
        selectAll();
        CopyToPrimarySelection();
    });
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
        ? mapToGlobal(cursorRect().center())
        : event->globalPos();
    menu.exec(at);
}
void InputLine::inputMethodEvent(QInputMethodEvent *event) {
    // An input method's commit would insert text: the line cannot be typed into.
    event->ignore();
}

void InputLine::timerEvent(QTimerEvent *event) {
    if (!timers.Take(*event, *this))
        QWidget::timerEvent(event);
}

void InputLine::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    update();
}

void InputLine::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        MeasureCharacters();
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace calc
