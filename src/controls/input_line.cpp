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
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

#include "controls/input_line_accessible.h"
#include "regional/single_byte.h"

namespace calc {

// What the X11 primary selection offers while the line owns it: the line's selection, read
// only when another program asks for it, and kept as it was once the selection goes away.
class SelectionMime final : public QMimeData {
public:
    explicit SelectionMime(const InputLine &line) : line(&line) { }

    // The selection is about to change or vanish: the text it had is what stays on offer.
    void Freeze() {
        if (line && !frozen) {
            frozenText = line->selectedText();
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
        return line->selectedText();
    }

private:
    QPointer<const InputLine> line;
    QString frozenText;
    bool frozen = false;
};

namespace {

// The characters that end a word on their own for the word keys and the double click, as in a
// line edit; runs of them count as one word.
bool IsWordSeparator(char c) {
    constexpr std::string_view separators = ".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return separators.find(c) != std::string_view::npos;
}

// Blanks, which the word keys step over: space, tab and the no-break space of the code page.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'
        || static_cast<unsigned char>(c) == 0xA0;
}

// Ctrl+Right: past the word or the run of separators at the caret, then past the blanks.
int NextWordBoundary(const std::string &text, int position) {
    const int length = static_cast<int>(text.size());
    const auto at = [&](int i) { return text[static_cast<std::size_t>(i)]; };
    if (position >= length)
        return length;
    if (IsWordSeparator(at(position))) {
        ++position;
        while (position < length && IsWordSeparator(at(position)))
            ++position;
    } else {
        while (position < length && !IsBlank(at(position)) && !IsWordSeparator(at(position)))
            ++position;
    }
    while (position < length && IsBlank(at(position)))
        ++position;
    return position;
}

// Ctrl+Left: back over the blanks, then to the start of the word or run of separators.
int PreviousWordBoundary(const std::string &text, int position) {
    const auto at = [&](int i) { return text[static_cast<std::size_t>(i)]; };
    position = std::min(position, static_cast<int>(text.size()));
    while (position > 0 && IsBlank(at(position - 1)))
        --position;
    if (position > 0 && IsWordSeparator(at(position - 1))) {
        --position;
        while (position > 0 && IsWordSeparator(at(position - 1)))
            --position;
    } else {
        while (position > 0 && !IsBlank(at(position - 1)) && !IsWordSeparator(at(position - 1)))
            --position;
    }
    return position;
}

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
    if (newText == bytes)
        return;
    ReleasePrimarySelection();
    ReportTextChange(*this, bytes, newText);
    bytes = newText;
    anchor = active = scroll = 0;
    Changed();
}

void InputLine::ResetText(std::string newText) {
    ReleasePrimarySelection();
    ReportTextChange(*this, bytes, newText);
    bytes = std::move(newText);
    anchor = active = scroll = 0;
    Changed();
}

void InputLine::Select(int newAnchor, int newActive) {
    newAnchor = std::clamp(newAnchor, 0, Length());
    newActive = std::clamp(newActive, 0, Length());
    if (newAnchor == anchor && newActive == active)
        return;
    if (newAnchor == newActive)
        ReleasePrimarySelection();
    anchor = newAnchor;
    active = newActive;
    Changed();
}

QString InputLine::text() const {
    return FromSingleByte(bytes);
}

void InputLine::setText(const QString &unicode) {
    ResetText(ToSingleByte(unicode));
    Select(Length(), Length());
}

int InputLine::selectionStart() const {
    return hasSelectedText() ? std::min(anchor, active) : -1;
}

int InputLine::selectionLength() const {
    return std::abs(active - anchor);
}

QString InputLine::selectedText() const {
    const auto start = static_cast<std::size_t>(std::min(anchor, active));
    return FromSingleByte(bytes.substr(start, static_cast<std::size_t>(selectionLength())));
}

// Each character measured as a text of its own, as the painter lays it out: a soft hyphen, for
// one, has a glyph of its own but takes no room in a text.
void InputLine::MeasureCharacters() {
    const QFontMetricsF metrics(font());
    const QString unicode = FromSingleByte([] {
        std::string all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[static_cast<std::size_t>(i)] = static_cast<char>(i);
        return all;
    }());
    for (int i = 0; i < 256; ++i)
        advances[static_cast<std::size_t>(i)] = metrics.horizontalAdvance(QString(unicode.at(i)));
}

qreal InputLine::Advance(int position) const {
    return advances[static_cast<unsigned char>(bytes[static_cast<std::size_t>(position)])];
}

qreal InputLine::Distance(int from, int to, qreal limit) const {
    qreal distance = 0;
    for (int i = from; i < to; ++i) {
        distance += Advance(i);
        if (distance > limit)
            return limit + 1;
    }
    return distance;
}

qreal InputLine::Width(int from, int to) const {
    return Distance(from, to, std::numeric_limits<qreal>::infinity());
}

QRect InputLine::LineRect() const {
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = QFontMetrics(font()).height();
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return QRect(
        contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, height);
}

int InputLine::VisibleEnd() const {
    const qreal width = LineRect().width();
    qreal x = 0;
    int end = scroll;
    while (end < Length() && x < width)
        x += Advance(end++);
    return end;
}

qreal InputLine::XOfPosition(int position) const {
    qreal x = LineRect().x();
    if (position >= scroll) {
        for (int i = scroll; i < position; ++i)
            x += Advance(i);
    } else {
        for (int i = position; i < scroll; ++i)
            x -= Advance(i);
    }
    return x;
}

int InputLine::PositionAt(qreal x) const {
    qreal offset = x - LineRect().x();
    int position = scroll;
    if (offset >= 0) {
        while (position < Length() && offset > Advance(position) / 2) {
            offset -= Advance(position);
            ++position;
        }
    } else {
        while (position > 0 && -offset > Advance(position - 1) / 2) {
            offset += Advance(position - 1);
            --position;
        }
    }
    return position;
}

std::pair<int, int> InputLine::WordAt(int position) const {
    const int next = std::min(position + 1, Length());
    const int start = PreviousWordBoundary(bytes, next);
    int end = NextWordBoundary(bytes, start);
    while (end > position && end > start && IsBlank(bytes[static_cast<std::size_t>(end - 1)]))
        --end;
    return {start, end};
}

void InputLine::ScrollTo(int position) {
    scroll = std::clamp(position, 0, Length());
    KeepCaretInView();
    update();
}

void InputLine::KeepCaretInView() {
    const qreal width = LineRect().width() - 1;
    scroll = std::min(scroll, Length());
    if (active < scroll) {
        scroll = active;
    } else if (Distance(scroll, active, width) > width) {
        // The caret went past the right edge: the view ends at it.
        qreal used = 0;
        scroll = active;
        while (scroll > 0 && used + Advance(scroll - 1) <= width)
            used += Advance(--scroll);
    }
    // No empty room at the right while text is hidden at the left: the line fills the view.
    if (scroll > 0) {
        qreal used = Distance(scroll, Length(), width);
        while (scroll > 0 && used + Advance(scroll - 1) <= width)
            used += Advance(--scroll);
    }
}

void InputLine::Changed() {
    KeepCaretInView();
    caretShown = hasFocus();
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (caretShown && flash > 0)
        caretTimer.start(flash / 2, this);
    else
        caretTimer.stop();
    update();
    // One caret move and one selection change for all the steps of a command, told once the
    // command is done.
    if (!reportPending) {
        reportPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                reportPending = false;
                const int start = hasSelectedText() ? std::min(anchor, active) : -1;
                const int end = hasSelectedText() ? std::max(anchor, active) : -1;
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

void InputLine::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);
    const QRect line = LineRect();
    const qreal baseline = line.top() + QFontMetricsF(font()).ascent();
    const int end = VisibleEnd();
    // The selection shows only while the line has the focus.
    const bool showSelection = hasFocus() && hasSelectedText();
    const int selectionFrom = std::clamp(std::min(anchor, active), scroll, end);
    const int selectionTo = std::clamp(std::max(anchor, active), scroll, end);

    const QPalette &colours = palette();
    qreal x = line.x();
    const auto drawRun = [&](int from, int to, const QColor &colour) {
        if (from >= to)
            return;
        const std::string run = bytes.substr(std::size_t(from), std::size_t(to - from));
        painter.setPen(colour);
        painter.drawText(QPointF(x, baseline), FromSingleByte(run));
        x += Width(from, to);
    };
    if (showSelection && selectionFrom < selectionTo) {
        drawRun(scroll, selectionFrom, colours.color(QPalette::Text));
        const qreal width = Width(selectionFrom, selectionTo);
        painter.fillRect(
            QRectF(x, line.top(), width, line.height()), colours.color(QPalette::Highlight));
        drawRun(selectionFrom, selectionTo, colours.color(QPalette::HighlightedText));
        drawRun(selectionTo, end, colours.color(QPalette::Text));
    } else {
        drawRun(scroll, end, colours.color(QPalette::Text));
    }

    // The caret, at the active end, while the line has the focus.
    if (hasFocus() && caretShown) {
        const int width
            = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
        const int caretX = qRound(XOfPosition(active));
        painter.fillRect(
            QRect(caretX, line.top(), width, line.height()), colours.color(QPalette::Text));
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
    caretTimer.stop();
    caretShown = false;
    selectingWithMouse = false;
    update();
}

void InputLine::Move(CaretKey key) {
    const int start = std::min(anchor, active);
    const int end = std::max(anchor, active);
    int target = active;
    switch (key.move) {
    // Without Shift, a character key first collapses a selection to its own side.
    case CaretMove::CharBack: target = !key.select && start != end ? start : active - 1; break;
    case CaretMove::CharForward: target = !key.select && start != end ? end : active + 1; break;
    case CaretMove::WordBack: target = PreviousWordBoundary(bytes, active); break;
    case CaretMove::WordForward: target = NextWordBoundary(bytes, active); break;
    case CaretMove::LineStart: target = 0; break;
    case CaretMove::LineEnd: target = Length(); break;
    }
    Select(key.select ? anchor : target, target);
    if (key.select)
        CopyToPrimarySelection();
}

void InputLine::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Copy)) {
        if (hasSelectedText())
            QGuiApplication::clipboard()->setText(selectedText());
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

void InputLine::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int position = PositionAt(event->position().x());
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    Select(extend ? anchor : position, position);
    selectingWithMouse = true;
}

void InputLine::mouseMoveEvent(QMouseEvent *event) {
    if (!selectingWithMouse || !(event->buttons() & Qt::LeftButton))
        return;
    Select(anchor, PositionAt(event->position().x()));
}

void InputLine::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    selectingWithMouse = false;
    CopyToPrimarySelection();
}

void InputLine::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const auto [start, end] = WordAt(PositionAt(event->position().x()));
    Select(start, end);
    selectingWithMouse = false;
    CopyToPrimarySelection();
}

// A read-only line edit's menu: copy the selection, or select the whole text. The captions are
// the line edit's own, so that they come translated with the toolkit.
void InputLine::contextMenuEvent(QContextMenuEvent *event) {
    QMenu menu(this);
    QAction *copy = menu.addAction(QCoreApplication::translate("QLineEdit", "&Copy")
        + QLatin1Char('\t') + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    copy->setEnabled(hasSelectedText());
    connect(copy, &QAction::triggered, this,
        [this] { QGuiApplication::clipboard()->setText(selectedText()); });
    menu.addSeparator();
    QAction *all = menu.addAction(QCoreApplication::translate("QLineEdit", "Select All"));
    all->setEnabled(Length() > 0);
    connect(all, &QAction::triggered, this, [this] { selectAll(); });
    menu.exec(event->globalPos());
}

void InputLine::inputMethodEvent(QInputMethodEvent *event) {
    // An input method's commit would insert text: the line cannot be typed into.
    event->ignore();
}

void InputLine::timerEvent(QTimerEvent *event) {
    if (event->timerId() != caretTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    caretShown = !caretShown;
    update();
}

void InputLine::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    KeepCaretInView();
}

void InputLine::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        MeasureCharacters();
        KeepCaretInView();
        update();
    }
    QWidget::changeEvent(event);
}

void InputLine::CopyToPrimarySelection() {
    // As a line edit does on X11: the selection is what a middle click elsewhere pastes. It is
    // offered, not copied: its text is made only when asked for.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!hasSelectedText() || !clipboard->supportsSelection())
        return;
    if (primary && !primary->Frozen() && clipboard->ownsSelection())
        return;
    primary = new SelectionMime(*this);
    clipboard->setMimeData(primary, QClipboard::Selection);
}

// What the line offered stays on offer as it was, once its selection goes or its text changes.
void InputLine::ReleasePrimarySelection() {
    if (primary)
        primary->Freeze();
}

} // namespace calc
