# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests through the desktop's accessibility bus share: checks that count failures,
letting events in, finding the program on the bus, reading a text object, and keys from the
X server."""
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def check(what, condition, detail=""):
    print(("ok: " if condition else "FAILED: ") + what + ("" if condition else ": " + detail))
    if not condition:
        failures.append(what)


def pump(seconds, until=lambda: False):
    """Lets the accessibility events in for a while, or until the condition holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def find_application(pid):
    """The program's application object on the bus once it shows its window, or None."""
    for _ in range(200):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                return app
        time.sleep(0.05)
    return None


def text_of(obj):
    return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))


def keys(*names, delay_ms=40):
    """Key presses by key symbol from the X server, as a keyboard sends them."""
    subprocess.run(["xdotool", "key", "--delay", str(delay_ms), *names], check=True)
