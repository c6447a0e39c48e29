#!/usr/bin/env python3
"""Whole runs for one denominator against the floor of their write calls, and the summary of
every denominator.

Usage: bench/whole_run.py [B] [--runs N] [--summary-runs N]
       (default B = 9967, 5 runs, 3 runs of the summary)

Each round, interleaved, with the disk written back before each of them:
  pipe      the interactive program with its keys piped in and its output discarded;
  floor     the same write calls alone: the nine files of the piped run read and split into
            their items first, then written item by item into nine new files, and only the
            opens, the writes and the closes timed;
  batch     `periodos B`, the batch run, with standard error not a terminal;
  terminal  the interactive run in an 80x25 tmux terminal, keys typed ahead once the title
            shows;
  cat       the nine files copied into one new file, as a reference far below the floor.
Then `periodos --summary 3 4 ... 9999` with its output discarded, as time per fraction.
Prints the medians, the ratios with their targets and the peak resident memory.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build")
PERIODOS = os.path.join(BUILD, "periodos")
FLOOR = os.path.join(BUILD, "periodos_floor")

SUMMARY_DENOMINATORS = range(3, 10000)
# Every fraction n/B of every base that the summary divides.
SUMMARY_FRACTIONS = 9 * sum(b - 1 for b in SUMMARY_DENOMINATORS)


def keys(denominator):
    return "\n\n%d\n" % denominator + "\n" * 9


def result_files(folder):
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".txt"))


def clear(folder):
    """Removes the result files and writes everything back, so that no measurement waits for
    the writing back of another."""
    for path in result_files(folder):
        os.remove(path)
    os.sync()


def timed(argv, folder, **kwargs):
    """Seconds the command took and its peak resident memory in KiB, as GNU time measures it
    (a child forked from this interpreter would count the interpreter's pages too)."""
    report = os.path.join(folder, "usage")
    start = time.perf_counter()
    status = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", report] + argv, **kwargs)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit("%s failed with status %d" % (argv[0], status))
    with open(report) as f:
        return elapsed, int(f.read().split()[-1])


def pipe_run(folder, denominator):
    clear(folder)
    with open(os.path.join(folder, "keys"), "w") as f:
        f.write(keys(denominator))
    with open(os.path.join(folder, "keys")) as stdin:
        return timed([PERIODOS], folder, stdin=stdin, stdout=subprocess.DEVNULL, cwd=folder)


def batch_run(folder, denominator):
    clear(folder)
    return timed([PERIODOS, str(denominator)], folder, stdin=subprocess.DEVNULL,
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=folder)


def floor_run(folder, floor_folder):
    """The seconds that the floor itself timed: its opens, writes and closes."""
    clear(floor_folder)
    done = subprocess.run([FLOOR, floor_folder] + result_files(folder), capture_output=True,
                          text=True, check=True)
    return float(done.stdout)


def cat_run(folder, floor_folder):
    target = os.path.join(floor_folder, "all.txt")
    os.sync()
    start = time.perf_counter()
    with open(target, "wb") as out:
        subprocess.run(["cat"] + result_files(folder), stdout=out, check=True)
    elapsed = time.perf_counter() - start
    os.remove(target)
    return elapsed


# Runs the program in the terminal and notes its status, seconds and peak memory.
WRAPPER = """
start=$(date +%s%N)
/usr/bin/time -f %M -o usage "$1"
status=$?
end=$(date +%s%N)
echo "$status $(( (end - start) / 1000 )) $(tail -n 1 usage)" > timing
"""


def terminal_run(folder, denominator):
    clear(folder)
    timing = os.path.join(folder, "timing")
    if os.path.exists(timing):
        os.remove(timing)
    socket = "periodos-bench-%d" % os.getpid()
    tmux = ["tmux", "-L", socket]
    with open(os.path.join(folder, "wrapper.sh"), "w") as f:
        f.write(WRAPPER)
    subprocess.run(tmux + ["new-session", "-d", "-x", "80", "-y", "25", "-c", folder,
                           "bash wrapper.sh %s; sleep 30" % PERIODOS], check=True)
    try:
        while "ELLHNIKo" not in subprocess.run(tmux + ["capture-pane", "-p"], text=True,
                                               capture_output=True).stdout:
            time.sleep(0.01)
        subprocess.run(tmux + ["send-keys", "-l", keys(denominator).replace("\n", "\r")],
                       check=True)
        while not os.path.exists(timing) or not open(timing).read():
            time.sleep(0.05)
        status, microseconds, peak = open(timing).read().split()
        if status != "0":
            sys.exit("the terminal run failed with status " + status)
        return int(microseconds) / 1e6, int(peak)
    finally:
        subprocess.run(tmux + ["kill-server"], capture_output=True)


def summary_run(folder):
    arguments = [str(b) for b in SUMMARY_DENOMINATORS]
    return timed([PERIODOS, "--summary"] + arguments, folder, stdout=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("denominator", type=int, nargs="?", default=9967)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--summary-runs", type=int, default=3)
    args = parser.parse_args()
    for binary in (PERIODOS, FLOOR):
        if not os.path.exists(binary):
            sys.exit("build first: make build (missing %s)" % binary)

    folder = tempfile.mkdtemp(prefix="periodos-run-", dir=BUILD)
    floor_folder = os.path.join(folder, "floor")
    os.mkdir(floor_folder)
    times = {"pipe": [], "floor": [], "batch": [], "terminal": [], "cat": [], "summary": []}
    peaks = []
    try:
        for round_number in range(args.runs):
            elapsed, peak = pipe_run(folder, args.denominator)
            times["pipe"].append(elapsed)
            peaks.append(peak)
            times["floor"].append(floor_run(folder, floor_folder))
            times["cat"].append(cat_run(folder, floor_folder))
            elapsed, peak = batch_run(folder, args.denominator)
            times["batch"].append(elapsed)
            peaks.append(peak)
            elapsed, peak = terminal_run(folder, args.denominator)
            times["terminal"].append(elapsed)
            peaks.append(peak)
            print("round %d: pipe %.3f s, floor %.3f s, batch %.3f s, terminal %.3f s, "
                  "cat %.3f s" % (round_number + 1, times["pipe"][-1], times["floor"][-1],
                                  times["batch"][-1], times["terminal"][-1], times["cat"][-1]),
                  flush=True)
        clear(folder)
        for round_number in range(args.summary_runs):
            elapsed, peak = summary_run(folder)
            times["summary"].append(elapsed)
            peaks.append(peak)
            print("summary %d: %.3f s" % (round_number + 1, elapsed), flush=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    median = {name: statistics.median(values) for name, values in times.items() if values}
    print()
    print("B = %d, %d rounds, medians:" % (args.denominator, args.runs))
    for name in ("pipe", "batch", "terminal", "floor", "cat"):
        print("  %-8s %.3f s" % (name, median[name]))
    print("batch / floor     %.2f  (target <= 1.05)" % (median["batch"] / median["floor"]))
    print("pipe / floor      %.2f  (target <= 1.08)" % (median["pipe"] / median["floor"]))
    print("terminal / pipe   %.2f  (target <= 1.1)" % (median["terminal"] / median["pipe"]))
    print("peak resident     %.1f MiB  (target <= 8 MiB)" % (max(peaks) / 1024))
    if "summary" in median:
        print("summary of B = 3 to 9999, median of %d: %.2f s, %.2f ns per fraction  "
              "(target <= 10 ns)" % (args.summary_runs, median["summary"],
                                     median["summary"] / SUMMARY_FRACTIONS * 1e9))


if __name__ == "__main__":
    main()
