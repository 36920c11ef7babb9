"""Runs quorlith-driver for end-to-end tests (standard library only).

    with Driver(seeds={"cities": "Seattle, WA[USA]-12233,4761,4,1,206,SEA\\n"},
                local="2026-07-15T05:00:00", utc="2026-07-15T12:00:00") as d:
        d.send("command", id=32789)
        texts = d.send("texts")["texts"]

The driver binary is $QUORLITH_DRIVER, else build/driver/quorlith-driver of the
source tree.
"""

import json
import os
import pathlib
import queue
import shutil
import subprocess
import tempfile
import threading

SEED_NAMES = {
    "phone": "OrvanePhone.txt",
    "cities": "OrvaneCities.txt",
    "zones": "OrvaneZones.txt",
}
ANSWER_TIMEOUT = 30  # seconds; a hung driver fails the test instead of blocking it


class DriverError(Exception):
    """An answer with ok:false; .answer holds it."""

    def __init__(self, request, answer):
        super().__init__(f"{request} -> {answer.get('error')}")
        self.request = request
        self.answer = answer


class StartupError(Exception):
    """The start-up ended the program; .message holds its caption and text."""

    def __init__(self, answer, status):
        message = answer.get("message") or {}
        super().__init__(f"start-up failed (status {status}): {message}")
        self.answer = answer
        self.message = message
        self.status = status


def driver_path():
    env = os.environ.get("QUORLITH_DRIVER")
    if env:
        return env
    root = pathlib.Path(__file__).resolve().parents[2]
    return str(root / "build" / "driver" / "quorlith-driver")


class Driver:
    """One run of the driver on a <home> of its own.

    seeds: {"phone"|"cities"|"zones" or a file name: text (str), bytes or a pathlib.Path}
           put into <home>/windows/ before the start.
    files: {path relative to <home>: str or bytes}, e.g. a damaged "registry.sqlite3".
    local, utc: the fixed clock ("2026-07-15T05:00:00"), both or neither.
    home: an existing folder to use (kept afterwards), e.g. for a second start.
    env: the driver's environment, e.g. QUORLITH_DRIVER_PLATFORM=wayland with the
         WAYLAND_DISPLAY to run on instead of the offscreen platform.
    """

    def __init__(self, seeds=None, files=None, local=None, utc=None, home=None, env=None):
        self._own_home = home is None
        self.home = pathlib.Path(home or tempfile.mkdtemp(prefix="quorlith-e2e-"))
        windows = self.home / "windows"
        windows.mkdir(parents=True, exist_ok=True)
        for name, content in (seeds or {}).items():
            target = windows / SEED_NAMES.get(name, name)
            if isinstance(content, pathlib.Path):
                shutil.copyfile(content, target)
            else:
                _write(target, content)
        for name, content in (files or {}).items():
            target = self.home / name
            target.parent.mkdir(parents=True, exist_ok=True)
            _write(target, content)
        args = [driver_path(), "--home", str(self.home)]
        if local or utc:
            args += ["--local", local, "--utc", utc]
        self._stderr = tempfile.TemporaryFile()
        self._process = subprocess.Popen(
            args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._stderr, env=env
        )
        self._answers = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self._process.stdout:
            self._answers.put(line)
        self._answers.put(None)

    def _next_answer(self, what):
        try:
            line = self._answers.get(timeout=ANSWER_TIMEOUT)
        except queue.Empty:
            raise TimeoutError(f"no answer to {what}; stderr:\n{self.stderr()}") from None
        if line is None:
            status = self._process.wait(timeout=ANSWER_TIMEOUT)
            raise EOFError(f"driver ended (status {status}) before answering {what};"
                           f" stderr:\n{self.stderr()}")
        return json.loads(line)

    def send_line(self, line):
        """Sends one raw line (not necessarily JSON) and returns the parsed answer."""
        self._process.stdin.write(line.encode("utf-8") + b"\n")
        self._process.stdin.flush()
        answer = self._next_answer(line)
        if answer.get("error") == "startup":
            raise StartupError(answer, self._process.wait(timeout=ANSWER_TIMEOUT))
        return answer

    def send(self, op, check=True, **fields):
        """Sends {"op": op, **fields}; raises DriverError on ok:false unless check=False."""
        request = json.dumps({"op": op, **fields}, ensure_ascii=False)
        answer = self.send_line(request)
        if check and not answer.get("ok"):
            raise DriverError(request, answer)
        return answer

    def startup_failure(self):
        """For a start-up that must fail: its answer and the exit status."""
        self._process.stdin.close()
        answer = self._next_answer("the start-up")
        return answer, self._process.wait(timeout=ANSWER_TIMEOUT)

    def stderr(self):
        self._stderr.seek(0)
        return self._stderr.read().decode("utf-8", "replace")

    def close(self):
        """Ends the input and returns the driver's exit status."""
        if self._process.stdin and not self._process.stdin.closed:
            try:
                self._process.stdin.close()
            except BrokenPipeError:
                pass
        try:
            status = self._process.wait(timeout=ANSWER_TIMEOUT)
        except subprocess.TimeoutExpired:
            self._process.kill()
            status = self._process.wait()
        self._process.stdout.close()
        self._stderr.close()
        if self._own_home:
            shutil.rmtree(self.home, ignore_errors=True)
        return status

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def _write(path, content):
    if isinstance(content, str):
        content = content.encode("utf-8")
    path.write_bytes(content)


def png_size(path):
    """(width, height) from a PNG file's header."""
    data = pathlib.Path(path).read_bytes()[:24]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG file")
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def ask(op, **fields):
    """A request for expect_answers: {"op": op, **fields}."""
    return {"op": op, **fields}


def whole(answer):
    """The view of an answer that keeps all of it."""
    return answer


def expect_answers(test, d, steps):
    """Sends each step's request in turn and checks its answer, stopping at the first
    that differs. A step is (what, request, view, expected): view picks what is compared
    from the answer; when both the view and expected are dicts, only expected's keys are
    compared."""
    for what, request, view, expected in steps:
        answer = d.send(check=False, **request)
        got = view(answer)
        if isinstance(got, dict) and isinstance(expected, dict) and view is not whole:
            got = {key: got.get(key) for key in expected}
        test.assertEqual(got, expected, f"{what}: {json.dumps(request)} -> {answer}")
