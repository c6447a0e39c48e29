#!/usr/bin/env python3
"""The lesson page in a real browser: Debian's headless Chromium, driven through Selenium.

Usage: lesson_browser_test.py PATH_TO_PERIODOS [unittest arguments, e.g. Browser.test_steps]

With PERIODOS_SCREENSHOTS naming a folder, the tests leave there the screenshots and the printed
pages of what they saw, to be looked at.
"""

import base64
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


def start_chromium(user_data_dir):
    """Headless Chromium through Selenium, with the page's console kept for the tests to read."""
    options = webdriver.ChromeOptions()
    for flag in chromium_flags(user_data_dir):
        options.add_argument(flag)
    options.binary_location = shutil.which("chromium")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


class PageTest(unittest.TestCase):
    """What the tests of every page share: a browser with the pages in cls.workdir, removed
    with it afterwards, a script run in the page, screenshots and the page's console."""

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.workdir, True)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def screenshot(self, name):
        if SCREENSHOTS:
            self.driver.save_screenshot(os.path.join(SCREENSHOTS, name + ".png"))

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser")
                if entry["level"] in ("SEVERE", "WARNING")]


class Browser(PageTest):
    """The pages of 7 and 12, as a teacher would use them on a screen and on paper."""

    @classmethod
    def setUpClass(cls):
        cls.workdir = tempfile.mkdtemp(prefix="periodos-browser-")
        subprocess.run([PERIODOS, "--lesson", "7", "12"], cwd=cls.workdir, check=True,
                       capture_output=True, timeout=60)
        cls.driver = start_chromium(os.path.join(cls.workdir, "profile"))

    def open(self, name, width=1280, height=800, script=True):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": not script})
        self.driver.get("file://" + os.path.join(self.workdir, name))

    def shown_steps(self, base):
        rows = self.driver.find_elements(
            By.CSS_SELECTOR, "section[data-base='%d'] tr[data-step]" % base)
        return [int(row.get_attribute("data-step")) for row in rows if row.is_displayed()]

    def test_loads_without_console_errors(self):
        for name in ["0007.html", "0012.html"]:
            with self.subTest(page=name):
                self.open(name)
                self.assertEqual(self.js("return document.readyState"), "complete")
                self.assertEqual(self.console_errors(), [])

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


def order(base, modulus):
    """The smallest k >= 1 with base^k = 1 modulo `modulus`, or 0 for a modulus of 1."""
    if modulus == 1:
        return 0
    k, power = 1, base % modulus
    while power != 1:
        power, k = power * base % modulus, k + 1
    return k


def primes(n):
    """The primes of n with their exponents."""
    found, p = {}, 2
    while p * p <= n:
        while n % p == 0:
            found[p], n = found.get(p, 0) + 1, n // p
        p += 1
    if n > 1:
        found[n] = found.get(n, 0) + 1
    return found


def one_over(denominator, base):
    """The digits before the period of 1/B and the period's length, by number theory alone."""
    of_b, of_base = primes(denominator), primes(base)
    shared = [p for p in of_b if p in of_base]
    before = max([-(-of_b[p] // of_base[p]) for p in shared], default=0)
    rest = denominator
    for p in shared:
        rest //= p ** of_b[p]
    return before, order(base, rest), shared


# What a page of the classroom is made of: the denominator, the locale's language, its folder.
PAGES = [(7, "en"), (12, "el"), (41, "en"), (941, "en"), (9967, "en")]

# Luminance and contrast as WCAG defines them, in the page, from the computed styles: every
# element with text of its own against the first background behind it, and each SVG text's fill
# against what it stands on.
CONTRAST_SCRIPT = """
function rgb(text) {
  var m = text.match(/[\\d.]+/g).map(Number);
  return { r: m[0], g: m[1], b: m[2], a: m.length > 3 ? m[3] : 1 };
}
function luminance(c) {
  var f = function (v) { v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b);
}
function background(element) {
  for (var e = element; e; e = e.parentElement) {
    if (e.matches && e.matches('.wheel .digit')) {
      return rgb(getComputedStyle(e.parentNode.querySelector('circle')).fill);
    }
    var c = rgb(getComputedStyle(e).backgroundColor);
    if (c.a > 0) return c;
  }
  return { r: 255, g: 255, b: 255, a: 1 };
}
var low = [];
document.querySelectorAll('body *').forEach(function (e) {
  var own = Array.from(e.childNodes).some(function (n) {
    return n.nodeType === 3 && n.textContent.trim();
  });
  if (!own || !e.getClientRects().length) return;
  var style = getComputedStyle(e);
  if (style.visibility === 'hidden') return;
  var ink = rgb(e instanceof SVGElement ? style.fill : style.color);
  var a = luminance(ink), b = luminance(background(e));
  var ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  if (ratio < 4.5) low.push(e.tagName + '.' + (e.className.baseVal || e.className) + ' ' +
                           ratio.toFixed(2) + ' ' + e.textContent.slice(0, 30));
});
return low;
"""

# What overlaps on each wheel: two of its text boxes, a dot and a text other than its digit, or
# two dots.
OVERLAP_SCRIPT = """
var found = [];
function meet(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
arguments[0].querySelectorAll('svg.wheel').forEach(function (wheel) {
  var texts = Array.from(wheel.querySelectorAll('text')).map(function (t) {
    return [t.getBoundingClientRect(), t.textContent, t.classList.contains('digit')];
  });
  var dots = Array.from(wheel.querySelectorAll('.node circle')).map(function (c) {
    var b = c.getBoundingClientRect();
    return [b.left + b.width / 2, b.top + b.height / 2, b.width / 2];
  });
  for (var i = 0; i < texts.length; i++) {
    for (var j = i + 1; j < texts.length; j++) {
      if (meet(texts[i][0], texts[j][0])) found.push(texts[i][1] + ' / ' + texts[j][1]);
    }
  }
  dots.forEach(function (c, i) {
    texts.forEach(function (t) {
      if (t[2]) return;
      var x = Math.max(t[0].left, Math.min(c[0], t[0].right));
      var y = Math.max(t[0].top, Math.min(c[1], t[0].bottom));
      if (Math.hypot(x - c[0], y - c[1]) < c[2]) found.push('dot ' + (i + 1) + ' / ' + t[1]);
    });
    for (var j = i + 1; j < dots.length; j++) {
      var d = dots[j];
      if (Math.hypot(d[0] - c[0], d[1] - c[1]) < c[2] + d[2]) found.push('dots ' + i + ', ' + j);
    }
  });
});
return found;
"""


class Classroom(PageTest):
    """The pages of 7, 12 in Greek, 41, 941 and 9967 as a class meets them: on paper, on a
    projector, on phones and read aloud."""

    @classmethod
    def setUpClass(cls):
        cls.workdir = tempfile.mkdtemp(prefix="periodos-classroom-")
        for language in ["en", "el"]:
            folder = os.path.join(cls.workdir, language)
            os.mkdir(folder)
            numbers = [str(b) for b, of in PAGES if of == language]
            numbers += ["1580"] if language == "en" else ["941"]
            subprocess.run([PERIODOS, "--lesson"] + numbers, cwd=folder, check=True,
                           capture_output=True, timeout=60,
                           env=dict(os.environ, LANGUAGE=language, LC_ALL="C.UTF-8"))
        cls.driver = start_chromium(os.path.join(cls.workdir, "profile"))

    def open(self, denominator, language="en", width=1280, height=800, anchor="", mobile=False):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
        self.driver.get("about:blank")
        self.driver.get("file://" + os.path.join(self.workdir, language, "%04d.html" % denominator)
                        + anchor)

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def section(self, base):
        return self.driver.find_element(By.CSS_SELECTOR, "section.base[data-base='%d']" % base)

    def test_the_handout_prints_on_few_pages(self):
        for denominator, language in PAGES:
            with self.subTest(denominator=denominator, language=language):
                self.open(denominator, language)
                pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
                data = base64.b64decode(pdf["data"])
                name = os.path.join(self.workdir, "%d-%s.pdf" % (denominator, language))
                with open(name, "wb") as f:
                    f.write(data)
                info = subprocess.run(["pdfinfo", name], check=True, capture_output=True,
                                      text=True).stdout
                fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
                self.assertLessEqual(int(fields["Pages"]), 18)
                self.assertIn("(A4)", fields["Page size"])
                # Every row left out is back on the page after printing.
                self.assertEqual(self.js("return document.querySelectorAll('tr[data-step]')"
                                         ".length"),
                                 sum(int(s.get_attribute("data-period")) +
                                     int(s.get_attribute("data-preperiod"))
                                     for s in self.driver.find_elements(
                                         By.CSS_SELECTOR, "section.base")))
                if SCREENSHOTS:
                    shutil.copy(name, SCREENSHOTS)

    def test_on_paper_the_handout_and_the_full_print(self):
        self.open(941)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        shown = self.js("""
            var s = document.querySelector("section[data-base='10']");
            return [Array.from(s.querySelectorAll('tr[data-step]')).filter(
                        r => r.getClientRects().length).map(r => +r.dataset.step),
                    s.querySelector('.steps tbody.gap').getClientRects().length > 0,
                    Array.from(s.querySelectorAll('.fractions tbody tr')).filter(
                        r => r.getClientRects().length).length,
                    Array.from(document.querySelectorAll('.hint, .probe, .controls, nav')).some(
                        e => e.getClientRects().length > 0),
                    getComputedStyle(s.querySelector('.fractions tr')).breakInside];""")
        self.assertEqual(shown[0], list(range(1, 11)) + [940])
        self.assertTrue(shown[1])
        self.assertEqual(shown[2], 13)  # twelve rows and the one that counts the others
        self.assertFalse(shown[3])  # no hints on paper
        self.assertEqual(shown[4], "avoid")
        # The wheel's positions are readable at arm's length: at least 9 pt, bold.
        position = self.js("""
            var t = document.querySelector("section[data-base='10'] svg.wheel text.position");
            var svg = t.ownerSVGElement;
            return [t.getAttribute('font-size') * svg.getBoundingClientRect().width /
                    svg.viewBox.baseVal.width * 72 / 96, getComputedStyle(t).fontWeight];""")
        self.assertGreaterEqual(position[0], 9)
        self.assertGreaterEqual(int(position[1]), 700)
        # "Print every step": every step of every division.
        self.js("document.documentElement.classList.add('every')")
        self.assertEqual(self.js("""return Array.from(document.querySelectorAll(
            "section[data-base='10'] tr[data-step]")).filter(r => r.getClientRects().length)
            .length"""), 940)
        self.assertEqual(self.driver.find_element(
            By.CSS_SELECTOR, ".page-controls [data-act='print']").get_attribute("textContent"),
            "Print every step")

    def test_no_wheel_labels_overlap(self):
        for denominator, language, bases in [(7, "en", [2, 10]), (12, "el", [5, 7]),
                                             (41, "en", [2, 3, 6, 7]), (941, "en", [2, 10]),
                                             (1580, "en", [2, 3]), (9967, "en", [2, 10])]:
            self.open(denominator, language)
            for base in bases:
                with self.subTest(denominator=denominator, base=base):
                    section = self.section(base)
                    self.js("arguments[0].querySelector('.wheel-box').scrollIntoView()", section)
                    self.assertEqual(self.js(OVERLAP_SCRIPT, section), [])
                    if (denominator, base) in [(941, 10), (1580, 2)]:
                        self.screenshot("wheel-%d-%d" % (denominator, base))
        self.open(41)
        labels = self.section(6).find_elements(By.CSS_SELECTOR, "svg.wheel text.position")
        self.assertEqual(len(labels), 40)  # every position, when there is room

    def test_the_projector_view(self):
        self.open(941, width=1920, height=1080)
        self.press("p")
        html = self.driver.find_element(By.TAG_NAME, "html")
        self.assertIn("projector", html.get_attribute("class"))
        self.assertTrue(self.driver.current_url.endswith("#projector"))
        section = self.section(10)
        self.js("arguments[0].querySelector('.division').scrollIntoView()", section)
        sizes = self.js("""
            var s = arguments[0], row = s.querySelector('tr[data-step]');
            var wheel = s.querySelector('svg.wheel');
            return [parseFloat(getComputedStyle(row.cells[0]).fontSize),
                    row.getBoundingClientRect().height, wheel.getBoundingClientRect().width,
                    getComputedStyle(wheel.querySelector('text.position')).fontWeight,
                    document.documentElement.scrollWidth, document.body.clientWidth];""",
                        section)
        self.assertGreaterEqual(sizes[0], 28)
        self.assertGreaterEqual(sizes[1], 28)
        self.assertGreaterEqual(sizes[2], 700)
        self.assertGreaterEqual(int(sizes[3]), 700)
        self.assertLessEqual(sizes[4], 1920)
        self.assertGreater(sizes[5], 1800)  # the whole width
        self.screenshot("projector-division")
        self.js("arguments[0].querySelector('.wheel-box').scrollIntoView()", section)
        self.screenshot("projector-wheel")
        self.press("p")
        self.assertNotIn("projector", html.get_attribute("class"))
        self.assertFalse(self.driver.current_url.endswith("#projector"))
        # A bookmark opens it, and the control switches it too.
        self.open(7, width=1920, height=1080, anchor="#projector")
        html = self.driver.find_element(By.TAG_NAME, "html")
        self.assertIn("projector", html.get_attribute("class"))
        self.screenshot("projector-top")
        button = self.driver.find_element(By.CSS_SELECTOR, "[data-act='projector']")
        self.assertEqual(button.get_attribute("aria-pressed"), "true")
        button.click()
        self.assertNotIn("projector", html.get_attribute("class"))

    def test_nothing_is_wider_than_a_phone(self):
        for denominator, language in PAGES + [(941, "el")]:
            with self.subTest(denominator=denominator, language=language):
                self.open(denominator, language, 390, 844, mobile=True)
                self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), 390)
                cut = self.js("""
                    return Array.from(document.querySelectorAll('body *')).filter(e =>
                        !e.closest('.table-box, .remainders') &&
                        e.getBoundingClientRect().right > innerWidth + 1)
                      .map(e => e.tagName + '.' + (e.className.baseVal || e.className));""")
                self.assertEqual(cut, [])
                # The division fits: "new remainder" is in view without scrolling sideways.
                self.assertEqual(self.js("""return Array.from(document.querySelectorAll(
                    '.division')).filter(d => d.scrollWidth > d.clientWidth + 1).length"""), 0)
                # A table that scrolls keeps its first column in view.
                kept = self.js("""
                    var box = document.querySelector("section[data-base='10'] .table-box");
                    box.scrollLeft = box.scrollWidth;
                    var cell = box.querySelector('tbody td');
                    return cell.getBoundingClientRect().left - box.getBoundingClientRect().left;""")
                self.assertGreaterEqual(kept, -1)
        self.open(941, "el", 390, 844, mobile=True)
        self.js("document.querySelector(\"section[data-base='10'] .fractions\").scrollIntoView()")
        self.screenshot("phone-fractions")

    def test_a_row_of_the_table_is_one_line(self):
        for language in ["en", "el"]:
            with self.subTest(language=language):
                self.open(941, language)
                lines = self.js("""
                    return Array.from(document.querySelectorAll(
                        "section[data-base='10'] .fractions tbody tr:not(.gap) td:nth-child(2)"))
                      .map(td => new Set(Array.from(td.querySelector('.period')
                        .getClientRects()).map(r => Math.round(r.top))).size);""")
                self.assertEqual(set(lines), {1})
                heights = self.js("""
                    return Array.from(document.querySelectorAll(
                        "section[data-base='10'] .fractions tbody tr")).slice(0, 100)
                      .filter(r => r.getClientRects().length)
                      .map(r => r.getBoundingClientRect().height);""")
                self.assertLess(max(heights), 45)
                self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), 1280)
        self.js("document.querySelector(\"section[data-base='10'] .fractions\").scrollIntoView()")
        self.screenshot("greek-fractions")

    def test_the_keys_at_the_top_of_the_page(self):
        self.open(7)
        self.assertEqual(self.js("return scrollY"), 0)
        self.press(Keys.ARROW_RIGHT)
        section = self.section(2)
        rows = [r.get_attribute("data-step") for r in
                section.find_elements(By.CSS_SELECTOR, "tr[data-step]") if r.is_displayed()]
        self.assertEqual(rows, ["1", "2"])
        self.assertTrue(self.js("""var b = arguments[0].querySelector('.division')
            .getBoundingClientRect(); return b.top >= 0 && b.bottom <= innerHeight;""", section))
        self.press(Keys.SPACE)
        rows = [r.get_attribute("data-step") for r in
                section.find_elements(By.CSS_SELECTOR, "tr[data-step]") if r.is_displayed()]
        self.assertEqual(rows, ["1", "2", "3"])

    def test_every_bar_is_read_aloud_with_its_period(self):
        for denominator, language, words in [(7, "en", "%s with the period %s"),
                                             (12, "el", "%s με περίοδο %s")]:
            self.open(denominator, language)
            self.js("document.querySelectorAll('[data-act=all]').forEach(b => b.click())")
            radix = "." if language == "en" else ","
            bars = [bar for bar in self.driver.find_elements(By.CSS_SELECTOR, ".period")
                    if bar.is_displayed()]
            self.assertGreater(len(bars), 50)
            for bar in bars[:40]:
                whole = self.js("return arguments[0].closest('[role=img]')", bar)
                self.assertIsNotNone(whole)
                text = whole.get_attribute("textContent")
                period = bar.get_attribute("textContent")
                with self.subTest(denominator=denominator, text=text):
                    self.assertTrue(text.startswith("0" + radix))
                    cut = "…" if text.endswith("…") else ""
                    self.assertEqual(whole.accessible_name, words % (text, period + cut))
        self.open(7)
        heading = self.section(10).find_element(By.TAG_NAME, "h2")
        self.assertEqual(heading.accessible_name, "Base 10: 1/7 = 0.142857 with the period 142857")

    def test_contrast_in_every_view(self):
        for denominator, language in [(7, "en"), (12, "el"), (941, "en")]:
            for view in ["screen", "projector", "print"]:
                with self.subTest(denominator=denominator, view=view):
                    self.open(denominator, language, 1920 if view == "projector" else 1280,
                              1080 if view == "projector" else 800,
                              "#projector" if view == "projector" else "")
                    if view == "print":
                        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                                    {"media": "print"})
                    self.js("document.querySelectorAll('[data-act=all]')"
                            ".forEach(b => b.click())")
                    self.assertEqual(self.js(CONTRAST_SCRIPT), [])

    def test_the_bases_side_by_side_agree_with_number_theory(self):
        for denominator, language in PAGES:
            with self.subTest(denominator=denominator, language=language):
                self.open(denominator, language)
                rows = self.js("""
                    return Array.from(document.querySelectorAll('.bases-table tbody tr'))
                      .map(function (row) {
                        var base = row.dataset.base;
                        var section = document.querySelector(
                            "section.base[data-base='" + base + "']");
                        var bar = row.querySelector('.period');
                        return [+base, +row.dataset.preperiod, +row.dataset.period,
                                +section.dataset.preperiod, +section.dataset.period,
                                Array.from(row.cells).map(c => c.textContent),
                                bar ? bar.textContent : null];
                      });""")
                self.assertEqual([row[0] for row in rows], list(range(2, 11)))
                for base, before, period, in_section, period_in_section, cells, bar in rows:
                    expected_before, expected_period, shared = one_over(denominator, base)
                    self.assertEqual((before, period), (expected_before, expected_period))
                    self.assertEqual((in_section, period_in_section), (before, period))
                    self.assertEqual(cells[2], str(before))
                    self.assertEqual(cells[3], str(period) if period else "–")
                    digits = cells[1][2:].rstrip("…")
                    if period:
                        self.assertEqual(len(digits) - len(bar), before)
                    else:
                        self.assertEqual((bar, len(digits)), (None, before))
                    # The reason names the shared primes.
                    if shared:
                        self.assertIn(" " + ", ".join(map(str, shared)) + ",", cells[4])
        self.open(12, "el")
        self.driver.find_element(By.CSS_SELECTOR, "section.bases").screenshot(
            os.path.join(SCREENSHOTS or self.workdir, "bases-12.png"))

if __name__ == "__main__":
    PERIODOS = os.path.abspath(sys.argv.pop(1))
    unittest.main()
