// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader sees of the input line: a read-only editable text with its caret and
// selection, and what it is told when they or the text change.
#pragma once

#include <functional>
#include <string>

class QAccessibleEvent;

namespace calc {

class InputLine;

// Where the line's events go: to Qt's accessibility, and only while assistive technology
// listens. A test records them with a sink of its own; an empty sink restores Qt's.
using AccessibleEventSink = std::function<void(QAccessibleEvent &)>;
void SetAccessibleEventSink(AccessibleEventSink sink);
// Whether anybody takes the lines' events now: nothing is measured or copied for one otherwise.
bool AccessibleListening();
void DeliverAccessibleEvent(QAccessibleEvent &event);

// Makes Qt's accessibility find the input line's own interface (once per program).
void InstallInputLineAccessibility();

// A change of the text, as one event for the part that differs: what stood between the common
// start and end of the two texts, and what stands there now.
void ReportTextChange(InputLine &line, const std::string &before, const std::string &after);
void ReportCaretMove(InputLine &line, int caret);
// start and end are -1 when nothing is selected.
void ReportSelectionChange(InputLine &line, int start, int end);

} // namespace calc
