#!/usr/bin/env python3
"""Splits the instructions of a callgrind profile of c2bas by subsystem.

    valgrind --tool=callgrind --callgrind-out-file=cg.out build-prof/c2bas in10.c >/dev/null
    python3 bench/profile.py [--files] cg.out [TOKENS]

The c2bas binary needs debug information (configure with -DCMAKE_CXX_FLAGS=-g; the code
is the same), so that each function's source file is known: a function of the project
counts for the subsystem of its file (SUBSYSTEMS below). The instructions of a function
from outside the project (the C and C++ libraries: allocation, copies, hashing, string
searches) count for the subsystems of its callers, in proportion to what each call
cost, so that every subsystem's figure holds what it makes the libraries do. With
TOKENS (the count from c2bas-tokens) every figure is also given per token; --files also
splits each subsystem by source file (a library function under its callers' files).
"""

import collections
import re
import sys

# (subsystem, pattern on the source file, pattern on the function name); the first that
# matches decides. Template code of the output writer instantiated by the console is
# matched by its name.
SUBSYSTEMS = [
    ("console", r"", r"ProduceConsole|OutputStream::"),
    ("reading and writing files", r"src/driver/(OutputFile|SourceFiles)\.cpp", r""),
    ("lexer", r"src/lexer/Lexer\.", r""),
    ("token stream", r"src/lexer/TokenStream\.", r""),
    ("pre-pass", r"src/preprocessor/(Prepass|SourceLines)\.", r""),
    ("preprocessor", r"src/preprocessor/", r""),
    ("line assembly", r"src/output/(OutputWriter|TextArena|CommentPlacement)\.", r""),
    ("parser and symbol tables", r"src/(Translator\.h|declarations|statements|expressions|functions|types|"
                                 r"symbols|text|output/Diagnostics)", r""),
    ("driver", r"src/driver/", r""),
]
ORDER = [name for name, _, _ in SUBSYSTEMS] + ["start-up and other"]


def parse(path):
    """(self cost per function, inclusive cost per (caller, callee), file per function)."""
    names = {}
    files = {}

    def name(text, table):
        m = re.match(r"\((\d+)\)(?: (.*))?", text)
        if not m:
            return text
        if m.group(2) is not None:
            table[m.group(1)] = m.group(2)
        return table.get(m.group(1), text)

    self_cost = collections.Counter()
    calls = collections.Counter()
    file_of = {}
    fn = callee = None
    current_file = None
    in_call = False
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("fl="):
                current_file = name(line[3:].rstrip("\n"), files)
            elif line.startswith(("fi=", "fe=")):
                name(line[3:].rstrip("\n"), files)  # inlined code: still the current function's
            elif line.startswith(("cfi=", "cfl=")):
                name(line[4:].rstrip("\n"), files)
            elif line.startswith("fn="):
                fn = name(line[3:].rstrip("\n"), names)
                file_of.setdefault(fn, current_file)
            elif line.startswith("cfn="):
                callee = name(line[4:].rstrip("\n"), names)
            elif line.startswith("calls="):
                in_call = True
            elif line[:1].isdigit() or line[:1] in "+-*":
                fields = line.split()
                cost = int(fields[1]) if len(fields) > 1 else 0
                if in_call:
                    calls[(fn, callee)] += cost
                    in_call = False
                else:
                    self_cost[fn] += cost
    return self_cost, calls, file_of


def classify(fn, path):
    base = re.sub(r"'\d+$", "", fn)
    for subsystem, file_pattern, name_pattern in SUBSYSTEMS:
        if name_pattern and re.search(name_pattern, base):
            return subsystem
        if file_pattern and path and re.search(file_pattern, path):
            return subsystem
    return None


def split(self_cost, calls, file_of, by_file=False):
    """Instructions per subsystem, or per (subsystem, source file)."""
    def key(fn):
        subsystem = classify(fn, file_of.get(fn))
        if subsystem is None or not by_file:
            return subsystem
        return (subsystem, re.sub(r".*/src/", "src/", file_of.get(fn) or "?"))

    own = {fn: key(fn) for fn in set(self_cost) | {c for _, c in calls} | {c for c, _ in calls}}
    callers = collections.defaultdict(list)
    for (caller, callee), cost in calls.items():
        if caller != callee:
            callers[callee].append((caller, cost))
    share = {}  # function -> {subsystem: fraction}

    def shares(fn, seen=()):
        if fn in share:
            return share[fn]
        if own.get(fn):
            share[fn] = {own[fn]: 1.0}
            return share[fn]
        total = sum(cost for caller, cost in callers[fn] if caller not in seen)
        if total == 0:
            result = {("start-up and other", "-") if by_file else "start-up and other": 1.0}
        else:
            result = collections.Counter()
            for caller, cost in callers[fn]:
                if caller in seen:
                    continue
                for subsystem, part in shares(caller, seen + (fn,)).items():
                    result[subsystem] += part * cost / total
        share[fn] = dict(result)
        return share[fn]

    sys.setrecursionlimit(100000)
    result = collections.Counter()
    for fn, cost in self_cost.items():
        for subsystem, part in shares(fn).items():
            result[subsystem] += part * cost
    return result


def main():
    args = sys.argv[1:]
    by_file = bool(args) and args[0] == "--files"
    if by_file:
        args = args[1:]
    if len(args) not in (1, 2):
        sys.stderr.write(__doc__)
        return 2
    self_cost, calls, file_of = parse(args[0])
    tokens = int(args[1]) if len(args) == 2 else None
    if by_file:
        parts = split(self_cost, calls, file_of, True)
        for (subsystem, source), cost in sorted(parts.items(), key=lambda kv: (ORDER.index(kv[0][0]), -kv[1])):
            if cost >= 1e6:
                print("%-28s %-45s %6.0f M%s" % (subsystem, source, cost / 1e6,
                                                 " %5.0f per token" % (cost / tokens) if tokens else ""))
        print()
    result = split(self_cost, calls, file_of)
    total = sum(result.values())
    head = "| subsystem | million instructions | share |" + (" per token |" if tokens else "")
    print(head)
    print("|---|---:|---:|" + ("---:|" if tokens else ""))
    for subsystem in ORDER:
        cost = result.get(subsystem, 0)
        row = "| %s | %.0f | %.1f%% |" % (subsystem, cost / 1e6, 100.0 * cost / total)
        if tokens:
            row += " %.0f |" % (cost / tokens)
        print(row)
    row = "| total | %.0f | 100%% |" % (total / 1e6)
    if tokens:
        row += " %.0f |" % (total / tokens)
    print(row)
    return 0


if __name__ == "__main__":
    sys.exit(main())
