#!/usr/bin/env python3
"""The worksheet page in a real browser: Debian's headless Chromium, driven through Selenium.

Usage: worksheet_browser_test.py PATH_TO_PERIODOS [unittest arguments]

With PERIODOS_SCREENSHOTS naming a folder, the tests leave there the screenshots and the printed
page of what they saw, to be looked at.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By

from lesson_browser_test import PageTest, chromium_flags, start_chromium

PERIODOS = None
SCREENSHOTS = os.environ.get("PERIODOS_SCREENSHOTS")
GREEK = dict(os.environ, LANGUAGE="el", LANG="C.UTF-8")

# The relative luminance of an "rgb(...)" or "rgba(...)" colour, and its opacity.
LUMINANCE = """
function parse(text) {
  var parts = text.match(/[\\d.]+/g).map(Number);
  return {rgb: parts.slice(0, 3), alpha: parts.length > 3 ? parts[3] : 1};
}
function luminance(rgb) {
  var c = rgb.map(function (v) {
    v /= 255;
    return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
  });
  return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}
function background(element) {
  for (var e = element; e; e = e.parentElement) {
    var colour = parse(getComputedStyle(e).backgroundColor);
    if (colour.alpha > 0) return colour.rgb;
  }
  return [255, 255, 255];
}
"""


class WorksheetBrowser(PageTest):
    """Three sheets of every kind in three bases, in English and in Greek."""

    @classmethod
    def setUpClass(cls):
        cls.workdir = tempfile.mkdtemp(prefix="periodos-worksheet-")
        for code, environment, level in [("EN3", os.environ, "3"), ("GR2", GREEK, "2")]:
            subprocess.run([PERIODOS, "-w", "--code=" + code, "--variants=3", "--level=" + level,
                            "-b", "10,2,16", "--answer-bank"], cwd=cls.workdir, check=True,
                           capture_output=True, timeout=60, env=environment)
        cls.driver = start_chromium(os.path.join(cls.workdir, "profile"))

    def open(self, name, width=1280, height=800, media=""):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": media})
        self.driver.get("file://" + os.path.join(self.workdir, name))

    def test_loads_without_console_errors(self):
        for name in ["worksheet-EN3.html", "worksheet-GR2.html"]:
            with self.subTest(page=name):
                self.open(name)
                self.assertEqual(self.js("return document.readyState"), "complete")
                self.assertEqual(self.console_errors(), [])

    def test_no_sideways_scrolling_on_a_laptop_or_a_phone(self):
        for width, height in [(1280, 800), (390, 844)]:
            for name in ["worksheet-EN3.html", "worksheet-GR2.html"]:
                with self.subTest(page=name, width=width):
                    self.open(name, width, height)
                    self.assertLessEqual(self.js("return document.documentElement.scrollWidth"),
                                         width)
            self.screenshot("worksheet-%d" % width)
            self.js("document.querySelector('section.key').scrollIntoView()")
            self.screenshot("worksheet-key-%d" % width)

    def test_no_word_of_a_table_or_a_command_is_broken(self):
        # A heading read as "ste" over "p" is no heading, and a command read as "--" over
        # "kinds=..." is no command: a table too wide for the phone scrolls in its box instead,
        # the command breaks between its words only, and each word keeps its letters on one line.
        for name in ["worksheet-EN3.html", "worksheet-GR2.html"]:
            for width, media in [(390, ""), (718, "print")]:
                with self.subTest(page=name, width=width, media=media):
                    self.open(name, width, 844, media)
                    broken = self.js("""
                        var broken = [];
                        document.querySelectorAll('table.steps th, table.steps td, .again code')
                          .forEach(function (element) {
                            var walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
                            for (var node; (node = walker.nextNode());) {
                              var re = /\\S+/g, m;
                              while ((m = re.exec(node.data))) {
                                var range = document.createRange();
                                range.setStart(node, m.index);
                                range.setEnd(node, m.index + m[0].length);
                                var tops = new Set(Array.from(range.getClientRects(),
                                                              function (r) { return r.top; }));
                                if (tops.size > 1) broken.push(m[0]);
                              }
                            }
                          });
                        return broken.slice(0, 10);""")
                    self.assertEqual(broken, [])

    def test_every_bar_says_where_the_period_is(self):
        for name, words, radix in [("worksheet-EN3.html", " with the period ", "."),
                                   ("worksheet-GR2.html", " με περίοδο ", ",")]:
            with self.subTest(page=name):
                self.open(name)
                numbers = self.driver.find_elements(By.CSS_SELECTOR, ".number")
                barred = 0
                for number in numbers:
                    bars = number.find_elements(By.CSS_SELECTOR, ".period")
                    if not bars:
                        continue
                    barred += 1
                    name_heard = number.accessible_name
                    self.assertIn(words + bars[0].get_attribute("textContent"), name_heard)
                    self.assertIn(radix, name_heard)
                    style = self.js("return getComputedStyle(arguments[0]).textDecorationLine",
                                    bars[0])
                    self.assertIn("overline", style)
                self.assertGreater(barred, 30)

    def test_every_text_stands_out_from_its_background(self):
        for media in ["", "print"]:
            for name in ["worksheet-EN3.html", "worksheet-GR2.html"]:
                with self.subTest(page=name, media=media):
                    self.open(name, media=media)
                    faint = self.js(LUMINANCE + """
                        var faint = [];
                        document.querySelectorAll('body *').forEach(function (e) {
                          var text = Array.from(e.childNodes).some(function (n) {
                            return n.nodeType === 3 && n.textContent.trim(); });
                          if (!text || !e.getClientRects().length) return;
                          var a = luminance(parse(getComputedStyle(e).color).rgb);
                          var b = luminance(background(e));
                          var ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
                          if (ratio < 4.5) faint.push(e.tagName + ' ' + ratio.toFixed(2));
                        });
                        return faint;""")
                    self.assertEqual(faint, [])

    def test_the_markup_names_every_exercise(self):
        self.open("worksheet-EN3.html")
        codes = self.js("return Array.from(document.querySelectorAll('section')).map("
                        "s => s.className + ' ' + s.dataset.code)")
        self.assertEqual(codes, ["sheet EN301", "sheet EN302", "sheet EN303",
                                 "key EN301", "key EN302", "key EN303"])
        rows = self.js("return Array.from(document.querySelectorAll('section.key tr.answer'))"
                       ".map(r => [r.dataset.kind, r.dataset.base, r.dataset.question,"
                       " r.dataset.answer])")
        self.assertEqual(len(rows), 30)
        plain = r"[0-9A-F]+(\.[0-9A-F]*(\([0-9A-F]+\))?)?"
        for kind, base, question, answer in rows:
            self.assertIn(base, ["10", "2", "16"])
            fraction = r"\d+(/\d+)?"
            self.assertRegex(question, "^%s$" % (fraction if kind == "digits" else plain))
            self.assertRegex(answer, "^%s$" % (fraction if kind == "fraction" else plain))

    def test_printed_each_sheet_and_key_starts_a_page_that_names_its_code(self):
        for name, sheet, key in [("worksheet-EN3.html", "Worksheet %s", "Key to worksheet %s"),
                                 ("worksheet-GR2.html", "Φύλλο εργασίας %s",
                                  "Λύσεις του φύλλου εργασίας %s")]:
            with self.subTest(page=name):
                code = name[10:13]
                pdf = os.path.join(self.workdir, code + ".pdf")
                subprocess.run([shutil.which("chromium")] +
                               chromium_flags(os.path.join(self.workdir, "print-profile")) +
                               ["--no-pdf-header-footer", "--print-to-pdf=" + pdf,
                                "file://" + os.path.join(self.workdir, name)],
                               check=True, capture_output=True, timeout=120)
                info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True,
                                      text=True).stdout
                fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
                self.assertIn("(A4)", fields["Page size"])
                pages = int(fields["Pages"])
                # Each page names one sheet or key, at its top; the pages of one follow each
                # other, and the first of them starts with its heading.
                seen = []
                for page in range(1, pages + 1):
                    text = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page),
                                           "-layout", pdf, "-"], check=True,
                                          capture_output=True, text=True).stdout
                    lines = [line.strip() for line in text.splitlines() if line.strip()]
                    head = re.fullmatch(r"periodos · (.*)", lines[0])
                    self.assertTrue(head, lines[0])
                    if not seen or seen[-1] != head.group(1):
                        self.assertEqual(lines[1], head.group(1), "page %d" % page)
                        seen.append(head.group(1))
                codes = [code + "%02d" % k for k in (1, 2, 3)]
                self.assertEqual(seen, [sheet % c for c in codes] + [key % c for c in codes])
                if SCREENSHOTS:
                    shutil.copy(pdf, SCREENSHOTS)


if __name__ == "__main__":
    PERIODOS = os.path.abspath(sys.argv.pop(1))
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    unittest.main()
