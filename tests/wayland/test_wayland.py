"""The program under a Wayland compositor: weston's headless backend at output scale 1
and 2. The real program and the driver (the program run by its line protocol, here on the
compositor instead of offscreen) show their windows; the compositor's own scene graph,
read through weston-debug, says which windows mapped, with what title, application id and
size. Standard-library Python, weston (with weston-debug and weston-screenshooter) and
Qt's Wayland platform plugin; without them the test is skipped.

QUORLITH_WAYLAND_SCREENSHOTS=DIR also writes the compositor's picture of the main window
at each scale into DIR (main-window-wayland-scale-N.png).
"""

import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))
from driver import Driver  # noqa: E402
from shared import read_png  # noqa: E402

BUILD = pathlib.Path(os.environ.get("QUORLITH_BUILD_DIR", HERE.parents[1] / "build"))
PLUGINS = os.environ.get("QUORLITH_QT_PLUGINS", "")
SKIPPED = 77  # ctest's SKIP_RETURN_CODE
WAIT = 30  # seconds for a window to map

# Window contents in logical pixels, the handheld's: the compositor scales them itself.
# Dialog templates become pixels by x·5/3 and y·7/4 (Time Information 143 x 153,
# Phone Information 144 x 159 dialog units).
MAIN_WINDOW = ("Quorlith", 240, 317)
DIALOGS = [(32772, "Time Information", 238, 268), (32773, "Phone Information", 240, 278)]


def missing():
    """What this test needs and the machine lacks, or None."""
    for tool in ("weston", "weston-debug", "weston-screenshooter"):
        if not shutil.which(tool):
            return f"no {tool} (Debian package weston)"
    if PLUGINS and not list(pathlib.Path(PLUGINS, "platforms").glob("libqwayland-*.so")):
        return "no Qt Wayland platform plugin (Debian package qt6-wayland)"
    return None


class Weston:
    """weston's headless backend on a socket of its own, rendering with pixman."""

    def __init__(self, scale):
        self.runtime = pathlib.Path(tempfile.mkdtemp(prefix="quorlith-wayland-"))
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=str(self.runtime),
                        WAYLAND_DISPLAY="quorlith-test")
        for name in ("DISPLAY", "QT_SCALE_FACTOR", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        self.log = self.runtime / "weston.log"
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--no-config",
             "--socket=quorlith-test", f"--scale={scale}", "--width=1024",
             "--height=768", "--idle-time=0", "--debug", f"--log={self.log}"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + WAIT
        while not (self.runtime / "quorlith-test").exists():
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"weston did not start:\n{self.log_text()}")
            time.sleep(0.05)
        self.app_env = dict(self.env, QT_QPA_PLATFORM="wayland")

    def log_text(self):
        return self.log.read_text(errors="replace") if self.log.exists() else ""

    def toplevels(self):
        """{title: (app id, logical width, logical height)} of the mapped windows."""
        graph = subprocess.run(["weston-debug", "scene-graph"], env=self.env, timeout=WAIT,
                               capture_output=True, text=True).stdout
        self.frames, found = {}, {}
        for match in re.finditer(
                r"role xdg_toplevel, .*?top-level window '(.*?)' of (\S+), .*?\n"
                r"\s+position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\n"
                r"\s+\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]", graph):
            title, app_id, *box = match.groups()
            fx1, fy1, fx2, fy2, x1, y1, x2, y2 = map(int, box)
            found[title] = (app_id, x2 - x1, y2 - y1)
            # Where the window's contents and its whole frame are, in logical pixels.
            self.frames[title] = ((x1, y1), (fx1, fy1, fx2, fy2))
        return found

    def wait_for(self, title):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            windows = self.toplevels()
            if title in windows:
                return windows[title]
            time.sleep(0.1)
        raise AssertionError(f"no window {title!r} mapped; mapped: {self.toplevels()}")

    def screenshot(self, target):
        shots = self.runtime / "shots"
        shots.mkdir(exist_ok=True)
        subprocess.run(["weston-screenshooter"], cwd=shots, env=self.env, check=True,
                       timeout=WAIT)
        shutil.move(str(next(shots.glob("*.png"))), target)

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(timeout=WAIT)
        shutil.rmtree(self.runtime, ignore_errors=True)


def write_png(path, rows):
    """Writes rows of "#rrggbb" names (as read_png gives them) as an 8-bit RGB PNG."""
    def chunk(kind, body):
        return (len(body).to_bytes(4, "big") + kind + body +
                zlib.crc32(kind + body).to_bytes(4, "big"))
    raw = b"".join(b"\0" + b"".join(bytes.fromhex(pixel[1:]) for pixel in row) for row in rows)
    header = len(rows[0]).to_bytes(4, "big") + len(rows).to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
    pathlib.Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                                   chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def requests(log):
    """[(toplevel id, {request: [arguments]})] in the order a client's WAYLAND_DEBUG log
    made its toplevels; ids are used again once their toplevel is gone."""
    toplevels, current = [], {}
    for match in re.finditer(r"-> xdg_(?:surface|toplevel)@(\d+)\.(\w+)\((.*)\)", log):
        toplevel, request, arguments = match.groups()
        if request == "get_toplevel":
            toplevel = re.search(r"xdg_toplevel@(\d+)", arguments).group(1)
            current[toplevel] = {}
            toplevels.append((toplevel, current[toplevel]))
        elif toplevel in current:
            current[toplevel].setdefault(request, []).append(arguments)
    return toplevels


def seeds():
    data = HERE.parents[1] / "data"
    return {kind: data / f"Orvane{name}.txt"
            for kind, name in (("phone", "Phone"), ("cities", "Cities"), ("zones", "Zones"))}


class WaylandTest(unittest.TestCase):
    def test_windows_map_with_their_titles_sizes_owner_and_the_compositors_scale(self):
        for scale in (1, 2):
            with self.subTest(scale=scale):
                weston = Weston(scale)
                try:
                    self.check_program(weston, scale)
                    self.check_dialogs(weston, scale)
                finally:
                    weston.close()

    def check_program(self, weston, scale):
        """The real program: its main window, at the compositor's scale, still sharp."""
        home = weston.runtime / "home"
        env = dict(weston.app_env, QUORLITH_HOME=str(home))
        with open(weston.runtime / "program.log", "w+") as log:
            program = subprocess.Popen([str(BUILD / "quorlith")], env=env,
                                       stdout=subprocess.DEVNULL, stderr=log)
            try:
                title, width, height = MAIN_WINDOW
                mapped = weston.wait_for(title)
                print(f"scale {scale}: program window {title!r} of {mapped[0]}, "
                      f"{mapped[1]} x {mapped[2]}", flush=True)
                self.assertEqual(mapped, ("quorlith", width, height))
                time.sleep(0.5)  # the first frame painted
                shot = weston.runtime / "screen.png"
                weston.screenshot(shot)
                self.check_sharp(shot, weston.frames[title][0], scale)
                target = os.environ.get("QUORLITH_WAYLAND_SCREENSHOTS")
                if target:
                    self.crop(shot, weston.frames[title][1], scale,
                              pathlib.Path(target) / f"main-window-wayland-scale-{scale}.png")
            finally:
                program.send_signal(signal.SIGTERM)
                program.wait(timeout=WAIT)
                log.seek(0)
                output = log.read()
        self.assertNotIn("xcb", output)

    def check_sharp(self, shot, origin, scale):
        """Every handheld pixel of the world map is a solid square of device pixels."""
        rows = read_png(shot)
        x0, y0 = origin[0] * scale, (origin[1] + MAIN_WINDOW[2] - 268) * scale
        blurred = 0
        for y in range(y0 + 2 * scale, y0 + 118 * scale, scale):
            for x in range(x0 + 2 * scale, x0 + 238 * scale, scale):
                square = {rows[y + dy][x + dx] for dy in range(scale) for dx in range(scale)}
                blurred += len(square) > 1
        self.assertEqual(blurred, 0)

    def crop(self, shot, frame, scale, target):
        rows = read_png(shot)
        height, width = len(rows), len(rows[0])
        x1, y1, x2, y2 = (max(0, v * scale) for v in frame)
        write_png(target, [row[x1:min(x2, width)] for row in rows[y1:min(y2, height)]])

    def check_dialogs(self, weston, scale):
        """Two dialogs opened through the driver: titles, fixed sizes, owner, scale."""
        env = dict(weston.app_env, WAYLAND_DEBUG="client", QUORLITH_DRIVER_PLATFORM="wayland")
        driver = Driver(seeds=seeds(), env=env)
        try:
            self.assertEqual(weston.wait_for(MAIN_WINDOW[0])[1:], MAIN_WINDOW[1:])
            for command, title, width, height in DIALOGS:
                driver.send("command", id=command)
                mapped = weston.wait_for(title)
                print(f"scale {scale}: dialog {title!r} of {mapped[0]}, "
                      f"{mapped[1]} x {mapped[2]}", flush=True)
                self.assertEqual(mapped, ("quorlith", width, height))
                driver.send("click", id=1)
                deadline = time.monotonic() + WAIT
                while title in weston.toplevels() and time.monotonic() < deadline:
                    time.sleep(0.1)
                self.assertNotIn(title, weston.toplevels())
            log = driver.stderr()
        finally:
            driver.close()
        toplevels = requests(log)
        by_title = {}
        for toplevel, told in toplevels:
            title = told.get("set_title", ['""'])[-1].strip('"')
            # The main window is the one without an owner.
            if title != MAIN_WINDOW[0] or "set_parent" not in told:
                by_title.setdefault(title, (toplevel, told))
        main_id, main = by_title[MAIN_WINDOW[0]]
        fixed = f"{MAIN_WINDOW[1]}, {MAIN_WINDOW[2]}"
        self.assertEqual((main["set_min_size"][-1], main["set_max_size"][-1]), (fixed, fixed))
        self.assertEqual(main["set_app_id"], ['"quorlith"'])
        for _, title, width, height in DIALOGS:
            toplevel, told = by_title[title]
            self.assertEqual(told["set_parent"], [f"xdg_toplevel@{main_id}"], title)
            fixed = f"{width}, {height}"
            self.assertEqual((told["set_min_size"][-1], told["set_max_size"][-1]),
                             (fixed, fixed), title)
        # The compositor's scale, taken as it is: pictures are drawn at it, not stretched.
        buffer_scales = set(re.findall(r"-> wl_surface@\d+\.set_buffer_scale\((\d+)\)", log))
        self.assertLessEqual(buffer_scales, {str(scale)})
        if scale > 1:
            self.assertTrue(buffer_scales)


if __name__ == "__main__":
    lacking = missing()
    if lacking:
        print(f"wayland: skipped: {lacking}")
        sys.exit(SKIPPED)
    unittest.main(verbosity=2)
