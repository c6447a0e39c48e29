#!/usr/bin/env python3
"""The message catalogs: the template current with the sources, every text translated, and the
Greek well written.

Usage: catalog_test.py BUILT_TEMPLATE [unittest arguments, e.g. Catalog.test_template_is_current]
BUILT_TEMPLATE is the template that the build made afresh from the sources.
"""

import os
import re
import subprocess
import sys
import unicodedata
import unittest

BUILT_TEMPLATE = None
PO = os.path.dirname(os.path.abspath(__file__))
TEMPLATE = os.path.join(PO, "periodos.pot")
LANGUAGES = ["el"]
REFRESH = ("po/periodos.pot is not current with the sources: run `make pot`, which makes it "
           "afresh and merges it into each po/LANGUAGE.po, then translate what it marks new or "
           "fuzzy there")

GREEK_LETTER = "[\u0370-\u03ff\u1f00-\u1fff]"
TONOS = "άέήίόύώΐΰ"
VOWELS = "αεηιουω" + TONOS + "ϊϋ"
# Two vowels that are read as one, unless the first carries the stress or the second a
# dialytika.
DIPHTHONGS = ("αι", "ει", "οι", "υι", "ου", "αυ", "ευ", "ηυ")
# Words whose two vowels are read as one syllable, written without a stress mark.
ONE_SYLLABLE = {"για", "μια", "μιας", "πιο", "ποιο", "ποια"}
# One-syllable words that carry a stress mark to be told apart from others.
STRESSED_ONE_SYLLABLE = {"ή", "πού", "πώς"}


# What a Greek mathematics teacher would correct, and what the school says instead; the
# install test holds the Greek manual page to it too.
SCHOOL_WORDS = [
    (r"αμιγ[ώο]", "απλός περιοδικός, beside μεικτός"),
    (r"περιστροφ", "κυκλική μετάθεση: a περιστροφή is a rotation in geometry"),
    (r"(?i)\bτο (%\S+|\d+/\S+) (δεν )?(τερματίζεται|αρχίζει)",
     "its expansion terminates, its digits start"),
    (r"κλάσμα\S* [^.·:]*\b(τερματίζ|αρχίζει)", "its expansion terminates, its digits start"),
    (r"(?<![/\w])(%d|\d+) τερματίζ", "είναι τερματιζόμενα, as the screens say"),
    (r"περίοδοι \(", "μήκη περιόδου: the column counts lengths"),
    (r"(?i)η περίοδος είναι η τάξη", "the length of the period is the order"),
    (r"πολλαπλασιάζ\S* [^.]*\bεπί\b", "πολλαπλασιάζουμε ... με"),
    (r"περισσεύει", "the remainder of the division"),
    (r"μετρούν από", "αριθμούνται από"),
    (r"από αυτά\.", "the largest of the ⌈e/f⌉ above"),
    (r"^1\. Γιατί$", "a heading «Γιατί» reads as the conjunction"),
    (r"Δείξτε", "Φέρτε τον δείκτη του ποντικιού"),
    (r"[“”]", "«…»"),
    (r"απαντάται", "το πρόγραμμα απαντά"),
    (r"στρογγυλεμέν", "στρογγυλοποίηση"),
    (r"κλάσμα που έχει φτάσει", "το κλάσμα στο οποίο έχει φτάσει"),
    (r"ονομάζει τ[οα] αρχεί", "δείχνει το όνομα του αρχείου"),
    (r"(?i)\bτο (%\S+|\d+/\S+) (δεν )?(τελειώνει|επαναλαμβάνεται)",
     "its expansion terminates or is periodic, its digits repeat"),
    (r"(?i)^γιατί$", "a column «γιατί» reads as the conjunction: «εξήγηση»"),
    (r"(?:^|\. )Στο χαρτί", "Στην εκτύπωση"),
    (r"ξαναβγαίν", "ξανά υπόλοιπο, εμφανίζεται ξανά"),
    (r"πάνω από το 9", "μεγαλύτερα από το 9"),
    (r"\bτον x\b", "το x, as in «Έστω x»"),
    (r"όπως τη βρίσκει", "με τη μέθοδο του σχολικού βιβλίου"),
    (r"\bαξίζει", "ισούται με"),
    (r"σημαδεύ", "σημειώνει"),
    (r"το ένα δίπλα στο άλλο", "σε όλες τις βάσεις"),
    (r"(τα αρχεία|αυτές) συγκρίνουν", "η θέση βρίσκεται με σύγκριση"),
    (r"(?i)η περίοδος είναι μόνο", "η περίοδος αποτελείται μόνο από"),
    (r"Με την αφαίρεση", "αφαιρούμε κατά μέλη"),
    (r"παίρνει τη θέση του", "άρα b^k x = x"),
    (r"ανακατεμέν", "σε τυχαία σειρά"),
]


def run(*command):
    return subprocess.run(list(command), capture_output=True, text=True)


def translations(path):
    """Each translated text of a catalog, the header left out: (msgid, [msgstr...])."""
    with open(path, encoding="utf-8") as catalog:
        lines = catalog.read().split("\n")
    entries, entry, field = [], None, None
    for line in lines:
        line = line.strip()
        keyword = re.match(r"^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d+\])?) (\".*\")$", line)
        if keyword:
            field = keyword.group(1)
            if field in ("msgctxt", "msgid") and (entry is None or "msgstr" in entry):
                entry = {}
                entries.append(entry)
            if field.startswith("msgstr"):
                field = "msgstr"
                entry.setdefault("msgstr", []).append("")
            else:
                entry[field] = ""
            line = keyword.group(2)
        if line.startswith('"') and entry is not None:
            text = re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)),
                          line[1:-1])
            if field == "msgstr":
                entry["msgstr"][-1] += text
            else:
                entry[field] += text
    return [(e["msgid"], e["msgstr"]) for e in entries if e.get("msgid")]


def syllables(word):
    """How many vowels or vowel pairs are read in `word`, in lower case."""
    count, i = 0, 0
    while i < len(word):
        if word[i] not in VOWELS:
            i += 1
            continue
        count += 1
        pair = unicodedata.normalize("NFD", word[i:i + 2])
        plain = "".join(c for c in pair if c != "\u0301")
        i += 2 if plain in DIPHTHONGS and word[i] not in TONOS else 1
    return count


def faults_of_word(word):
    """What is wrong with the writing of one Greek word, or ""."""
    if "σ" in word[-1:] or "ς" in word[:-1]:
        return "final sigma"
    stresses = sum(c in TONOS for c in word.lower())
    if len(word) > 1 and word == word.upper():
        return "a stress mark in capitals" if stresses else ""
    lower = word.lower()
    if lower in ONE_SYLLABLE or lower in STRESSED_ONE_SYLLABLE:
        return "" if stresses == (lower in STRESSED_ONE_SYLLABLE) else "stress mark"
    wanted = 1 if syllables(lower) > 1 else 0
    return "" if stresses == wanted else "%d stress marks for %d" % (stresses, wanted)


class Catalog(unittest.TestCase):
    def test_template_is_current(self):
        # The same texts both ways: none added to the sources without it, none left behind.
        for defined, used in ((TEMPLATE, BUILT_TEMPLATE), (BUILT_TEMPLATE, TEMPLATE)):
            done = run("msgcmp", "--use-untranslated", defined, used)
            self.assertEqual(done.returncode, 0, "%s\n%s" % (REFRESH, done.stderr))

    def test_every_text_is_translated(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                catalog = os.path.join(PO, language + ".po")
                done = run("msgfmt", "--check", "--statistics", "-o", os.devnull, catalog)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertRegex(done.stderr, r"^\d+ translated messages?\.\n$")
                done = run("msgcmp", catalog, TEMPLATE)
                self.assertEqual(done.returncode, 0, "%s\n%s" % (REFRESH, done.stderr))

    def test_the_greek_is_well_written(self):
        for msgid, texts in translations(os.path.join(PO, "el.po")):
            for text in texts:
                with self.subTest(msgid=msgid[:40], text=text[:40]):
                    self.assertTrue(unicodedata.is_normalized("NFC", text), "not precomposed")
                    # In Greek ";" is the question mark; the pause between clauses is "·".
                    self.assertNotIn(";", text)
                    for line in text.split("\n"):
                        self.assertLessEqual(len(line), 79, line)
                    # A word broken over two lines, as a narrow heading breaks it, is one word.
                    for word in re.findall(r"\w+", text.replace("-\n", "")):
                        greek = re.findall(GREEK_LETTER, word)
                        self.assertIn(len(greek), (0, len(word)), "Latin letters in " + word)
                        if greek:
                            self.assertEqual(faults_of_word(word), "", word)

    def test_the_greek_says_what_a_teacher_says(self):
        for msgid, texts in translations(os.path.join(PO, "el.po")):
            for text in texts:
                for pattern, instead in SCHOOL_WORDS:
                    with self.subTest(msgid=msgid[:40], pattern=pattern):
                        self.assertNotRegex(text.replace("\n", " "), re.compile(pattern, re.M),
                                            instead)

    def test_the_check_of_the_greek_finds_faults(self):
        for word, fault in [("κλάσμα", ""), ("περίοδος", ""), ("είναι", ""), ("ΕΠΙΛΟΓΗ", ""),
                            ("για", ""), ("ή", ""), ("του", ""), ("ψηφίων", ""), ("Χρήση", ""),
                            ("περιοδος", "0 stress marks for 1"), ("κλασμα", "0 stress marks for 1"),
                            ("περίοδοσ", "final sigma"), ("ςε", "final sigma"),
                            ("τού", "1 stress marks for 0"), ("ΕΠΙΛΟΓΉ", "a stress mark in capitals"),
                            ("κλάσμά", "2 stress marks for 1")]:
            self.assertEqual(faults_of_word(word), fault, word)
        for text, corrected in [
                ("Το 1/4 τερματίζεται μετά από 2 ψηφία.", True),
                ("Το ανάπτυγμα του 1/4 τερματίζεται μετά από 2 ψηφία.", False),
                ("Το %1$s αρχίζει από τη θέση %2$d", True), ("Τα ψηφία του %1$s αρχίζουν", False),
                ("Ένα κλάσμα n/7 αρχίζει εκεί", True), ("το 1/%1$d δεν τερματίζεται", True),
                ("0 τερματίζονται", True), ("%d είναι τερματιζόμενα", False),
                ("αμιγώς περιοδικά", True), ("απλά περιοδικά", False),
                ("περίοδοι (κλάσματα)", True), ("μήκη περιόδου (κλάσματα)", False),
                ("1. Γιατί", True), ("1. Η εξήγηση", False),
                ("Αν το 1/%d τελειώνει, επαναλαμβάνεται", True),
                ("Το αν το ανάπτυγμα του 1/%d είναι τερματιζόμενο", False),
                ("γιατί", True), ("εξήγηση", False), ("Στο χαρτί", True),
                ("όπως γίνεται στο χαρτί", False), ("το υπόλοιπο 3 ξαναβγαίνει", True),
                ("ξανά υπόλοιπο 3", False), ("πολλαπλασιάζουμε τον x με", True),
                ("πολλαπλασιάζουμε το x με", False), ("Μια περίοδος από 9 αξίζει", True),
                ("Με την αφαίρεση τα ψηφία", True), ("Αφαιρούμε κατά μέλη", False),
                ("τα αρχεία συγκρίνουν ολόκληρες σειρές", True),
                ("η θέση βρίσκεται με σύγκριση", False)]:
            found = [p for p, _ in SCHOOL_WORDS if re.search(p, text, re.M)]
            self.assertEqual(bool(found), corrected, text)


if __name__ == "__main__":
    BUILT_TEMPLATE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
