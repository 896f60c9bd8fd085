#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The input line through the desktop's accessibility bus, with keys from the X server.

Run on a desktop of its own (scripts/desktop-session.sh) with the program:

    input_line_atspi_test.py PATH-TO-velmora

It checks that the line offers its text, caret and selection but no editable text, and that a
command tells one change of the text, for the range it replaced, and the caret's new place.
"""
import os
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_support import (Layout, Program, check, driver_beside, finish, keys, pump,  # noqa: E402
                           text_of)

VELMORA = sys.argv[1]
PATIENCE = 10.0  # seconds at most for the program to react; a loaded machine can be slow
LAYOUT = Layout(driver_beside(VELMORA))


heard = []


def on_event(event):
    if event.source == line:
        data = event.any_data if isinstance(event.any_data, str) else ""
        heard.append((event.type, event.detail1, event.detail2, data))


with Program(VELMORA, dict(os.environ, LC_ALL="C")) as program:
    # The input line is the first text in the window, and the one that is read-only.
    line, _ = program.lines()
    states = line.get_state_set()
    check("the input line is read-only", states.contains(Atspi.StateType.READ_ONLY))
    check("the input line is not editable", not states.contains(Atspi.StateType.EDITABLE))
    interfaces = line.get_interfaces()
    check("the input line offers its text", "Text" in interfaces, str(interfaces))
    check("the input line offers no editable text", "EditableText" not in interfaces,
          str(interfaces))

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:text-changed:insert", "object:text-changed:delete",
                 "object:text-caret-moved"):
        listener.register(kind)

    # Into the input line with the mouse, then "2+3" by the keys.
    LAYOUT.click("Edit1")
    keys("2", "KP_Add", "3")
    check("keys compose the line", pump(PATIENCE, lambda: text_of(line) == "2+3"), text_of(line))
    check("the caret follows", Atspi.Text.get_caret_offset(line) == 3,
          str(Atspi.Text.get_caret_offset(line)))

    # Assistive technology cannot write the line either, whatever it asks for.
    for attempt in (lambda: Atspi.EditableText.set_text_contents(line, "999"),
                    lambda: Atspi.EditableText.insert_text(line, 0, "9", 1),
                    lambda: Atspi.EditableText.delete_text(line, 0, 1)):
        try:
            attempt()
        except GLib.Error:
            pass
    pump(0.5)
    check("the bus cannot write the line", text_of(line) == "2+3", text_of(line))

    heard.clear()
    keys("KP_Multiply")
    pump(PATIENCE, lambda: any(kind == "object:text-caret-moved" and at == 4
                               for kind, at, _, _ in heard))
    changes = [event for event in heard if event[0].startswith("object:text-changed")]
    check("one change of the text for one command",
          changes == [("object:text-changed:insert", 3, 1, "*")], str(heard))
    check("the caret's new place is told",
          ("object:text-caret-moved", 4, 0, "") in heard, str(heard))

    keys("shift+Home")
    pump(PATIENCE, lambda: Atspi.Text.get_n_selections(line) == 1)
    selection = Atspi.Text.get_selection(line, 0) if Atspi.Text.get_n_selections(line) else None
    check("Shift+Home selects to the start",
          selection is not None and (selection.start_offset, selection.end_offset) == (0, 4),
          str(selection and (selection.start_offset, selection.end_offset)))

    program.ends_by_escape(seconds=PATIENCE)

sys.exit(finish())
