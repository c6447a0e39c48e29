#!/usr/bin/env python3
"""The install rules, the Debian package and the manual page.

Usage: install_test.py BUILD_DIR VERSION [unittest arguments, e.g. Install.test_tree]
"""

import os
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = None
VERSION = None
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INSTALLED = ["usr/bin/periodos", "usr/share/doc/periodos/README.md",
             "usr/share/locale/el/LC_MESSAGES/periodos.mo", "usr/share/man/man1/periodos.1"]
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

    def speaks_greek_from_its_own_tree(self, root):
        """The program installed under `root` finds the catalog installed beside it."""
        usage = run(os.path.join(root, "usr/bin/periodos"), "--help", env=GREEK).stdout
        self.assertTrue(usage.startswith("Χρήση: periodos [ΕΠΙΛΟΓΗ]..."), usage)

    def test_manual_page_lints_clean(self):
        page = os.path.join(SOURCE_DIR, "doc", "periodos.1")
        for command in (["groff", "-man", "-ww", "-z", page],
                        ["groff", "-t", "-man", "-ww", "-z", page]):
            self.assertEqual(run(*command).stderr, "", " ".join(command))
        text = run("groff", "-t", "-man", "-Tutf8", "-P", "-cbou", page).stdout
        for needed in ("--directory", "--summary", "--help", "--version", "EXIT STATUS", "64",
                       "pgm-ctr", "401", "0941_07.txt", "EXAMPLES"):
            self.assertIn(needed, text)


if __name__ == "__main__":
    BUILD_DIR = os.path.abspath(sys.argv.pop(1))
    VERSION = sys.argv.pop(1)
    unittest.main()
