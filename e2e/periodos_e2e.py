#!/usr/bin/env python3
"""The built program in a real 80x25 terminal (tmux): whole screens, the cursor, the files,
the exit status and the terminal modes afterwards.

Usage: periodos_e2e.py PATH_TO_PERIODOS [unittest arguments, e.g. E2E.test_small_run]
"""

import csv
import io
import locale
import os
import re
import shutil
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

PERIODOS = None
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The words a Greek teacher corrects, as the catalog's test holds its texts to them.
sys.path.insert(0, os.path.join(SOURCE_DIR, "po"))
from catalog_test import SCHOOL_WORDS  # noqa: E402
DEADLINE = 20.0  # seconds any one expected screen may take to appear

# Outside its screens the program speaks the language of the locale: the tests read its English
# under whatever locale they are started, and the terminal stays UTF-8 for the Greek screens.
for name in [name for name in os.environ if name.startswith("LC_") or name == "LANGUAGE"]:
    del os.environ[name]
os.environ["LANG"] = "C.UTF-8"


def contact_address():
    """The maintainers' address as the build sets it, which the title screen shows."""
    with open(os.path.join(SOURCE_DIR, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r'^set\(PERIODOS_CONTACT_ADDRESS "([^"]*)"\)$', f.read(), re.M).group(1)


CONTACT = contact_address()

TITLE = [
    "", "", "",
    "ELLHNIKo ALFaBHTO: ABGDEZHUIKLMNJOPRSTYFXCV",
    "",
    "        METATROPh KLaSMATOS ME oROYS FYSIKOyS SE",
    " " * 48 + "DYADIKh,",
    " " * 48 + "TRIADIKh,",
    " " * 48 + "TETRADIKh,",
    " " * 48 + "...",
    " " * 48 + "...",
    " " * 48 + "...",
    " " * 48 + "DEKADIKh SEIRA",
    "", "", "", "",
    " " * 24 + "periodos - periodikoI ariumoI",
    " " * 25 + "email:  " + CONTACT,
    "",
    " " * 24 + "PatHste <ENTER> gia synExish",
    "", "", "", "",
]

THEORY = [
    "KAue klAsma metatrEpetai monosHmanta se seirA (periodikO ariumO).",
    "",
    "LIga lOgia apO th uevrIa...",
    "",
    "1. DEKADIKo SySTHMA ARiUMHSHS:",
    "To klAsma 1/2 isoYtai me 5/10.",
    "To klAsma, loipOn, 1/2 to paristAnoyme me 0,5 (termatizOmenos ariumOs).",
    "To klAsma 1/3 isoYtai me to Auroisma 3/10 + 3/100 + 3/1000 + ...",
    "Gi' aytO to klAsma 1/3 to grAfoyme 0,3333... (periodikOs ariumOs me perIodo 3).",
    "To klAsma 1/11 isoYtai me 0/10 + 9/100 + 0/1000 + 9/10000 + ...",
    "EpomEnvs 1/11 = 0,090909... (periodikOs ariumOs me perIodo 09).",
    "KAue termatizOmenos ariumOs mporeI na uevrhueI periodikOs me periodo 0",
    "",
    "2. EJADIKo SySTHMA ARiUMHSHS:",
    "To klAsma 1/2 isoYtai me 3/6.",
    "To klAsma, loipOn, 1/2 to paristAnoyme me 0,3 (termatizOmenos ariumOs).",
    "To klAsma 1/3 isoYtai me 2/6",
    "Gi' aytO to klAsma 1/3 to grAfoyme 0,2",
    "To klAsma 1/5 isoYtai me to Auroisma 1/6 + 1/36 + 1/216 + ...",
    "EpomEnvs 1/5 = 0,111... (periodikOs ariumOs me perIodo 1).",
    "", "",
    "PAthse ENTER gia synExish ?",
    "", "",
]

INSTRUCTIONS = [
    "TROPh TVN KLASMaTVN n/B, oPOY n=1,2,3,... SE PERIODIKo ARIUMo.",
    "",
    "TO PRoGRAMMA DOYLEyEI SE oLA TA SYSThMATA ARiUMHSHS ME BaSH 2,3,...,9,10",
    "",
    "OLOI OI ARIUMOi EISaGONTAI ME TH DEKADIKh TOYS MORFh.",
    "",
    "AN DvSOYME GIA PARaDEIGMA B=941 KAI BaSH=7 TA EJAGoMENA UA BRiSKONTAI",
    "STO ARXEiO ME oNOMA 0941_07.txt",
    "",
    "AN DvSOYME B=941 KAI BaSH=10 TA EJAGoMENA UA BRiSKONTAI",
    "STO ARXEiO ME oNOMA 0941_10.txt",
    "",
    "EpeidH to prOgramma den Exei elegxueI plHrvs Isvs na bgAzei kApoia",
    "esfalmEna apotelEsmata se merikEs periptVseis.",
    "An me kApoioys ariumoYs poy ua dVsete diapistVsete esfalmEna apotelEsmata",
    "parakalV na moy steIlete me email to arxeIo apotelesmAtvn.",
    " " * 59 + "EyxaristV",
    "", "",
    "DVse ton paronomastH (apO 3 mExri 9999) ?",
    "", "", "", "", "",
]

PROMPT = "DVse ton paronomastH (apO 3 mExri 9999) ? "
REJECTED = "O ariumOs eInai Ejv apO ta epitreptA Oria"


class Terminal:
    """One tmux server of its own with an 80x25 window running a plain shell."""

    def __init__(self, workdir, shell="bash --norc --noprofile"):
        self.socket = "periodos-e2e-%d-%d" % (os.getpid(), id(self))
        self.workdir = workdir
        self.tmux("new-session", "-d", "-s", "t", "-x", "80", "-y", "25", "-c", workdir,
                  "env PS1='$ ' " + shell)
        self.tmux("set-option", "-g", "status", "off")
        self.wait_for(lambda rows: rows[0].startswith("$"), "shell prompt")

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket] + list(args), check=True,
                              capture_output=True, text=True).stdout

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)

    def resize(self, columns, rows):
        self.tmux("resize-window", "-t", "t", "-x", str(columns), "-y", str(rows))

    def keys(self, *keys):
        self.tmux("send-keys", "-t", "t", *keys)

    def type(self, text):
        self.tmux("send-keys", "-t", "t", "-l", text)

    def rows(self):
        text = self.tmux("capture-pane", "-p", "-N", "-t", "t")
        rows = [row.rstrip(" ") for row in text.split("\n")[:25]]
        return rows + [""] * (25 - len(rows))

    def cursor(self):
        x, y, visible = self.tmux("display", "-p", "-t", "t",
                                  "#{cursor_x},#{cursor_y},#{cursor_flag}").strip().split(",")
        return int(y) + 1, int(x) + 1, visible == "1"

    def wait_for(self, predicate, what):
        deadline = time.monotonic() + DEADLINE
        while True:
            rows = self.rows()
            if predicate(rows):
                return rows
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %s; screen:\n%s" %
                                     (what, "\n".join(rows)))
            time.sleep(0.05)

    def wait_for_file(self, name):
        """The stripped text of a file the shell writes with one line, once that line is whole."""
        path = os.path.join(self.workdir, name)
        deadline = time.monotonic() + DEADLINE
        while True:
            if os.path.exists(path):
                with open(path) as f:
                    text = f.read()
                if text.endswith("\n"):
                    return text.strip()
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for " + name)
            time.sleep(0.05)


class E2E(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="periodos-e2e-")
        self.term = Terminal(self.workdir)
        self.addCleanup(shutil.rmtree, self.workdir, True)
        self.addCleanup(self.term.close)

    # Starts the program from the shell, keeping the terminal modes from before and after it and
    # its exit status.
    def start(self):
        # The shell survives the Ctrl-C that ends the program, to note its status.
        with open(os.path.join(self.workdir, "run.sh"), "w") as f:
            f.write("trap : INT QUIT HUP\necho $$ > shell.pid\nstty -g > modes.before\n%s\n"
                    "echo $? > status\nstty -g > modes.after\n" % PERIODOS)
        self.term.type("clear; bash run.sh")
        self.term.keys("Enter")
        self.term.wait_for(lambda rows: rows[3].startswith("ELLHNIKo"), "title screen")

    def finish(self):
        status = int(self.term.wait_for_file("status"))
        after = self.term.wait_for_file("modes.after")
        with open(os.path.join(self.workdir, "modes.before")) as f:
            self.assertEqual(f.read().strip(), after, "terminal modes changed")
        self.assertTrue(self.term.cursor()[2], "cursor left hidden")
        return status

    def program_pid(self):
        """The process that the shell of run.sh started."""
        shell = self.term.wait_for_file("shell.pid")
        for entry in os.listdir("/proc"):
            try:
                with open("/proc/%s/stat" % entry) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
            except (OSError, IndexError):
                continue
            if fields[1] == shell:
                return int(entry)
        raise AssertionError("the program is not running")

    def until_screen(self, expected, what):
        return self.term.wait_for(lambda rows: rows == expected, what)

    def to_entry(self):
        self.start()
        self.term.keys("Enter")
        self.term.wait_for(lambda rows: rows[22].startswith("PAthse"), "theory page")
        self.term.keys("Enter")
        self.term.wait_for(lambda rows: rows[19] == PROMPT.rstrip(), "entry prompt")

    def test_opening_screens(self):
        self.start()
        self.until_screen(TITLE, "title screen")
        self.assertEqual(self.term.cursor(), (21, 54, True))
        self.term.keys("Enter")
        self.until_screen(THEORY, "theory page")
        self.assertEqual(self.term.cursor(), (23, 29, True))
        self.term.type("anything, at all")
        self.term.keys("Enter")
        self.until_screen(INSTRUCTIONS, "instruction page")
        self.assertEqual(self.term.cursor(), (20, 43, True))

    def test_rejected_entry_and_type_ahead(self):
        self.to_entry()
        self.term.type("2")
        self.term.keys("Enter")
        rows = self.term.wait_for(lambda rows: rows[22] == REJECTED, "rejection message")
        shown = time.monotonic()
        self.assertEqual(rows[19], PROMPT + "2")
        self.assertEqual(rows[20:22], ["", ""])
        self.assertFalse(self.term.cursor()[2], "cursor shown during the pause")
        self.term.type("1")  # typed during the pause
        rows = self.term.wait_for(lambda rows: rows[23] == PROMPT + "1", "prompt again")
        waited = time.monotonic() - shown
        # About two seconds; the bounds leave room for a busy machine's polling.
        self.assertGreater(waited, 1.0)
        self.assertLess(waited, 6.0)
        self.assertEqual(rows[17], PROMPT + "2")
        self.assertEqual(rows[20], REJECTED)
        self.assertEqual(self.term.cursor(), (24, 44, True))
        self.term.keys("BSpace")
        self.term.type("3")
        self.term.keys("Enter")
        self.term.wait_for(lambda rows: "0003_02.txt" in "".join(rows), "base 2 of 3")

    def test_a_control_byte_in_the_entry_shows_as_what_is_computed(self):
        self.to_entry()
        self.term.type("9")
        self.term.keys("C-]")  # its echo once moved the cursor back over the 9
        self.term.type("7")
        self.term.keys("Enter")
        rows = self.term.wait_for(lambda rows: "sto arxeIo me Onoma 0009_02.txt" in rows,
                                  "base 2 of 9")
        self.assertIn(PROMPT + "9\u25a07", rows)
        self.term.keys("C-c", "Enter")
        self.assertEqual(self.finish(), 130)

    def test_small_run(self):
        self.to_entry()
        self.term.type("7")
        self.term.keys("Enter")
        rows = self.term.wait_for(lambda rows: rows[23].startswith("PAthse"), "end of base 2")
        expected = [PROMPT + "7"] + [" %d / 7 =...  PlHuos chfIvn periOdoy 3" % n
                                     for n in range(1, 7)] + [
            "", "", "Ta apotelEsmata Exoyn breueI kai brIskontai",
            "sto arxeIo me Onoma 0007_02.txt", "", "", "PAthse ENTER gia synExish ?", ""]
        self.assertEqual(rows[10:25], expected)
        self.assertEqual(self.term.cursor(), (24, 29, True))
        for base in range(3, 11):
            self.term.keys("Enter")
            name = "0007_%02d.txt" % base
            self.term.wait_for(lambda rows: rows[20] == "sto arxeIo me Onoma " + name, name)
        self.term.keys("Enter")
        self.assertEqual(self.finish(), 0)
        rows = self.term.rows()
        self.assertIn("TElos", rows)
        self.assertEqual(rows[rows.index("TElos") - 1], "PAthse ENTER gia synExish ?")
        files = sorted(f for f in os.listdir(self.workdir) if f.startswith("0007_"))
        self.assertEqual(files, ["0007_%02d.txt" % b for b in range(2, 11)])
        with open(os.path.join(self.workdir, "0007_10.txt"), "rb") as f:
            made = f.read()
        with open(os.path.join(SOURCE_DIR, "output", "testdata", "0007_10.txt"), "rb") as f:
            self.assertEqual(made, f.read())

    def test_results_present_restarts(self):
        with open(os.path.join(self.workdir, "0007_02.txt"), "w") as f:
            f.write("x")
        self.to_entry()
        self.term.type("7")
        self.term.keys("Enter")
        rows = self.term.wait_for(lambda rows: rows[23].startswith("PAthse ENTER gia trEjimo"),
                                  "results present")
        self.assertEqual(rows[16:25], [
            PROMPT + "7", "", "", "Ta apotelEsmata aytA Exoyn breueI kai brIskontai",
            "se arxeIa", "", "", "PAthse ENTER gia trEjimo apO thn arxH ?", ""])
        self.assertEqual(self.term.cursor(), (24, 41, True))
        self.term.keys("Enter")
        self.until_screen(TITLE, "title screen again")
        with open(os.path.join(self.workdir, "0007_02.txt")) as f:
            self.assertEqual(f.read(), "x")
        self.term.keys("C-c", "Enter")  # Ctrl-C at a question ends the run after Enter
        self.assertEqual(self.finish(), 130)

    def test_ctrl_c_during_the_work(self):
        self.to_entry()
        self.term.type("9967")
        self.term.keys("Enter")
        self.term.wait_for(lambda rows: "/ 9967 =..." in rows[23] or "/ 9967 =..." in rows[22],
                           "progress lines")
        self.term.keys("C-c")
        self.assertEqual(self.finish(), 130)
        rows = self.term.rows()
        text = "\n".join(rows)
        self.assertNotIn("Error", text)
        self.assertNotIn("Ta apotelEsmata", text)
        self.assertIn("PlHuos chfIvn periOdoy", text)

    def test_signals_end_with_their_status(self):
        for how, status in [(signal.SIGHUP, 129), ("C-\\", 131), (signal.SIGTERM, 143),
                            (signal.SIGUSR1, 138), (signal.SIGXCPU, 152)]:
            with self.subTest(how=how):
                for name in ("status", "modes.after", "shell.pid"):
                    if os.path.exists(os.path.join(self.workdir, name)):
                        os.remove(os.path.join(self.workdir, name))
                self.to_entry()
                if isinstance(how, str):
                    self.term.keys(how)
                else:
                    os.kill(self.program_pid(), how)
                self.assertEqual(self.finish(), status)
                rows = self.term.rows()
                self.assertEqual(rows[19], PROMPT.rstrip(), "the screen was not kept")
                self.assertNotIn("Error", "\n".join(rows))

    def test_hang_up_at_a_prompt(self):
        self.to_entry()
        self.term.close()  # the terminal goes away under the waiting program
        self.assertEqual(int(self.term.wait_for_file("status")), 129)

    def test_transcript_to_a_pipe_with_the_screen_on_the_terminal(self):
        self.term.type("clear; %s | cat > log.txt; echo $? > status" % PERIODOS)
        self.term.keys("Enter")
        self.until_screen(TITLE, "title screen on the terminal")
        self.term.keys("Enter")
        self.until_screen(THEORY, "theory page")
        self.term.keys("Enter")
        self.until_screen(INSTRUCTIONS, "instruction page")
        self.term.type("3")
        self.term.keys("Enter")
        for base in range(2, 11):
            name = "0003_%02d.txt" % base
            self.term.wait_for(lambda rows: "sto arxeIo me Onoma " + name in rows, name)
            self.term.keys("Enter")
        self.assertEqual(int(self.term.wait_for_file("status")), 0)
        with open(os.path.join(self.workdir, "log.txt")) as f:
            log = f.read().split("\n")
        self.assertEqual(log[3], TITLE[3])
        self.assertIn(PROMPT + "3", log)
        self.assertEqual(log[-2], "TElos")

    def test_batch_on_a_terminal(self):
        self.term.type("clear; %s 7 13 941; echo $? > status" % PERIODOS)
        self.term.keys("Enter")
        self.assertEqual(int(self.term.wait_for_file("status")), 0)
        rows = self.term.rows()
        line = "periodos: 7: " + " ".join("0007_%02d.txt" % base for base in range(2, 11))
        first = rows.index(line[:80])
        self.assertEqual(rows[first + 1], line[80:])
        # Each line wraps once at 80 columns; the status line left nothing behind.
        self.assertTrue(rows[first + 2].startswith("periodos: 13: 0013_02.txt"))
        self.assertTrue(rows[first + 4].startswith("periodos: 941: 0941_02.txt"))
        self.assertEqual(rows[first + 6], "$")
        self.assertEqual(len([f for f in os.listdir(self.workdir) if f.endswith(".txt")]), 27)

    def test_batch_on_a_paused_terminal_gives_way(self):
        self.term.type("clear; sh -c 'echo $$ > program.pid; exec %s 9967'; echo $? > status"
                       % PERIODOS)
        self.term.keys("Enter")
        self.term.wait_for(lambda rows: any("periodos: 9967, base" in row for row in rows),
                           "status line")
        self.term.keys("C-s")  # the terminal stops taking output
        time.sleep(0.5)
        program = int(self.term.wait_for_file("program.pid"))
        os.kill(program, signal.SIGTERM)
        deadline = time.monotonic() + DEADLINE
        while os.path.exists("/proc/%d" % program):  # the shell reaps it at once
            self.assertLess(time.monotonic(), deadline, "the program still runs")
            time.sleep(0.05)
        self.term.keys("C-q")  # the shell says "Terminated" on the terminal
        self.assertEqual(int(self.term.wait_for_file("status")), 143)

    def test_greek_screens(self):
        self.term.type("clear; %s --greek; echo $? > status" % PERIODOS)
        self.term.keys("Enter")

        def same_geometry(latin, what):
            """The Greek screen: every row as long as the Latin one, without Latin words."""
            rows = self.term.wait_for(
                lambda rows: [len(row) for row in rows] == [len(row) for row in latin], what)
            for row, latin_row in zip(rows, latin):
                for word in "".join(c if c.isascii() and c.isalpha() else " "
                                    for c in row).split():
                    self.assertIn(word, ("ENTER", "email", "n", "B", "txt")
                                  + tuple(re.findall("[A-Za-z]+", CONTACT)), row)
            return rows

        rows = same_geometry(TITLE, "Greek title screen")
        self.assertEqual(rows[3], "ΕΛΛΗΝΙΚΟ ΑΛΦΑΒΗΤΟ: ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ")
        self.assertEqual(rows[20].strip(), "Πατήστε <ENTER> για συνέχιση")
        self.assertEqual(self.term.cursor(), (21, 54, True))
        self.term.keys("Enter")
        rows = same_geometry(THEORY, "Greek theory page")
        self.assertEqual(rows[0], "Κάθε κλάσμα μετατρέπεται μονοσήμαντα σε σειρά (περιοδικό αριθμό).")
        self.assertEqual(rows[22], "Πάτησε ENTER για συνέχιση ;")
        self.term.keys("Enter")
        rows = same_geometry(INSTRUCTIONS, "Greek instruction page")
        self.assertEqual(rows[19], "Δώσε τον παρονομαστή (από 3 μέχρι 9999) ;")
        self.assertEqual(self.term.cursor(), (20, 43, True))
        self.term.type("7")
        self.term.keys("Enter")
        rows = self.term.wait_for(lambda rows: rows[23].startswith("Πάτησε"), "end of base 2")
        self.assertEqual(rows[10:25], ["Δώσε τον παρονομαστή (από 3 μέχρι 9999) ; 7"] + [
            " %d / 7 =...  Πλήθος ψηφίων περιόδου 3" % n for n in range(1, 7)] + [
            "", "", "Τα αποτελέσματα έχουν βρεθεί και βρίσκονται",
            "στο αρχείο με όνομα 0007_02.txt", "", "", "Πάτησε ENTER για συνέχιση ;", ""])
        for base in range(3, 11):
            self.term.keys("Enter")
            name = "0007_%02d.txt" % base
            self.term.wait_for(lambda rows: rows[20] == "στο αρχείο με όνομα " + name, name)
        self.term.keys("Enter")
        self.assertEqual(int(self.term.wait_for_file("status")), 0)
        self.assertIn("Τέλος", self.term.rows())
        with open(os.path.join(self.workdir, "0007_10.txt"), "rb") as f:
            with open(os.path.join(SOURCE_DIR, "output", "testdata", "0007_10.txt"), "rb") as g:
                self.assertEqual(f.read(), g.read())

    def test_resize_redraws_the_part_that_fits(self):
        self.to_entry()
        self.term.resize(60, 15)
        # The cursor stands on row 20, so the 15 rows that end with it are in view.
        expected = [row[:60].rstrip(" ") for row in INSTRUCTIONS[5:20]]
        self.term.wait_for(lambda rows: rows[:15] == expected, "the rows that fit")
        self.assertEqual(self.term.cursor(), (15, 43, True))
        self.term.resize(80, 25)
        self.until_screen(INSTRUCTIONS, "the whole screen again")
        self.assertEqual(self.term.cursor(), (20, 43, True))
        self.term.type("3")
        self.term.keys("Enter")
        self.term.wait_for(lambda rows: "0003_02.txt" in "".join(rows), "base 2 of 3")


class JobControl(unittest.TestCase):
    """Under dash, which leaves the terminal modes as a stopped job left them."""

    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="periodos-e2e-")
        self.term = Terminal(self.workdir, "dash -i")
        self.addCleanup(shutil.rmtree, self.workdir, True)
        self.addCleanup(self.term.close)

    def read(self, name):
        return self.term.wait_for_file(name)

    def test_ctrl_z_then_fg(self):
        self.term.type("stty -g > modes.before; clear; " + PERIODOS)
        self.term.keys("Enter")
        self.term.wait_for(lambda rows: rows[3].startswith("ELLHNIKo"), "title screen")
        self.term.keys("Enter")
        self.term.wait_for(lambda rows: rows[22].startswith("PAthse"), "theory page")
        self.term.keys("Enter")
        self.term.wait_for(lambda rows: rows[19] == PROMPT.rstrip(), "entry prompt")
        self.term.keys("C-z")
        self.term.wait_for(lambda rows: any("Stopped" in row for row in rows), "job stopped")
        self.assertTrue(self.term.cursor()[2], "cursor hidden while suspended")
        self.term.type("stty -g > modes.stopped; fg; echo $? > status; stty -g > modes.after")
        self.term.keys("Enter")
        self.assertEqual(self.read("modes.stopped"), self.read("modes.before"),
                         "raw modes left while suspended")
        self.term.wait_for(lambda rows: rows == INSTRUCTIONS, "the screen redrawn")
        self.assertEqual(self.term.cursor(), (20, 43, True))
        self.term.type("3")  # echoed by the program: raw again
        self.term.keys("Enter")
        for base in range(2, 11):
            name = "0003_%02d.txt" % base
            self.term.wait_for(lambda rows: "sto arxeIo me Onoma " + name in rows, name)
            self.term.keys("Enter")
        self.assertEqual(int(self.read("status")), 0)
        self.assertEqual(self.read("modes.after"), self.read("modes.before"))


    def test_ctrl_z_then_fg_under_a_parent(self):
        # Ctrl-Z stops the parent shell at once, and the interactive shell may take the
        # terminal back before the program has stopped itself: a race, so tried again and
        # again (a fault that one try in three meets escapes twenty tries once in 3000).
        self.term.type("stty -g > modes.before")
        self.term.keys("Enter")
        for attempt in range(20):
            if os.path.exists(os.path.join(self.workdir, "status")):
                os.remove(os.path.join(self.workdir, "status"))
            # The parent outlives the Ctrl-C that ends the program, to note its status.
            self.term.type("clear; sh -c 'trap : INT; %s; echo $? > status'" % PERIODOS)
            self.term.keys("Enter")
            self.term.wait_for(lambda rows: rows == TITLE, "title screen, try %d" % attempt)
            self.term.keys("C-z")
            self.term.wait_for(lambda rows: any("Stopped" in row for row in rows),
                               "job stopped, try %d" % attempt)
            self.term.type("fg")
            self.term.keys("Enter")
            self.term.wait_for(lambda rows: rows == TITLE, "the screen redrawn, try %d" % attempt)
            self.term.keys("C-c", "Enter")  # Ctrl-C at a question ends the run after Enter
            self.assertEqual(int(self.read("status")), 130, "try %d" % attempt)
        self.term.type("stty -g > modes.after")
        self.term.keys("Enter")
        self.assertEqual(self.read("modes.after"), self.read("modes.before"))


class Hostile(unittest.TestCase):
    """Piped runs in harsh surroundings: limits, odd files, and a screen that cannot be written."""

    KEYS_7 = "\n\n7\n" + "\n" * 9

    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="periodos-hostile-")
        self.addCleanup(shutil.rmtree, self.workdir, True)

    def run_shell(self, command, keys, timeout=60, **environment):
        """Runs `command` in a shell in the work folder, $P naming the program."""
        return subprocess.run(["bash", "-c", command], input=keys.encode(), cwd=self.workdir,
                              env=dict(os.environ, P=PERIODOS, **environment),
                              capture_output=True, timeout=timeout)

    def quiet_file(self, name):
        with open(os.path.join(SOURCE_DIR, "output", "testdata", name), "rb") as f:
            return f.read()

    def test_out_of_memory_is_reported(self):
        # The least memory in which a run for 3 completes, found by halving: the work for 9967
        # needs more, whatever the size of the program and its libraries.
        keys_3 = "\n\n3\n" + "\n" * 9
        enough, too_little = 65536, 1024
        while enough - too_little > 4:
            limit = (enough + too_little) // 2
            # The C locale maps no locale files, whatever locale the tests run under.
            done = self.run_shell("ulimit -v %d; exec $P" % limit, keys_3, LC_ALL="C")
            for name in os.listdir(self.workdir):
                os.remove(os.path.join(self.workdir, name))
            if done.returncode == 0:
                enough = limit
            else:
                too_little = limit
        done = self.run_shell("ulimit -v %d; exec $P" % enough, "\n\n9967\n", LC_ALL="C")
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertTrue(done.stdout.decode().endswith("Error 7  at pgm-ctr: 401\n"))

    def test_a_run_away_escape_sequence_stays_small(self):
        # 64 MiB of parameters that never end, at the entry, read from a file so that no pause
        # between two bytes ends the sequence first; the memory limit is half of that.
        keys = os.path.join(self.workdir, "keys")
        with open(keys, "wb") as f:
            f.write(b"\n\n\x1b[")
            f.write(b"1" * (64 << 20))
            f.write(b"D3\n" + b"\n" * 9)
        done = self.run_shell("ulimit -v 32768; exec /usr/bin/time -f %M $P < keys", "",
                              timeout=120)
        self.assertEqual(done.returncode, 0, done.stdout.decode()[-200:])
        self.assertIn(PROMPT + "3\n", done.stdout.decode())
        peak_kib = int(done.stderr.decode().split()[-1])
        self.assertLess(peak_kib, 16 << 10)  # a few MiB, as without the sequence

    def test_file_size_limit_is_a_full_disk(self):
        done = self.run_shell("ulimit -f 79; exec $P", "\n\n941\n")
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertTrue(done.stdout.decode().endswith("Error 61  at pgm-ctr: 104\n"))
        with open(os.path.join(self.workdir, "0941_02.txt"), "rb") as f:
            cut = f.read()
        self.assertEqual(len(cut), 79 * 1024)  # bash counts the limit in KiB
        os.mkdir(os.path.join(self.workdir, "quiet"))
        self.run_shell("cd quiet && exec $P", "\n\n941\n" + "\n" * 9)
        with open(os.path.join(self.workdir, "quiet", "0941_02.txt"), "rb") as f:
            self.assertTrue(f.read().startswith(cut))

    def test_a_device_in_a_files_place(self):
        os.symlink("/dev/null", os.path.join(self.workdir, "0007_02.txt"))
        done = self.run_shell("exec $P", self.KEYS_7)
        self.assertEqual(done.returncode, 0, done.stdout.decode()[-200:])
        with open(os.path.join(self.workdir, "0007_10.txt"), "rb") as f:
            self.assertEqual(f.read(), self.quiet_file("0007_10.txt"))

    def test_a_pipe_that_nobody_reads_gives_way(self):
        os.mkfifo(os.path.join(self.workdir, "0007_02.txt"))
        for sig, status in [(signal.SIGTERM, -signal.SIGTERM), (signal.SIGINT, -signal.SIGINT),
                            (signal.SIGHUP, -signal.SIGHUP)]:
            with self.subTest(sig=sig):
                program = subprocess.Popen([PERIODOS], stdin=subprocess.PIPE,
                                           stdout=subprocess.DEVNULL, cwd=self.workdir)
                program.stdin.write(self.KEYS_7.encode())
                program.stdin.flush()
                time.sleep(0.5)  # the open of the pipe blocks by now
                program.send_signal(sig)
                self.assertEqual(program.wait(timeout=10), status)
                program.stdin.close()

    def test_keys_that_cannot_be_read_say_why(self):
        for command, reason in [("exec $P < /", "Is a directory"),
                                ("exec $P 0> /dev/null", "Bad file descriptor"),
                                ("exec $P 0>&1", "Bad file descriptor")]:
            with self.subTest(command=command):
                done = self.run_shell(command, "", timeout=10)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(),
                                 "periodos: cannot read the keys: %s\n" % reason)

    def test_bytes_that_are_no_character_in_the_piped_entry_are_refused(self):
        # Dropped, these bytes joined the digits beside them into 100 or 13.
        for typed, shown in [(b"1\xff00", "1\u25a000"), (b"1\xc53", "1\u25a03"),
                             (b"1\xe2\x8200", "1\u25a000")]:
            with self.subTest(typed=typed):
                done = subprocess.run([PERIODOS], input=b"\n\n" + typed + b"\n" +
                                      self.KEYS_7[2:].encode(), cwd=self.workdir,
                                      capture_output=True, timeout=60)
                self.assertEqual(done.returncode, 0, done.stderr)
                transcript = done.stdout.decode()
                self.assertIn(PROMPT + shown + "\n", transcript)
                self.assertIn(REJECTED, transcript.split(PROMPT + shown)[1].split(PROMPT)[0])
                self.assertEqual(sorted(os.listdir(self.workdir)),
                                 ["0007_%02d.txt" % base for base in range(2, 11)])
                for name in os.listdir(self.workdir):
                    os.remove(os.path.join(self.workdir, name))

    def test_a_screen_that_cannot_be_written_says_so(self):
        # The transcript of 941 is far more than a pipe holds, so its reader is gone before the
        # end however slowly it goes.
        keys_941 = "\n\n941\n" + "\n" * 9
        for command, keys, reason in [
                ("exec $P >&-", self.KEYS_7, "Bad file descriptor"),
                ("exec $P > /dev/full", self.KEYS_7, "No space left on device"),
                ("$P | head -c 100 > /dev/null; exit ${PIPESTATUS[0]}", keys_941, "Broken pipe")]:
            with self.subTest(command=command):
                done = self.run_shell(command, keys)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(),
                                 "periodos: cannot write the screen: %s\n" % reason)
                for name in os.listdir(self.workdir):
                    os.remove(os.path.join(self.workdir, name))


def full_pipe():
    """A pipe that nobody reads and that is full: the next write to it waits."""
    reader, writer = os.pipe()
    os.set_blocking(writer, False)
    try:
        while True:
            os.write(writer, b"x" * 4096)
    except BlockingIOError:
        pass
    os.set_blocking(writer, True)
    return reader, writer


class CommandLine(unittest.TestCase):
    """The options and the batch runs, from a plain pipe."""

    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="periodos-cli-")
        self.addCleanup(shutil.rmtree, self.workdir, True)

    def periodos(self, *arguments, keys=""):
        return subprocess.run([PERIODOS] + list(arguments), input=keys.encode(),
                              cwd=self.workdir, capture_output=True, timeout=60)

    def files(self, folder=""):
        return sorted(os.listdir(os.path.join(self.workdir, folder)))

    def test_help_version_and_usage_errors(self):
        done = self.periodos("--help")
        self.assertEqual(done.returncode, 0)
        self.assertTrue(done.stdout.decode().startswith("Usage: periodos [OPTION]..."))
        done = self.periodos("-V")
        self.assertEqual((done.returncode, done.stdout), (0, b"periodos 1.1.0\n"))
        for arguments, message in [(["-x"], "invalid option -- 'x'"),
                                   (["7", "2"], "'2' is not a denominator from 3 to 9999"),
                                   (["--directory"], "option '--directory' requires an argument")]:
            with self.subTest(arguments=arguments):
                done = self.periodos(*arguments)
                self.assertEqual(done.returncode, 64)
                self.assertEqual(done.stderr.decode(),
                                 "periodos: %s\nTry 'periodos --help'.\n" % message)
                self.assertEqual(self.files(), [])

    def test_a_folder_that_cannot_be_entered_is_said_like_make_says_it(self):
        with open(os.path.join(self.workdir, "plain"), "w") as f:
            f.write("not a folder")
        for arguments, message in [(["-C", "nowhere", "7"], "nowhere: No such file or directory"),
                                   (["-C", "plain", "-s", "7"], "plain: Not a directory"),
                                   (["--directory=nowhere"], "nowhere: No such file or directory")]:
            with self.subTest(arguments=arguments):
                done = self.periodos(*arguments)
                self.assertEqual((done.returncode, done.stderr.decode(), done.stdout),
                                 (1, "periodos: %s\n" % message, b""))
                self.assertEqual(self.files(), ["plain"])

    def test_control_characters_of_the_command_line_are_shown_escaped(self):
        # A title for the terminal's window, a clear screen, a cursor move: none reaches the
        # terminal as it is.
        for arguments, said in [
                (["7", "\x1b]0;owned\a"],
                 "periodos: '\\033]0;owned\\a' is not a denominator from 3 to 9999\n"
                 "Try 'periodos --help'.\n"),
                (["-C", "\x1b[2J", "7"], "periodos: \\033[2J: No such file or directory\n"),
                (["-C", "a\rb\x1b[1A", "-s", "7"],
                 "periodos: a\\rb\\033[1A: No such file or directory\n"),
                (["-\x1b[2J"], "periodos: invalid option -- '\\033'\nTry 'periodos --help'.\n"),
                (["-C", "\udcff\udcce", "7"],  # bytes that are no UTF-8 character
                 "periodos: \\377\\316: No such file or directory\n")]:
            with self.subTest(arguments=arguments):
                done = self.periodos(*arguments)
                self.assertEqual(done.stderr.decode(), said)
                self.assertNotIn(b"\x1b", done.stderr)
                self.assertEqual(self.files(), [])

    def test_standard_output_that_cannot_be_written_is_an_error(self):
        full = "No space left on device"
        closed = "Bad file descriptor"
        for command, message in [
                ("exec $P --help > /dev/full", "cannot write to standard output: " + full),
                ("exec $P -V > /dev/full", "cannot write to standard output: " + full),
                ("exec $P --help >&-", "cannot write to standard output: " + closed),
                ("exec $P -s 7 >&-", "cannot write the summary: " + closed),
                ("exec $P -s 7 > /dev/full", "cannot write the summary: " + full)]:
            with self.subTest(command=command):
                done = subprocess.run(["bash", "-c", command], cwd=self.workdir,
                                      env=dict(os.environ, P=PERIODOS), capture_output=True,
                                      timeout=60)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(), "periodos: %s\n" % message)
                self.assertEqual(self.files(), [])

    def test_a_pipeline_that_closes_early_ends_quietly(self):
        denominators = " ".join(str(b) for b in range(3, 400))
        for command, status in [
                ("$P -s %s | head -1 > /dev/null; exit ${PIPESTATUS[0]}" % denominators, 141),
                ("$P -e 1/9967 | head -1 > /dev/null; exit ${PIPESTATUS[0]}", 141),
                # Started with the signal ignored, it ends by the signal's status all the same.
                ("trap '' PIPE; $P -s %s | head -1 > /dev/null; exit ${PIPESTATUS[0]}"
                 % denominators, 141)]:
            with self.subTest(command=command[:40]):
                done = subprocess.run(["bash", "-c", command], cwd=self.workdir,
                                      env=dict(os.environ, P=PERIODOS), capture_output=True,
                                      timeout=60)
                self.assertEqual((done.returncode, done.stderr), (status, b""))

    def test_batch_writes_the_interactive_files_and_says_so_plainly(self):
        os.mkdir(os.path.join(self.workdir, "lesson"))
        done = self.periodos("7", "-C", "lesson", "13")
        self.assertEqual(done.returncode, 0)
        said = done.stderr.decode()
        self.assertNotIn("\x1b", said)  # no status line when standard error is a file
        self.assertEqual(said.split("\n")[0], "periodos: 7: " + " ".join(
            "0007_%02d.txt" % base for base in range(2, 11)))
        self.assertEqual(len(self.files("lesson")), 18)
        with open(os.path.join(self.workdir, "lesson", "0007_10.txt"), "rb") as f:
            with open(os.path.join(SOURCE_DIR, "output", "testdata", "0007_10.txt"), "rb") as g:
                self.assertEqual(f.read(), g.read())
        # The interactive run into the same folder finds the results.
        done = self.periodos("-C", "lesson", keys="\n\n7\n\n")
        self.assertIn(b"Ta apotelEsmata aytA Exoyn breueI", done.stdout)

    def test_batch_failures(self):
        os.symlink("/dev/full", os.path.join(self.workdir, "0007_03.txt"))
        done = self.periodos("7")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode(), "periodos: 0007_03.txt: No space left on device "
                         "(Error 61 at pgm-ctr: 104)\n")
        with open(os.path.join(self.workdir, "0007_02.txt"), "rb") as f:
            self.assertTrue(f.read().endswith(b"KLaSMA =    6/   7\r\nPlHuos cvfIvn periOdoy    3"
                                              b"\r\nAKOLOYUOyN TA METa THN YPODIASTOLh CHFiA :"
                                              b"\r\n110\r\n"))  # the whole of base 2
        os.mkdir(os.path.join(self.workdir, "0013_04.txt"))
        done = self.periodos("13")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode(),
                         "periodos: 0013_04.txt: Is a directory (Error 75 at pgm-ctr: 101)\n")

    def test_a_batch_run_looks_at_a_file_without_writing_or_opening_it(self):
        # Finished results made read-only are results present, and the run goes on.
        read_only = os.path.join(self.workdir, "0007_02.txt")
        with open(read_only, "w") as f:
            f.write("x")
        os.chmod(read_only, 0o444)
        # A pipe with a reader waiting at it gets base 2 of 13, and nothing before it.
        os.mkfifo(os.path.join(self.workdir, "0013_02.txt"))
        received = []
        reader = threading.Thread(target=lambda: received.append(
            open(os.path.join(self.workdir, "0013_02.txt"), "rb").read()))
        reader.start()
        done = self.periodos("7", "13")
        reader.join(timeout=10)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode().split("\n")[0], "periodos: 0007_02.txt: results are "
                         "already present; nothing written for 7")
        self.assertEqual(self.files(), ["0007_02.txt"] + ["0013_%02d.txt" % b for b in range(2, 11)])
        os.mkdir(os.path.join(self.workdir, "quiet"))
        self.periodos("-C", "quiet", "13")
        with open(os.path.join(self.workdir, "quiet", "0013_02.txt"), "rb") as f:
            self.assertEqual(received, [f.read()])

    def test_force_replaces_what_a_stopped_run_left(self):
        with open(os.path.join(self.workdir, "0007_10.txt"), "wb") as f:
            f.write(b"BaSH ARiUMHSHS: 10 \r\n\r\nKLaSMA =    1/   7\r\n")  # cut short
        done = self.periodos("7")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(self.files(), ["0007_10.txt"])  # the look created nothing
        done = self.periodos("-f", "7")
        self.assertEqual((done.returncode, done.stderr.decode().split(":")[:2]),
                         (0, ["periodos", " 7"]))
        self.assertEqual(len(self.files()), 9)
        with open(os.path.join(self.workdir, "0007_10.txt"), "rb") as f:
            with open(os.path.join(SOURCE_DIR, "output", "testdata", "0007_10.txt"), "rb") as g:
                self.assertEqual(f.read(), g.read())

    def test_ctrl_c_ends_a_batch_run(self):
        program = subprocess.Popen([PERIODOS, "9967"], cwd=self.workdir,
                                   stderr=subprocess.PIPE)
        time.sleep(0.3)
        program.send_signal(signal.SIGINT)
        self.assertEqual(program.wait(timeout=10), -signal.SIGINT)
        self.assertIn(b"periodos: stopped in 9967_", program.stderr.read())

    def test_a_stalled_standard_error_gives_way(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(sig=sig):
                reader, writer = full_pipe()  # nobody reads it
                program = subprocess.Popen([PERIODOS] + [str(b) for b in range(3, 2001)],
                                           cwd=self.workdir, stderr=writer)
                os.close(writer)
                time.sleep(0.5)  # denominator 3 is written, and its line waits
                program.send_signal(sig)
                self.assertEqual(program.wait(timeout=10), -sig)
                os.close(reader)
                for name in os.listdir(self.workdir):
                    os.remove(os.path.join(self.workdir, name))

    def test_a_signal_while_standard_error_is_full_gives_its_own_status(self):
        # Each run's last line waits on standard error, which nobody reads: a batch run that
        # found results present (status 1 otherwise), one that wrote everything (status 0), and
        # a lesson run.
        with open(os.path.join(self.workdir, "0007_02.txt"), "w") as f:
            f.write("x")
        for arguments in (["7"], ["3"], ["-l", "3"]):
            for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGUSR1):
                with self.subTest(arguments=arguments, sig=sig):
                    reader, writer = full_pipe()
                    program = subprocess.Popen([PERIODOS] + arguments, cwd=self.workdir,
                                               stderr=writer)
                    os.close(writer)
                    time.sleep(0.5)  # the run is done, and its line waits
                    program.send_signal(sig)
                    self.assertEqual(program.wait(timeout=10), -sig)
                    os.close(reader)
                    for name in self.files():
                        if name != "0007_02.txt":
                            os.remove(os.path.join(self.workdir, name))

    def start_batch_and_wait_for(self, denominator, name):
        """A batch run in the work folder, once it has begun to write `name`."""
        program = subprocess.Popen([PERIODOS, str(denominator)], cwd=self.workdir,
                                   stderr=subprocess.PIPE)
        path = os.path.join(self.workdir, name)
        deadline = time.monotonic() + DEADLINE
        while not (os.path.exists(path) and os.path.getsize(path) > 0):
            self.assertLess(time.monotonic(), deadline, "the first run wrote nothing")
            time.sleep(0.001)
        return program

    def assert_whole_files(self, denominator):
        for base in range(2, 11):
            with open(os.path.join(self.workdir, "%04d_%02d.txt" % (denominator, base)),
                      "rb") as f:
                made = f.read()
            self.assertNotIn(b"\0", made)
            self.assertTrue(made.startswith(b"BaSH ARiUMHSHS: %d \r\n" % base))
            self.assertIn(b"KLaSMA = %4d/%4d\r\n" % (denominator - 1, denominator), made)
            self.assertTrue(made.endswith(b"\r\n"))

    def test_a_second_run_of_one_denominator_finds_it_being_written(self):
        first = self.start_batch_and_wait_for(9967, "9967_02.txt")
        second = self.periodos("9967")
        self.assertEqual(second.returncode, 1)
        self.assertEqual(second.stderr.decode(), "periodos: 9967_02.txt: being written by "
                         "another run; nothing written for 9967\n")
        interactive = self.periodos(keys="\n\n9967\n\n")  # its Restart, then the keys end
        self.assertIn(b"Ta apotelEsmata aytA Exoyn breueI kai brIskontai", interactive.stdout)
        self.assertEqual(first.wait(timeout=120), 0)
        self.assertIn(b"periodos: 9967: 9967_02.txt", first.stderr.read())
        self.assert_whole_files(9967)

    def test_runs_of_different_denominators_side_by_side_both_complete(self):
        first = self.start_batch_and_wait_for(2003, "2003_02.txt")
        second = self.periodos("2011")
        self.assertEqual((second.returncode, first.wait(timeout=120)), (0, 0))
        for denominator in (2003, 2011):
            self.assert_whole_files(denominator)
        self.assertEqual(len(self.files()), 18)

    def test_two_result_names_of_one_file_are_never_written_twice(self):
        two = os.path.join(self.workdir, "0005_02.txt")
        three = os.path.join(self.workdir, "0005_03.txt")
        for link in ("symbolic", "hard"):
            with self.subTest(link=link):
                if link == "symbolic":
                    os.symlink("0005_03.txt", two)  # to a file that is still missing
                else:
                    open(two, "w").close()
                    os.link(two, three)
                done = self.periodos("5")
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(), "periodos: 0005_03.txt: the same file as "
                                 "0005_02.txt, which this run has written (Error 51 at pgm-ctr: "
                                 "108)\n")
                with open(three, "rb") as f:
                    self.assertTrue(f.read().startswith(b"BaSH ARiUMHSHS: 2 \r\n"))
                for name in self.files():
                    os.remove(os.path.join(self.workdir, name))
        # The interactive run finds base 2's results under the name of base 3.
        os.symlink("0005_02.txt", three)
        done = self.periodos(keys="\n\n5\n\n\n")
        self.assertIn(b"sto arxeIo me Onoma 0005_02.txt", done.stdout)
        self.assertIn(b"Ta apotelEsmata aytA Exoyn breueI kai brIskontai", done.stdout)
        with open(two, "rb") as f:
            self.assertTrue(f.read().startswith(b"BaSH ARiUMHSHS: 2 \r\n"))

    def test_finished_files_copied_away_and_deleted_are_no_file_of_a_later_name(self):
        # The files of 10 are done once 9967's first one has begun; they are moved away, and
        # the file system may give their inodes to the next files of 9967.
        program = subprocess.Popen([PERIODOS, "10", "9967"], cwd=self.workdir,
                                   stderr=subprocess.PIPE)
        first = os.path.join(self.workdir, "9967_02.txt")
        deadline = time.monotonic() + DEADLINE
        while not os.path.exists(first):
            self.assertLess(time.monotonic(), deadline, "the run wrote nothing of 9967")
            time.sleep(0.001)
        os.mkdir(os.path.join(self.workdir, "copies"))
        freed = set()
        for base in range(2, 11):
            name = "0010_%02d.txt" % base
            freed.add(os.stat(os.path.join(self.workdir, name)).st_ino)
            shutil.copy(os.path.join(self.workdir, name), os.path.join(self.workdir, "copies"))
            os.remove(os.path.join(self.workdir, name))
        said = program.communicate(timeout=120)[1].decode()
        self.assertEqual(program.returncode, 0, said)
        given_again = [base for base in range(3, 11)
                       if os.stat(os.path.join(self.workdir, "9967_%02d.txt" % base)).st_ino
                       in freed]
        self.assertTrue(said.endswith("periodos: 9967: " + " ".join(
            "9967_%02d.txt" % base for base in range(2, 11)) + "\n"), said)
        self.assert_whole_files(9967)
        if not given_again:
            self.skipTest("this file system gave none of the freed inodes to a new file")

    def test_summary(self):
        done = self.periodos("--summary", "7", "13")
        self.assertEqual(done.returncode, 0)
        said = done.stdout.decode()
        # Every n/7 in base 10 is a rotation of 142857, but for 1/7 itself; 13 has two cycles.
        self.assertIn("\n  10  6: 142857           0      0         6      5       0         5\n",
                      said)
        self.assertIn("\n  10  2 of 6   6 (12)\n", said)
        self.assertEqual(said.count("terminating: no period;"), 1)  # the note, once
        self.assertTrue(said.endswith("period with its number of fractions.\n"))
        for arguments, message in [(["--format=csv", "7"], "--format is for --summary only"),
                                   (["-s", "--format=xml", "7"],
                                    "'xml' is not a format of the summary: table, csv or tsv")]:
            done = self.periodos(*arguments)
            self.assertEqual((done.returncode, done.stderr.decode()),
                             (64, "periodos: %s\nTry 'periodos --help'.\n" % message))
        self.assertEqual(self.files(), [])

    def test_lesson(self):
        folder = os.path.join(self.workdir, "lesson")
        os.mkdir(folder)
        with open(os.path.join(folder, "0007.html"), "w") as f:
            f.write("an old page")
        done = self.periodos("--lesson", "-C", "lesson", "7", "12", "9967")
        self.assertEqual(done.returncode, 0)
        self.assertEqual(done.stderr.decode(), "periodos: 7: 0007.html\nperiodos: 12: 0012.html\n"
                         "periodos: 9967: 9967.html\n")
        self.assertEqual(self.files("lesson"), ["0007.html", "0012.html", "9967.html"])
        with open(os.path.join(folder, "0007.html"), encoding="utf-8") as f:
            page = f.read()
        self.assertTrue(page.startswith("<!DOCTYPE html>\n<html lang=\"en\""))
        self.assertIn('data-base="10" data-preperiod="0" data-period="6"', page)
        self.assertLessEqual(os.path.getsize(os.path.join(folder, "9967.html")), 4 << 20)
        done = self.periodos("-l", "-b", "2,6", "13")
        self.assertEqual(done.returncode, 0)
        with open(os.path.join(self.workdir, "0013.html"), encoding="utf-8") as f:
            sections = re.findall(r'<section class="base"[^>]*data-base="(\d+)"', f.read())
            self.assertEqual(sections, ["2", "6"])
        os.mkdir(os.path.join(self.workdir, "0014.html"))
        done = self.periodos("-l", "14")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode(),
                         "periodos: 0014.html: Is a directory (Error 75 at pgm-ctr: 504)\n")
        self.assertEqual(self.files(), ["0013.html", "0014.html", "lesson"])  # no ".part" left
        for arguments, message in [(["-l"], "--lesson needs at least one denominator"),
                                   (["-l", "2"], "'2' is not a denominator from 3 to 9999"),
                                   (["-l", "-b", "17", "7"],
                                    "'17' is not a base from 2 to 16, nor a list of them such as "
                                    "2,6,10")]:
            with self.subTest(arguments=arguments):
                done = self.periodos(*arguments)
                self.assertEqual(done.returncode, 64)
                self.assertEqual(done.stderr.decode(),
                                 "periodos: %s\nTry 'periodos --help'.\n" % message)

    def test_worksheet(self):
        # As a new user would try it: 25 sheets and their keys in one file.
        os.mkdir(os.path.join(self.workdir, "class"))
        done = self.periodos("-w", "--variants=25", "--level=2", "-b", "10,2", "-C", "class",
                             "--code=CLASS")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr.decode(), "periodos: code CLASS: worksheet-CLASS.html\n")
        self.assertEqual(self.files("class"), ["worksheet-CLASS.html"])  # no ".part" left
        with open(os.path.join(self.workdir, "class", "worksheet-CLASS.html"),
                  encoding="utf-8") as f:
            page = f.read()
        codes = ["CLASS%02d" % k for k in range(1, 26)]
        self.assertEqual(re.findall(r'<section class="sheet" id="[^"]*" data-code="([^"]*)"', page),
                         codes)
        self.assertEqual(re.findall(r'<section class="key" id="[^"]*" data-code="([^"]*)"', page),
                         codes)
        self.assertEqual(set(re.findall(r'data-base="(\d+)"', page)), {"2", "10"})
        # The same code twice, the same bytes; a fresh code is made and said.
        pages = []
        for _ in range(2):
            done = self.periodos("-w", "--code=X7Q2")
            self.assertEqual(done.returncode, 0)
            with open(os.path.join(self.workdir, "worksheet-X7Q2.html"), "rb") as f:
                pages.append(f.read())
        self.assertEqual(pages[0], pages[1])
        done = self.periodos("-w", "-b", "16", "--level=3")
        self.assertEqual(done.returncode, 0)
        said = re.fullmatch(r"periodos: code ([0-9A-Z]{6}): (worksheet-\1\.html)\n",
                            done.stderr.decode())
        self.assertTrue(said, done.stderr)
        self.assertIn(said.group(2), self.files())
        before = self.files()
        for arguments, message in [
                (["--exercises=0"], "'0' is not a number of exercises from 1 to 60"),
                (["--exercises=61"], "'61' is not a number of exercises from 1 to 60"),
                (["--exercises=x"], "'x' is not a number of exercises from 1 to 60"),
                (["--kinds=sums"], "'sums' is not a list of the kinds digits, fraction and other"),
                (["--level=4"], "'4' is not a level: 1, 2 or 3"),
                (["--variants=0"], "'0' is not a number of variants from 1 to 60"),
                (["--code=a/b"], "'a/b' is not a code of 1 to 32 letters and digits"),
                (["--code=a.b"], "'a.b' is not a code of 1 to 32 letters and digits"),
                (["--code=a b"], "'a b' is not a code of 1 to 32 letters and digits"),
                (["--code="], "'' is not a code of 1 to 32 letters and digits"),
                (["-b", "17"], "'17' is not a base from 2 to 16, nor a list of them such as 2,6,10"),
                (["-b", "1"], "'1' is not a base from 2 to 16, nor a list of them such as 2,6,10"),
                (["--kinds=other", "-b", "2", "--exercises=20"],
                 "only 8 numbers for 'other' in base 2 at level 1; a sheet asks 20")]:
            with self.subTest(arguments=arguments):
                done = self.periodos("-w", *arguments)
                self.assertEqual(done.returncode, 64)
                self.assertEqual(done.stderr.decode(),
                                 "periodos: %s\nTry 'periodos --help'.\n" % message)
                self.assertEqual(self.files(), before)

    def test_two_lesson_runs_of_one_denominator_each_put_a_whole_page_in_place(self):
        # One English and one Greek run of 9967 at once, over and over: two real processes,
        # with pages of different lengths.
        greek = dict(os.environ, LANGUAGE="el", LANG="C.UTF-8")
        pages = []
        for environment in (os.environ, greek):
            folder = tempfile.mkdtemp(dir=self.workdir)
            subprocess.run([PERIODOS, "-l", "9967"], cwd=folder, env=environment, check=True,
                           capture_output=True)
            with open(os.path.join(folder, "9967.html"), "rb") as f:
                pages.append(f.read())
        self.assertNotEqual(len(pages[0]), len(pages[1]))
        shared = tempfile.mkdtemp(dir=self.workdir)
        for pair in range(30):
            runs = [subprocess.Popen([PERIODOS, "-l", "9967"], cwd=shared, env=environment,
                                     stderr=subprocess.PIPE) for environment in (os.environ, greek)]
            for run in runs:
                said = run.communicate(timeout=60)[1]
                self.assertEqual((run.returncode, said), (0, b"periodos: 9967: 9967.html\n"),
                                 pair)
            with open(os.path.join(shared, "9967.html"), "rb") as f:
                self.assertIn(f.read(), pages, pair)
            self.assertEqual(os.listdir(shared), ["9967.html"])

    def test_what_has_a_pages_temporary_name_stays_as_it_is(self):
        # Beside the page's old fixed temporary name, the names this run tries first: the shell
        # that places them becomes the program, so they are that run's own.
        with open(os.path.join(self.workdir, "target.txt"), "w") as f:
            f.write("the user's own file")
        fixtures = [("0007.html.part", "mkfifo", stat.S_ISFIFO),
                    ("0007.html.$$-0.part", "ln -s target.txt", stat.S_ISLNK),
                    ("0007.html.$$-1.part", "ln -s missing.txt", stat.S_ISLNK),
                    ("0007.html.$$-2.part", "ln target.txt", stat.S_ISREG),
                    ("0007.html.$$-3.part", "mkfifo", stat.S_ISFIFO),
                    ("0007.html.$$-4.part", "mkdir", stat.S_ISDIR)]
        for stop in (False, True):
            with self.subTest(stopped=stop):
                place = "; ".join("%s %s" % (make, name) for name, make, _ in fixtures)
                denominators = " ".join(str(b) for b in range(9900, 9999)) if stop else "7"
                # A reader holds the old name's pipe open, as a user's pipe may be.
                program = subprocess.Popen(
                    ["bash", "-c", "%s; echo $$ > pid; exec $P -l %s" % (place, denominators)],
                    cwd=self.workdir, env=dict(os.environ, P=PERIODOS), stderr=subprocess.PIPE)
                deadline = time.monotonic() + DEADLINE
                while not os.path.exists(os.path.join(self.workdir, "pid")):
                    self.assertLess(time.monotonic(), deadline)
                    time.sleep(0.01)
                time.sleep(0.01)
                reader = os.open(os.path.join(self.workdir, "0007.html.part"),
                                 os.O_RDONLY | os.O_NONBLOCK)
                if stop:
                    time.sleep(0.3)
                    program.send_signal(signal.SIGTERM)
                said = program.communicate(timeout=60)[1].decode()
                os.close(reader)
                with open(os.path.join(self.workdir, "pid")) as f:
                    pid = f.read().strip()
                self.assertEqual(program.returncode, -signal.SIGTERM if stop else 0, said)
                for name, _, kind in fixtures:
                    self.assertTrue(kind(os.lstat(os.path.join(
                        self.workdir, name.replace("$$", pid))).st_mode), name)
                with open(os.path.join(self.workdir, "target.txt")) as f:
                    self.assertEqual(f.read(), "the user's own file")
                self.assertFalse(os.path.exists(os.path.join(self.workdir, "missing.txt")))
                placed = {name.replace("$$", pid) for name, _, _ in fixtures}
                pages = [name for name in self.files()
                         if name not in placed and name not in ("target.txt", "pid")]
                for page in pages:  # whole pages only, and no temporary file of the run's own
                    self.assertRegex(page, r"^\d{4}\.html$")
                    with open(os.path.join(self.workdir, page), "rb") as f:
                        self.assertTrue(f.read().endswith(b"</html>\n"), page)
                if not stop:
                    self.assertEqual(pages, ["0007.html"])
                for name in self.files():
                    path = os.path.join(self.workdir, name)
                    if os.path.isdir(path) and not os.path.islink(path):
                        os.rmdir(path)
                    elif name != "target.txt":
                        os.remove(path)

    def test_fraction(self):
        for arguments, last in [(["-F", "0,29(54)"], "0.29(54) = 13/44"),
                                (["--fraction=2,29(54)"], "2.29(54) = 101/44"),
                                (["-F", "0.(745D1)", "-b", "16"], "0.(745D1) (base 16) = 5/11"),
                                (["-F", "0.(745d1)", "--base=16"], "0.(745D1) (base 16) = 5/11"),
                                (["-F", "2,(8)"], "2.(8) = 26/9"),
                                (["-F", "7,4(561)"], "7.4(561) = 24829/3330"),
                                (["-F", "2,(9)"], "2.(9) = 3"),
                                (["-F", "0.(9)"], "0.(9) = 1"),
                                (["-F", "0.7(F)", "-b", "16"], "0.7(F) (base 16) = 1/2"),
                                (["-F", "0.(1)", "-b", "2"], "0.(1) (base 2) = 1"),
                                (["-F", "0.25"], "0.25 = 1/4"),
                                (["-F", "7"], "7 = 7")]:
            with self.subTest(arguments=arguments):
                done = self.periodos(*arguments)
                self.assertEqual((done.returncode, done.stderr), (0, b""))
                self.assertEqual(done.stdout.decode().splitlines()[-1], last)
        text = self.periodos("-F", "2,29(54)").stdout.decode()
        for told in ["100x = 229.545454...", "10000x = 22954.545454...", "9900x = 22725",
                     "is 225; divide both by it:", "  periodos --explain=101/44"]:
            self.assertIn(told, text)
        done = self.periodos("-F", "0.(" + "0123456789" * 1000 + ")")
        self.assertEqual(done.returncode, 0)
        self.assertTrue(all(len(line) <= 80 for line in done.stdout.decode().splitlines()))
        expansion = "' is not an expansion in base "
        for arguments, message in [
                (["-F", "0.(3"], "'0.(3" + expansion + "10: the period's parenthesis is never "
                 "closed"),
                (["-F", "0.()"], "'0.()" + expansion + "10: the period has no digits"),
                (["-F", "0.3)"], "'0.3)" + expansion + "10: a parenthesis closes that was never "
                 "opened"),
                (["-F", "(3)"], "'(3)" + expansion + "10: a whole part comes first, as in 0.5 and "
                 "0.(3)"),
                (["-F", ""], "'" + expansion + "10: the value is empty"),
                (["-F", "abc"], "'abc" + expansion + "10: 'a' is not a digit of base 10"),
                (["-F", "0.(2)", "-b", "2"], "'0.(2)" + expansion + "2: '2' is not a digit of base "
                 "2"),
                (["-F", "0.(G)", "-b", "16"], "'0.(G)" + expansion + "16: 'G' is not a digit of "
                 "base 16"),
                (["-F", "1.2(3)4"], "'1.2(3)4" + expansion + "10: nothing comes after the period"),
                (["-F", "0..1"], "'0..1" + expansion + "10: it has two radix marks"),
                (["-F", "-0.5"], "'-0.5" + expansion + "10: an expansion here has no sign"),
                (["-F", "0.(3)(4)"], "'0.(3)(4)" + expansion + "10: an expansion has one period "
                 "only"),
                (["-F", "0,1.2"], "'0,1.2" + expansion + "10: it has two radix marks"),
                (["-F", " 0.5"], "' 0.5" + expansion + "10: a space is no part of an expansion"),
                (["-F", "0.\u0665"], "'0.\u0665" + expansion + "10: '\u0665' is not a digit of "
                 "base 10"),
                (["-F", "0.5", "-b", "17"], "'17' is not a base from 2 to 16, nor a list of them "
                 "such as 2,6,10"),
                (["-F", "0.5", "-b", "1"], "'1' is not a base from 2 to 16, nor a list of them "
                 "such as 2,6,10"),
                (["-F", "0.1", "-b", "2,10"], "--fraction takes one base, not a list"),
                (["-F", "0.1", "7"], "--fraction takes its expansion and no denominators")]:
            with self.subTest(arguments=arguments):
                done = self.periodos(*arguments)
                self.assertEqual((done.returncode, done.stdout), (64, b""))
                self.assertEqual(done.stderr.decode(),
                                 "periodos: %s\nTry 'periodos --help'.\n" % message)
        self.assertEqual(self.files(), [])

    def test_explain(self):
        for arguments, last in [(["--explain", "3/7"], "3/7 = 0.(428571)"),
                                (["-e", "1/12"], "1/12 = 0.08(3)"),
                                (["-e", "1/4"], "1/4 = 0.25"),
                                (["-e", "2/4", "-b", "2"], "2/4 = 0.1 (base 2)"),
                                (["-e1/2", "-b", "10,2"], "1/2 = 0.1 (base 2)"),
                                (["--explain=6/9999"], "6/9999 = 0.(0006)"),
                                (["-e", "10/7"], "10/7 = 1.(428571)"),
                                (["-e", "5/12", "-b", "6"], "5/12 = 0.23 (base 6)"),
                                (["-e", "5/11", "-b", "16"], "5/11 = 0.(745D1) (base 16)")]:
            with self.subTest(arguments=arguments):
                done = self.periodos(*arguments)
                self.assertEqual((done.returncode, done.stderr), (0, b""))
                self.assertEqual(done.stdout.decode().splitlines()[-1], last)
        done = self.periodos("-e", "3/7")
        self.assertIn("\n   6          1        10      1              3\n"
                      "\n"
                      "On the board:\n"
                      "\n"
                      "  3         | 7\n"
                      "  30        |-------------\n"
                      "- 28        | 0.428571...\n", done.stdout.decode())
        self.assertIn("\nStep 6 leaves the remainder 3, which step 1 started from.\n"
                      "The digits repeat from step 1.\n", done.stdout.decode())
        # A long result goes on in lines of 80 characters.
        done = self.periodos("-e", "1/9967")
        self.assertTrue(all(len(line) <= 80 for line in done.stdout.decode().splitlines()))
        fraction = "' is not a fraction N/B with B from 2 to 9999 and N from 1 to 99999999"
        base = "' is not a base from 2 to 16, nor a list of them such as 2,6,10"
        for arguments, message in [(["-e", "3/0"], "'3/0" + fraction),
                                   (["-e", "0/3"], "'0/3" + fraction),
                                   (["--explain", "x/7"], "'x/7" + fraction),
                                   (["-e", "3/7", "-b", "1"], "'1" + base),
                                   (["-e", "3/7", "--base=17"], "'17" + base),
                                   (["-e", "3/7", "7"],
                                    "--explain takes its fraction and no denominators")]:
            with self.subTest(arguments=arguments):
                done = self.periodos(*arguments)
                self.assertEqual((done.returncode, done.stdout), (64, b""))
                self.assertEqual(done.stderr.decode(),
                                 "periodos: %s\nTry 'periodos --help'.\n" % message)
        self.assertEqual(self.files(), [])


def has_locale(name):
    """Whether this system has the locale `name`."""
    try:
        before = locale.setlocale(locale.LC_ALL)
        locale.setlocale(locale.LC_ALL, name)
    except locale.Error:
        return False
    locale.setlocale(locale.LC_ALL, before)
    return True


class Locales(unittest.TestCase):
    """Outside the screens, the texts in the language of the locale; the screens, the transcript
    and the files the same under every locale."""

    # (name, environment, whether its texts are Greek)
    LOCALES = [
        ("C", {"LC_ALL": "C"}, False),
        ("POSIX", {"LC_ALL": "POSIX"}, False),
        ("C.UTF-8", {"LANG": "C.UTF-8"}, False),
        ("LANGUAGE=el under C", {"LANGUAGE": "el", "LANG": "C"}, False),  # gettext ignores it
        ("LANGUAGE=el", {"LANGUAGE": "el", "LANG": "C.UTF-8"}, True),
        ("el_GR.UTF-8", {"LANG": "el_GR.UTF-8"}, True),
    ]

    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="periodos-locales-")
        self.addCleanup(shutil.rmtree, self.workdir, True)

    def for_each_locale(self, check):
        """check(environment, greek) under each locale of the table, as a subtest; skipped
        for a locale that this system does not have."""
        for name, environment, greek in self.LOCALES:
            with self.subTest(locale=name):
                if "LANG" in environment and not has_locale(environment["LANG"]):
                    self.skipTest("no %s locale on this system" % environment["LANG"])
                check(environment, greek)

    def periodos(self, environment, *arguments, keys="", folder=None):
        return subprocess.run([PERIODOS] + list(arguments), input=keys.encode(),
                              cwd=folder or self.workdir, capture_output=True, timeout=60,
                              env=dict(os.environ, **environment))

    def test_the_locale_decides_the_language(self):
        with open(os.path.join(self.workdir, "0007_02.txt"), "w") as f:
            f.write("x")
        # (arguments, status, English beginning, Greek beginning); on standard output for
        # status 0, else on standard error.
        cases = [
            (["--help"], 0, "Usage: periodos [OPTION]... [DENOMINATOR]...\n",
             "Χρήση: periodos [ΕΠΙΛΟΓΗ]... [ΠΑΡΟΝΟΜΑΣΤΗΣ]...\n"),
            (["-x"], 64, "periodos: invalid option -- 'x'\nTry 'periodos --help'.\n",
             "periodos: μη έγκυρη επιλογή -- «x»\nΔοκιμάστε «periodos --help».\n"),
            (["13", "2"], 64, "periodos: '2' is not a denominator from 3 to 9999\n",
             "periodos: το «2» δεν είναι παρονομαστής από 3 έως 9999\n"),
            (["-C", "nowhere", "13"], 1, "periodos: nowhere: ", "periodos: nowhere: "),
            (["7"], 1,
             "periodos: 0007_02.txt: results are already present; nothing written for 7\n",
             "periodos: 0007_02.txt: υπάρχουν ήδη αποτελέσματα· δεν γράφτηκε τίποτα για το 7\n"),
            (["--summary", "7"], 0,
             "B = 7: the fractions n/7, n = 1 to 6\n\n"
             "                     termi-           purely  rota-   other  position\n"
             "base  period of 1/7  nating  mixed  periodic  tions  cycles     lines\n",
             "B = 7: τα κλάσματα n/7, n = 1 έως 6\n\n"
             "                                                  κυκλικές\n"
             "      περίοδος       τερματι-               απλά     μετα-   άλλοι  γραμμές\n"
             "βάση  του 1/7          ζόμενα  μεικτά  περιοδικά    θέσεις  κύκλοι    θέσης\n"),
            (["--summary", "--format=csv", "7", "-b", "10"], 0,
             "denominator,base,period length,period,terminating,mixed,purely periodic,"
             "rotations,other cycles,position lines,cycles,period lengths (fractions)\n"
             "7,10,6,142857,0,0,6,5,0,5,1 of 6,6 (6)\n",
             "παρονομαστής,βάση,μήκος περιόδου,περίοδος,τερματιζόμενα,μεικτά,απλά περιοδικά,"
             "κυκλικές μεταθέσεις,άλλοι κύκλοι,γραμμές θέσης,κύκλοι,μήκη περιόδου (κλάσματα)\n"
             "7,10,6,142857,0,0,6,5,0,5,1 κύκλος μήκους 6,6 (6)\n"),
        ]

        def check(environment, greek):
            for arguments, status, english, greek_text in cases:
                done = self.periodos(environment, *arguments)
                said = (done.stdout if status == 0 else done.stderr).decode()
                self.assertEqual(done.returncode, status, arguments)
                self.assertTrue(said.startswith(greek_text if greek else english),
                                "%s said:\n%s" % (arguments, said))

        self.for_each_locale(check)

    def test_the_explanation_and_the_page_speak_the_language_of_the_locale(self):
        # (arguments, English last line, Greek last line): the radix mark is the catalog's.
        cases = [(["--explain", "3/7"], "3/7 = 0.(428571)", "3/7 = 0,(428571)"),
                 (["-e", "1/12"], "1/12 = 0.08(3)", "1/12 = 0,08(3)"),
                 (["-e", "1/4"], "1/4 = 0.25", "1/4 = 0,25"),
                 (["-e", "2/4", "-b", "2"], "2/4 = 0.1 (base 2)", "2/4 = 0,1 (βάση 2)"),
                 (["-e", "10/7"], "10/7 = 1.(428571)", "10/7 = 1,(428571)"),
                 (["-F", "0,29(54)"], "0.29(54) = 13/44", "0,29(54) = 13/44"),
                 (["-F", "0.29(54)"], "0.29(54) = 13/44", "0,29(54) = 13/44"),
                 (["-F", "0.(745D1)", "-b", "16"], "0.(745D1) (base 16) = 5/11",
                  "0,(745D1) (βάση 16) = 5/11")]

        def check(environment, greek):
            for arguments, english, greek_line in cases:
                done = self.periodos(environment, *arguments)
                self.assertEqual((done.returncode, done.stderr), (0, b""), arguments)
                lines = done.stdout.decode().splitlines()
                self.assertEqual(lines[-1], greek_line if greek else english)
                if greek and arguments == ["--explain", "3/7"]:
                    self.assertIn("Το βήμα 6 αφήνει υπόλοιπο 3, με το οποίο είχε ξεκινήσει "
                                  "το βήμα 1.", lines)
                if greek and arguments[0] == "-F":
                    self.assertTrue(any(line.startswith("Έστω x = 0,29545454…")
                                        or line.startswith("Έστω x = 0,745D1745D1…")
                                        for line in lines), lines)
            done = self.periodos(environment, "-e", "0/3")
            self.assertEqual(done.returncode, 64)
            self.assertTrue(done.stderr.decode().endswith(
                "Δοκιμάστε «periodos --help».\n" if greek else "Try 'periodos --help'.\n"))
            folder = tempfile.mkdtemp(dir=self.workdir)
            self.assertEqual(self.periodos(environment, "--lesson", "7", folder=folder).returncode,
                             0)
            with open(os.path.join(folder, "0007.html"), encoding="utf-8") as f:
                page = f.read()
            self.assertIn('<html lang="el" data-radix=",">' if greek
                          else '<html lang="en" data-radix=".">', page)
            self.assertIn("<h2>Βάση 10: 1/7 = <span role=\"img\" aria-label=\"0,142857 με περίοδο "
                          "142857\">0,<span class=\"period\">142857</span></span></h2>"
                          if greek else "1/7 = <span role=\"img\" aria-label=\"0.142857 with the "
                          "period 142857\">0.<span class=\"period\">142857</span></span></h2>", page)

        self.for_each_locale(check)

    def test_the_worksheet_speaks_the_language_of_the_locale(self):
        def check(environment, greek):
            folder = tempfile.mkdtemp(dir=self.workdir)
            done = self.periodos(environment, "-w", "--code=GR", "--exercises=3", folder=folder)
            self.assertEqual(done.returncode, 0)
            self.assertEqual(done.stderr.decode(), "periodos: κωδικός GR: worksheet-GR.html\n"
                             if greek else "periodos: code GR: worksheet-GR.html\n")
            with open(os.path.join(folder, "worksheet-GR.html"), encoding="utf-8") as f:
                page = f.read()
            self.assertIn('<html lang="el">' if greek else '<html lang="en">', page)
            # Up to the number, which a span with its bar follows but for the digits kind.
            questions = re.findall(r'<p class="question"><b>\d+\.</b> ([^<0-9]*)', page)
            self.assertEqual(questions[:3], ["Βρείτε τη δεκαδική μορφή του ",
                                             "Βρείτε την κλασματική μορφή του ",
                                             "Βρείτε μια άλλη μορφή του "] if greek else
                             ["Find the decimal form of ", "Find the fractional form of ",
                              "Find another form of "])
            # The digits kind names its fraction in the question itself.
            self.assertRegex(page, r'data-question="\d+/\d+"><td><p class="question"><b>1\.</b> '
                             + ("Βρείτε τη δεκαδική μορφή του" if greek else
                                "Find the decimal form of") + r' \d+/\d+</p>')
            # The attributes keep the point, whatever the language; the page writes its own mark.
            fraction = re.search(r'data-kind="fraction" data-base="10" data-question="([^"]*)"',
                                 page).group(1)
            self.assertRegex(fraction, r"^\d+\.\d*(\(\d+\))?$")
            self.assertIn("aria-label=\"0%s" % ("," if greek else "."), page)
            self.assertIn("με περίοδο" if greek else "with the period", page)

        self.for_each_locale(check)

    def test_the_summary_columns_line_up_in_characters(self):
        # Per table, the columns whose texts stand to the right (the counts), the others to
        # the left.
        rights = [(0, 2, 3, 4, 5, 6, 7), (0,)]

        def check(environment, _):
            # 9967: the widest period of 1/B and headings in every column
            done = self.periodos(environment, "--summary", "7", "941", "9967")
            said = done.stdout.decode()
            for line in said.split("\n"):
                self.assertLessEqual(len(line), 80, line)
            tables = said.split("\nB = ")
            self.assertEqual(len(tables), 3)
            for table in tables:
                parts = table.split("\n\n")
                for right, part in zip(rights, parts[1:3]):
                    # The heading's last line and the rows, without the lines that go on a
                    # row's wrapped cells.
                    rows = [row for row in part.rstrip("\n").split("\n")[-10:]
                            if not row.startswith("     ")]
                    self.assertEqual(len(rows), 10, part)
                    self.assertEqual(len({self.column_edges(row, right) for row in rows}), 1,
                                     part)

        self.for_each_locale(check)

    def test_the_greek_says_what_a_teacher_says(self):
        # The summary as tables and as rows, the explanations and the lesson page in Greek: the
        # school's words, none of the corrections a teacher would make, and no ";" (the Greek
        # question mark) inside a field.
        greek = {"LANGUAGE": "el", "LANG": "C.UTF-8"}

        def said(*arguments):
            done = self.periodos(greek, *arguments)
            self.assertEqual(done.returncode, 0, arguments)
            return done.stdout.decode()

        table = said("-s", "7", "12")
        for words in ("χωρίς περίοδο", "απλά", "κυκλικές", "μετα-", "θέσεις",
                      "μήκη περιόδου (κλάσματα)"):
            self.assertIn(words, table)
        rows_of = {"csv": lambda text: list(csv.reader(io.StringIO(text))),
                   "tsv": lambda text: [row.split("\t") for row in text.splitlines()]}
        for spreadsheet, read in rows_of.items():
            rows = read(said("-s", "--format=" + spreadsheet, "12"))
            with self.subTest(format=spreadsheet):
                self.assertEqual(rows[0][2], "μήκος περιόδου")
                self.assertEqual(rows[0][6:8], ["απλά περιοδικά", "κυκλικές μεταθέσεις"])
                self.assertEqual(rows[0][11], "μήκη περιόδου (κλάσματα)")
                self.assertEqual(rows[2][10:], ["1 κύκλος μήκους 1, 1 κύκλος μήκους 2",
                                                "1 (3), 2 (6)"])  # base 3
                for row in rows:
                    self.assertEqual(len(row), 12, row)
                    for field in row:
                        self.assertNotIn(";", field)
        explained = said("-e", "1/4") + said("-e", "3/7")
        self.assertIn("Το ανάπτυγμα του 1/4 τερματίζεται μετά από 2 ψηφία", explained)
        self.assertIn("Τα ψηφία του 3/7 αρχίζουν από τη θέση 2", explained)
        said("-l", "-b", "10,2,6", "12")
        with open(os.path.join(self.workdir, "0012.html"), encoding="utf-8") as f:
            page = " ".join(f.read().split())
        for words in ("<h3>1. Η εξήγηση</h3>", "<th>μήκος περιόδου</th>",
                      "Το μήκος της περιόδου είναι η τάξη του 10 modulo 3",
                      "Σε κάθε βήμα πολλαπλασιάζουμε το υπόλοιπο με το 10",
                      "αριθμούνται από το 1", "όσο είναι το μεγαλύτερο από τα ⌈e/f⌉ παραπάνω"):
            self.assertTrue(words in page, words)
        text = re.sub(r"<[^>]*>", " ", re.sub(r"<(style|script)>.*?</\1>", "", page))
        text = " ".join((table + explained + text).split())
        for pattern, instead in SCHOOL_WORDS:
            found = re.search(pattern, text, re.M)
            self.assertIsNone(found, "%s: %s" % (found and found.group(0), instead))

    @staticmethod
    def column_edges(row, right):
        """Where the columns of a row stand, in characters: the end of those whose texts are to
        the right, the start of the others. Columns are two blanks or more apart."""
        cells = [(m.start(), m.end()) for m in re.finditer(r"\S+(?: \S+)*", row)]
        return tuple(end if i in right else start for i, (start, end) in enumerate(cells))

    def program_with_catalog(self, catalog):
        """A copy of the program with the Greek catalog `catalog` (bytes) beside it, where it
        looks first."""
        folder = tempfile.mkdtemp(dir=self.workdir)
        messages = os.path.join(folder, "locale", "el", "LC_MESSAGES")
        os.makedirs(messages)
        with open(os.path.join(messages, "periodos.mo"), "wb") as f:
            f.write(catalog)
        program = os.path.join(folder, "periodos")
        shutil.copy(PERIODOS, program)
        return program

    @staticmethod
    def catalog_of(translations):
        """A well-formed GNU catalog (.mo) of `translations`, English to Greek; msgfmt leaves
        out an empty translation, so it is written here, in the format that msgfmt writes."""
        entries = sorted({"": "Content-Type: text/plain; charset=UTF-8\n",
                          **translations}.items())
        count = len(entries)
        originals = 28
        translated = originals + 8 * count
        strings = translated + 8 * count
        tables, data = [b"", b""], b""
        for table, which in ((0, 0), (1, 1)):
            for entry in entries:
                text = entry[which].encode()
                tables[table] += struct.pack("<II", len(text), strings + len(data))
                data += text + b"\0"
        return (struct.pack("<IIIIIII", 0x950412de, 0, count, originals, translated, 0, strings)
                + tables[0] + tables[1] + data)

    def test_a_catalog_that_says_nothing_makes_no_error_vanish(self):
        greek = {"LANGUAGE": "el", "LANG": "C.UTF-8"}
        # (arguments, status, what standard error says)
        cases = [(["-x", "-C", "out", "7"], 64,
                  "periodos: invalid option -- 'x'\nTry 'periodos --help'.\n"),
                 (["-s", "-l", "7"], 64,
                  "periodos: --summary, --lesson, --explain, --fraction and --worksheet go alone\n"
                  "Try 'periodos --help'.\n"),
                 (["-C", "out", "2"], 64, "periodos: '2' is not a denominator from 3 to 9999\n"
                                         "Try 'periodos --help'.\n")]
        empty = self.catalog_of({"invalid option -- '%s'": "", "Try 'periodos --help'.\n": "",
                                 "--summary, --lesson, --explain, --fraction and --worksheet go alone": "",
                                 "'%s' is not a denominator from 3 to 9999": ""})
        built = subprocess.run(["msgfmt", "-o", "-", os.path.join(SOURCE_DIR, "po", "el.po")],
                               check=True, capture_output=True).stdout
        catalogs = [("empty translations", empty)] + [
            ("cut at %d of %d bytes" % (length, len(built)), built[:length])
            for length in range(0, len(built), len(built) // 40)]
        for name, catalog in catalogs:
            program = self.program_with_catalog(catalog)
            for arguments, status, english in cases:
                with self.subTest(catalog=name, arguments=arguments):
                    shutil.rmtree(os.path.join(self.workdir, "out"), True)
                    os.mkdir(os.path.join(self.workdir, "out"))
                    done = subprocess.run([program] + arguments, cwd=self.workdir,
                                          env=dict(os.environ, **greek), capture_output=True,
                                          timeout=60)
                    self.assertEqual(done.returncode, status, done.stderr)
                    self.assertEqual(os.listdir(os.path.join(self.workdir, "out")), [])
                    if catalog is empty:  # what the catalog leaves empty is said in English
                        self.assertEqual(done.stderr.decode(), english)
                    else:
                        self.assertTrue(done.stderr.startswith(b"periodos: "), done.stderr)

    def eight_bit_greek_locale(self):
        """The environment of el_GR.ISO-8859-7: the system's, or one made for the test in its
        own folder (LOCPATH) when the system lacks it; skips the test when neither is there."""
        if has_locale("el_GR.ISO-8859-7"):
            return {"LANG": "el_GR.ISO-8859-7"}
        folder = tempfile.mkdtemp(dir=self.workdir)
        try:
            subprocess.run(["localedef", "-i", "el_GR", "-f", "ISO-8859-7",
                            os.path.join(folder, "el_GR.ISO-8859-7")], check=True,
                           capture_output=True, timeout=60)
        except (OSError, subprocess.SubprocessError):
            self.skipTest("no el_GR.ISO-8859-7 locale, and none could be made")
        return {"LANG": "el_GR.ISO-8859-7", "LOCPATH": folder}

    def test_standard_error_keeps_an_eight_bit_locales_encoding_beside_a_utf8_page(self):
        eight_bit = self.eight_bit_greek_locale()
        utf8 = {"LANGUAGE": "el", "LANG": "C.UTF-8"}
        said = {}
        for name, environment in (("utf8", utf8), ("eight bit", eight_bit)):
            folder = tempfile.mkdtemp(dir=self.workdir)
            os.mkdir(os.path.join(folder, "0014.html"))
            done = self.periodos(environment, "-l", "7", "14", folder=folder)
            self.assertEqual(done.returncode, 1, done.stderr)
            said[name] = done.stderr
            with open(os.path.join(folder, "0007.html"), "rb") as f:
                said[name + " page"] = f.read()
            # Stopped in the work: the last line is the program's own words alone.
            program = subprocess.Popen([PERIODOS, "-l"] + [str(b) for b in range(9900, 9999)],
                                       cwd=folder, env=dict(os.environ, **environment),
                                       stderr=subprocess.PIPE)
            time.sleep(0.3)
            program.send_signal(signal.SIGTERM)
            stopped = program.communicate(timeout=60)[1].split(b"\n")[-2]
            said[name + " stopped"] = re.sub(rb"\d{4}\.html", b"PAGE", stopped)
        # One line, one encoding: the system's reason and the program's words alike.
        self.assertIn("(Σφάλμα".encode("iso-8859-7"), said["eight bit"])
        self.assertEqual(said["eight bit"], said["utf8"].decode().encode("iso-8859-7"))
        self.assertEqual(said["eight bit stopped"],
                         said["utf8 stopped"].decode().encode("iso-8859-7"))
        self.assertEqual(said["eight bit stopped"],
                         "periodos: διακόπηκε· το PAGE δεν γράφτηκε".encode("iso-8859-7"))
        self.assertEqual(said["eight bit page"], said["utf8 page"])  # UTF-8, as it says

    def test_the_interactive_run_is_the_same_under_every_locale(self):
        # 6.6 is 7 read with a decimal point, 6 if the locale's decimal comma took over.
        keys = "\n\n6.6\n" + "\n" * 9

        def run(environment):
            folder = tempfile.mkdtemp(dir=self.workdir)
            done = self.periodos(environment, keys=keys, folder=folder)
            self.assertEqual((done.returncode, done.stderr), (0, b""))
            files = {}
            for name in sorted(os.listdir(folder)):
                with open(os.path.join(folder, name), "rb") as f:
                    files[name] = f.read()
            return done.stdout, files

        transcript, files = run({"LC_ALL": "C"})
        self.assertEqual(sorted(files), ["0007_%02d.txt" % base for base in range(2, 11)])
        self.for_each_locale(lambda environment, _: self.assertEqual(run(environment),
                                                                     (transcript, files)))


if __name__ == "__main__":
    PERIODOS = os.path.abspath(sys.argv.pop(1))
    unittest.main()
