#!/usr/bin/env python3
"""The lesson page in a real browser: Debian's headless Chromium, driven through Selenium.

Usage: lesson_browser_test.py PATH_TO_PERIODOS [unittest arguments, e.g. Browser.test_steps]

With PERIODOS_SCREENSHOTS naming a folder, the tests leave there the screenshots and the printed
pages of what they saw, to be looked at.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

PERIODOS = None
SCREENSHOTS = os.environ.get("PERIODOS_SCREENSHOTS")


def chromium_flags(user_data_dir):
    """A browser that talks to nobody and keeps nothing: no network of its own, a new profile."""
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--hide-scrollbars", "--user-data-dir=" + user_data_dir]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium refuses to run as root with its sandbox
    return flags


class Browser(unittest.TestCase):
    """The pages of 7 and 12, as a teacher would use them on a screen and on paper."""

    @classmethod
    def setUpClass(cls):
        cls.workdir = tempfile.mkdtemp(prefix="periodos-browser-")
        subprocess.run([PERIODOS, "--lesson", "7", "12"], cwd=cls.workdir, check=True,
                       capture_output=True, timeout=60)
        options = webdriver.ChromeOptions()
        for flag in chromium_flags(os.path.join(cls.workdir, "profile")):
            options.add_argument(flag)
        options.binary_location = shutil.which("chromium")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")),
                                      options=options)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.workdir, True)

    def open(self, name, width=1280, height=800, script=True):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": not script})
        self.driver.get("file://" + os.path.join(self.workdir, name))

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def shown_steps(self, base):
        rows = self.driver.find_elements(
            By.CSS_SELECTOR, "section[data-base='%d'] tr[data-step]" % base)
        return [int(row.get_attribute("data-step")) for row in rows if row.is_displayed()]

    def screenshot(self, name):
        if SCREENSHOTS:
            self.driver.save_screenshot(os.path.join(SCREENSHOTS, name + ".png"))

    def test_loads_without_console_errors(self):
        for name in ["0007.html", "0012.html"]:
            with self.subTest(page=name):
                self.open(name)
                self.assertEqual(self.js("return document.readyState"), "complete")
                errors = [entry for entry in self.driver.get_log("browser")
                          if entry["level"] in ("SEVERE", "WARNING")]
                self.assertEqual(errors, [])

    def test_the_arrow_keys_step_through_the_division(self):
        self.open("0007.html")
        self.js("document.querySelector(\"section[data-base='10'] .division\")"
                ".scrollIntoView({block: 'center'})")
        self.assertEqual(self.shown_steps(10), [1])
        self.screenshot("steps-first")
        keys = ActionChains(self.driver)
        keys.send_keys(Keys.ARROW_RIGHT).perform()
        self.assertEqual(self.shown_steps(10), [1, 2])
        keys.send_keys(Keys.SPACE).perform()
        self.assertEqual(self.shown_steps(10), [1, 2, 3])
        keys.send_keys(Keys.ARROW_LEFT).perform()
        self.assertEqual(self.shown_steps(10), [1, 2])
        self.assertEqual(self.shown_steps(9), [1])  # the other divisions stay as they were
        sofar = self.driver.find_element(By.CSS_SELECTOR, "section[data-base='10'] .sofar")
        self.assertEqual(sofar.text, "The digits so far: 0.14…")
        result = self.driver.find_element(By.CSS_SELECTOR, "section[data-base='10'] .result")
        self.assertFalse(result.is_displayed())
        self.driver.find_element(By.CSS_SELECTOR, "section[data-base='10'] .division").click()
        self.assertEqual(self.shown_steps(10), [1, 2, 3])
        self.driver.find_element(
            By.CSS_SELECTOR, "section[data-base='10'] button[data-act='all']").click()
        self.assertEqual(self.shown_steps(10), [1, 2, 3, 4, 5, 6])
        self.assertTrue(result.is_displayed())
        self.assertEqual(result.text, "1/7 = 0.142857")
        self.screenshot("steps-all")

    def test_without_script_everything_shows(self):
        self.open("0007.html", script=False)
        self.assertEqual(self.shown_steps(10), [1, 2, 3, 4, 5, 6])
        for selector in [".result", ".after", "svg.wheel"]:
            element = self.driver.find_element(By.CSS_SELECTOR,
                                               "section[data-base='10'] " + selector)
            self.assertTrue(element.is_displayed(), selector)
        self.assertFalse(self.driver.find_element(By.CSS_SELECTOR, ".controls").is_displayed())

    def test_the_bar_over_the_period_is_drawn(self):
        self.open("0012.html")
        bars = self.driver.find_elements(By.CSS_SELECTOR, "section[data-base='10'] .period")
        self.assertGreater(len(bars), 5)
        for bar in bars:
            style = self.js("var s = getComputedStyle(arguments[0]);"
                            "return [s.textDecorationLine, s.textDecorationStyle];", bar)
            self.assertIn("overline", style[0])
            self.assertEqual(style[1], "solid")
        # The bar is over the period alone: 1/12 = 0.08 and a barred 3.
        title = self.driver.find_element(By.CSS_SELECTOR, "section[data-base='10'] h2")
        self.assertEqual(title.find_element(By.CSS_SELECTOR, ".period").text, "3")
        self.assertEqual(title.text, "Base 10: 1/12 = 0.083")

    def test_the_wheel_marks_where_each_rotation_starts(self):
        self.open("0007.html")
        wheel = self.driver.find_element(By.CSS_SELECTOR, "section[data-base='10'] svg.wheel")
        self.js("arguments[0].scrollIntoView({block: 'center'})", wheel)
        self.assertTrue(wheel.is_displayed())
        labels = [text.text for text in wheel.find_elements(By.CSS_SELECTOR, "text.remainder")]
        self.assertEqual(labels, ["1/7", "3/7", "2/7", "6/7", "4/7", "5/7"])
        positions = [text.text for text in wheel.find_elements(By.CSS_SELECTOR, "text.position")]
        self.assertEqual(positions[labels.index("2/7")], "3")
        self.screenshot("wheel")

    def test_no_horizontal_scrolling_and_nothing_cut(self):
        for width, height in [(1280, 800), (800, 900)]:
            for name in ["0007.html", "0012.html"]:
                with self.subTest(page=name, width=width):
                    self.open(name, width, height)
                    self.assertLessEqual(self.js("return document.documentElement.scrollWidth"),
                                         width)
                    # Nothing reaches past the right edge, but inside a box that scrolls.
                    cut = self.js("""
                        return Array.from(document.querySelectorAll('body *')).filter(e =>
                            !e.closest('.division, .remainders') &&
                            e.getBoundingClientRect().right > innerWidth + 1)
                          .map(e => e.tagName + '.' + (e.className.baseVal || e.className));""")
                    self.assertEqual(cut, [])
            self.screenshot("top-%d" % width)
            self.js("document.querySelector(\"section[data-base='10'] .wheel-box\")"
                    ".scrollIntoView()")
            self.screenshot("wheel-%d" % width)

    def test_printing_gives_a_page_for_each_base(self):
        pdf = os.path.join(self.workdir, "0007.pdf")
        subprocess.run([shutil.which("chromium")] +
                       chromium_flags(os.path.join(self.workdir, "print-profile")) +
                       ["--no-pdf-header-footer", "--print-to-pdf=" + pdf,
                        "file://" + os.path.join(self.workdir, "0007.html")],
                       check=True, capture_output=True, timeout=120)
        info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True,
                              text=True).stdout
        fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
        self.assertGreaterEqual(int(fields["Pages"]), 9)
        self.assertIn("(A4)", fields["Page size"])
        if SCREENSHOTS:
            shutil.copy(pdf, SCREENSHOTS)


if __name__ == "__main__":
    PERIODOS = os.path.abspath(sys.argv.pop(1))
    unittest.main()
