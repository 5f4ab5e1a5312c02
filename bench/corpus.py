#!/usr/bin/env python3
"""Translates every .c file of the real-code corpus and tells how far each one got.

    python3 bench/corpus.py [-b C2BAS] [--corpus DIR] [-j N] [--timeout S]
                            [--per-collection] [--save FILE] [--compare OLD]
                            [--stops N] [--faults] [--markdown] [--keep]
                            [--speed] [--rounds N]

Every file falls in one category:
  balanced    translated to the end (exit 0) and the output passes the balance check
              (tests/scripts/balance.awk)
  unbalanced  translated to the end, but the output fails the balance check
  stopped     exit 1: the translation stopped at a construct; the stop message names
              the token, and the stops are grouped by it
  crash       killed by a signal, an exit status other than 0, 1 and 2, or exit 0
              without an output file
  hang        still running after the timeout; it is killed
  error       exit 2: a usage or file error

The corpus is never written into. While c2bas has no options (`c2bas --help` fails),
each file is copied into a folder of its own under a temporary directory and translated
there, since c2bas writes NAME.BAS beside its source. Once `c2bas --help` exits 0, each
file is translated in place with `-o` into the temporary directory, and with `-I` for
its own directory and the include folders its collection's build uses (INCLUDE_DIRS).

With --per-collection, one c2bas process translates all files of a collection (`c2bas
-j N FILE...`, the collections one after another), as a user porting a code base would
run it: each collection is copied into the temporary directory, since c2bas writes its
outputs beside the sources when it is given several, and each file's result is read
from the messages and the summary of its process. A file's own directory is then not
given with -I (it would differ per file; quoted includes are looked for there anyway);
a part of a collection with include folders of its own (INCLUDE_DIRS) gets a process of
its own, and files whose outputs would have the same name go to further processes.

With --speed it then measures what c2bas costs on real code, each figure the median of
--rounds rounds (default 5):
  per file    every .c file translated by a process of its own, one after another, as
              `xargs -n1 c2bas` does in a copy of the corpus (outputs beside the sources,
              removed before each run), against `xargs -n1 /bin/true` on the same list;
              then with -I (one xargs per set of include folders) the same, and the
              header bytes read per file (from strace, when it is installed). The runs
              of a round follow each other in an order that turns from round to round;
              the ratio is the median of the rounds' ratios to /bin/true, in wall time
              and in processor time (user and system, of all the processes); c2bas is
              timed as a fresh copy of the binary (see the comment at the copy)
  MB/s        the files that translate completely (exit 0 in the run above) joined into
              one source per set of include folders and translated once per round; bytes
              over seconds. Each file's quoted includes get their directory's absolute
              path, each macro the file defines is undefined after it, and a file at
              which the joined source stops is left out (the source joined again without
              it), so that what one file declares does not change how the next reads.

Every output (also of a stopped file) is read for the C that it still holds: the code
lines (not empty, not a comment, not an asm line "! ...") that contain, outside string
literals and comments, one of the C operators ++ -- += -= *= /= %= &= |= ^= <<= >>= ==
!= && || -> { } [ ], a "?" that is not the type suffix of a number, or a "!" not
followed by "=" (<< and >> are not counted: shifts are written as C by design).

When c2bas takes -k (its usage names --keep-going), every file is also translated with
-k, one process per file (also with --per-collection; --no-keep-going leaves it out),
and the table per collection gains three columns: the files whose -k output is
unbalanced (there must be none), those that -k translates with nothing left out, and
the share of the statements and declarations that -k translated. That share counts the
ends of statements and declarations, in the source and in the lines written as not
translated: every ";" outside parentheses and every "}" of a block of statements (one
after ")", ";", ":", a brace, else or do), leaving out comments, literals and directive
lines. A construct of a header is not counted, nor is a statement on a line written as
not translated for a construct that shares the line counted as translated.

It prints a table per collection, the share of code lines holding C with the most
frequent of those operators, and the most frequent stop constructs, and saves the
result of every file as JSON (default: corpus-results.json beside the binary), so that
`--compare OLD` can show which files changed category since an earlier run.
"""

import argparse
import collections
import concurrent.futures
import datetime
import json
import os
import re
import resource
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
BALANCE_AWK = os.path.join(ROOT, "tests", "scripts", "balance.awk")

# The collections in the order they are reported; any other top folder follows.
COLLECTIONS = ["minix1", "freecom", "freedos-utils", "bsd211", "pcbible"]

# The include folders each collection's own build passes to its compiler, relative to
# the folder named on the left; the longest matching folder applies to a file. Every
# file also gets its own directory first.
#   minix1: the library headers (stdio.h, stat.h, ...) in include/, the system's in h/
#   freecom: the SUPPL library's headers (<portable.h>, <dfn.h>, "suppl.h", ...) and
#     the shell's own include/ (suppl/compat holds headers for gcc builds only)
#   freedos-utils/sys: portab.h and the other kernel headers in ../hdr
INCLUDE_DIRS = {
    "minix1": ["include", "h"],
    "freecom": ["suppl", "include"],
    "freedos-utils/sys": ["hdr"],
}

CATEGORIES = ["balanced", "unbalanced", "stopped", "crash", "hang", "error"]

STOP = re.compile(r"^c2bas: .*?:(\d+): translation stopped at (?:'(.*)'; the rest|(end of file))")
# The same with the file's name, for the messages of a process that translates several.
STOP_NAMED = re.compile(r"^c2bas: (.*?):(\d+): translation stopped at (?:'(.*)'; the rest|(end of file))")
# The summary of a run over several files, and the files it lists by name.
SUMMARY_LINE = re.compile(r"^c2bas: \d+ files: ")
LISTED = re.compile(r"^  (stopped|failed): (.*)$")


def include_dirs(corpus, rel):
    """The -I folders for the file rel of the corpus, as absolute paths."""
    dirs = [os.path.dirname(os.path.join(corpus, rel))]
    best = None
    for prefix in INCLUDE_DIRS:
        if (rel + "/").startswith(prefix + "/") and (best is None or len(prefix) > len(best)):
            best = prefix
    if best is not None:
        dirs += [os.path.join(corpus, best, d) for d in INCLUDE_DIRS[best]]
    return dirs


def find_sources(corpus):
    """Every .c file of the corpus (any case of the suffix), relative, sorted."""
    found = []
    for dirpath, dirnames, filenames in os.walk(corpus):
        dirnames.sort()
        for name in filenames:
            if name.lower().endswith(".c"):
                found.append(os.path.relpath(os.path.join(dirpath, name), corpus))
    return sorted(found)


def snapshot(corpus):
    """Size and modification time of every file, to prove the corpus was not written."""
    state = {}
    for dirpath, _, filenames in os.walk(corpus):
        for name in filenames:
            path = os.path.join(dirpath, name)
            st = os.lstat(path)
            state[path] = (st.st_size, st.st_mtime_ns)
    return state


def run(argv, stderr_path, timeout):
    """Runs argv with stdout to /dev/null and stderr to a file.

    Returns (wait status or None after a timeout, wall seconds). The child is watched
    through a pidfd, so the kill after a timeout can only reach it. (Its maximum RSS
    from wait4 would count this process's pages, which the exec records, so it is not
    taken.)
    """
    actions = [
        (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
        (os.POSIX_SPAWN_OPEN, 2, stderr_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
    ]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    pidfd = os.pidfd_open(pid)
    try:
        ready, _, _ = select.select([pidfd], [], [], timeout)
        timed_out = not ready
        if timed_out:
            signal.pidfd_send_signal(pidfd, signal.SIGKILL)
    finally:
        os.close(pidfd)
    _, status = os.waitpid(pid, 0)
    wall = time.perf_counter() - start
    return (None if timed_out else status), wall


def check_balance(path):
    """None when the file is balanced, otherwise the checker's fault message."""
    done = subprocess.run(["awk", "-f", BALANCE_AWK, path], capture_output=True, text=True, errors="replace")
    if done.returncode == 0:
        return None
    text = done.stdout.strip() or done.stderr.strip() or "balance check failed"
    # Drop the file name: "PATH:LINE: fault: line" becomes "LINE: fault: line".
    return text[len(path) + 1:] if text.startswith(path + ":") else text


def first_line(path, limit=200):
    try:
        with open(path, errors="replace") as f:
            return f.readline().rstrip("\n")[:limit]
    except OSError:
        return ""


# The C operators looked for in the output, longest first; << and >> are read so that
# they are not taken for < and < but are not counted.
RESIDUE_OPERATORS = ["<<=", ">>=", "++", "--", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "==",
                     "!=", "&&", "||", "->", "{", "}", "[", "]", "?", "!"]
NOT_COUNTED = ["<<", ">>", "<=", ">="]


def residue_of_line(line):
    """The C operators that a line of BASIC holds outside its literals and comments, in
    order; None when the line is no code line (empty, a comment, an asm line)."""
    text = line.strip()
    if not text or text.startswith("'") or text.startswith("!"):
        return None
    found = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"':
            end = text.find('"', i + 1)
            i = n if end < 0 else end + 1
            continue
        if c == "'":
            break
        if c == "?" and i > 0 and (text[i - 1].isalnum() or text[i - 1] == "?"):
            # A type suffix: 10?? or &HFF???; the run of "?" follows a number.
            j = i
            while j > 0 and text[j - 1] == "?":
                j -= 1
            k = j
            while k > 0 and (text[k - 1].isalnum() or text[k - 1] == "&"):
                k -= 1
            word = text[k:j]
            if word and (word[0].isdigit() or word.upper().startswith("&H")):
                i += 1
                continue
        skip = next((op for op in NOT_COUNTED if text.startswith(op, i)), None)
        op = next((op for op in RESIDUE_OPERATORS if text.startswith(op, i)), None)
        if skip is not None and (op is None or len(skip) >= len(op)):
            i += len(skip)
            continue
        if op is not None:
            found.append(op)
            i += len(op)
            continue
        i += 1
    return found


def residue(output):
    """The code lines of an output file, those that hold C, and per operator the number
    of code lines holding it (an operator counts once per line)."""
    result = {"code_lines": 0, "c_lines": 0, "c_operators": {}}
    try:
        with open(output, "rb") as f:
            data = f.read().decode("latin-1")
    except OSError:
        return result
    per = collections.Counter()
    # A continuation break ends a line with a lone CR.
    for line in re.split(r"\r\n|\r|\n", data):
        ops = residue_of_line(line)
        if ops is None:
            continue
        result["code_lines"] += 1
        if ops:
            result["c_lines"] += 1
            per.update(set(ops))
    result["c_operators"] = dict(per)
    return result


def translate(c2bas, in_place, corpus, work, rel, timeout):
    """Translates one corpus file and returns its record."""
    source = os.path.join(corpus, rel)
    folder = os.path.join(work, rel)  # a folder of its own, named like the file
    os.makedirs(folder)
    base = os.path.basename(rel)
    output = os.path.join(folder, base.split(".")[0] + ".BAS")
    if in_place:
        argv = [c2bas]
        for d in include_dirs(corpus, rel):
            argv += ["-I", d]
        argv += ["-o", output, source]
    else:
        copy = os.path.join(folder, base)
        shutil.copyfile(source, copy)
        argv = [c2bas, copy]
    stderr_path = os.path.join(folder, "stderr.txt")
    status, wall = run(argv, stderr_path, timeout)
    record = {"file": rel, "collection": rel.split(os.sep)[0]}
    record.update(classify(status, stderr_path, output, timeout))
    record["seconds"] = round(wall, 4)
    record["bytes"] = os.path.getsize(source)
    record["out_bytes"] = os.path.getsize(output) if os.path.exists(output) else None
    record.update(residue(output))
    return record


def classify(status, stderr_path, output, timeout):
    """The category of one run and what explains it, from its wait status (None after a
    timeout), its messages and its output file."""
    result = {"status": None, "exit": None, "signal": None, "token": None, "line": None, "detail": None}
    if status is None:
        result["status"] = "hang"
        result["detail"] = f"killed after {timeout:g} s"
    elif os.WIFSIGNALED(status):
        number = os.WTERMSIG(status)
        result["status"] = "crash"
        result["signal"] = number
        try:
            result["detail"] = signal.Signals(number).name
        except ValueError:
            result["detail"] = f"signal {number}"
    else:
        code = os.WEXITSTATUS(status)
        result["exit"] = code
        if code == 0 and not os.path.exists(output):
            result["status"] = "crash"
            result["detail"] = "exit 0 but no output file"
        elif code == 0:
            fault = check_balance(output)
            result["status"] = "balanced" if fault is None else "unbalanced"
            result["detail"] = fault
        elif code == 1:
            result["status"] = "stopped"
            with open(stderr_path, errors="replace") as f:
                for message in f:
                    m = STOP.match(message)
                    if m:
                        result["line"] = int(m.group(1))
                        result["token"] = m.group(2) if m.group(2) is not None else m.group(3)
                        break
            if result["token"] is None:
                result["detail"] = first_line(stderr_path)
        elif code == 2:
            result["status"] = "error"
            result["detail"] = first_line(stderr_path)
        else:
            result["status"] = "crash"
            result["detail"] = " ".join(filter(None, [f"exit status {code}", first_line(stderr_path)]))
    return result


# Kept going (-k) ----------------------------------------------------------------------

NOT_TRANSLATED = "' C2BAS: not translated: "
SUMMARY_UNTRANSLATED = re.compile(r"^c2bas: .*: (\d+) constructs? not translated$")
# Comments, literals, words and the punctuators that end or open constructs.
C_PIECE = re.compile(r"""/\*.*?(?:\*/|\Z)|//[^\n]*|"(?:\\.|[^"\\\n])*"?|'(?:\\.|[^'\\\n])*'?|\w+|[;{}():]""", re.S)


def construct_ends(lines):
    """How many statements and declarations end in `lines` (C text as lines): each ";"
    outside parentheses and each "}" that closes a block of statements. Directive lines
    (with their continuation lines) are left out."""
    code = []
    continued = False
    for line in lines:
        directive = continued or line.lstrip().startswith("#")
        continued = directive and line.rstrip().endswith("\\")
        if not directive:
            code.append(line)
    count = 0
    parens = 0
    braces = []  # per open brace: whether it opens statements
    before = ";"  # the piece before a brace tells what it opens
    for m in C_PIECE.finditer("\n".join(code)):
        t = m.group(0)
        if t.startswith(("/*", "//", '"', "'")):
            continue
        if t == "(":
            parens += 1
        elif t == ")":
            parens = max(0, parens - 1)
        elif t == ";" and parens == 0:
            count += 1
        elif t == "{":
            braces.append(before in (")", ";", ":", "{", "}", "else", "do"))
            parens = 0
        elif t == "}":
            if braces and braces.pop():
                count += 1
            parens = 0
        before = t
    return count


def translate_kept(c2bas, corpus, work, rel, timeout):
    """Translates one corpus file with -k; returns the -k fields of its record:
    k_status (balanced: nothing left out; gaps: constructs left out, balanced; or
    unbalanced, crash, hang, error), k_detail, k_untranslated (the constructs the summary
    counts), k_ends and k_lost (the ends of statements and declarations in the source and
    in the lines written as not translated)."""
    source = os.path.join(corpus, rel)
    folder = os.path.join(work, rel)
    os.makedirs(folder)
    output = os.path.join(folder, os.path.basename(rel).split(".")[0] + ".BAS")
    argv = [c2bas, "-k"]
    for d in include_dirs(corpus, rel):
        argv += ["-I", d]
    argv += ["-o", output, source]
    stderr_path = os.path.join(folder, "stderr.txt")
    status, _ = run(argv, stderr_path, timeout)
    result = classify(status, stderr_path, output, timeout)
    kept = {"k_status": result["status"], "k_detail": result["detail"], "k_untranslated": None,
            "k_ends": None, "k_lost": None}
    if result["status"] == "balanced":
        kept["k_untranslated"] = 0
    elif result["status"] == "stopped":
        with open(stderr_path, errors="replace") as f:
            counts = [int(m.group(1)) for m in map(SUMMARY_UNTRANSLATED.match, f.read().splitlines()) if m]
        if result["token"] is not None or not counts:
            kept["k_status"] = "crash"
            kept["k_detail"] = "exit 1 with -k without the summary of the constructs not translated: " + \
                first_line(stderr_path)
        else:
            fault = check_balance(output) if os.path.exists(output) else "no output file"
            kept["k_status"] = "gaps" if fault is None else "unbalanced"
            kept["k_detail"] = fault
            kept["k_untranslated"] = counts[-1]
    if kept["k_untranslated"] is not None:
        with open(source, errors="replace") as f:
            kept["k_ends"] = construct_ends(f.read().splitlines())
        with open(output, errors="replace") as f:
            lost = [line.strip()[len(NOT_TRANSLATED):] for line in f if line.strip().startswith(NOT_TRANSLATED)]
        kept["k_lost"] = construct_ends(lost)
    return kept


def kept_share(rs):
    """The share of the statements and declarations that -k translated."""
    counted = [r for r in rs if r.get("k_ends") is not None]
    ends = sum(r["k_ends"] for r in counted)
    return percent(ends - sum(min(r["k_lost"], r["k_ends"]) for r in counted), ends)


def output_name(rel):
    """The output c2bas gives a source: the name up to its first ".", then .BAS."""
    directory, base = os.path.split(rel)
    return os.path.join(directory, base.split(".")[0] + ".BAS")


def batches(corpus, sources):
    """The processes of the per-collection mode: (collection, -I folders, files), one per
    collection and set of include folders, split further where two outputs would have
    the same name."""
    groups = collections.OrderedDict()
    for rel in sources:
        key = (rel.split(os.sep)[0], tuple(include_dirs(corpus, rel)[1:]))
        groups.setdefault(key, []).append(rel)
    result = []
    for (collection, dirs), files in groups.items():
        rounds = []  # (files, their output names)
        for rel in files:
            out = output_name(rel)
            for names, outputs in rounds:
                if out not in outputs:
                    names.append(rel)
                    outputs.add(out)
                    break
            else:
                rounds.append(([rel], {out}))
        result += [(collection, list(dirs), names) for names, _ in rounds]
    return result


def exited(code):
    """The wait status of a process that exited with `code`."""
    return code << 8


def translate_batch(c2bas, corpus, copy, number, collection, dirs, files, jobs, timeout):
    """Translates the files (relative to the corpus) of one collection in one process,
    in the copy of the corpus; returns their records and the process's."""
    paths = [os.path.join(copy, rel) for rel in files]
    argv = [c2bas, "-j", str(jobs)]
    for d in dirs:
        argv += ["-I", os.path.join(copy, os.path.relpath(d, corpus))]
    argv += paths
    stderr_path = os.path.join(copy, f"stderr-{number}.txt")
    status, wall = run(argv, stderr_path, timeout * len(files))
    with open(stderr_path, errors="replace") as f:
        lines = f.read().splitlines()
    code = os.WEXITSTATUS(status) if status is not None and os.WIFEXITED(status) else None
    process = {"collection": collection, "files": len(files), "seconds": round(wall, 4), "exit": code}

    # What each file gave: the summary lists those that did not translate to the end; a
    # single file has no summary, its exit status says it.
    if len(files) == 1:
        listed = {paths[0]: {1: "stopped", 2: "failed"}.get(code)}
        whole = code is None or code > 2
    else:
        listed = {m.group(2): m.group(1) for m in map(LISTED.match, lines) if m}
        whole = code is None or code > 2 or not any(SUMMARY_LINE.match(line) for line in lines)

    records = []
    for rel, path in zip(files, paths):
        output = os.path.join(os.path.dirname(path), os.path.basename(output_name(rel)))
        if whole:
            # The process failed as a whole (a hang, a crash, a usage error): so did each file.
            result = classify(status, stderr_path, output, timeout * len(files))
        elif listed.get(path) == "failed":
            result = classify(exited(2), stderr_path, output, timeout)
            result["detail"] = next((line for line in lines if f"'{path}'" in line), result["detail"])
        elif listed.get(path) == "stopped":
            result = {"status": "stopped", "exit": 1, "signal": None, "token": None, "line": None, "detail": None}
            for m in map(STOP_NAMED.match, lines):
                if m and m.group(1) == path:
                    result["line"] = int(m.group(2))
                    result["token"] = m.group(3) if m.group(3) is not None else m.group(4)
                    break
        else:
            result = classify(exited(0), stderr_path, output, timeout)
        record = {"file": rel, "collection": collection}
        record.update(result)
        record["seconds"] = None  # the process's time is in its own record
        record["bytes"] = os.path.getsize(os.path.join(corpus, rel))
        record["out_bytes"] = os.path.getsize(output) if os.path.exists(output) else None
        record.update(residue(output))
        records.append(record)
    return records, process


def translate_per_collection(c2bas, corpus, work, sources, jobs, timeout):
    """The per-collection mode: every collection copied, then one process per batch."""
    copy = os.path.join(work, "collections")
    os.makedirs(copy)
    for name in sorted({rel.split(os.sep)[0] for rel in sources}):
        shutil.copytree(os.path.join(corpus, name), os.path.join(copy, name), symlinks=True)
    by_file = {}
    processes = []
    for number, (collection, dirs, files) in enumerate(batches(corpus, sources)):
        records, process = translate_batch(c2bas, corpus, copy, number, collection, dirs, files, jobs, timeout)
        by_file.update((r["file"], r) for r in records)
        processes.append(process)
    return [by_file[rel] for rel in sources], processes


def process_table(processes, markdown):
    """Per collection: its c2bas processes, files and seconds (the wall times of its
    processes added up)."""
    rows = []
    for name in [c for c in COLLECTIONS if any(p["collection"] == c for p in processes)] + \
            sorted({p["collection"] for p in processes} - set(COLLECTIONS)):
        ps = [p for p in processes if p["collection"] == name]
        rows.append([name, len(ps), sum(p["files"] for p in ps), f"{sum(p['seconds'] for p in ps):.2f}"])
    rows.append(["total", len(processes), sum(p["files"] for p in processes),
                 f"{sum(p['seconds'] for p in processes):.2f}"])
    return table(["collection", "processes", "files", "seconds"], rows, markdown)


def help_text(c2bas, work):
    """What `c2bas --help` prints, or None when it does not exit 0 (a c2bas without
    options): what the binary can do is read from its usage."""
    try:
        done = subprocess.run([c2bas, "--help"], cwd=work, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, errors="replace", timeout=10)
    except subprocess.TimeoutExpired:
        return None
    return done.stdout if done.returncode == 0 else None


# Speed ---------------------------------------------------------------------------------

DEFINE = re.compile(rb"^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z_0-9]*)", re.M)
QUOTED_INCLUDE = re.compile(rb'^([ \t]*#[ \t]*include[ \t]*)"([^"/][^"]*)"', re.M)


def timed(argv, cwd, stdin_path=None):
    """Wall seconds of one run of argv (stdout and stderr to /dev/null)."""
    return timed_with_cpu(argv, cwd, stdin_path)[0]


def timed_with_cpu(argv, cwd, stdin_path=None):
    """Wall seconds of one run of argv and the processor seconds (user and system) of it
    and of every process it waited for, such as those xargs starts."""
    with open(os.devnull, "wb") as null, open(stdin_path or os.devnull, "rb") as stdin:
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run(argv, cwd=cwd, stdin=stdin, stdout=null, stderr=null)
        wall = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def header_bytes(c2bas, argv_tail, source, cwd):
    """Bytes c2bas reads from the files under `cwd` other than `source` (its headers; not
    the shared libraries a dynamic build loads), counted by strace."""
    log = os.path.join(cwd, "strace.txt")
    subprocess.run(["strace", "-f", "-y", "-e", "trace=read", "-o", log, c2bas] + argv_tail, cwd=cwd,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    total = 0
    real = os.path.realpath(source)
    with open(log, errors="replace") as f:
        for line in f:
            m = re.search(r"read\(\d+<([^>]*)>.*\) = (\d+)$", line)
            if m and m.group(1) != real and m.group(1).startswith(os.path.realpath(cwd) + os.sep):
                total += int(m.group(2))
    os.remove(log)
    return total


def per_file_cost(c2bas, corpus, work, sources, rounds):
    """Milliseconds per file of c2bas and /bin/true run once per file, without and with -I;
    c2bas against /bin/true as the median of the rounds' ratios ("ratio"), their spread,
    the processor time of the processes ("cpu", "cpu ratio"), and the header bytes read
    per file with -I."""
    copy = os.path.join(work, "per-file")
    os.makedirs(copy)
    for name in sorted({rel.split(os.sep)[0] for rel in sources}):
        shutil.copytree(os.path.join(corpus, name), os.path.join(copy, name), symlinks=True)
    groups = collections.OrderedDict()  # -I folders in the copy -> list file
    for rel in sources:
        dirs = [os.path.join(copy, os.path.relpath(d, corpus)) for d in include_dirs(corpus, rel)[1:]]
        groups.setdefault(tuple(dirs), []).append(rel)
    every = os.path.join(work, "every.txt")
    with open(every, "w") as f:
        f.writelines(os.path.join(copy, rel) + "\n" for rel in sources)
    lists = []
    for n, (dirs, files) in enumerate(groups.items()):
        path = os.path.join(work, f"group-{n}.txt")
        with open(path, "w") as f:
            f.writelines(os.path.join(copy, rel) + "\n" for rel in files)
        lists.append((dirs, path))

    def remove_outputs():
        for rel in sources:
            out = os.path.join(copy, output_name(rel))
            if os.path.exists(out):
                os.remove(out)

    def without_i():
        remove_outputs()
        return timed_with_cpu(["xargs", "-n1", c2bas], copy, every)

    def with_i():
        remove_outputs()
        wall = cpu = 0.0
        for dirs, path in lists:
            option = [x for d in dirs for x in ("-I", d)]
            w, c = timed_with_cpu(["xargs", "-n1", c2bas] + option, copy, path)
            wall += w
            cpu += c
        return wall, cpu

    # The three runs of a round follow each other, in an order that turns from round to
    # round, and each c2bas run is set against the /bin/true run of its own round: on a
    # shared machine whose speed drifts, the ratios of a round hold better than the
    # medians of the times.
    runs = [("c2bas", without_i), ("true", lambda: timed_with_cpu(["xargs", "-n1", "/bin/true"], copy, every)),
            ("c2bas -I", with_i)]
    times = collections.defaultdict(list)
    cpu = collections.defaultdict(list)
    for n in range(rounds):
        for k in range(len(runs)):
            name, run = runs[(n + k) % len(runs)]
            w, c = run()
            times[name].append(w)
            cpu[name].append(c)
    remove_outputs()
    result = {k: 1000.0 * statistics.median(v) / len(sources) for k, v in times.items()}
    result["spread"] = {k: 100.0 * (max(v) - min(v)) / statistics.median(v) for k, v in times.items()}
    result["ratio"] = {k: statistics.median(a / b for a, b in zip(times[k], times["true"]))
                       for k in ("c2bas", "c2bas -I")}
    result["cpu"] = {k: 1000.0 * statistics.median(v) / len(sources) for k, v in cpu.items()}
    result["cpu ratio"] = {k: statistics.median(a / b for a, b in zip(cpu[k], cpu["true"]) if b > 0)
                           for k in ("c2bas", "c2bas -I")}
    if shutil.which("strace"):
        read = 0
        for dirs, path in lists:
            option = [x for d in dirs for x in ("-I", d)]
            with open(path) as f:
                for source in f.read().split():
                    read += header_bytes(c2bas, option + [source], source, copy)
        remove_outputs()
        result["header bytes"] = read / len(sources)
    return result


def joined_speed(c2bas, corpus, work, records, rounds):
    """MB/s of c2bas on the files that translate completely, joined into one source per
    set of include folders; also how many files and bytes went in and were left out."""
    complete = [r["file"] for r in records if r["exit"] == 0]
    groups = collections.OrderedDict()
    for rel in complete:
        groups.setdefault(tuple(include_dirs(corpus, rel)[1:]), []).append(rel)
    parts = {}
    for rel in complete:
        with open(os.path.join(corpus, rel), "rb") as f:
            text = f.read()
        directory = os.path.dirname(os.path.join(corpus, rel)).encode()
        text = QUOTED_INCLUDE.sub(lambda m: m.group(1) + b'"' + directory + b"/" + m.group(2) + b'"', text)
        undefs = b"".join(b"#undef " + name + b"\n" for name in dict.fromkeys(DEFINE.findall(text)))
        parts[rel] = text + (b"" if text.endswith(b"\n") else b"\n") + undefs
    folder = os.path.join(work, "joined")
    os.makedirs(folder)
    joined = []  # (path, -I option, bytes)
    left_out = []
    for n, (dirs, files) in enumerate(groups.items()):
        option = [x for d in dirs for x in ("-I", d)]
        path = os.path.join(folder, f"joined{n}.c")
        files = list(files)
        while files:
            starts = []
            with open(path, "wb") as f:
                for rel in files:
                    starts.append(f.tell())
                    f.write(parts[rel])
            stderr_path = os.path.join(folder, "stderr.txt")
            status, _ = run([c2bas] + option + ["-o", os.path.join(folder, "out.BAS"), path], stderr_path, 60)
            if status is not None and os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0:
                break
            line = None
            with open(stderr_path, errors="replace") as f:
                for message in f:
                    m = STOP.match(message)
                    if m and os.path.basename(path) in message:
                        line = int(m.group(1))
            if line is None:  # no stop in the joined source itself: leave out the last file
                left_out.append(files.pop())
                continue
            with open(path, "rb") as f:
                offset = sum(len(x) + 1 for x in f.read().split(b"\n")[:line - 1])
            k = max(i for i, start in enumerate(starts) if start <= offset)
            left_out.append(files.pop(k))
        if files:
            joined.append((path, option, os.path.getsize(path), len(files)))
    seconds = []
    for _ in range(rounds):
        seconds.append(sum(timed([c2bas] + option + ["-o", os.path.join(folder, "out.BAS"), path], folder)
                           for path, option, _, _ in joined))
    total = sum(size for _, _, size, _ in joined)
    best = statistics.median(seconds)
    return {"files": sum(n for _, _, _, n in joined), "bytes": total, "left out": len(left_out),
            "seconds": best, "MB/s": total / 1048576 / best if best > 0 else 0.0,
            "spread": 100.0 * (max(seconds) - min(seconds)) / best if best > 0 else 0.0,
            "sources": len(joined)}


def speed_report(cost, speed, markdown):
    rows = [[label, f"{cost[k]:.2f}", f"{cost['true']:.2f}", f"{cost['ratio'][k]:.2f}", f"{cost['spread'][k]:.0f}%",
             f"{cost['cpu'][k]:.2f}", f"{cost['cpu']['true']:.2f}", f"{cost['cpu ratio'][k]:.2f}"]
            for label, k in (("once per file, no -I", "c2bas"), ("once per file, -I", "c2bas -I"))]
    out = [table(["run", "c2bas ms/file", "/bin/true ms/file", "ratio", "spread", "c2bas cpu ms", "/bin/true cpu ms",
                  "cpu ratio"], rows, markdown),
           "(ratio: the median of the rounds' ratios, each c2bas run against the /bin/true run of its round; "
           "cpu: user and system time of the processes)"]
    if "header bytes" in cost:
        out.append(f"with -I, {cost['header bytes']:.0f} header bytes read per file")
    out.append(f"joined sources: {speed['files']} files that translate completely in {speed['sources']} "
               f"sources, {speed['bytes'] / 1048576:.2f} MB ({speed['left out']} files left out): "
               f"{speed['seconds']:.3f} s, {speed['MB/s']:.1f} MB/s (spread {speed['spread']:.0f}%)")
    return "\n".join(out)


# Presentation -------------------------------------------------------------------------

def collections_of(records):
    present = {r["collection"] for r in records}
    return [c for c in COLLECTIONS if c in present] + sorted(present - set(COLLECTIONS))


def percent(part, whole):
    return f"{100.0 * part / whole:.1f}%" if whole else "-"


# The columns of the table per collection: (heading, figure of a list of records).
# A new measure is one more entry here.
SUMMARY_COLUMNS = [
    ("files", lambda rs: str(len(rs))),
    ("balanced", lambda rs: str(sum(r["status"] == "balanced" for r in rs))),
    ("share", lambda rs: percent(sum(r["status"] == "balanced" for r in rs), len(rs))),
    ("unbalanced", lambda rs: str(sum(r["status"] == "unbalanced" for r in rs))),
    ("stopped", lambda rs: str(sum(r["status"] == "stopped" for r in rs))),
    ("crash", lambda rs: str(sum(r["status"] == "crash" for r in rs))),
    ("hang", lambda rs: str(sum(r["status"] == "hang" for r in rs))),
    ("error", lambda rs: str(sum(r["status"] == "error" for r in rs))),
]

# The columns added when the files were also translated with -k.
KEPT_COLUMNS = [
    ("-k unbalanced", lambda rs: str(sum(r.get("k_status") not in (None, "balanced", "gaps") for r in rs))),
    ("-k whole", lambda rs: str(sum(r.get("k_status") == "balanced" for r in rs))),
    ("-k translated", kept_share),
]


def table(headings, rows, markdown, left=1):
    """Aligned text, or a Markdown table; the first `left` columns are left-aligned."""
    if markdown:
        lines = ["| " + " | ".join(headings) + " |",
                 "|" + "|".join("---" if i < left else "---:" for i in range(len(headings))) + "|"]
        lines += ["| " + " | ".join(str(c).replace("|", "\\|") for c in row) + " |" for row in rows]
        return "\n".join(lines)
    widths = [max(len(str(x)) for x in col) for col in zip(headings, *rows)]
    def fmt(row):
        cells = [str(c).ljust(w) if i < left else str(c).rjust(w) for i, (c, w) in enumerate(zip(row, widths))]
        return "  ".join(cells).rstrip()
    return "\n".join([fmt(headings)] + [fmt(r) for r in rows])


def summary(records, markdown):
    columns = SUMMARY_COLUMNS + (KEPT_COLUMNS if any("k_status" in r for r in records) else [])
    rows = []
    for name in collections_of(records):
        rs = [r for r in records if r["collection"] == name]
        rows.append([name] + [f(rs) for _, f in columns])
    rows.append(["total"] + [f(records) for _, f in columns])
    return table(["collection"] + [h for h, _ in columns], rows, markdown)


def show_token(token):
    """The stop token as the message shows it; None when no stop message was found."""
    if token is None:
        return "(no stop message)"
    return token if token == "end of file" else f"'{token}'"


def residue_table(records, markdown):
    """Per collection: the code lines of the outputs and those that still hold C; then
    every C operator found, by the number of code lines holding it."""
    names = collections_of(records)
    def figures(rs):
        code = sum(r.get("code_lines", 0) for r in rs)
        c = sum(r.get("c_lines", 0) for r in rs)
        return [code, c, percent(c, code)]
    rows = [[name] + figures([r for r in records if r["collection"] == name]) for name in names]
    rows.append(["total"] + figures(records))
    out = table(["collection", "code lines", "with C", "share"], rows, markdown)
    per = collections.Counter()
    for r in records:
        per.update(r.get("c_operators") or {})
    if not per:
        return out + "\n\nno code line holds C"
    code = sum(r.get("code_lines", 0) for r in records)
    op_rows = []
    for op, n in sorted(per.items(), key=lambda kv: (-kv[1], kv[0])):
        by = collections.Counter()
        for r in records:
            by[r["collection"]] += (r.get("c_operators") or {}).get(op, 0)
        example = max(records, key=lambda r: ((r.get("c_operators") or {}).get(op, 0), r["file"]))
        op_rows.append([op, n, percent(n, code)] + [by.get(name, 0) for name in names] + [example["file"]])
    headings = ["operator", "lines", "of code lines"] + names + ["most in"]
    return out + "\n\nC operators by the code lines holding them:\n\n" + table(headings, op_rows, markdown)


def stop_table(records, markdown, count):
    stops = [r for r in records if r["status"] == "stopped"]
    if not stops:
        return "no file stopped"
    names = collections_of(records)
    by_token = collections.defaultdict(list)
    for r in stops:
        by_token[show_token(r["token"])].append(r)
    ranked = sorted(by_token.items(), key=lambda kv: (-len(kv[1]), kv[0]))[:count]
    rows = []
    for rank, (token, rs) in enumerate(ranked, 1):
        per = collections.Counter(r["collection"] for r in rs)
        example = min(rs, key=lambda r: r["file"])
        rows.append([rank, token, len(rs), percent(len(rs), len(stops))] +
                    [per.get(n, 0) for n in names] + [example["file"] + (f":{example['line']}" if example["line"] else "")])
    headings = ["#", "stop token", "files", "of stops"] + names + ["example"]
    shown = sum(len(rs) for _, rs in ranked)
    note = (f"{len(ranked)} most frequent of {len(by_token)} stop tokens; they stop {shown} of "
            f"{len(stops)} stopped files")
    return note + "\n\n" + table(headings, rows, markdown, left=2)


def faults(records):
    """One line per file that crashed, hung, erred or came out unbalanced, then the same
    with -k."""
    lines = []
    for status in ("crash", "hang", "error", "unbalanced"):
        for r in records:
            if r["status"] == status:
                lines.append(f"{status:10} {r['file']}: {r['detail']}")
    for status in ("crash", "hang", "error", "unbalanced"):
        for r in records:
            if r.get("k_status") == status:
                lines.append(f"-k {status:7} {r['file']}: {r['k_detail']}")
    return "\n".join(lines)


def describe(r):
    if r["status"] == "stopped":
        return f"stopped at {show_token(r['token'])} line {r['line']}"
    if r["status"] in ("balanced",):
        return r["status"]
    return f"{r['status']} ({r['detail']})"


def compare(old_path, records):
    """Which files changed category since the run saved in old_path."""
    with open(old_path) as f:
        old = {r["file"]: r for r in json.load(f)["files"]}
    new = {r["file"]: r for r in records}
    out = [f"compared with {old_path}"]
    counts = [[c, sum(r["status"] == c for r in old.values()), sum(r["status"] == c for r in new.values())]
              for c in CATEGORIES]
    out.append(table(["files", "before", "now", "change"], [[c, a, b, f"{b - a:+d}"] for c, a, b in counts], False))
    out.append("")
    moves = collections.Counter()
    changed = []
    further = earlier = other_token = 0
    for name in sorted(old.keys() & new.keys()):
        a, b = old[name], new[name]
        if a["status"] != b["status"]:
            moves[(a["status"], b["status"])] += 1
            changed.append(f"  {name}: {describe(a)} -> {describe(b)}")
        elif a["status"] == "stopped":
            if (b["line"] or 0) > (a["line"] or 0):
                further += 1
            elif (b["line"] or 0) < (a["line"] or 0):
                earlier += 1
            elif b["token"] != a["token"]:
                other_token += 1
    if moves:
        out.append(table(["from", "to", "files"],
                         [[a, b, n] for (a, b), n in sorted(moves.items(), key=lambda kv: -kv[1])],
                         False, left=2))
        out += changed
    else:
        out.append("no file changed category")
    out.append(f"still stopped: {further} stop later in the file, {earlier} earlier, "
               f"{other_token} at the same line on another token")
    for label, names in (("only in the old run", old.keys() - new.keys()),
                         ("only in this run", new.keys() - old.keys())):
        if names:
            out.append(f"{len(names)} files {label}: " + ", ".join(sorted(names)[:10]) +
                       (" ..." if len(names) > 10 else ""))
    return "\n".join(out)


# Main ---------------------------------------------------------------------------------

def default_binary():
    for candidate in ("build/c2bas", "build-bench/c2bas"):
        path = os.path.join(ROOT, candidate)
        if os.access(path, os.X_OK):
            return path
    return None


def main():
    ap = argparse.ArgumentParser(description="Translates every .c file of the corpus and reports per collection.")
    ap.add_argument("-b", "--binary", metavar="C2BAS", default=default_binary(), help="the c2bas binary (default: build/c2bas)")
    ap.add_argument("--corpus", metavar="DIR", default=os.environ.get("C2BAS_CORPUS", os.path.join(os.path.dirname(ROOT), "shared", "corpus")),
                    help="the corpus folder (default: $C2BAS_CORPUS or ../shared/corpus)")
    ap.add_argument("-j", "--jobs", metavar="N", type=int, default=min(os.cpu_count() or 1, 8),
                    help="files translated at once (default: the processor count, at most 8)")
    ap.add_argument("--timeout", metavar="S", type=float, default=10.0, help="seconds before a run counts as a hang (default 10)")
    ap.add_argument("--per-collection", action="store_true",
                    help="one c2bas process per collection with all its files (-j N of them at once), instead of one per file")
    ap.add_argument("--save", metavar="FILE", help="where the per-file results go (default: corpus-results.json beside the binary)")
    ap.add_argument("--compare", metavar="OLD", help="an earlier --save file: list the files that changed category")
    ap.add_argument("--stops", metavar="N", type=int, default=10, help="how many stop tokens to list (default 10)")
    ap.add_argument("--faults", action="store_true", help="list every crash, hang, error and unbalanced file")
    ap.add_argument("--markdown", action="store_true", help="print the tables in Markdown")
    ap.add_argument("--keep", action="store_true", help="keep the temporary folder with the outputs")
    ap.add_argument("--speed", action="store_true",
                    help="then time c2bas once per file (without and with -I) and on the complete files joined")
    ap.add_argument("--rounds", metavar="N", type=int, default=5, help="rounds of --speed (default 5)")
    ap.add_argument("--no-keep-going", action="store_true", help="do not translate the files again with -k")
    args = ap.parse_args()

    if not args.binary or not os.access(args.binary, os.X_OK):
        ap.error("no c2bas binary; build one or give -b PATH")
    if not os.path.isdir(args.corpus):
        ap.error(f"no corpus folder {args.corpus}")
    if args.jobs < 1:
        ap.error("-j needs at least 1")
    c2bas = os.path.abspath(args.binary)
    corpus = os.path.abspath(args.corpus)
    save = args.save or os.path.join(os.path.dirname(c2bas), "corpus-results.json")

    sources = find_sources(corpus)
    before = snapshot(corpus)
    work = tempfile.mkdtemp(prefix="c2bas-corpus-")
    try:
        usage = help_text(c2bas, work)
        in_place = usage is not None
        processes = None
        if args.per_collection and "FILE..." not in (usage or ""):
            ap.error("--per-collection needs a c2bas that translates several files in one run")
        start = time.perf_counter()
        if args.per_collection:
            records, processes = translate_per_collection(c2bas, corpus, work, sources, args.jobs, args.timeout)
        else:
            with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
                records = list(pool.map(lambda rel: translate(c2bas, in_place, corpus, os.path.join(work, "files"),
                                                              rel, args.timeout), sources))
        elapsed = time.perf_counter() - start
        if args.speed:
            # What a short run costs depends on how the binary's pages sit in the page
            # cache (the same binary ran a small file 5 % faster as a fresh copy than as
            # the linker left it, and 13 % slower after its pages had been dropped and
            # read back): the runs are timed with a fresh copy, so that two binaries
            # measured one after the other start from the same state.
            timed_binary = os.path.join(work, "c2bas-timed")
            shutil.copy2(c2bas, timed_binary)
            cost = per_file_cost(timed_binary, corpus, work, sources, args.rounds)
            speed = joined_speed(c2bas, corpus, work, records, args.rounds)
        if not args.no_keep_going and "--keep-going" in (usage or ""):
            with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
                kept = list(pool.map(lambda rel: translate_kept(c2bas, corpus, os.path.join(work, "kept"), rel,
                                                                args.timeout), sources))
            for record, k in zip(records, kept):
                record.update(k)
    finally:
        if args.keep:
            print(f"outputs kept in {work}", file=sys.stderr)
        else:
            shutil.rmtree(work, ignore_errors=True)
    written = snapshot(corpus) != before

    if processes is not None:
        mode = f"one process per collection ({len(processes)} processes, -j {args.jobs} each, one after another)"
    elif in_place:
        mode = "in place with -I and -o"
    else:
        mode = "each file copied into a folder of its own"
    result = {
        "format": 1,
        "date": datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="seconds"),
        "c2bas": c2bas,
        "corpus": corpus,
        "mode": mode,
        "timeout": args.timeout,
        "elapsed": round(elapsed, 3),
        "processes": processes,
        "files": records,
    }
    with open(save, "w") as f:
        f.write(json.dumps({k: v for k, v in result.items() if k != "files"})[:-1] + ', "files": [\n')
        f.write(",\n".join(json.dumps(r) for r in records))
        f.write("\n]}\n")

    print(f"c2bas {c2bas}")
    jobs = "" if processes is not None else f" with {args.jobs} jobs"
    print(f"{len(records)} files of {corpus}, {mode}; {elapsed:.1f} s{jobs}; results saved in {save}")
    print()
    print(summary(records, args.markdown))
    print()
    print(process_table(processes if processes is not None else
                        [{"collection": r["collection"], "files": 1, "seconds": r["seconds"] or 0.0} for r in records],
                        args.markdown))
    print()
    print(residue_table(records, args.markdown))
    print()
    print(stop_table(records, args.markdown, args.stops))
    if args.faults and faults(records):
        print()
        print(faults(records))
    if args.compare:
        print()
        print(compare(args.compare, records))
    if args.speed:
        print()
        print(speed_report(cost, speed, args.markdown))
    if written:
        print("\ncorpus.py: the corpus was written into during the run", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
