#!/usr/bin/env python3
"""Times c2bas against the floor program and other tools on generated inputs; prints the tables.

    python3 measure.py --c2bas PATH --floor PATH [--tokens PATH] [--runs N]
                       [--dense FILE ...] DIR FILE ...

Each FILE (in DIR) is one input size of the ordinary profile, each --dense FILE one of the
dense profile. For every input each tool runs once as a warm-up, then N times; the tools
take turns inside every round, so a drift of the machine's speed hits them alike, and
c2bas/floor is the median of the ratios of the same round. Wall time comes from the
clock around each run, peak memory (maximum resident set size) from /usr/bin/time,
which wraps every run. Every command's stdout goes to /dev/null.

With --tokens (the c2bas-tokens helper) and valgrind installed, c2bas and the floor also
run once under callgrind on the ordinary input of about 10 MB: their instructions per
token, the tokens counted as c2bas's lexer counts them.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

MIB = 1024 * 1024
TIME = "/usr/bin/time"

# The targets, each checked below.
FLOOR_RATIO = 1.6         # c2bas time / floor time on the 10 MB input, at most
INSTRUCTIONS = 300        # instructions per token on the 10 MB input, at most
SCALING = 10.5            # time(50 MB) / time(5 MB), at most
RSS_FACTOR, RSS_MB = 2.5, 20  # peak memory at 50 MB at most 2.5 x input + 20 MB


def tools(c2bas, floor, dense):
    """(label, argv builder) for every tool that is on this machine; on dense inputs only
    c2bas, the floor and ctags."""
    found = [("c2bas", lambda f: [c2bas, f]), ("floor", lambda f: [floor, f])]
    if not dense:
        found.append(("cat", lambda f: ["cat", f]))
        found.append(("wc -l", lambda f: ["wc", "-l", f]))
    if shutil.which("ctags"):
        found.append(("ctags", lambda f: ["ctags", "-f", "/dev/null", f]))
    if not dense and shutil.which("gcc"):
        found.append(("gcc -fsyntax-only", lambda f: ["gcc", "-fsyntax-only", f]))
    if not dense and shutil.which("indent"):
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


def instructions(argv, cwd):
    """The instructions callgrind counts for one run of argv, or None."""
    out = os.path.join(cwd, "callgrind.out")
    done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + argv, cwd=cwd,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
    if os.path.exists(out):
        os.remove(out)
    m = re.search(r"Collected : (\d+)", done.stderr)
    return int(m.group(1)) if m else None


def fmt_s(x):
    return "%.3f" % x if x >= 0.0095 else "%.4f" % x


def spread(values):
    """(max - min) / median, in percent."""
    m = statistics.median(values)
    return 100.0 * (max(values) - min(values)) / m if m > 0 else 0.0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--c2bas", required=True)
    ap.add_argument("--floor", required=True)
    ap.add_argument("--tokens")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--dense", nargs="*", default=[])
    ap.add_argument("dir")
    ap.add_argument("files", nargs="*")
    args = ap.parse_args()

    c2bas = os.path.abspath(args.c2bas)
    floor = os.path.abspath(args.floor)
    rss_file = os.path.join(args.dir, "rss.txt")
    inputs = [(f, False) for f in args.files] + [(f, True) for f in args.dense]
    results = {}  # (file, tool) -> list of (wall, rss, code), one per round
    sizes = {}
    outputs = {}
    table = {}
    for f, dense in inputs:
        path = os.path.join(args.dir, f)
        sizes[f] = os.path.getsize(path)
        table[f] = tools(c2bas, floor, dense)
        runs = args.runs if sizes[f] < 40 * MIB else max(3, args.runs // 2)
        sys.stderr.write("timing %s (%.1f MB), %d runs per tool\n" % (f, sizes[f] / MIB, runs))
        for label, build in table[f]:
            run_once(build(f), args.dir, rss_file)  # warm-up: the file is in the page cache afterwards
        for _ in range(runs):
            for label, build in table[f]:
                results.setdefault((f, label), []).append(run_once(build(f), args.dir, rss_file))
        bas = os.path.join(args.dir, os.path.splitext(f)[0] + ".BAS")
        outputs[f] = os.path.getsize(bas) if os.path.exists(bas) else None

    print("Median of repeated runs; MB = 2^20 bytes; stdout of every tool to /dev/null;")
    print("spread = (slowest - fastest) / median of the runs.")
    print()
    print("| input | tool | median s | spread | MB/s | max RSS MB | exit |")
    print("|---|---|---:|---:|---:|---:|---:|")
    med = {}
    for f, _ in inputs:
        mb = sizes[f] / MIB
        for label, _ in table[f]:
            rs = results[(f, label)]
            wall = statistics.median(r[0] for r in rs)
            rss = max(r[1] for r in rs)
            codes = sorted(set(r[2] for r in rs))
            med[(f, label)] = (wall, rss)
            print("| %s %.1f MB | %s | %s | %.0f%% | %.0f | %.1f | %s |"
                  % (f, mb, label, fmt_s(wall), spread([r[0] for r in rs]), mb / wall if wall > 0 else 0,
                     rss / MIB, ",".join(map(str, codes))))
    print()

    def floor_ratio(f):
        """The median of the rounds' c2bas/floor ratios, and their spread."""
        pairs = [c[0] / fl[0] for c, fl in zip(results[(f, "c2bas")], results[(f, "floor")])]
        return statistics.median(pairs), spread(pairs)

    print("| input | c2bas/floor | its spread | ctags/c2bas | gcc/c2bas | indent/c2bas | output/input | "
          "c2bas max RSS MB | limit 2.5 x input + 20 MB |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    for f, _ in inputs:
        mb = sizes[f] / MIB
        c, rss = med[(f, "c2bas")]

        def ratio(label):
            return "%.2f" % (med[(f, label)][0] / c) if (f, label) in med else "-"

        r, s = floor_ratio(f)
        out = "%.2f" % (outputs[f] / sizes[f]) if outputs[f] else "-"
        print("| %s %.1f MB | %.2f | %.0f%% | %s | %s | %s | %s | %.1f | %.1f |"
              % (f, mb, r, s, ratio("ctags"), ratio("gcc -fsyntax-only"), ratio("indent"), out, rss / MIB,
                 RSS_FACTOR * mb + RSS_MB))
    print()

    checks = []

    def near(files, low, high):
        return next((f for f in sorted(files, key=lambda f: sizes[f]) if low * MIB <= sizes[f] < high * MIB), None)

    for name, files in (("ordinary", args.files), ("dense", args.dense)):
        small, large = near(files, 4, 6), near(files, 45, 60)
        if small and large:
            scaling = med[(large, "c2bas")][0] / med[(small, "c2bas")][0]
            print("%s: c2bas time(%.0f MB) / time(%.0f MB) = %.2f (input ratio %.2f)"
                  % (name, sizes[large] / MIB, sizes[small] / MIB, scaling, sizes[large] / sizes[small]))
            checks.append(("%s: time(50 MB)/time(5 MB) <= %g" % (name, SCALING), "%.2f" % scaling,
                           scaling <= SCALING))
        if large:
            rss = med[(large, "c2bas")][1]
            limit = RSS_FACTOR * sizes[large] + RSS_MB * MIB
            checks.append(("%s: max RSS at 50 MB <= %g x input + %d MB" % (name, RSS_FACTOR, RSS_MB),
                           "%.1f MB of %.1f MB (%.2f x input)" % (rss / MIB, limit / MIB, rss / sizes[large]),
                           rss <= limit))

    ten = near(args.files, 9, 12)
    if ten:
        r, s = floor_ratio(ten)
        checks.insert(0, ("c2bas/floor <= %g" % FLOOR_RATIO, "%.2f (%.3f s / %.3f s)"
                          % (r, med[(ten, "c2bas")][0], med[(ten, "floor")][0]), r <= FLOOR_RATIO))
        if (ten, "ctags") in med:
            checks.insert(1, ("ctags/c2bas (reported)", "%.2f" % (med[(ten, "ctags")][0] / med[(ten, "c2bas")][0]),
                              None))
        if args.tokens and shutil.which("valgrind"):
            sys.stderr.write("counting instructions under callgrind on %s\n" % ten)
            tokens = int(subprocess.run([os.path.abspath(args.tokens), ten], cwd=args.dir, capture_output=True,
                                        text=True, check=True).stdout)
            ir = instructions([c2bas, ten], args.dir)
            floor_ir = instructions([floor, ten], args.dir)
            if ir and tokens:
                print("callgrind on %s: %d tokens; c2bas %.0f million instructions, %.0f per token; "
                      "the floor %.0f million, %.0f per token"
                      % (ten, tokens, ir / 1e6, ir / tokens, (floor_ir or 0) / 1e6, (floor_ir or 0) / tokens))
                checks.insert(1, ("instructions per token <= %d" % INSTRUCTIONS, "%.0f" % (ir / tokens),
                                  ir / tokens <= INSTRUCTIONS))
    if checks:
        print()
        print("| target | measured | met |")
        print("|---|---|---|")
        for name, value, ok in checks:
            print("| %s | %s | %s |" % (name, value, "-" if ok is None else "yes" if ok else "NO"))
    bad = [(f, label) for (f, label), rs in results.items()
           if label in ("c2bas", "floor", "gcc -fsyntax-only") and any(r[2] != 0 for r in rs)]
    if bad:
        print()
        print("warning: non-zero exit status from: %s" % ", ".join("%s on %s" % (l, f) for f, l in bad))
    return 0


if __name__ == "__main__":
    sys.exit(main())
