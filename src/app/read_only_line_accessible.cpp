// SPDX-License-Identifier: GPL-3.0-or-later
// The input line's accessible interface: a line edit's text interface without editable text.
#include "app/read_only_line_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include "app/widgets.h"

namespace calc {

namespace {

// Presents the input line to assistive technologies as text that can be read, selected and
// navigated but not changed. Qt asks the factory for an interface by class name, and the object it
// returns keeps no copy of the text, caret or selection: each query goes to the live widget
// through Line(). Offsets count UTF-16 units of the text, and ranges exclude their end.
class ReadOnlyLineAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyLineAccessible(QLineEdit *line)
        : QAccessibleWidget(line, QAccessible::EditableText) { }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return Line()->text();
        return QAccessibleWidget::text(kind);
    }

    // Nothing from outside writes the line; only the keypad's commands do.
    void setText(QAccessible::Text, const QString &) override { }

    // The role remains that of a text field, so this state is what tells a client that typing is
    // refused.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    // The text interface is the second base, so the cast must adjust the pointer before it becomes
    // void. A request for editable text falls through to the base class, which offers none.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        if (index == 0 && Line()->hasSelectedText()) {
            *start = Line()->selectionStart();
            *end = *start + Line()->selectionLength();
        }
    }
    int selectionCount() const override { return Line()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            Line()->deselect();
    }
    // Clients give an end but QLineEdit takes a length: 2 and 5 select three characters. The line
    // holds one selection, so an index other than 0 is ignored, and addSelection replaces what was
    // selected.
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            Line()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Line()->cursorPosition(); }
    void setCursorPosition(int position) override { Line()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return Line()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Line()->text().size()); }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *start, int *end) const override {
        *start = *end = offset;
        return {};
    }

    QRect characterRect(int offset) const override {
        // The line lays its text out unshaped, so a character starts where the advance of the
        // text before it ends, counted from the caret, whose place the line gives.
        const QLineEdit &line = *Line();
        const QString text = line.text();
        // The offset just past the last character is a valid caret position but has no character
        // to measure.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(line.font());
        const QRect caret = line.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // With digits 10 pixels wide and the caret at 3, offset 5 starts 50 - 30 = 20 pixels right
        // of the caret's origin, and offset 1 starts 20 pixels left of it.
        const int left = caret.left() + InputLine::CaretInset
            + metrics.horizontalAdvance(text.left(offset))
            - metrics.horizontalAdvance(text.left(line.cursorPosition()));
        const QRect local(
            left, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
        return QRect(line.mapToGlobal(local.topLeft()), local.size());
    }

    // The point is in screen coordinates. Inside the line the answer is a caret position, so it
    // can equal the text's length.
    int offsetAtPoint(const QPoint &point) const override {
        const QPoint local = Line()->mapFromGlobal(point);
        if (!Line()->rect().contains(local))
            return -1;
        return Line()->cursorPositionAt(local);
    }

private:
    QLineEdit *Line() const { return static_cast<QLineEdit *>(widget()); }
};

QAccessibleInterface *ReadOnlyLineFactory(const QString &className, QObject *object) {
    if (className == QLatin1String(InputLine::staticMetaObject.className()))
        return new ReadOnlyLineAccessible(static_cast<InputLine *>(object));
    return nullptr;
}

} // namespace

// Must run before a line's interface is first requested, because Qt caches the interface it
// creates for an object.
void InstallReadOnlyLineAccessible() {
    QAccessible::installFactory(&ReadOnlyLineFactory);
}

} // namespace calc
