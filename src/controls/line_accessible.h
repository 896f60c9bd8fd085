// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the two lines' accessible interfaces that answers alike: an editable-text role
// with its value, read-only state, caret, selection, length, hit test and attributes, every
// offset taken within the text. Each line adds how it finds its pieces of text, where its
// characters are drawn and how it scrolls to a stretch.
#pragma once

#include <QAccessibleWidget>

#include <algorithm>
#include <utility>

#include "controls/accessible_text_guard.h"

namespace calc {

// Line is the line's widget: it answers as a line edit does (text, Length, isReadOnly, Mid,
// cursorPosition, the selection's members, PositionAt) and names its visible part.
template<class Line>
class LineAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public GuardedText {
public:
    explicit LineAccessible(Line *line) : QAccessibleWidget(line, QAccessible::EditableText) { }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return LineWidget().text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !LineWidget().isReadOnly();
        state.readOnly = LineWidget().isReadOnly();
        state.selectableText = true;
        return state;
    }

    // GuardedText
    int GuardedLength() const override { return Length(); }

    // QAccessibleTextInterface
    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        if (index == 0 && LineWidget().hasSelectedText()) {
            *start = LineWidget().selectionStart();
            *end = *start + LineWidget().selectionLength();
        }
    }
    int selectionCount() const override { return LineWidget().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            LineWidget().deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0)
            return;
        start = Clamp(start);
        end = Clamp(end);
        LineWidget().setSelection(start, end - start);
    }
    int cursorPosition() const override { return LineWidget().cursorPosition(); }
    void setCursorPosition(int position) override {
        LineWidget().setCursorPosition(Clamp(position));
    }

    QString text(int start, int end) const override {
        start = Clamp(start);
        end = std::clamp(end, start, Length());
        return LineWidget().Mid(start, end - start);
    }
    int characterCount() const override { return Length(); }

    int offsetAtPoint(const QPoint &point) const override {
        const QPoint local = LineWidget().mapFromGlobal(point);
        if (!LineWidget().rect().contains(local))
            return -1;
        return LineWidget().PositionAt(local.x());
    }
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = Length();
        return {};
    }

protected:
    Line &LineWidget() const { return *static_cast<Line *>(widget()); }
    int Length() const { return LineWidget().Length(); }
    int Clamp(int offset) const { return std::clamp(offset, 0, Length()); }
};

} // namespace calc
