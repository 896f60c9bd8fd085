#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hostile calls of assistive technology on the two lines, through the desktop's accessibility
bus, sent as any process of the session can send them: every method of the Text and EditableText
interfaces with offsets at and past both ends of the text and at the ends of the integers.

Run on a desktop of its own (scripts/desktop-session.sh) with the program:

    hostile_atspi_test.py PATH-TO-velmora

The window holds "2+3*4" in the input line and "14" in the result line, composed by keys. After
every call the program must answer the next one within a second, the input line must still hold
"2+3*4", and the result line any text at all (edits of it are allowed); at the end Esc still
closes the window.
"""
import os
import sys
import time

from gi.repository import Gio, GLib

from atspi_support import (Layout, Program, check, driver_beside, failures, finish,  # noqa: E402
                           keys, pump, require, text_of)

VELMORA = sys.argv[1]
PATIENCE = 10.0
LAYOUT = Layout(driver_beside(VELMORA))
INPUT, RESULT = "2+3*4", "14"
NEXT_CALL_MS = 1000   # the answer to the call after each hostile one
HOSTILE_CALL_MS = 5000
INT_MIN, INT_MAX = -2**31, 2**31 - 1
UINT_MAX = 2**32 - 1


def offsets(length):
    return [INT_MIN, -2, -1, 0, length, length + 1, INT_MAX]


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                                None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def bus_name_of(bus, pid):
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "ListNames", None, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    for name in names:
        if not name.startswith(":"):
            continue
        try:
            owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                  GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE,
                                  5000, None).unpack()[0]
        except GLib.Error:
            continue
        if owner == pid:
            # The program's connection to the accessibility bus is the one that has objects.
            try:
                bus.call_sync(name, "/org/a11y/atspi/accessible/root",
                              "org.freedesktop.DBus.Properties", "Get",
                              GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount")),
                              None, Gio.DBusCallFlags.NONE, 2000, None)
                return name
            except GLib.Error:
                continue
    return None


def call(bus, name, path, interface, method, signature, arguments, timeout_ms):
    """'answered', 'refused' (an error reply) or 'silent' (no answer in time)."""
    try:
        bus.call_sync(name, path, interface, method,
                      GLib.Variant("(" + signature + ")", tuple(arguments)), None,
                      Gio.DBusCallFlags.NONE, timeout_ms, None)
        return "answered"
    except GLib.Error as error:
        if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
            return "silent"
        return "refused"


def text_over_bus(bus, name, path, timeout_ms):
    try:
        return bus.call_sync(name, path, "org.a11y.atspi.Text", "GetText",
                             GLib.Variant("(ii)", (0, -1)), GLib.VariantType("(s)"),
                             Gio.DBusCallFlags.NONE, timeout_ms, None).unpack()[0]
    except GLib.Error as error:
        return error


def hostile_calls(length):
    """(interface, method, signature, arguments) for a line whose text has that length."""
    text, editable = "org.a11y.atspi.Text", "org.a11y.atspi.EditableText"
    at = offsets(length)
    pairs = [(a, b) for a in at for b in at]
    boundaries = range(7)  # the AT-SPI boundary kinds, and one past them
    for offset in at:
        for method in ("GetCharacterAtOffset", "GetAttributes", "GetSelection", "SetCaretOffset",
                       "RemoveSelection"):
            yield text, method, "i", (offset,)
        yield text, "GetAttributeRun", "ib", (offset, True)
        yield text, "GetAttributeValue", "is", (offset, "family-name")
        for coordinates in (0, 1, 2, UINT_MAX):
            yield text, "GetCharacterExtents", "iu", (offset, coordinates)
        for boundary in boundaries:
            for method in ("GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"):
                yield text, method, "iu", (offset, boundary)
        yield text, "GetOffsetAtPoint", "iiu", (offset, offset, 0)
        yield editable, "PasteText", "i", (offset,)
    for start, end in pairs:
        yield text, "GetText", "ii", (start, end)
        yield text, "AddSelection", "ii", (start, end)
        yield text, "SetSelection", "iii", (0, start, end)
        yield text, "SetSelection", "iii", (start, start, end)
        yield text, "GetRangeExtents", "iiu", (start, end, 0)
        yield editable, "CopyText", "ii", (start, end)
        yield editable, "CutText", "ii", (start, end)
        yield editable, "DeleteText", "ii", (start, end)
        yield editable, "InsertText", "isi", (start, "x9", end)
    yield text, "GetBoundedRanges", "iiiiuuu", (0, 0, 10000, 10000, 0, 0, 0)
    yield text, "GetBoundedRanges", "iiiiuuu", (INT_MIN, INT_MIN, INT_MAX, INT_MAX, 2, 3, 3)
    yield editable, "SetTextContents", "s", ("999",)
    # Calls short of their arguments.
    for method in ("DeleteText", "CutText", "InsertText", "PasteText", "CopyText"):
        yield editable, method, "", ()
    for method in ("GetText", "GetRangeExtents", "GetTextAtOffset", "SetSelection"):
        yield text, method, "", ()


with Program(VELMORA, dict(os.environ, LC_ALL="C")) as program:
    input_line, result_line = program.lines()

    LAYOUT.click("Edit1")
    keys("2", "KP_Add", "3", "KP_Multiply", "4", "Return")
    check("keys compose the window's lines",
          pump(PATIENCE, lambda: (text_of(input_line), text_of(result_line)) == (INPUT, RESULT)),
          repr((text_of(input_line), text_of(result_line))))

    bus = accessibility_bus()
    name = bus_name_of(bus, program.pid)
    require("the program's connection to the accessibility bus", name is not None)

    started = time.monotonic()
    count = 0
    for line, path, text in ((input_line, input_line.path, INPUT),
                             (result_line, result_line.path, RESULT)):
        for interface, method, signature, arguments in hostile_calls(len(text)):
            if line is result_line:
                call(bus, name, path, "org.a11y.atspi.EditableText", "SetTextContents", "s",
                     (RESULT,), NEXT_CALL_MS)
            what = f"{method}{arguments} on {'the input' if line is input_line else 'the result'} line"
            answer = call(bus, name, path, interface, method, signature, arguments,
                          HOSTILE_CALL_MS)
            count += 1
            if answer == "silent":
                check(what + " is answered", False, "no answer in " + str(HOSTILE_CALL_MS) + " ms")
            after = text_over_bus(bus, name, input_line.path, NEXT_CALL_MS)
            if after != INPUT:
                check(what + ": the next call is answered and the input line is unchanged",
                      False, repr(after))
            if program.process.poll() is not None:
                require(what + ": the program lives", False,
                        f"exit status {program.process.returncode}")
            if len(failures) > 20:
                sys.exit(finish())
    print(f"{count} hostile calls in {time.monotonic() - started:.1f} s")
    check("every hostile call was answered and left the input line as it was", not failures)

    ranges = bus.call_sync(name, result_line.path, "org.a11y.atspi.Text", "GetBoundedRanges",
                           GLib.Variant("(iiiiuuu)", (0, 0, 10000, 10000, 0, 0, 0)), None,
                           Gio.DBusCallFlags.NONE, NEXT_CALL_MS, None)
    check("bounded ranges come back as a list", ranges.get_type_string() == "(a(iisv))",
          ranges.get_type_string())
    extents = bus.call_sync(name, input_line.path, "org.a11y.atspi.Text", "GetRangeExtents",
                            GLib.Variant("(iiu)", (INT_MIN, -1, 0)), None,
                            Gio.DBusCallFlags.NONE, NEXT_CALL_MS, None).unpack()
    whole = bus.call_sync(name, input_line.path, "org.a11y.atspi.Text", "GetRangeExtents",
                          GLib.Variant("(iiu)", (0, len(INPUT), 0)), None,
                          Gio.DBusCallFlags.NONE, NEXT_CALL_MS, None).unpack()
    check("a range past the start has the extents of the text", extents == whole,
          f"{extents} and {whole}")

    # Edits of the result line within its text still work.
    call(bus, name, result_line.path, "org.a11y.atspi.EditableText", "SetTextContents", "s",
         (RESULT,), NEXT_CALL_MS)
    call(bus, name, result_line.path, "org.a11y.atspi.EditableText", "InsertText", "isi",
         (INT_MAX, "x9", INT_MAX), NEXT_CALL_MS)
    check("an insertion past the end of the result line goes at its end",
          text_over_bus(bus, name, result_line.path, NEXT_CALL_MS) == RESULT + "x9",
          repr(text_over_bus(bus, name, result_line.path, NEXT_CALL_MS)))
    call(bus, name, result_line.path, "org.a11y.atspi.EditableText", "DeleteText", "ii",
         (1, INT_MIN), NEXT_CALL_MS)
    check("a deletion to before the start of the result line deletes from its start",
          text_over_bus(bus, name, result_line.path, NEXT_CALL_MS) == "4x9",
          repr(text_over_bus(bus, name, result_line.path, NEXT_CALL_MS)))

    program.ends_by_escape("Esc still ends the program with status 0", PATIENCE)

sys.exit(finish())
