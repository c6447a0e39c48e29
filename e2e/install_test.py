#!/usr/bin/env python3
"""The install rules, the Debian package and the manual pages.

Usage: install_test.py BUILD_DIR VERSION [unittest arguments, e.g. Install.test_tree]
"""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import unittest

BUILD_DIR = None
VERSION = None
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The words a Greek teacher corrects, as the catalog's test holds its texts to them.
sys.path.insert(0, os.path.join(SOURCE_DIR, "po"))
from catalog_test import SCHOOL_WORDS  # noqa: E402
INSTALLED = ["usr/bin/periodos", "usr/share/doc/periodos/README.md",
             "usr/share/doc/periodos/changelog.gz", "usr/share/doc/periodos/copyright",
             "usr/share/locale/el/LC_MESSAGES/periodos.mo",
             "usr/share/man/el/man1/periodos.1.gz", "usr/share/man/man1/periodos.1.gz"]
# The sections of the manual pages, in their order, in English and in Greek.
SECTIONS = [("NAME", "ΟΝΟΜΑ"), ("SYNOPSIS", "ΣΥΝΟΨΗ"), ("DESCRIPTION", "ΠΕΡΙΓΡΑΦΗ"),
            ("OPTIONS", "ΕΠΙΛΟΓΕΣ"), ("INTERACTIVE USE", "ΔΙΑΔΡΑΣΤΙΚΗ ΧΡΗΣΗ"),
            ("BATCH RUNS", "ΜΑΖΙΚΕΣ ΕΚΤΕΛΕΣΕΙΣ"), ("LESSON PAGES", "ΣΕΛΙΔΕΣ ΜΑΘΗΜΑΤΟΣ"),
            ("WORKSHEETS", "ΦΥΛΛΑ ΕΡΓΑΣΙΑΣ"), ("ENVIRONMENT", "ΠΕΡΙΒΑΛΛΟΝ"), ("FILES", "ΑΡΧΕΙΑ"),
            ("EXIT STATUS", "ΚΑΤΑΣΤΑΣΗ ΕΞΟΔΟΥ"), ("DIAGNOSTICS", "ΔΙΑΓΝΩΣΤΙΚΑ"),
            ("EXAMPLES", "ΠΑΡΑΔΕΙΓΜΑΤΑ"), ("REPORTING BUGS", "ΑΝΑΦΟΡΑ ΣΦΑΛΜΑΤΩΝ")]
# The keys and names that the pages never split.
KEYS = ("Enter", "Backspace", "Ctrl-C", "SIGPIPE", "pgm-ctr")
GREEK = dict(os.environ, LANGUAGE="el", LANG="C.UTF-8")
GREEK.pop("LC_ALL", None)
GREEK.pop("LC_MESSAGES", None)


def run(*command, **options):
    return subprocess.run(list(command), check=True, capture_output=True, text=True, **options)


def installed_files(root):
    return sorted(os.path.relpath(os.path.join(top, name), root)
                  for top, _, names in os.walk(root) for name in names)


class Install(unittest.TestCase):
    def test_tree(self):
        with tempfile.TemporaryDirectory() as destdir:
            run("cmake", "--install", BUILD_DIR, "--prefix", "/usr",
                env=dict(os.environ, DESTDIR=destdir))
            self.assertEqual(installed_files(destdir), INSTALLED)
            program = os.path.join(destdir, "usr/bin/periodos")
            self.assertTrue(os.access(program, os.X_OK))
            self.assertEqual(run(program, "--version").stdout, "periodos %s\n" % VERSION)
            self.speaks_greek_from_its_own_tree(destdir)

    def test_make_run_keeps_the_build_off_standard_output(self):
        # A fresh build of the program, as `make run | ...` starts it on a new machine: the
        # program's output alone comes through the pipe, the build's messages go elsewhere.
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL")}
        with tempfile.TemporaryDirectory() as folder:
            done = subprocess.run(
                ["make", "run", "PROGRAM_BUILD_DIR=" + os.path.join(folder, "build-program"),
                 "RESULTS_DIR=" + os.path.join(folder, "results"), "ARGS=-V"],
                cwd=SOURCE_DIR, env=environment, capture_output=True, text=True, timeout=900)
            self.assertEqual(done.returncode, 0, done.stderr[-2000:])
            self.assertEqual(done.stdout, "periodos %s\n" % VERSION)
            self.assertIn("periodos", done.stderr)  # the build said what it built, there
            self.assertTrue(os.access(os.path.join(folder, "build-program", "periodos"), os.X_OK))

    def test_package(self):
        with tempfile.TemporaryDirectory() as out:
            run("cpack", "-G", "DEB", "-B", out, cwd=BUILD_DIR)
            architecture = run("dpkg", "--print-architecture").stdout.strip()
            package = os.path.join(out, "periodos_%s_%s.deb" % (VERSION, architecture))
            listed = run("dpkg-deb", "-c", package).stdout.split("\n")
            files = sorted(line.split()[-1][2:] for line in listed if line and line[0] == "-")
            self.assertEqual(files, INSTALLED)
            control = run("dpkg-deb", "-f", package, "Package", "Depends").stdout
            self.assertIn("Package: periodos", control)
            self.assertIn("libc6", control)  # found from the libraries the program uses
            unpacked = os.path.join(out, "root")
            run("dpkg-deb", "-x", package, unpacked)
            self.speaks_greek_from_its_own_tree(unpacked)
            with open(os.path.join(unpacked, "usr/bin/periodos"), "rb") as f:
                self.assertNotIn(BUILD_DIR.encode(), f.read(), "a path of the build tree")
            # What `man -L el periodos` shows once the package is installed.
            page = run("man", "-L", "el", "periodos",
                       env=dict(os.environ, MANPATH=os.path.join(unpacked, "usr/share/man"),
                                MANWIDTH="80")).stdout
            self.assertIn("ΟΝΟΜΑ", page)
            self.assertIn("--greek", page)
            self.assertIn("«TElos»", page)
            self.shows_the_maintainer_on_its_title_screen(package, unpacked)
            self.assertPackageIsClean(package)

    def shows_the_maintainer_on_its_title_screen(self, package, root):
        """The title screen's address is the package's Maintainer's, and the changelog's last
        entry and the copyright name the same one."""
        maintainer = run("dpkg-deb", "-f", package, "Maintainer").stdout.strip()
        address = re.fullmatch(r"The periodos maintainers <(\S+)>", maintainer).group(1)
        # The input ends at the theory page, after the title screen went to the transcript.
        done = subprocess.run([os.path.join(root, "usr/bin/periodos")], input="\n",
                              capture_output=True, text=True, cwd=root)
        self.assertIn("\n" + " " * 25 + "email:  " + address + "\n", done.stdout)
        for name, pattern in (("changelog", r"^ -- (.*?)  "),
                              ("copyright", r"^Upstream-Contact: (.*)$")):
            with open(os.path.join(SOURCE_DIR, "debian", name), encoding="utf-8") as f:
                named = re.search(pattern, f.read(), re.M).group(1)
            self.assertEqual(named, maintainer, "debian/" + name)

    def assertPackageIsClean(self, package):
        """lintian, where it is installed, finds no error and no warning."""
        if not shutil.which("lintian"):
            self.skipTest("lintian is not installed")
        report = subprocess.run(["lintian", "--pedantic", "-E", "-I", package],
                                capture_output=True, text=True).stdout
        found = [line for line in report.split("\n") if line[:2] in ("E:", "W:")]
        self.assertEqual(found, [], report)

    def test_compressed_files_are_the_same_from_every_build(self):
        for name in ("doc/periodos.1", "doc/el/periodos.1", "debian/changelog"):
            with open(os.path.join(BUILD_DIR, "gzipped", name + ".gz"), "rb") as f:
                packed = f.read()
            self.assertEqual(packed[4:8], b"\0\0\0\0", name)  # no time stamp
            self.assertFalse(packed[3] & 0x08, name)  # no file name
            with open(os.path.join(SOURCE_DIR, name), "rb") as f:
                self.assertEqual(gzip.decompress(packed), f.read(), name)

    def speaks_greek_from_its_own_tree(self, root):
        """The program installed under `root` finds the catalog installed beside it."""
        usage = run(os.path.join(root, "usr/bin/periodos"), "--help", env=GREEK).stdout
        self.assertTrue(usage.startswith("Χρήση: periodos [ΕΠΙΛΟΓΗ]..."), usage)

    def test_manual_pages_lint_clean(self):
        # The Greek page is read through preconv (-k), as man reads it, and set for a terminal:
        # the PostScript fonts have no Greek letters with stress marks.
        for language, device, needed in [
                ("", [], ("EXIT STATUS", "EXAMPLES", "ENVIRONMENT", "LANGUAGE=el")),
                ("el", ["-k", "-Tutf8"], ("ΚΑΤΑΣΤΑΣΗ ΕΞΟΔΟΥ", "ΠΑΡΑΔΕΙΓΜΑΤΑ", "ΠΕΡΙΒΑΛΛΟΝ",
                                          "Με ελληνικούς χαρακτήρες τα δείχνει η επιλογή "
                                          "--greek·"))]:
            with self.subTest(language=language or "en"):
                page = os.path.join(SOURCE_DIR, "doc", language, "periodos.1")
                for command in (["groff"] + device + ["-man", "-ww", "-z", page],
                                ["groff"] + device + ["-t", "-man", "-ww", "-z", page],
                                ["man", "--warnings", "-E", "UTF-8", "-l", page]):
                    done = run(*command, env=dict(os.environ, MANWIDTH="80"))
                    self.assertEqual(done.stderr, "", " ".join(command))
                # groff writes a letter with a stress mark as the letter and the mark.
                text = unicodedata.normalize("NFC", " ".join(run(
                    "groff", "-k", "-t", "-man", "-Tutf8", "-P", "-cbou", page).stdout.split()))
                for word in ("--directory", "--summary", "--help", "--version", "--greek", "64",
                             "pgm-ctr", "401", "0941_07.txt") + needed:
                    self.assertIn(word, text)
                if language == "el":  # ";" is the Greek question mark; a pause is "·"
                    self.assertNotIn(";", text)
                    for pattern, instead in SCHOOL_WORDS:
                        self.assertNotRegex(text, re.compile(pattern, re.M), instead)

    def test_manual_pages_read_whole_at_every_width(self):
        # As `man` shows them on terminals of these widths: the sections in one order, the Greek
        # quotes in the Greek page, and no option, key or word split at the end of a line.
        for width in (60, 70, 80, 90, 100, 120):
            for language, sections in (("", [en for en, _ in SECTIONS]),
                                       ("el", [el for _, el in SECTIONS])):
                with self.subTest(width=width, language=language or "en"):
                    page = os.path.join(SOURCE_DIR, "doc", language, "periodos.1")
                    lines = run("man", "-E", "UTF-8", "-l", page,
                                env=dict(os.environ, MANWIDTH=str(width))).stdout.split("\n")
                    body = lines[1:-2]  # without the header and the footer
                    self.assertEqual([line for line in body if line[:1].strip()], sections)
                    for line in body:
                        # groff's hyphen, or a break after a hyphen inside a word (Ctrl-C); the
                        # English page may split its other words.
                        split = re.search(r"(\S+)(‐|-)$", line)
                        if split and language != "el":
                            split = split if split.group(1).startswith("-") or any(
                                key.startswith(split.group(1)) for key in KEYS) else None
                        self.assertIsNone(split, line)
                        if language == "el":
                            self.assertNotRegex(line, "[“”\"]")
                    if language == "el":
                        self.assertIn("«TElos»", "\n".join(body))


if __name__ == "__main__":
    BUILD_DIR = os.path.abspath(sys.argv.pop(1))
    VERSION = sys.argv.pop(1)
    unittest.main()
