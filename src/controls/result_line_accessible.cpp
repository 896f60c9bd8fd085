// SPDX-License-Identifier: GPL-3.0-or-later
// The result line's accessible interface, in place of the line edit's own: that one loops
// without end for a word at offset -1, and inserts texts of any length a caller names.
#include "controls/result_line_accessible.h"

#include <algorithm>
#include <utility>

#include "controls/line_accessible.h"
#include "controls/result_line.h"

namespace calc {

namespace {

// A word is looked for this far around an offset at most, so that a word query costs the same
// on a line of any length.
constexpr int WordReach = 256;

// Queries cut the text with Around and hand it back through Piece; edits select a range in the
// widget and insert over it, so they take the same path as its own edits.
class ResultLineAccessible final : public LineAccessible<ResultLine>,
                                   public QAccessibleEditableTextInterface {
public:
    using LineAccessible::LineAccessible;

    // The cast moves the pointer to the editable-text base; with several bases, a plain this
    // turned into void * could point at the wrong one.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return LineAccessible::interface_cast(type);
    }

    void setText(QAccessible::Text kind, const QString &text) override {
        if (kind == QAccessible::Value)
            replaceText(0, Length(), text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    // GuardedText
    std::pair<int, int> GuardedVisibleRange() const override { return LineWidget().VisibleRange(); }

    // QAccessibleTextInterface
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override {
        const auto [from, to] = Around(offset, boundary);
        return Piece(from, to, start, end);
    }
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override {
        // Steps to the piece ending where the current one begins. In "ab cd", a word query at 3
        // gives [3, 5) here, then looks at 2 and returns the space [2, 3), not "ab".
        const int here = Around(offset, boundary).first;
        if (here <= 0 || !Local(boundary))
            return Piece(0, 0, start, end);
        const auto [from, to] = Around(here - 1, boundary);
        return Piece(from, to, start, end);
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override {
        const int next = Around(offset, boundary).second;
        if (next >= Length() || !Local(boundary))
            return Piece(Length(), Length(), start, end);
        const auto [from, to] = Around(next, boundary);
        return Piece(from, to, start, end);
    }

    QRect characterRect(int offset) const override {
        const QRect local = LineWidget().CharacterBox(offset);
        // An empty box means the character is out of view; mapping its corner would report a
        // screen position for something not drawn.
        if (local.isEmpty())
            return {};
        return QRect(LineWidget().mapToGlobal(local.topLeft()), local.size());
    }
    void scrollToSubstring(int start, int end) override {
        // The view follows the caret, so the order matters: the end is shown first, then the
        // start, which wins when both don't fit. The caret stays at the start, with no selection.
        LineWidget().setCursorPosition(Clamp(end));
        LineWidget().setCursorPosition(Clamp(start));
    }

    // QAccessibleEditableTextInterface: edits within the text, as the user's would be, with
    // their undo.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override {
        if (LineWidget().isReadOnly())
            return;
        // Placing the caret also drops the selection, so the insertion doesn't replace selected
        // text.
        LineWidget().setCursorPosition(Clamp(offset));
        LineWidget().insert(text);
    }
    void replaceText(int start, int end, const QString &text) override {
        if (LineWidget().isReadOnly())
            return;
        start = Clamp(start);
        end = Clamp(end);
        // Reversed ends are accepted: 5 and 2 select from 2 with length 3.
        if (end < start)
            std::swap(start, end);
        // Nothing to remove or add, so the user's caret and selection are left alone.
        if (start == end && text.isEmpty())
            return;
        LineWidget().setSelection(start, end - start);
        LineWidget().insert(text);
    }

private:
    static bool Local(QAccessible::TextBoundaryType boundary) {
        return boundary == QAccessible::CharBoundary || boundary == QAccessible::WordBoundary;
    }

    static bool InWord(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

    std::pair<int, int> Around(int offset, QAccessible::TextBoundaryType boundary) const {
        const int length = Length();
        // Offsets such as -1 become 0, which keeps every read below inside the text.
        offset = std::clamp(offset, 0, length);
        if (boundary == QAccessible::CharBoundary)
            return {offset, std::min(offset + 1, length)};
        if (boundary != QAccessible::WordBoundary)
            return {0, length};
        const TextBox &text = LineWidget().Box();
        // The end test comes first, so At is not asked for the unit past the end. There the range
        // is empty; elsewhere a non-word character is a piece by itself.
        if (offset == length || !InWord(QChar(text.At(offset))))
            return {offset, std::min(offset + 1, length)};
        int from = offset;
        // Each direction stops after WordReach: at offset 1000 in a run of 5000 letters the piece
        // is [744, 1256).
        while (from > 0 && offset - from < WordReach && InWord(QChar(text.At(from - 1))))
            --from;
        int to = offset + 1;
        while (to < length && to - offset < WordReach && InWord(QChar(text.At(to))))
            ++to;
        return {from, to};
    }

    QString Piece(int from, int to, int *start, int *end) const {
        *start = from;
        *end = to;
        return text(from, to);
    }
};

QAccessibleInterface *ResultLineInterface(const QString &, QObject *object) {
    // Returning null for other objects lets Qt go on to its other factories.
    if (auto *line = qobject_cast<ResultLine *>(object))
        return new ResultLineAccessible(line);
    return nullptr;
}

} // namespace

void InstallResultLineAccessibility() {
    // The static's initialiser runs once, so repeated calls install a single factory.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(ResultLineInterface);
        return true;
    }();
}

} // namespace calc
