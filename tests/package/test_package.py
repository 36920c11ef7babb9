"""The Debian package and the manual page, as built from the build tree.

Run by the ctest entry "package" with QUORLITH_BUILD_DIR (the configured build tree),
QUORLITH_APP_ID and QUORLITH_CPACK; standard-library Python, cpack, dpkg-deb and groff.
"""

import os
import pathlib
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

BUILD = pathlib.Path(os.environ.get("QUORLITH_BUILD_DIR",
                                    pathlib.Path(__file__).resolve().parents[2] / "build"))
SOURCE = pathlib.Path(__file__).resolve().parents[2]
APP_ID = os.environ.get("QUORLITH_APP_ID", "org.quorlith.quorlith")
SEEDS = ["OrvaneCities.txt", "OrvanePhone.txt", "OrvaneZones.txt"]

EXPECTED_FILES = {
    "usr/bin/quorlith",
    "usr/share/applications/quorlith.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    "usr/share/man/man1/quorlith.1.gz",
    "usr/share/doc/quorlith/LICENSE",
    "usr/share/doc/quorlith/README.md",
    "usr/share/doc/quorlith/ATTRIBUTIONS.md",
    "usr/share/doc/quorlith/data/README.md",
    "usr/share/doc/quorlith/licenses/Apache-2.0.txt",
    "usr/share/doc/quorlith/licenses/Unicode-3.0.txt",
    *(f"usr/share/icons/hicolor/{n}x{n}/apps/quorlith.png" for n in (16, 32, 48, 64, 128, 256)),
    *(f"usr/share/quorlith/seed/{name}" for name in SEEDS),
    "usr/share/quorlith/seed/zone_ids.tsv",
}


class DebianPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = pathlib.Path(tempfile.mkdtemp(prefix="quorlith-deb-"))
        cpack = os.environ.get("QUORLITH_CPACK", "cpack")
        subprocess.run([cpack, "-G", "DEB", "-B", str(cls.work)], cwd=BUILD, check=True,
                       capture_output=True, text=True, timeout=600)
        debs = list(cls.work.glob("quorlith_*.deb"))
        assert len(debs) == 1, debs
        cls.deb = debs[0]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", str(self.deb), name], check=True,
                              capture_output=True, text=True).stdout.strip()

    def test_holds_exactly_the_installed_files(self):
        listing = subprocess.run(["dpkg-deb", "-c", str(self.deb)], check=True,
                                 capture_output=True, text=True).stdout.splitlines()
        files = {line.split()[-1].removeprefix("./") for line in listing
                 if not line.startswith("d")}
        self.assertEqual(files, EXPECTED_FILES)

    def test_declares_what_it_needs_to_start(self):
        self.assertEqual(self.field("Package"), "quorlith")
        self.assertEqual(self.field("Version"), "3.0")
        depends = [d.strip().split(" ")[0] for d in self.field("Depends").split(",")]
        for needed in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libsqlite3-0",
                       "fonts-liberation2", "qt6-base-abi"):
            self.assertIn(needed, depends)
        # Qt's private interface ties the program to the Qt release it was built with.
        self.assertRegex(self.field("Depends"), r"qt6-base-abi \(= [0-9.]+\)")

    def test_unpacked_program_starts_and_imports_its_seed_files(self):
        root = self.work / "root"
        subprocess.run(["dpkg-deb", "-x", str(self.deb), str(root)], check=True)
        program = root / "usr" / "bin" / "quorlith"
        version = subprocess.run([str(program), "--version"], capture_output=True, text=True,
                                 env={"PATH": "/usr/bin:/bin"}, timeout=60)
        self.assertEqual((version.returncode, version.stdout), (0, "quorlith 3.0\n"))

        home = self.work / "home"
        env = dict(os.environ, QUORLITH_HOME=str(home), QT_QPA_PLATFORM="offscreen")
        run = subprocess.Popen([str(program)], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
        try:
            # The first start copies the packaged seed files into <home>/windows/ and
            # imports (and so deletes) them before the window opens.
            deadline = time.monotonic() + 60
            windows = home / "windows"
            while time.monotonic() < deadline and run.poll() is None:
                if (home / "registry.sqlite3").exists() and windows.is_dir() and \
                        not any(windows.iterdir()):
                    break
                time.sleep(0.05)
            self.assertIsNone(run.poll(), run.stderr.read() if run.poll() is not None else "")
            self.assertEqual(list(windows.iterdir()), [])
        finally:
            run.send_signal(signal.SIGTERM)
            run.communicate(timeout=30)


class ManualPageTest(unittest.TestCase):
    def test_renders_without_warnings(self):
        done = subprocess.run(["groff", "-man", "-ww", "-z", str(SOURCE / "docs" / "quorlith.1")],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual((done.returncode, done.stderr), (0, ""))

    def test_names_every_option_of_help(self):
        page = (SOURCE / "docs" / "quorlith.1").read_text(encoding="utf-8")
        help_text = subprocess.run([str(BUILD / "quorlith"), "--help"], capture_output=True,
                                   text=True, timeout=60).stdout
        options = [line.split()[0] for line in help_text.splitlines()
                   if line.startswith("  --")]
        self.assertTrue(options)
        for option in options:
            self.assertIn(".B " + option.replace("-", "\\-"), page, option)


if __name__ == "__main__":
    unittest.main()
