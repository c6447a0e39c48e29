#!/usr/bin/env python3
"""The layer check on tiny trees: a clean one passes, and each kind of breach fails."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).with_name("check_layers.py")


def check(files):
    """The checker's exit status and output on a tree of `files` (path: text)."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return done.returncode, done.stdout


CLEAN = {
    "system/files.h": "#pragma once\n#include <string>\n",
    "console/screen.h": '#include "system/files.h"\n',
    "engine/expansion.h": '#include "system/files.h"\n',
    "output/record.h": '#include "engine/expansion.h"\n#include "system/files.h"\n',
    "driver/run.cc": '#include "output/record.h"\n#include "console/screen.h"\n',
}


class Layers(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        self.assertEqual(check(CLEAN), (0, ""))

    def test_engine_that_uses_console_fails(self):
        status, said = check(CLEAN | {"engine/expansion.h": '#include "console/screen.h"\n'})
        self.assertEqual(status, 1)
        self.assertIn("engine/expansion.h: includes console/screen.h", said)

    def test_output_on_the_screen_fails(self):
        status, said = check(CLEAN | {"output/record.h": '#include "console/screen.h"\n'})
        self.assertEqual(status, 1)
        self.assertIn("output/ may not use console/", said)

    def test_an_arrow_up_fails(self):
        status, said = check(CLEAN | {"system/files.h": '#include "driver/run.h"\n'})
        self.assertEqual(status, 1)
        self.assertIn("system/ may not use driver/", said)

    def test_a_circle_fails(self):
        status, said = check(CLEAN | {"system/a.h": '#include "system/b.h"\n',
                                      "system/b.h": '#include "system/a.h"\n'})
        self.assertEqual(status, 1)
        self.assertIn("include circle: system/a.h -> system/b.h -> system/a.h", said)


if __name__ == "__main__":
    unittest.main()
