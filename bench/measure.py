#!/usr/bin/env python3
"""Times c2bas against other tools on the same generated inputs and prints the table.

    python3 measure.py --c2bas PATH --runs N DIR FILE ...

Each FILE (in DIR) is one input size. For every input each tool runs once as a warm-up,
then N times; the tools take turns inside every round, so a drift of the machine's
speed hits them alike. Wall time comes from the clock around each run, peak memory
(maximum resident set size) from /usr/bin/time, which wraps every run. Every command's stdout goes to /dev/null.
"""

import argparse
import os
import shutil
import statistics
import sys
import time

MIB = 1024 * 1024
TIME = "/usr/bin/time"


def tools(c2bas):
    """(label, argv builder, required) for every tool that is on this machine."""
    found = [("c2bas", lambda f: [c2bas, f])]
    found.append(("cat", lambda f: ["cat", f]))
    found.append(("wc -l", lambda f: ["wc", "-l", f]))
    if shutil.which("ctags"):
        found.append(("ctags", lambda f: ["ctags", "-f", "/dev/null", f]))
    if shutil.which("gcc"):
        found.append(("gcc -fsyntax-only", lambda f: ["gcc", "-fsyntax-only", f]))
    if shutil.which("indent"):
        found.append(("indent", lambda f: ["indent", "-npro", "-st", f]))
    return found


def run_once(argv, cwd, rss_file):
    """Runs argv with stdout and stderr to /dev/null; returns (wall s, max RSS bytes, status).

    The command runs under /usr/bin/time, which reports its maximum resident set size; a
    child forked straight from this Python process would count the parent's pages too.
    """
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        pid = os.fork()
        if pid == 0:
            try:
                os.chdir(cwd)
                os.dup2(null.fileno(), 1)
                os.dup2(null.fileno(), 2)
                os.execv(TIME, [TIME, "-f", "%M %x", "-o", rss_file] + argv)
            finally:
                os._exit(127)
        _, status, _ = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    with open(rss_file) as f:
        fields = f.read().split()
    # time writes "Command exited with non-zero status N" in front on failure
    rss_kb, code = int(fields[-2]), int(fields[-1])
    if os.waitstatus_to_exitcode(status) not in (0, code):
        code = os.waitstatus_to_exitcode(status)
    return wall, rss_kb * 1024, code


def fmt_s(x):
    return "%.3f" % x if x >= 0.0095 else "%.4f" % x


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--c2bas", required=True)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("dir")
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()

    c2bas = os.path.abspath(args.c2bas)
    table = tools(c2bas)
    rss_file = os.path.join(args.dir, "rss.txt")
    results = {}  # (file, tool) -> list of (wall, rss, code)
    sizes = {}
    for f in args.files:
        path = os.path.join(args.dir, f)
        sizes[f] = os.path.getsize(path)
        runs = args.runs if sizes[f] < 40 * MIB else max(3, args.runs // 2)
        sys.stderr.write("timing %s (%.1f MB), %d runs per tool\n" % (f, sizes[f] / MIB, runs))
        for label, build in table:
            run_once(build(f), args.dir, rss_file)  # warm-up: the file is in the page cache afterwards
        for _ in range(runs):
            for label, build in table:
                results.setdefault((f, label), []).append(run_once(build(f), args.dir, rss_file))

    print("Median of repeated runs; MB = 2^20 bytes; stdout of every tool to /dev/null.")
    print()
    header = "| input | tool | median s | MB/s | max RSS MB | exit |"
    print(header)
    print("|---|---|---:|---:|---:|---:|")
    med = {}
    for f in args.files:
        mb = sizes[f] / MIB
        for label, _ in table:
            rs = results[(f, label)]
            wall = statistics.median(r[0] for r in rs)
            rss = max(r[1] for r in rs)
            codes = sorted(set(r[2] for r in rs))
            med[(f, label)] = (wall, rss)
            rate = mb / wall if wall > 0 else float("inf")
            print("| %.1f MB | %s | %s | %.0f | %.1f | %s |"
                  % (mb, label, fmt_s(wall), rate, rss / MIB, ",".join(map(str, codes))))
    print()

    print("| input | ctags/c2bas | gcc/c2bas | indent/c2bas | c2bas max RSS per input MB | RSS limit 4x+20 MB |")
    print("|---|---:|---:|---:|---:|---:|")
    for f in args.files:
        mb = sizes[f] / MIB
        c, rss = med[(f, "c2bas")]

        def ratio(label):
            return "%.2f" % (med[(f, label)][0] / c) if (f, label) in med else "-"

        print("| %.1f MB | %s | %s | %s | %.2f | %.1f |"
              % (mb, ratio("ctags"), ratio("gcc -fsyntax-only"), ratio("indent"), rss / MIB / mb,
                 4 * mb + 20))
    print()

    by_size = sorted(args.files, key=lambda f: sizes[f])
    small = next((f for f in by_size if 4 * MIB <= sizes[f] < 6 * MIB), None)
    large = next((f for f in by_size if 45 * MIB <= sizes[f] < 60 * MIB), None)
    ten = next((f for f in by_size if 9 * MIB <= sizes[f] < 12 * MIB), None)
    scaling = None
    if small and large:
        scaling = med[(large, "c2bas")][0] / med[(small, "c2bas")][0]
        print("c2bas time(%.0f MB) / time(%.0f MB) = %.2f (input ratio %.2f)"
              % (sizes[large] / MIB, sizes[small] / MIB, scaling, sizes[large] / sizes[small]))
        grow = (med[(large, "c2bas")][1] - med[(small, "c2bas")][1]) / (sizes[large] - sizes[small])
        print("c2bas peak memory growth from %.0f MB to %.0f MB of input: %.2f MB per input MB"
              % (sizes[small] / MIB, sizes[large] / MIB, grow))
    if ten:
        c, rss = med[(ten, "c2bas")]
        mb = sizes[ten] / MIB
        checks = []
        if (ten, "ctags") in med:
            r = med[(ten, "ctags")][0] / c
            checks.append(("ctags/c2bas >= 5", "%.2f" % r, r >= 5))
        if (ten, "gcc -fsyntax-only") in med:
            r = med[(ten, "gcc -fsyntax-only")][0] / c
            checks.append(("gcc/c2bas >= 30", "%.2f" % r, r >= 30))
        if scaling is not None:
            checks.append(("time(50 MB)/time(5 MB) <= 11", "%.2f" % scaling, scaling <= 11))
        limit = 4 * sizes[ten] + 20 * MIB
        checks.append(("max RSS <= 4 x input + 20 MB", "%.1f MB of %.1f MB" % (rss / MIB, limit / MIB),
                       rss <= limit))
        print()
        print("Targets on the %.1f MB input:" % mb)
        print()
        print("| target | measured | met |")
        print("|---|---|---|")
        for name, value, ok in checks:
            print("| %s | %s | %s |" % (name, value, "yes" if ok else "NO"))
    bad = [(f, label) for (f, label), rs in results.items()
           if label in ("c2bas", "gcc -fsyntax-only") and any(r[2] != 0 for r in rs)]
    if bad:
        print()
        print("warning: non-zero exit status from: %s" % ", ".join("%s on %s" % (l, f) for f, l in bad))
    return 0


if __name__ == "__main__":
    sys.exit(main())
