# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests through the desktop's accessibility bus share: checks that count failures
(and end the test when the rest needs them), letting events in, the controls' places as the driver gives them, starting and ending the
program, finding it on the bus, walking its tree, reading a text object, and keys and clicks
from the X server."""
import json
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def check(what, condition, detail=""):
    print(("ok: " if condition else "FAILED: ") + what + ("" if condition else ": " + detail))
    if not condition:
        failures.append(what)


def require(what, condition, detail=""):
    """A check that the rest of the test needs: when it fails, the test ends there, failed."""
    check(what, condition, detail)
    if not condition:
        sys.exit(finish())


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


def driver_beside(velmora):
    """The driver built beside the program, unless VELMORA_DRIVE names one."""
    return os.environ.get("VELMORA_DRIVE",
                          os.path.join(os.path.dirname(os.path.abspath(velmora)), "velmora-drive"))


class Layout:
    """The window's controls as the driver's `layout` gives them: their names in the window's
    order and their boxes (left, top, width, height) in the client area."""

    def __init__(self, drive):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(QT_QPA_PLATFORM="offscreen", LC_ALL="C")
        out = subprocess.run([drive], input="layout\n", capture_output=True, text=True,
                             check=True, env=env).stdout
        layout = json.loads(out.strip().splitlines()[-1])
        self.names = [c["name"] for c in layout["controls"]]
        self.boxes = {c["name"]: (c["left"], c["top"], c["width"], c["height"])
                      for c in layout["controls"]}
        self.window = (layout["left"], layout["top"])

    def centre(self, name):
        """The middle of the control in the client area."""
        left, top, width, height = self.boxes[name]
        return left + width // 2, top + height // 2

    def click(self, name, origin=None, env=None):
        """A click into the middle of the control, with the client area at origin on the screen
        (by default the window's own place, which it keeps on X11)."""
        x, y = self.centre(name)
        left, top = origin or self.window
        click_at(left + x, top + y, env)


def click_at(x, y, env=None):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True, env=env)


class Program:
    """The program started with the environment, ended at the end of a `with` block: terminated,
    and killed when it does not end within ten seconds."""

    def __init__(self, velmora, env=None, quiet=False):
        output = subprocess.DEVNULL if quiet else None
        self.process = subprocess.Popen([velmora], env=env, stdout=output, stderr=output)
        self.pid = self.process.pid

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.end()

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def ended(self, seconds):
        """The exit status once the program has ended by itself, or "still running"."""
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return "still running"

    def lines(self):
        """The input line and the result line on the accessibility bus; the test ends, failed,
        when the program is not on the bus or its window has not these two text lines."""
        app = find_application(self.pid)
        require("the program is on the accessibility bus", app is not None)
        texts = text_lines(app)
        require("the window has two text lines", len(texts) == 2, str(len(texts)))
        return texts

    def ends_by_escape(self, what="Esc ends the program with status 0", seconds=10.0):
        """Esc from the X server, and the check that the program ends by it with status 0."""
        keys("Escape")
        status = self.ended(seconds)
        check(what, status == 0, str(status))


def walk(node):
    """The node and every node below it."""
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def finish():
    """The count of failures, and the exit status."""
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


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


def text_lines(app):
    """The text objects of the program, in the window's order: the input line first."""
    return [node for node in walk(app) if node.get_role() == Atspi.Role.TEXT]


def text_of(obj):
    return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))


def keys(*names, delay_ms=40):
    """Key presses by key symbol from the X server, as a keyboard sends them."""
    subprocess.run(["xdotool", "key", "--delay", str(delay_ms), *names], check=True)
