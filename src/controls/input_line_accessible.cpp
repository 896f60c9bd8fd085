// SPDX-License-Identifier: GPL-3.0-or-later
// The input line's accessible interface: role, read-only state, text, caret and selection, and
// the events that tell a screen reader of their changes. It offers no editable-text interface,
// so assistive technology cannot type into the line either.
#include "controls/input_line_accessible.h"

#include <QAccessibleWidget>

#include <algorithm>

#include "controls/accessible_text_guard.h"
#include "controls/input_line.h"
#include "regional/single_byte.h"

namespace calc {

namespace {

class InputLineAccessible final : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public GuardedText {
public:
    explicit InputLineAccessible(InputLine *line)
        : QAccessibleWidget(line, QAccessible::EditableText) { }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return Line().text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    int GuardedLength() const override { return Line().Length(); }
    std::pair<int, int> GuardedVisibleRange() const override {
        return {Line().FirstVisible(), Line().VisibleEnd()};
    }

    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        if (index == 0 && Line().hasSelectedText()) {
            *start = Line().selectionStart();
            *end = *start + Line().selectionLength();
        }
    }
    int selectionCount() const override { return Line().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            Line().deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            Line().Select(start, end);
    }

    int cursorPosition() const override { return Line().cursorPosition(); }
    void setCursorPosition(int position) override { Line().setCursorPosition(position); }

    QString text(int start, int end) const override {
        const std::string &bytes = Line().Bytes();
        start = std::clamp(start, 0, Line().Length());
        end = std::clamp(end, start, Line().Length());
        return FromSingleByte(bytes.substr(std::size_t(start), std::size_t(end - start)));
    }
    int characterCount() const override { return Line().Length(); }

    // The boundaries of a character or a word are found around the offset; a line, sentence
    // or paragraph is the whole text.
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override {
        const auto [from, to] = Around(offset, boundary);
        return Piece(from, to, start, end);
    }
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override {
        const int here = Around(offset, boundary).first;
        if (here <= 0 || !Local(boundary))
            return Piece(0, 0, start, end);
        const auto [from, to] = Around(here - 1, boundary);
        return Piece(from, to, start, end);
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override {
        const int next = Around(offset, boundary).second;
        if (next >= Line().Length() || !Local(boundary))
            return Piece(Line().Length(), Line().Length(), start, end);
        const auto [from, to] = Around(next, boundary);
        return Piece(from, to, start, end);
    }

    QRect characterRect(int offset) const override {
        const InputLine &line = Line();
        if (offset < line.FirstVisible() || offset >= line.VisibleEnd())
            return {};
        const qreal left = line.XOfPosition(offset);
        const qreal right = line.XOfPosition(offset + 1);
        const QRect local(qRound(left), 0, std::max(1, qRound(right - left)), line.height());
        return QRect(line.mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        const QPoint local = Line().mapFromGlobal(point);
        if (!Line().rect().contains(local))
            return -1;
        return Line().PositionAt(local.x());
    }
    void scrollToSubstring(int start, int) override { Line().ScrollTo(start); }
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = Line().Length();
        return {};
    }

private:
    InputLine &Line() const { return *static_cast<InputLine *>(widget()); }

    static bool Local(QAccessible::TextBoundaryType boundary) {
        return boundary == QAccessible::CharBoundary || boundary == QAccessible::WordBoundary;
    }

    std::pair<int, int> Around(int offset, QAccessible::TextBoundaryType boundary) const {
        const int length = Line().Length();
        offset = std::clamp(offset, 0, length);
        if (boundary == QAccessible::CharBoundary)
            return {offset, std::min(offset + 1, length)};
        if (boundary == QAccessible::WordBoundary)
            return Line().WordAt(offset);
        return {0, length};
    }

    QString Piece(int from, int to, int *start, int *end) const {
        *start = from;
        *end = to;
        return text(from, to);
    }
};

AccessibleEventSink &Sink() {
    static AccessibleEventSink sink;
    return sink;
}

// Nothing is measured or copied for an event unless somebody takes it.
bool Listening() {
    return Sink() ? true : QAccessible::isActive();
}

void Deliver(QAccessibleEvent &event) {
    if (Sink())
        Sink()(event);
    else
        QAccessible::updateAccessibility(&event);
}

QAccessibleInterface *InputLineInterface(const QString &, QObject *object) {
    if (auto *line = qobject_cast<InputLine *>(object))
        return new InputLineAccessible(line);
    return nullptr;
}

} // namespace

void SetAccessibleEventSink(AccessibleEventSink sink) {
    Sink() = std::move(sink);
}

void InstallInputLineAccessibility() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(InputLineInterface);
        return true;
    }();
}

void ReportTextChange(InputLine &line, const std::string &before, const std::string &after) {
    if (!Listening())
        return;
    const std::size_t shorter = std::min(before.size(), after.size());
    const std::size_t prefix = static_cast<std::size_t>(
        std::mismatch(
            before.begin(), before.begin() + static_cast<std::ptrdiff_t>(shorter), after.begin())
            .first
        - before.begin());
    std::size_t suffix = 0;
    while (suffix < shorter - prefix
        && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QString removed = FromSingleByte(before.substr(prefix, before.size() - prefix - suffix));
    const QString inserted = FromSingleByte(after.substr(prefix, after.size() - prefix - suffix));
    const int position = static_cast<int>(prefix);
    if (removed.isEmpty() && inserted.isEmpty())
        return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(&line, position, inserted);
        Deliver(event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(&line, position, removed);
        Deliver(event);
    } else {
        QAccessibleTextUpdateEvent event(&line, position, removed, inserted);
        Deliver(event);
    }
}

void ReportCaretMove(InputLine &line, int caret) {
    if (!Listening())
        return;
    QAccessibleTextCursorEvent event(&line, caret);
    Deliver(event);
}

void ReportSelectionChange(InputLine &line, int start, int end) {
    if (!Listening())
        return;
    QAccessibleTextSelectionEvent event(&line, start, end);
    Deliver(event);
}

} // namespace calc
