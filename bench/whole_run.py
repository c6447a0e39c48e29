#!/usr/bin/env python3
"""A whole run for one denominator against the floor of its write calls.

Usage: bench/whole_run.py [B] [--runs N]   (default B = 9967, 5 runs)

Each round, interleaved:
  pipe      the program with its keys piped in and its output discarded;
  floor     the same write calls with the bytes already prepared: the nine files the run
            made, mapped and written item by item into nine new files in the same folder;
  terminal  the same run in an 80x25 tmux terminal, keys typed ahead once the title shows;
  cat       the nine files copied into one new file, as a reference far below the floor.
Prints the medians, the ratios run/floor and terminal/pipe, and the peak resident memory.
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
REPLAY = os.path.join(BUILD, "periodos_replay")


def keys(denominator):
    return "\n\n%d\n" % denominator + "\n" * 9


def result_files(folder):
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".txt"))


def clear(folder):
    for path in result_files(folder):
        os.remove(path)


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


def floor_run(folder, replay_folder):
    clear(replay_folder)
    return timed([REPLAY, replay_folder] + result_files(folder), replay_folder)[0]


def cat_run(folder, replay_folder):
    target = os.path.join(replay_folder, "all.txt")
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("denominator", type=int, nargs="?", default=9967)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    for binary in (PERIODOS, REPLAY):
        if not os.path.exists(binary):
            sys.exit("build first: make build (missing %s)" % binary)

    folder = tempfile.mkdtemp(prefix="periodos-run-", dir=BUILD)
    replay_folder = os.path.join(folder, "replay")
    os.mkdir(replay_folder)
    times = {"pipe": [], "floor": [], "terminal": [], "cat": []}
    peaks = []
    try:
        for round_number in range(args.runs):
            elapsed, peak = pipe_run(folder, args.denominator)
            times["pipe"].append(elapsed)
            peaks.append(peak)
            times["floor"].append(floor_run(folder, replay_folder))
            times["cat"].append(cat_run(folder, replay_folder))
            elapsed, peak = terminal_run(folder, args.denominator)
            times["terminal"].append(elapsed)
            peaks.append(peak)
            print("round %d: pipe %.3f s, floor %.3f s, terminal %.3f s, cat %.3f s" %
                  (round_number + 1, times["pipe"][-1], times["floor"][-1],
                   times["terminal"][-1], times["cat"][-1]), flush=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    median = {name: statistics.median(values) for name, values in times.items()}
    print()
    print("B = %d, %d rounds, medians:" % (args.denominator, args.runs))
    for name in ("pipe", "floor", "terminal", "cat"):
        print("  %-8s %.3f s" % (name, median[name]))
    print("run / floor       %.2f  (target <= 1.5)" % (median["pipe"] / median["floor"]))
    print("terminal / pipe   %.2f  (target <= 1.1)" % (median["terminal"] / median["pipe"]))
    print("peak resident     %.1f MiB  (target <= 8 MiB)" % (max(peaks) / 1024))


if __name__ == "__main__":
    main()
