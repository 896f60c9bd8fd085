// SPDX-License-Identifier: GPL-3.0-or-later
// The result line: the text held once in its editing model, drawn and measured only where it is
// in view.
#include "controls/result_line.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>

#include "controls/caret_keys.h"
#include "controls/input_line_accessible.h"
#include "controls/result_line_accessible.h"

namespace calc {

namespace {

// The line edit's room between the contents' edge and the text.
constexpr int HorizontalMargin = 2;
// How far either side of the caret input methods see the text.
constexpr int SurroundingReach = 512;

std::u16string_view Units(const QString &text) {
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

QString ToQString(const std::u16string &units) {
    return QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size()));
}

// Text a key may type, as a line edit accepts it: printable, private use, a surrogate pair or a
// format character, and no Ctrl chord.
bool TypesText(const QKeyEvent &event) {
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse)
        return true;
    return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

// A menu entry's shortcut, shown as the line edit shows it.
QString AcceleratorOf(QKeySequence::StandardKey key) {
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)
        || !QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return {};
    return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

QString LineEditText(const char *text) {
    return QCoreApplication::translate("QLineEdit", text);
}

} // namespace

ResultLine::ResultLine(QWidget *parent) : QWidget(parent) {
    // Before anything that tells assistive technology of the line, which fixes its interface.
    InstallResultLineAccessibility();
    // A line edit's set-up.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_KeyCompression);
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_MacShowFocusRect);
    setCursor(Qt::IBeamCursor);
}

ResultLine::~ResultLine() {
    ReleasePrimarySelection();
}

void ResultLine::InitStyleOption(QStyleOptionFrame *option) const {
    InitLineEditFrame(*this, option, false);
}

QString ResultLine::Mid(int from, int count) const {
    // Copied once, straight from the text into the string.
    const auto [start, units] = box.Clamp(from, count);
    QString out(units, Qt::Uninitialized);
    box.Text().CopyTo(
        reinterpret_cast<char16_t *>(out.data()), std::size_t(start), std::size_t(units));
    return out;
}

QString ResultLine::selectedText() const {
    return Mid(box.SelectionStart(), box.SelectionEnd() - box.SelectionStart());
}

bool ResultLine::Holds(const QString &other) const {
    return box.Text().Equals(Units(other));
}

std::pair<int, int> ResultLine::VisibleRange() const {
    const int reach = std::max(1, width());
    const int caret = cursorPosition();
    return {std::max(0, caret - reach), std::min(Length(), caret + reach)};
}

QRect ResultLine::CharacterBox(int offset) const {
    if (offset < scroll || offset >= VisibleEnd())
        return {};
    const QRect box(qRound(XOfPosition(offset)), 0, std::max(1, qRound(Advance(offset))), height());
    return rect().intersects(box) ? box : QRect();
}

void ResultLine::WriteText(const QString &newText) {
    if (!Holds(newText))
        Write(newText, 0);
}

void ResultLine::setText(const QString &newText) {
    // As a line edit's: the history goes even when the text stays, and the caret is at the end.
    Write(newText, -1);
}

void ResultLine::Write(const QString &newText, int caret) {
    ResetInputMethod();
    ReleasePrimarySelection();
    const TextBox::Change change = box.SetText(Units(newText), caret);
    // As a line edit's write: one event with the part that changed.
    if (AccessibleListening() && (!change.removed.empty() || !change.inserted.empty())) {
        if (change.removed.empty()) {
            QAccessibleTextInsertEvent event(this, change.position, ToQString(change.inserted));
            event.setCursorPosition(box.Cursor());
            DeliverAccessibleEvent(event);
        } else if (change.inserted.empty()) {
            QAccessibleTextRemoveEvent event(this, change.position, ToQString(change.removed));
            event.setCursorPosition(box.Cursor());
            DeliverAccessibleEvent(event);
        } else {
            QAccessibleTextUpdateEvent event(
                this, change.position, ToQString(change.removed), ToQString(change.inserted));
            event.setCursorPosition(box.Cursor());
            DeliverAccessibleEvent(event);
        }
    }
    reportedCursor = box.Cursor();
    reportedStart = reportedEnd = -1;
    Changed();
    if (!change.removed.empty() || !change.inserted.empty())
        emit TextChanged();
}

// A composition in progress is ended: its text is dropped, and the input method told.
void ResultLine::ResetInputMethod() {
    if (preedit.isEmpty())
        return;
    preedit.clear();
    QGuiApplication::inputMethod()->reset();
}

// Before the caret or selection moves, as a line edit does: the input method commits what it
// composes at the caret, and what it still holds is dropped.
void ResultLine::CommitPreedit() {
    if (preedit.isEmpty())
        return;
    QGuiApplication::inputMethod()->commit();
    preedit.clear();
}

void ResultLine::Select(int anchor, int active) {
    CommitPreedit();
    const int oldAnchor = box.Anchor();
    const int oldCursor = box.Cursor();
    box.Select(anchor, active);
    if (box.Anchor() != oldAnchor || box.Cursor() != oldCursor)
        Changed();
}

void ResultLine::Edited(const std::vector<TextBox::Change> &changes) {
    if (changes.empty()) {
        Changed();
        return;
    }
    ReleasePrimarySelection();
    // Each insert and removal with the units it moved, as a line edit tells them.
    if (AccessibleListening()) {
        for (const TextBox::Change &change : changes) {
            if (!change.removed.empty()) {
                QAccessibleTextRemoveEvent event(this, change.position, ToQString(change.removed));
                DeliverAccessibleEvent(event);
            }
            if (!change.inserted.empty()) {
                QAccessibleTextInsertEvent event(this, change.position, ToQString(change.inserted));
                DeliverAccessibleEvent(event);
            }
        }
    }
    Changed();
    emit TextChanged();
}

void ResultLine::insert(const QString &inserted) {
    Edited(box.Insert(Units(inserted)));
}

void ResultLine::backspace() {
    Edited(box.Backspace());
}

void ResultLine::del() {
    Edited(box.Delete());
}

void ResultLine::undo() {
    ResetInputMethod();
    Edited(box.Undo());
}

void ResultLine::redo() {
    ResetInputMethod();
    Edited(box.Redo());
}

void ResultLine::copy() const {
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void ResultLine::cut() {
    if (!hasSelectedText())
        return;
    copy();
    del();
}

void ResultLine::paste(QClipboard::Mode mode) {
    // A paste is undone on its own.
    Edited(box.InsertSeparately(Units(QGuiApplication::clipboard()->text(mode))));
}

qreal ResultLine::Advance(int position) const {
    const QChar c(box.At(position));
    if (c.isLowSurrogate() && position > 0 && QChar(box.At(position - 1)).isHighSurrogate())
        return 0;
    const QFontMetricsF metrics(font());
    if (c.isHighSurrogate() && position + 1 < Length()
        && QChar(box.At(position + 1)).isLowSurrogate())
        return metrics.horizontalAdvance(Mid(position, 2));
    return metrics.horizontalAdvance(c);
}

qreal ResultLine::PreeditWidth() const {
    return preedit.isEmpty() ? 0 : QFontMetricsF(font()).horizontalAdvance(preedit);
}

QRect ResultLine::LineRect() const {
    QStyleOptionFrame panel;
    InitStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = QFontMetrics(font()).height();
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return QRect(
        contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, height);
}

int ResultLine::VisibleEnd() const {
    const qreal room = LineRect().width() - PreeditWidth();
    qreal x = 0;
    int end = std::min(scroll, Length());
    while (end < Length() && x < room)
        x += Advance(end++);
    return end;
}

qreal ResultLine::XOfPosition(int position) const {
    qreal x = LineRect().x();
    for (int i = scroll; i < position; ++i)
        x += Advance(i);
    for (int i = position; i < scroll; ++i)
        x -= Advance(i);
    if (position > cursorPosition())
        x += PreeditWidth();
    return x;
}

int ResultLine::PositionAt(qreal x) const {
    const int length = Length();
    qreal offset = x - LineRect().x();
    int position = std::min(scroll, length);
    if (offset >= 0) {
        while (position < length && offset > Advance(position) / 2) {
            offset -= Advance(position);
            ++position;
        }
    } else {
        while (position > 0 && -offset > Advance(position - 1) / 2) {
            offset += Advance(position - 1);
            --position;
        }
    }
    if (position > 0 && position < length && QChar(box.At(position)).isLowSurrogate()
        && QChar(box.At(position - 1)).isHighSurrogate())
        --position;
    return position;
}

void ResultLine::KeepCaretInView() {
    const int length = Length();
    const int caret = cursorPosition();
    const qreal room = LineRect().width() - 1 - PreeditWidth();
    scroll = std::clamp(scroll, 0, length);
    if (caret < scroll) {
        scroll = caret;
    } else {
        qreal used = 0;
        int i = scroll;
        while (i < caret && used <= room)
            used += Advance(i++);
        if (used > room) {
            // The caret went past the right edge: the view ends at it.
            used = 0;
            scroll = caret;
            while (scroll > 0 && used + Advance(scroll - 1) <= room)
                used += Advance(--scroll);
        }
    }
    // No empty room at the right while text is hidden at the left: the line fills the view.
    if (scroll > 0) {
        qreal used = 0;
        for (int i = scroll; i < length && used <= room; ++i)
            used += Advance(i);
        while (scroll > 0 && used + Advance(scroll - 1) <= room)
            used += Advance(--scroll);
    }
}

void ResultLine::Changed() {
    KeepCaretInView();
    timers.RestartBlink(*this, hasFocus());
    if (!box.HasSelection())
        ReleasePrimarySelection();
    // As a line edit tells them: a selection change with the caret (-1 for both ends when
    // nothing is selected), or a caret move alone.
    const int start = box.HasSelection() ? box.SelectionStart() : -1;
    const int end = box.HasSelection() ? box.SelectionEnd() : -1;
    const bool listening = AccessibleListening();
    if (start != reportedStart || end != reportedEnd) {
        reportedStart = start;
        reportedEnd = end;
        if (listening) {
            QAccessibleTextSelectionEvent event(this, start, end);
            event.setCursorPosition(box.Cursor());
            DeliverAccessibleEvent(event);
        }
    }
    if (box.Cursor() != reportedCursor) {
        reportedCursor = box.Cursor();
        // With a selection, its event has told the caret.
        if (listening && !box.HasSelection()) {
            QAccessibleTextCursorEvent event(this, box.Cursor());
            DeliverAccessibleEvent(event);
        }
    }
    updateMicroFocus();
    update();
}

void ResultLine::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    InitStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);

    const QRect line = LineRect();
    const qreal baseline = line.top() + QFontMetricsF(font()).ascent();
    const int end = VisibleEnd();
    const int caret = cursorPosition();
    const int anchor = Anchor();
    const int selectionFrom = std::clamp(std::min(anchor, caret), scroll, end);
    const int selectionTo = std::clamp(std::max(anchor, caret), scroll, end);
    const QPalette &colours = palette();

    qreal x = line.x();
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
        if (selected) {
            qreal width = 0;
            for (int i = from; i < to; ++i)
                width += Advance(i);
            painter.fillRect(
                QRectF(x, line.top(), width, line.height()), colours.color(QPalette::Highlight));
        }
        drawRun(Mid(from, to - from),
            colours.color(selected ? QPalette::HighlightedText : QPalette::Text), false);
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

    if (hasFocus() && timers.CaretShown()) {
        const int width
            = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
        const int caretX = qRound(XOfPosition(caret) + PreeditWidth());
        painter.fillRect(
            QRect(caretX, line.top(), width, line.height()), colours.color(QPalette::Text));
    }
}

// The keys a line edit takes before the window's shortcuts can.
bool ResultLine::ProcessShortcut(QKeyEvent *event) {
    static constexpr QKeySequence::StandardKey Taken[]
        = {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Redo,
            QKeySequence::Undo, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
            QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
            QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
            QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
            QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
            QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
            QKeySequence::SelectStartOfDocument, QKeySequence::SelectAll,
            QKeySequence::SelectEndOfDocument, QKeySequence::DeleteCompleteLine};
    for (const QKeySequence::StandardKey key : Taken) {
        if (event->matches(key))
            return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier
        && modifiers != Qt::KeypadModifier)
        return false;
    if (event->key() < Qt::Key_Escape)
        return true;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right: return true;
    default: return false;
    }
}

void ResultLine::keyPressEvent(QKeyEvent *event) {
    bool handled = true;
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert, a paste only where the desktop has a primary selection, pastes that.
        const bool primary = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        paste(primary ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        Select(cursorPosition(), Length());
        copy();
        del();
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        selectAll();
        copy();
        del();
    } else if (const auto key = CaretKeyOf(*event)) {
        CommitPreedit();
        box.Move(key->move, key->select);
        Changed();
    } else if (event->matches(QKeySequence::Delete)) {
        del();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        Edited(box.DeleteWordForward());
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        Edited(box.DeleteWordBack());
    } else if (event->key() == Qt::Key_Backspace) {
        if (event->modifiers() & Qt::ControlModifier)
            Edited(box.DeleteWordBack());
        else
            backspace();
    } else if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        handled = false;
    } else if (TypesText(*event)) {
        insert(event->text());
        event->accept();
        return;
    } else {
        handled = false;
    }
    if (!handled) {
        event->ignore();
        return;
    }
    // As a line edit's: after a key it handled, the selection is what a middle click pastes.
    CopyToPrimarySelection();
    event->accept();
}

void ResultLine::mousePressEvent(QMouseEvent *event) {
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::MiddleButton) {
        event->ignore();
        return;
    }
    if (button == Qt::LeftButton && timers.IsThirdClick(event->position().toPoint())) {
        // A third click on the spot of a double click selects the whole line; a move then
        // selects from its start, as after any press.
        selectAll();
        selectingWithMouse = true;
        event->accept();
        return;
    }
    const int position = PositionAt(event->position().x());
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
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
    // As a line edit's on X11: the selection to the primary selection, and a middle-button
    // paste of it at the caret the press put.
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        CopyToPrimarySelection();
    } else if (event->button() == Qt::MiddleButton) {
        const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
        deselect();
        insert(pasted);
    }
}

void ResultLine::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const auto [start, end] = box.WordAt(PositionAt(event->position().x()));
    Select(start, end);
    // A drag with the button still held goes on selecting from the word's start, as the line
    // edit's does.
    selectingWithMouse = true;
    timers.DoubleClicked(*this, event->position().toPoint());
}

// The line edit's menu: its entries, captions (translated as the toolkit's own), names, icons
// and enabled states.
QMenu *ResultLine::CreateContextMenu() {
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [&](const char *caption, QKeySequence::StandardKey key, bool enabled,
                         const char *name, auto slot) {
        QString text = LineEditText(caption);
        if (key != QKeySequence::UnknownKey)
            text += AcceleratorOf(key);
        QAction *action = menu->addAction(text);
        action->setEnabled(enabled);
        action->setObjectName(QLatin1String(name));
        const QIcon icon = QIcon::fromTheme(QLatin1String(name));
        if (!icon.isNull())
            action->setIcon(icon);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const bool selected = hasSelectedText();
    add("&Undo", QKeySequence::Undo, isUndoAvailable(), "edit-undo", [this] { undo(); });
    add("&Redo", QKeySequence::Redo, isRedoAvailable(), "edit-redo", [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, selected, "edit-cut", [this] { cut(); });
    add("&Copy", QKeySequence::Copy, selected, "edit-copy", [this] { copy(); });
    add("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
        "edit-paste", [this] { paste(); });
    add("Delete", QKeySequence::UnknownKey, Length() > 0 && selected, "edit-delete",
        [this] { Edited(box.RemoveSelection()); });
    menu->addSeparator();
    QAction *all = add("Select All", QKeySequence::SelectAll, Length() > 0 && !box.AllSelected(),
        "select-all", [this] { selectAll(); });
    const QIcon icon = QIcon::fromTheme(QStringLiteral("edit-select-all"));
    all->setIcon(icon);
    return menu;
}

void ResultLine::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ResultLine::dragEnterEvent(QDragEnterEvent *event) {
    dragMoveEvent(event);
}

void ResultLine::dragMoveEvent(QDragMoveEvent *event) {
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const int position = PositionAt(event->position().x());
    Select(position, position);
}

void ResultLine::dropEvent(QDropEvent *event) {
    const QString dropped = event->mimeData()->text();
    if (dropped.isNull()) {
        event->ignore();
        return;
    }
    const int position = PositionAt(event->position().x());
    Select(position, position);
    event->acceptProposedAction();
    insert(dropped);
}

bool ResultLine::event(QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (ProcessShortcut(key)) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void ResultLine::focusInEvent(QFocusEvent *event) {
    // Entered by the keyboard, the line selects all of its text unless some is selected.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason)
        && !hasSelectedText())
        box.Select(0, Length());
    QWidget::focusInEvent(event);
    Changed();
}

void ResultLine::focusOutEvent(QFocusEvent *event) {
    // As a line edit's: leaving the line drops its selection, unless the window or a menu took
    // the focus.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        box.Select(box.Cursor(), box.Cursor());
    QWidget::focusOutEvent(event);
    Changed();
    timers.StopBlink();
    update();
}

int ResultLine::SurroundingStart() const {
    return box.PreviousCharacter(std::max(0, cursorPosition() - SurroundingReach) + 1);
}

void ResultLine::inputMethodEvent(QInputMethodEvent *event) {
    // As a line edit's: a commit replaces the selection, or the units the event names around
    // the caret; the preedit is drawn at the caret.
    const bool input = !event->commitString().isEmpty() || event->preeditString() != preedit
        || event->replacementLength() > 0;
    std::vector<TextBox::Change> changes;
    const auto take = [&changes](std::vector<TextBox::Change> more) {
        for (TextBox::Change &change : more)
            changes.push_back(std::move(change));
    };
    const int surrounding = SurroundingStart();
    if (input && hasSelectedText())
        take(box.Insert(std::u16string_view()));
    const int caret = box.Cursor();
    const int from = std::clamp(caret + event->replacementStart(), 0, Length());
    const int to = std::clamp(from + std::max(0, event->replacementLength()), from, Length());
    if (to > from || !event->commitString().isEmpty()) {
        // The caret at the start of the replaced units, as the line edit puts it: an undo
        // brings them back selected from there.
        box.Select(to, from);
        take(box.Insert(Units(event->commitString())));
    }
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        // Its places are counted in the text the line gave the input method.
        if (attribute.type == QInputMethodEvent::Selection) {
            const int start = surrounding + attribute.start;
            box.Select(start, start + attribute.length);
        }
    }
    preedit = event->preeditString();
    Edited(changes);
}

QVariant ResultLine::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int surrounding = SurroundingStart();
    const int surroundingEnd
        = box.NextCharacter(std::min(Length(), cursorPosition() + SurroundingReach) - 1);
    const auto local = [&](int position) {
        return std::clamp(position, surrounding, surroundingEnd) - surrounding;
    };
    switch (query) {
    case Qt::ImEnabled: return isEnabled();
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: {
        // Where the line draws the caret, as the line edit gives it: a few pixels either side.
        const QRect line = LineRect();
        // An end out of view is taken at the view's edge, so that the cost stays the view's.
        const int at = std::clamp(
            query == Qt::ImCursorRectangle ? cursorPosition() : Anchor(), scroll, VisibleEnd());
        const int x = qRound(XOfPosition(at) + (at == cursorPosition() ? PreeditWidth() : 0));
        return QRect(x - 5, line.top(), 10, line.height() + 1);
    }
    case Qt::ImFont: return font();
    case Qt::ImAbsolutePosition: return cursorPosition();
    case Qt::ImCursorPosition: return local(cursorPosition());
    case Qt::ImAnchorPosition: return local(Anchor());
    // The text around the caret, never the whole of a long line.
    case Qt::ImSurroundingText: return Mid(surrounding, surroundingEnd - surrounding);
    case Qt::ImCurrentSelection: {
        const int from = local(box.SelectionStart()) + surrounding;
        const int to = local(box.SelectionEnd()) + surrounding;
        return Mid(from, to - from);
    }
    case Qt::ImTextBeforeCursor: return Mid(surrounding, cursorPosition() - surrounding);
    case Qt::ImTextAfterCursor: return Mid(cursorPosition(), surroundingEnd - cursorPosition());
    case Qt::ImMaximumTextLength: return QVariant();
    case Qt::ImReadOnly: return false;
    default: return QWidget::inputMethodQuery(query);
    }
}

void ResultLine::timerEvent(QTimerEvent *event) {
    if (!timers.Take(*event, *this))
        QWidget::timerEvent(event);
}

void ResultLine::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    KeepCaretInView();
}

void ResultLine::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        KeepCaretInView();
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace calc
