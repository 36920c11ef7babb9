#!/usr/bin/python3
"""What a screen reader finds through the real accessibility bus (AT-SPI).

Starts a virtual X display (Xvfb), the accessibility bus and the driver on that display
(inside the D-Bus session this script is run in: dbus-run-session), opens every dialog of
the command table through the driver and walks each one as a screen reader does, through
Atspi: every control that takes focus must have a name (a picker's through its "labelled
by" relation, as the toolkit names a picker by its row) and every picture a name and a
description. Prints "N of M controls and pictures named, D dialogs" and fails on any
miss.

Usage: dbus-run-session -- /usr/bin/python3 tests/atspi/atspi_check.py [DRIVER]
Needs xvfb, at-spi2-core, dbus and gir1.2-atspi-2.0 with python3-gi; exits 77 (skipped)
without them.
"""

import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except (ImportError, ValueError):
    print("atspi_check: needs python3-gi and gir1.2-atspi-2.0", file=sys.stderr)
    sys.exit(77)

ROOT = pathlib.Path(__file__).resolve().parents[2]
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
VERBOSE = os.environ.get("ATSPI_CHECK_VERBOSE") == "1"
SEEDS = {
    "OrvaneCities.txt": "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
                        "London[United Kingdom]-13,5151,34,44,20,LHR\n",
    "OrvaneZones.txt": "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
                       "34,GMT Standard Time,GMT Daylight Time,0,5,0,3,5,0,10\n",
}


def commands():
    """(command id, class) of every dialog of the command table, each class once."""
    ids = dict(re.findall(r"(k\w+) = (\d+);", (ROOT / "res/command_ids.h").read_text()))
    table = (ROOT / "app/command_table.cpp").read_text()
    seen, rows = set(), []
    for name, cls in re.findall(r'\{(k\w+),\s+"(\w+)",\s+&Make', table):
        if cls not in seen:
            seen.add(cls)
            rows.append((int(ids[name]), cls))
    return rows


class Driver:
    def __init__(self, program, home, env):
        self.process = subprocess.Popen(
            [program, "--home", home, "--local", "2001-12-21T04:00:00",
             "--utc", "2001-12-21T12:00:00"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env)

    def send(self, op, **fields):
        self.process.stdin.write(json.dumps({"op": op, **fields}) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{op}: {answer}")
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


def spoken_name(node):
    if node.get_role() == Atspi.Role.COMBO_BOX:
        for relation in node.get_relation_set():
            if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
                return relation.get_target(0).get_name()
        return ""
    return node.get_name()


def find_dialog(caption, deadline):
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for a in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(a)
            if app is None:
                continue
            for w in range(app.get_child_count()):
                window = app.get_child_at_index(w)
                if window is not None and window.get_name() == caption:
                    return window
        time.sleep(0.1)
    return None


def walk(window, faults, cls):
    reachable = named = 0
    for i in range(window.get_child_count()):
        node = window.get_child_at_index(i)
        states = node.get_state_set()
        picture = node.get_role() == Atspi.Role.IMAGE
        control = states.contains(Atspi.StateType.FOCUSABLE) and \
            node.get_role() != Atspi.Role.PUSH_BUTTON
        if not (picture or control):
            continue
        reachable += 1
        name = (spoken_name(node) or "").strip()
        if picture and not node.get_description():
            faults.append(f"{cls}: picture {name!r} has no description")
        if VERBOSE:
            print(f"  {cls}: {node.get_role_name()} {name!r}"
                  + (f" ({node.get_description()})" if picture else ""))
        if name:
            named += 1
        else:
            faults.append(f"{cls}: {node.get_role_name()} {i} has no name")
    return reachable, named


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build/driver/quorlith-driver")
    if not (shutil.which("Xvfb") and os.path.exists(LAUNCHER)
            and os.environ.get("DBUS_SESSION_BUS_ADDRESS")):
        print("atspi_check: needs Xvfb, at-spi2-core and a D-Bus session", file=sys.stderr)
        return 77
    display = ":%d" % (90 + os.getpid() % 500)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display, QUORLITH_DRIVER_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    os.environ["DISPLAY"] = display
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=env,
                                stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    faults, reachable, named, dialogs = [], 0, 0, 0
    with tempfile.TemporaryDirectory() as home:
        (pathlib.Path(home) / "windows").mkdir()
        for name, text in SEEDS.items():
            (pathlib.Path(home) / "windows" / name).write_text(text, encoding="utf-8")
        driver = Driver(program, home, env)
        try:
            driver.send("state")
            for command, cls in commands():
                driver.send("command", id=command)
                caption = driver.send("state")["top"]["caption"]
                window = find_dialog(caption, time.monotonic() + 10)
                if window is None:
                    faults.append(f"{cls}: no window {caption!r} on the accessibility bus")
                else:
                    r, n = walk(window, faults, cls)
                    reachable, named, dialogs = reachable + r, named + n, dialogs + 1
                driver.send("key", key="Escape")
        finally:
            driver.close()
            launcher.terminate()
            xvfb.terminate()
    for fault in faults:
        print(fault)
    print(f"{named} of {reachable} controls and pictures named, {dialogs} dialogs")
    return 1 if faults or reachable == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
