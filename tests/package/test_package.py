"""The Debian package and the manual page, as built from the build tree.

Run by the ctest entry "package" with QUORLITH_BUILD_DIR (the configured build tree),
QUORLITH_APP_ID and QUORLITH_DEB_DIR (where the ctest entry "deb" made the package);
standard-library Python, dpkg-deb and groff.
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
# Sanitizer, fuzz and Debug builds go without the hardening flags on purpose.
HARDENED = os.environ.get("QUORLITH_HARDENED", "ON") == "ON"
SEEDS = ["OrvaneCities.txt", "OrvanePhone.txt", "OrvaneZones.txt"]

EXPECTED_FILES = {
    "usr/bin/quorlith",
    "usr/share/applications/quorlith.desktop",
    "usr/share/bash-completion/completions/quorlith",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    "usr/share/man/man1/quorlith.1.gz",
    "usr/share/doc/quorlith/README.md",
    "usr/share/doc/quorlith/ATTRIBUTIONS.md",
    "usr/share/doc/quorlith/copyright",
    "usr/share/doc/quorlith/changelog.gz",
    "usr/share/doc/quorlith/data/README.md",
    "usr/share/lintian/overrides/quorlith",
    *(f"usr/share/icons/hicolor/{n}x{n}/apps/quorlith.png" for n in (16, 32, 48, 64, 128, 256)),
    *(f"usr/share/quorlith/seed/{name}" for name in SEEDS),
    "usr/share/quorlith/seed/zone_ids.tsv",
    "usr/share/quorlith/seed/currency_codes.tsv",
}


class DebianPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = pathlib.Path(tempfile.mkdtemp(prefix="quorlith-deb-"))
        debs = list(pathlib.Path(os.environ.get("QUORLITH_DEB_DIR", BUILD / "deb"))
                    .glob("quorlith_*.deb"))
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
                       "fonts-liberation2"):
            self.assertIn(needed, depends)
        # Only Qt's public interface: any later Qt release of the same major version does.
        self.assertNotIn("qt6-base-abi", depends)
        # Wayland sessions need Qt's Wayland platform plugin; X11 ones have theirs in Qt.
        self.assertIn("qt6-wayland", [r.strip() for r in self.field("Recommends").split(",")])

    def test_maintainer_and_copyright_are_machine_readable(self):
        self.assertRegex(self.field("Maintainer"), r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+\.[a-z]+>$")
        copyright_file = self.unpacked() / "usr/share/doc/quorlith/copyright"
        paragraphs = copyright_file.read_text(encoding="utf-8").split("\n\n")
        self.assertTrue(paragraphs[0].startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        named, texts = set(), set()
        for paragraph in paragraphs[1:]:
            license_line = next(line for line in paragraph.splitlines()
                                if line.startswith("License: "))
            names = license_line.removeprefix("License: ").split(" and ")
            (named if paragraph.startswith("Files: ") else texts).update(names)
            if not paragraph.startswith("Files: "):
                # A licence paragraph's text: every line indented, blank ones as " .".
                body = paragraph.splitlines()[1:]
                self.assertGreater(len(body), 5, license_line)
                self.assertTrue(all(line.startswith(" ") and line.strip() for line in body),
                                license_line)
        self.assertEqual(named, {"MIT", "CC-BY-4.0", "Unicode-3.0", "Apache-2.0"})
        self.assertEqual(texts, named)

    def test_program_is_hardened_and_stripped(self):
        program = str(self.unpacked() / "usr/bin/quorlith")

        def readelf(*options):
            return subprocess.run(["readelf", "--wide", *options, program], check=True,
                                  capture_output=True, text=True).stdout

        sections = readelf("--section-headers")
        symbols = readelf("--dyn-syms")
        hardening = [
                ("position independent", "DYN (Position-Independent Executable" in
                 readelf("--file-header")),
                ("relro", "GNU_RELRO" in readelf("--program-headers")),
                ("bindnow", "BIND_NOW" in readelf("--dynamic") or
                 "FLAGS_1" in readelf("--dynamic") and "NOW" in readelf("--dynamic")),
                ("stack protector", "__stack_chk_fail" in symbols),
                ("fortified functions", "_chk@" in symbols.replace("__stack_chk_fail@", ""))]
        stripping = [
                ("no symbol table", ".symtab" not in sections),
                ("no .comment", ".comment" not in sections),
                ("no private Qt symbol", "Qt_6_PRIVATE_API" not in symbols)]
        for what, present in (hardening if HARDENED else []) + stripping:
            self.assertTrue(present, what)

    def unpacked(self):
        root = self.work / "root"
        if not root.exists():
            subprocess.run(["dpkg-deb", "-x", str(self.deb), str(root)], check=True)
        return root

    def test_unpacked_program_starts_and_imports_its_seed_files(self):
        program = self.unpacked() / "usr" / "bin" / "quorlith"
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

    def test_shows_the_example_of_every_command_of_help(self):
        page = (SOURCE / "docs" / "quorlith.1").read_text(encoding="utf-8")
        help_text = subprocess.run([str(BUILD / "quorlith"), "--help"], capture_output=True,
                                   text=True, timeout=60).stdout
        examples = [line.split("e.g. ", 1)[1] for line in help_text.splitlines()
                    if line.startswith("      e.g. ")]
        self.assertEqual(len(examples), 8)
        for example in examples:
            self.assertIn("\n" + example.replace("-", "\\-") + "\n", page, example)


if __name__ == "__main__":
    unittest.main()
