#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real calculator as a screen reader sees it, through the desktop's accessibility bus.

Run on a desktop of its own (scripts/desktop-session.sh) with the program and a language:

    atspi_test.py PATH-TO-velmora en|uk

It checks the tree and its names in the language of the environment, that the input line
cannot be written through the accessibility interface, what a client receives after "=", and
the window's role and locale. Keys come from the X server, as a keyboard sends them.
"""
import os
import subprocess
import sys
import unicodedata

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from atspi_support import (Layout, Program, check, driver_beside, find_application, finish,  # noqa: E402
                           keys, pump, require, text_of)

VELMORA, LANGUAGE = sys.argv[1], sys.argv[2]
# The controls in the window's order, as the driver gives them: the accessible children of the
# window come in the same order.
ORDER = Layout(driver_beside(VELMORA)).names

# Each language is chosen through a different rule of precedence: LANGUAGE before LANG, and
# LC_MESSAGES before LANG.
ENVIRONMENTS = {
    "en": {"LANG": "uk_UA.UTF-8", "LANGUAGE": "en_GB:uk"},
    "uk": {"LANG": "en_US.UTF-8", "LC_MESSAGES": "uk_UA.UTF-8"},
}
LOCALES = {"en": "en_GB", "uk": "uk_UA"}
WINDOW_DESCRIPTIONS = {"en": "scientific calculator", "uk": "науковий калькулятор"}
DIVISION_BY_ZERO = "Ділення на нуль заборонено"  # the same in every language

# How long to wait at most for the program to react; a loaded machine can be slow.
PATIENCE = 10.0





def cyrillic(text):
    return any("CYRILLIC" in unicodedata.name(c, "") for c in text)




def showing(obj):
    return obj.get_state_set().contains(Atspi.StateType.SHOWING)




def line_state(line):
    selections = [
        (r.start_offset, r.end_offset)
        for r in (Atspi.Text.get_selection(line, i) for i in range(Atspi.Text.get_n_selections(line)))
    ]
    return text_of(line), Atspi.Text.get_caret_offset(line), selections




def click(obj):
    extents = Atspi.Component.get_extents(obj, Atspi.CoordType.SCREEN)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def application_locale(obj):
    """What the application answers when asked for the locale of its texts."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), 0, 5000, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    reply = bus.call_sync(obj.app.bus_name, "/org/a11y/atspi/accessible/root",
                          "org.a11y.atspi.Application", "GetLocale", GLib.Variant("(u)", (5,)),
                          GLib.VariantType("(s)"), 0, 5000, None)
    return reply.unpack()[0]


def main():
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    environment.update(ENVIRONMENTS[LANGUAGE])
    with Program(VELMORA, environment) as program:
        run(program)
    return finish()


def run(program):
    app = find_application(program.pid)
    require("the program is on the accessibility bus", app is not None, "not found")
    window = app.get_child_at_index(0)
    pump(PATIENCE, lambda: showing(window))

    check("the window is a frame", window.get_role() == Atspi.Role.FRAME, window.get_role_name())
    check("the window is named by its caption", window.get_name() == "Velmora", window.get_name())
    check("the window tells what it is", window.get_description() == WINDOW_DESCRIPTIONS[LANGUAGE],
          window.get_description())
    check("the application reports the locale of its texts",
          application_locale(window) == LOCALES[LANGUAGE], application_locale(window))

    controls = [window.get_child_at_index(i) for i in range(window.get_child_count())]
    shown = [c for c in controls if showing(c)]
    check("59 controls are shown", len(shown) == 59, str(len(shown)))
    names = [c.get_name() for c in shown]
    descriptions = [c.get_description() for c in shown]
    for kind, texts in (("name", names), ("description", descriptions)):
        empty = [i for i, t in enumerate(texts) if not t.strip()]
        check("no %s is empty" % kind, not empty, "controls %s" % empty)
        repeated = sorted({t for t in texts if texts.count(t) > 1})
        check("no %s is said twice" % kind, not repeated, repr(repeated))
        foreign = [t for t in texts if cyrillic(t) != (LANGUAGE == "uk")]
        check("every %s is in the language of the locale" % kind, not foreign, repr(foreign[:5]))

    line, result = shown[ORDER.index("Edit1")], shown[ORDER.index("Edit2")]
    check("the input line is a read-only text", Atspi.Text.get_character_count(line) == 0
          and line.get_state_set().contains(Atspi.StateType.READ_ONLY))
    check("the result line stays editable", "EditableText" in result.get_interfaces(),
          repr(result.get_interfaces()))

    announcements = []

    def heard(event):
        if event.source.get_role() == Atspi.Role.NOTIFICATION and event.detail1 == 1:
            announcements.append(event.source.get_name())

    listener = Atspi.EventListener.new(heard)
    listener.register("object:state-changed:showing")

    click(line)
    pump(PATIENCE, lambda: line.get_state_set().contains(Atspi.StateType.FOCUSED))
    keys("1", "KP_Add", "2")
    pump(PATIENCE, lambda: text_of(line) == "1+2")
    before = line_state(line)
    check("keys compose the expression", before[0] == "1+2", repr(before))

    # Writing the input line by its accessible interface: nothing changes, the line offers no
    # editable text. (Qt's bridge answers true to these calls whatever they do.)
    check("the input line offers no editable text", "EditableText" not in line.get_interfaces(),
          repr(line.get_interfaces()))
    for what, call in (("set", lambda: Atspi.EditableText.set_text_contents(line, "999")),
                       ("insert", lambda: Atspi.EditableText.insert_text(line, 1, "999", 3)),
                       ("delete", lambda: Atspi.EditableText.delete_text(line, 0, 2)),
                       ("cut", lambda: Atspi.EditableText.cut_text(line, 0, 2)),
                       ("paste", lambda: Atspi.EditableText.paste_text(line, 1))):
        try:
            call()
        except GLib.Error:
            pass  # a refusal by error is a refusal too
        pump(0.2)
        check("%s through the accessible interface leaves the input line as it was" % what,
              line_state(line) == before, repr(line_state(line)))

    keys("Return")
    pump(PATIENCE, lambda: announcements)
    check("after Enter a notification appears with the result", announcements == ["3"],
          repr(announcements))
    check("the result line shows it", text_of(result) == "3", text_of(result))
    check("the focus stays in the input line, the caret at its end, nothing selected",
          line.get_state_set().contains(Atspi.StateType.FOCUSED)
          and line_state(line) == ("1+2", 3, []), repr(line_state(line)))

    del announcements[:]
    keys("KP_Enter")
    pump(PATIENCE, lambda: announcements)
    check("the same result again is announced again", announcements == ["3"], repr(announcements))

    # The announcement holds while the result line shows it: clearing the input line keeps
    # both, clearing the result line takes it away. The buttons are pressed by their actions.
    def notification_shown():
        return [c.get_name() for c in (window.get_child_at_index(i)
                                       for i in range(window.get_child_count()))
                if c.get_role() == Atspi.Role.NOTIFICATION and showing(c)]

    Atspi.Action.do_action(shown[ORDER.index("clear1")], 0)
    pump(PATIENCE, lambda: text_of(line) == "")
    check("the clear button's action empties the input line", text_of(line) == "", text_of(line))
    check("the result stays announced while the result line shows it",
          notification_shown() == ["3"], repr(notification_shown()))
    Atspi.Action.do_action(shown[ORDER.index("SpeedButton2")], 0)  # clears the result line
    pump(PATIENCE, lambda: text_of(result) == "")
    check("no announcement stays once the result line is cleared", notification_shown() == [],
          repr(notification_shown()))
    del announcements[:]
    keys("1", "KP_Divide", "0", "Return")
    pump(PATIENCE, lambda: announcements)
    check("a message result is announced as it stands", announcements == [DIVISION_BY_ZERO],
          repr(announcements))

    # The result line can be written, as it can be typed into.
    Atspi.EditableText.set_text_contents(result, "42")
    pump(PATIENCE, lambda: text_of(result) == "42")
    check("the result line takes text from assistive technologies", text_of(result) == "42",
          text_of(result))
    listener.deregister("object:state-changed:showing")

    # Esc ends the program; a sanitized build checks for leaks then, and fails the exit status.
    click(line)
    keys("Escape")
    status = program.ended(30)
    check("Esc ends the program with exit status 0", status == 0, str(status))


if __name__ == "__main__":
    sys.exit(main())
