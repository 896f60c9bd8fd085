#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys typed into the real program as fast as the window system takes them, in bursts that
mix keys of the handler with the caret keys of the input line: every key must be handled to
the end, the handler's part and the line's part, before the next. The lines are read through
the desktop's accessibility bus; the driver (velmora-drive) says what the same keys give.

Run on a desktop of its own (scripts/desktop-session.sh):

    key_order_test.py x11 VELMORA DRIVE      on the X server, with xdotool
    key_order_test.py weston VELMORA DRIVE   on weston (German keymap) in that X server
    key_order_test.py sway VELMORA DRIVE     on headless sway, typed by the wtype virtual keyboard
"""
import json
import os
import pwd
import random
import shutil
import subprocess
import sys
import tempfile
import time

from atspi_support import (Layout, Program as StartedProgram, check,  # noqa: E402
                           find_application, finish, pump, text_lines, text_of)
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

MODE, VELMORA, DRIVE = sys.argv[1], sys.argv[2], sys.argv[3]
PATIENCE = 30.0  # seconds at most for a burst of keys to be handled on a loaded machine
LAYOUT = Layout(DRIVE)

# The keys of the bursts: the X key symbol (xdotool) and the driver's name.
DIGITS = [(str(d), str(d)) for d in range(10)]
OTHERS = [("KP_Add", "NumAdd"), ("KP_Subtract", "NumSubtract"), ("KP_Multiply", "NumMultiply"),
          ("KP_Divide", "NumDivide"), ("period", "Period"), ("Left", "Left"), ("Right", "Right"),
          ("Home", "Home"), ("End", "End"), ("shift+Left", "Shift+Left"),
          ("shift+Right", "Shift+Right"), ("BackSpace", "Backspace"), ("Delete", "Delete")]
UNIT = [("1", "1"), ("2", "2"), ("3", "3"), ("Left", "Left"), ("Left", "Left"), ("4", "4"),
        ("End", "End"), ("KP_Add", "NumAdd")]


def random_keys(seed, count):
    """Digits about half of the time, so that the line grows and the caret keys have work."""
    chooser = random.Random(seed)
    return [chooser.choice(DIGITS) if chooser.random() < 0.5 else chooser.choice(OTHERS)
            for _ in range(count)]


def driven(keys):
    """The input line after the keys, as the driver's window has it."""
    script = "".join(f"key {name}\n" for _, name in keys) + "state\n"
    out = subprocess.run([DRIVE], input=script, capture_output=True, text=True, check=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C")).stdout
    return json.loads(out.strip().splitlines()[-1])["input"]


class Program(StartedProgram):
    """The program on the accessibility bus, with its input line and result line."""

    def __init__(self, env):
        super().__init__(VELMORA, env, quiet=True)
        app = find_application(self.pid)
        texts = text_lines(app) if app else []
        self.edit1, self.edit2 = (texts + [None, None])[:2]

    def ok(self):
        return self.edit1 is not None and self.edit2 is not None


def lines_become(program, what, input_line, result_line=None):
    def done():
        return text_of(program.edit1) == input_line and (
            result_line is None or text_of(program.edit2) == result_line)
    shown = pump(PATIENCE, done)
    got = text_of(program.edit1) + ("" if result_line is None else " | " + text_of(program.edit2))
    check(what, shown, f"expected {input_line!r}, got {got!r}")
    return shown


def xdotool(*args, display=None):
    env = dict(os.environ, DISPLAY=display) if display else None
    subprocess.run(["xdotool", *args], check=True, env=env)


def burst(keys):
    """One xdotool run for all the keys, none waited for: as fast as the X server takes them.
    The rate is told, for the record."""
    began = time.monotonic()
    xdotool("key", "--delay", "0", *[sym for sym, _ in keys])
    took = time.monotonic() - began
    print(f"   {len(keys)} keys sent in {took:.3f} s: {len(keys) / max(took, 1e-6):.0f} keys/s")


def bursts(start, focus, label):
    """The fixed unit 50 times, then a few thousand random keys for three seeds, each into a
    program of its own; then the same while the result line holds a long text."""
    cases = [("the unit 1 2 3 Left Left 4 End KP_Add, 50 times", UNIT * 50)]
    cases += [(f"2000 random keys, seed {seed}", random_keys(seed, 2000)) for seed in (1, 2, 3)]
    for busy in (False, True):
        for what, keys in cases[:2] if busy else cases:
            program = start()
            if not program.ok():
                check(f"{label}: the program is on the accessibility bus", False)
                program.end()
                return
            if busy:
                # 3,000,000 characters in the result line: the first key's command empties it,
                # which keeps the window busy while the rest of the keys come in.
                Atspi.EditableText.set_text_contents(program.edit2, "7" * 3_000_000)
                pump(PATIENCE, lambda: Atspi.Text.get_character_count(program.edit2) > 0)
                what += ", the window busy"
            focus(program)
            burst(keys)
            lines_become(program, f"{label}: {what}", driven(keys))
            program.end()


def run_x11():
    env = dict(os.environ, LC_ALL="C", QT_QPA_PLATFORM="xcb")

    def focus(program):
        LAYOUT.click("Edit1")
        pump(0.3)
    bursts(lambda: Program(env), focus, "x11")


def scene_view(socket, pid):
    """The opaque part (client area) of the program's view in weston's scene graph."""
    out = subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True,
                         timeout=5, env=dict(os.environ, WAYLAND_DISPLAY=socket)).stdout
    found = False
    for row in out.splitlines():
        if "role xdg_toplevel, PID " in row:
            found = f"PID {pid}," in row
        elif found and "opaque:" in row:
            numbers = [float(n) for n in row.replace("[", " ").replace("]", " ").replace(
                "(", " ").replace(")", " ").replace(",", " ").replace(":", " ").split()
                if n.replace(".", "").replace("-", "").isdigit()]
            return int(numbers[0]), int(numbers[1])
    return None


def run_weston():
    work = tempfile.mkdtemp()
    socket = "velmora-key-order"
    with open(os.path.join(work, "weston.ini"), "w") as ini:
        ini.write("[core]\nidle-time=0\n[shell]\nlocking=false\npanel-position=none\n"
                  "[keyboard]\nkeymap_layout=de\n")
    # Weston follows the X pointer from its own origin: the pointer starts there.
    xdotool("mousemove", "0", "0")
    weston = subprocess.Popen(["weston", "--backend=x11-backend.so", f"--socket={socket}",
                               "--width=1024", "--height=768", f"--config={work}/weston.ini",
                               "--debug"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        runtime = os.environ["XDG_RUNTIME_DIR"]
        for _ in range(200):
            if os.path.exists(os.path.join(runtime, socket)):
                break
            time.sleep(0.05)
        time.sleep(1)
        env = dict(os.environ, LC_ALL="C", QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket)
        env.pop("DISPLAY", None)
        places = {}

        def start():
            program = Program(env)
            for _ in range(100):
                places[program] = scene_view(socket, program.process.pid)
                if places[program]:
                    break
                time.sleep(0.1)
            subprocess.run(["bash", "-c", f". '{os.path.dirname(os.path.abspath(__file__))}/"
                            f"../../scripts/lib/common.sh' && wait_until_painted "
                            f"{places[program][0] + 4} {places[program][1] + 120}"], check=False)
            return program

        def click(program, name):
            LAYOUT.click(name, places[program])
            pump(0.3)

        bursts(start, lambda program: click(program, "Edit1"), "weston")

        # A dead key, then a digit, in the result line: the digit's press reaches the handler.
        program = start()
        if program.ok():
            click(program, "Edit1")
            xdotool("key", "12")             # 3
            click(program, "Edit2")
            xdotool("key", "--delay", "40", "49", "11")  # dead "^", then 2
            lines_become(program, "weston: a dead key, then 2, in the result line", "32")
        else:
            check("weston: the program is on the accessibility bus", False)
        program.end()
    finally:
        weston.kill()
        weston.wait()
        shutil.rmtree(work, ignore_errors=True)


def run_sway():
    # sway refuses to run as root: as root, it runs as the unprivileged user nobody, in a
    # runtime folder of its own.
    runtime = tempfile.mkdtemp()
    os.chmod(runtime, 0o700)
    command = ["sway", "-c", os.path.join(runtime, "config")]
    if os.geteuid() == 0:
        nobody = pwd.getpwnam("nobody")
        os.chown(runtime, nobody.pw_uid, nobody.pw_gid)
        command = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                   "--clear-groups"] + command
    with open(os.path.join(runtime, "config"), "w") as config:
        config.write("xwayland disable\n")
    os.chmod(os.path.join(runtime, "config"), 0o644)
    env = {"PATH": os.environ["PATH"], "HOME": runtime, "XDG_RUNTIME_DIR": runtime,
           "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
    sway = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                            stderr=open(os.path.join(runtime, "sway.log"), "w"))
    try:
        socket = None
        for _ in range(200):
            names = [n for n in os.listdir(runtime) if n.startswith("wayland-")
                     and not n.endswith(".lock")]
            if names:
                socket = os.path.join(runtime, names[0])
                break
            time.sleep(0.05)
        check("sway starts", socket is not None,
              open(os.path.join(runtime, "sway.log")).read()[-2000:])
        if socket is None:
            return
        env = dict(os.environ, LC_ALL="C", QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket)
        env.pop("DISPLAY", None)
        program = Program(env)
        if not program.ok():
            check("sway: the program is on the accessibility bus", False)
            program.end()
            return
        pump(1.0)
        # Each wtype brings a keyboard of its own to the seat, which the program binds when the
        # compositor tells it: the keys wait until then.
        for typed in (["1+2"], ["-k", "Return"]):
            subprocess.run(["wtype", "-s", "700", *typed], check=True, env=env)
        lines_become(program, "sway: wtype types 1+2, then Return", "1+2", "3")
        program.end()
    finally:
        sway.kill()
        sway.wait()
        shutil.rmtree(runtime, ignore_errors=True)


{"x11": run_x11, "weston": run_weston, "sway": run_sway}[MODE]()
sys.exit(finish())
