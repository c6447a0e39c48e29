#!/usr/bin/env python3
"""The install rules, the Debian package and the manual page.

Usage: install_test.py BUILD_DIR VERSION [unittest arguments, e.g. Install.test_tree]
"""

import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = None
VERSION = None
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INSTALLED = ["usr/bin/periodos", "usr/share/doc/periodos/README.md",
             "usr/share/doc/periodos/changelog.gz", "usr/share/doc/periodos/copyright",
             "usr/share/man/man1/periodos.1.gz"]


def run(*command, **options):
    return subprocess.run(list(command), check=True, capture_output=True, text=True, **options)


class Install(unittest.TestCase):
    def test_tree(self):
        with tempfile.TemporaryDirectory() as destdir:
            run("cmake", "--install", BUILD_DIR, "--prefix", "/usr",
                env=dict(os.environ, DESTDIR=destdir))
            files = sorted(os.path.relpath(os.path.join(top, name), destdir)
                           for top, _, names in os.walk(destdir) for name in names)
            self.assertEqual(files, INSTALLED)
            program = os.path.join(destdir, "usr/bin/periodos")
            self.assertTrue(os.access(program, os.X_OK))
            self.assertEqual(run(program, "--version").stdout, "periodos %s\n" % VERSION)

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
            self.assertPackageIsClean(package)

    def assertPackageIsClean(self, package):
        """lintian, where it is installed, finds no error and no warning."""
        if not shutil.which("lintian"):
            self.skipTest("lintian is not installed")
        report = subprocess.run(["lintian", "--pedantic", "-E", "-I", package],
                                capture_output=True, text=True).stdout
        found = [line for line in report.split("\n") if line[:2] in ("E:", "W:")]
        self.assertEqual(found, [], report)

    def test_compressed_files_are_the_same_from_every_build(self):
        for name in ("periodos.1", "changelog"):
            with open(os.path.join(BUILD_DIR, "gzipped", name + ".gz"), "rb") as f:
                packed = f.read()
            self.assertEqual(packed[4:8], b"\0\0\0\0", name)  # no time stamp
            self.assertFalse(packed[3] & 0x08, name)  # no file name
            source = os.path.join(SOURCE_DIR, "doc" if name.endswith(".1") else "debian", name)
            with open(source, "rb") as f:
                self.assertEqual(gzip.decompress(packed), f.read(), name)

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
