// SPDX-License-Identifier: GPL-3.0-or-later
// The input line's accessible interface: role, read-only state, text, caret and selection, and
// the events that tell a screen reader of their changes. It offers no editable-text interface,
// so assistive technology cannot type into the line either.
#include "controls/input_line_accessible.h"

#include <algorithm>

#include "controls/input_line.h"
#include "controls/line_accessible.h"
#include "regional/single_byte.h"

namespace calc {

namespace {

class InputLineAccessible final : public LineAccessible<InputLine> {
public:
    using LineAccessible::LineAccessible;

    std::pair<int, int> GuardedVisibleRange() const override {
        return {LineWidget().FirstVisible(), LineWidget().VisibleEnd()};
    }

    // Characters, words and sentences as the line edit's interface finds them (the Unicode
    // boundaries, which keep "12.5" one word), read from a stretch of the text around the
    // offset that grows until the piece found stands clear of its ends; lines and paragraphs
    // are the whole text.
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override {
        // At the end of a text that ends in a word or a sentence, Qt's rules look for a next
        // boundary for ever; the piece there is the one that ends at the end.
        const int length = LineWidget().Length();
        if (length > 0 && (offset == -1 || offset == length)
            && (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary))
            offset = length - 1;
        return Around(offset, boundary, start, end,
            [](const QAccessibleTextInterface &piece, int at, QAccessible::TextBoundaryType type,
                int *from, int *to) { return piece.textAtOffset(at, type, from, to); });
    }
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override {
        return Around(offset, boundary, start, end,
            [](const QAccessibleTextInterface &piece, int at, QAccessible::TextBoundaryType type,
                int *from, int *to) { return piece.textBeforeOffset(at, type, from, to); });
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override {
        return Around(offset, boundary, start, end,
            [](const QAccessibleTextInterface &piece, int at, QAccessible::TextBoundaryType type,
                int *from, int *to) { return piece.textAfterOffset(at, type, from, to); });
    }

    // A character's box: where it is drawn, as wide as its advance in whole pixels and as high
    // as the font's line (the box of the line edit's text, not of the whole control).
    QRect characterRect(int offset) const override {
        const InputLine &line = LineWidget();
        if (offset < line.FirstVisible() || offset >= line.VisibleEnd())
            return {};
        const QFontMetrics metrics(line.font());
        const int width = metrics.horizontalAdvance(text(offset, offset + 1));
        if (width == 0)
            return {};
        const QRect local(
            qRound(line.XOfPosition(offset)), line.LineRect().y(), width, metrics.height());
        return QRect(line.mapToGlobal(local.topLeft()), local.size());
    }
    void scrollToSubstring(int start, int) override { LineWidget().ScrollTo(start); }

private:
    using Finder = QString (*)(
        const QAccessibleTextInterface &, int, QAccessible::TextBoundaryType, int *, int *);

    QString Around(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end,
        Finder find) const {
        const int length = LineWidget().Length();
        if (offset == -2)
            offset = LineWidget().cursorPosition();
        const bool local = boundary == QAccessible::CharBoundary
            || boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary;
        if (!local || offset < -1 || offset > length) {
            const Stretch whole(LineWidget().Bytes(), 0, length);
            return find(whole, offset, boundary, start, end);
        }
        const int at = offset == -1 ? length : offset;
        // The rules look two characters past a boundary: a piece that ends that far inside the
        // stretch is what the whole text gives.
        for (int margin = 64;; margin *= 2) {
            const int from = std::max(0, at - margin);
            const int to = std::min(length, at + margin);
            const Stretch piece(LineWidget().Bytes(), from, to);
            int pieceStart = -1, pieceEnd = -1;
            const QString found
                = find(piece, offset == -1 ? -1 : at - from, boundary, &pieceStart, &pieceEnd);
            const bool clear = (from == 0 || pieceStart < 0 || pieceStart - 2 > 0)
                && (to == length || pieceEnd < 0 || pieceEnd + 2 < to - from);
            if (clear || (from == 0 && to == length)) {
                *start = pieceStart < 0 ? pieceStart : pieceStart + from;
                *end = pieceEnd < 0 ? pieceEnd : pieceEnd + from;
                return found;
            }
        }
    }

    // A stretch of the line's text, for the boundary rules of Qt's text interface.
    class Stretch final : public QAccessibleTextInterface {
    public:
        Stretch(const std::string &bytes, int from, int to)
            : unicode(FromSingleByte(bytes.substr(std::size_t(from), std::size_t(to - from)))) { }
        void selection(int, int *start, int *end) const override { *start = *end = 0; }
        int selectionCount() const override { return 0; }
        void addSelection(int, int) override { }
        void removeSelection(int) override { }
        void setSelection(int, int, int) override { }
        int cursorPosition() const override { return 0; }
        void setCursorPosition(int) override { }
        QString text(int start, int end) const override { return unicode.mid(start, end - start); }
        int characterCount() const override { return static_cast<int>(unicode.size()); }
        QRect characterRect(int) const override { return {}; }
        int offsetAtPoint(const QPoint &) const override { return -1; }
        void scrollToSubstring(int, int) override { }
        QString attributes(int, int *start, int *end) const override {
            *start = *end = 0;
            return {};
        }

    private:
        QString unicode;
    };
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

bool AccessibleListening() {
    return Listening();
}

void DeliverAccessibleEvent(QAccessibleEvent &event) {
    Deliver(event);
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
    const std::size_t prefix = CommonPrefix(before, after);
    const std::size_t suffix
        = CommonSuffix(before, after, std::min(before.size(), after.size()) - prefix);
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
