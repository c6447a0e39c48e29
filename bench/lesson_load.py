#!/usr/bin/env python3
"""How long headless Chromium takes to load the lesson page of one denominator.

Usage: bench/lesson_load.py [B] [--runs N]   (default B = 9967, 5 runs)

Writes the page with `periodos --lesson` into a new folder, then loads it N times in one
browser, each time from a new tab, and prints the page's size, the time the program took to
write it, and the median time from the start of the navigation to the end of the load event.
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
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PERIODOS = os.path.join(ROOT, "build", "periodos")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("denominator", nargs="?", type=int, default=9967)
    parser.add_argument("--runs", type=int, default=5)
    arguments = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="periodos-lesson-bench-")
    try:
        start = time.perf_counter()
        subprocess.run([PERIODOS, "--lesson", str(arguments.denominator)], cwd=folder,
                       check=True, capture_output=True)
        written = time.perf_counter() - start
        page = os.path.join(folder, "%04d.html" % arguments.denominator)
        options = webdriver.ChromeOptions()
        for flag in chromium_flags(os.path.join(folder, "profile")):
            options.add_argument(flag)
        driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
        loads = []
        try:
            for _ in range(arguments.runs):
                driver.switch_to.new_window("tab")
                driver.get("file://" + page)
                loads.append(driver.execute_script(
                    "var t = performance.getEntriesByType('navigation')[0];"
                    "return t.loadEventEnd - t.startTime;") / 1000)
        finally:
            driver.quit()
        print("page %s: %.2f MiB, written in %.3f s (program run), loaded in %.3f s "
              "(median of %d; all: %s)" % (os.path.basename(page),
                                           os.path.getsize(page) / (1 << 20), written,
                                           statistics.median(loads), len(loads),
                                           ", ".join("%.3f" % t for t in loads)))
    finally:
        shutil.rmtree(folder, True)


if __name__ == "__main__":
    main()
