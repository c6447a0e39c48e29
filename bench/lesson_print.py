#!/usr/bin/env python3
"""How long headless Chromium takes to print the lesson pages of some denominators, as handouts.

Usage: bench/lesson_print.py [B ...] [--runs N]   (default B = 7 941 9967, 3 runs)

Writes the pages with `periodos --lesson` into a new folder, then prints each N times to PDF
with `chromium --headless --print-to-pdf`, a new browser each time, as a teacher's script
would, and prints for each page its median time, from the start of the browser to its end,
and its number of A4 pages.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "e2e"))
from lesson_browser_test import chromium_flags  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PERIODOS = os.path.join(ROOT, "build", "periodos")


def pages(pdf):
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return int(dict(line.split(":", 1) for line in info.splitlines() if ":" in line)["Pages"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("denominators", nargs="*", type=int, default=[7, 941, 9967])
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="periodos-print-bench-")
    try:
        subprocess.run([PERIODOS, "--lesson"] + [str(b) for b in arguments.denominators],
                       cwd=folder, check=True, capture_output=True)
        for denominator in arguments.denominators:
            page = os.path.join(folder, "%04d.html" % denominator)
            pdf = os.path.join(folder, "%04d.pdf" % denominator)
            times = []
            for run in range(arguments.runs):
                profile = os.path.join(folder, "profile-%d-%d" % (denominator, run))
                start = time.perf_counter()
                subprocess.run([shutil.which("chromium")] + chromium_flags(profile) +
                               ["--no-pdf-header-footer", "--print-to-pdf=" + pdf,
                                "file://" + page], check=True, capture_output=True)
                times.append(time.perf_counter() - start)
            print("page %s: printed in %.2f s (median of %d; all: %s), %d A4 pages" %
                  (os.path.basename(page), statistics.median(times), len(times),
                   ", ".join("%.2f" % t for t in times), pages(pdf)))
    finally:
        shutil.rmtree(folder, True)


if __name__ == "__main__":
    main()
