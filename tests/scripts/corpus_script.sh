#!/bin/sh
# corpus_script.sh C2BAS ROOT: runs bench/corpus.py on a small corpus of its own and
# checks that it reads c2bas's results right (a file translated to the end and
# balanced, a stop with its token and line, an upper-case .C suffix), that it counts the
# code lines still holding C (not in comments, literals or asm lines), that it leaves the
# corpus unwritten, and that --compare finds no change between two runs, also when the
# second translates each collection in one process (--per-collection; two files there
# give the same output name, so they need two processes).
set -u
c2bas=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
corpus="$work/corpus"
mkdir -p "$corpus/minix1/commands" "$corpus/minix1/include" "$corpus/minix1/h" "$corpus/other"
printf 'int f()\n{\n    return 1;\n}\n' >"$corpus/minix1/commands/ok.c"
printf 'int y;\n}\n' >"$corpus/other/STOP.C"
printf 'int z;\n' >"$corpus/other/STOP.old.c"
printf 'int g(int x)\n{\n    /* a++ */\n    if (x++) printf("a++\\n");\n    asm inc x;\n    return 0;\n}\n' >"$corpus/other/residue.c"
printf 'not a source\n' >"$corpus/other/notes.txt"
before=$(cd "$corpus" && find . | sort)

fail=0
if ! TMPDIR=$work python3 "$root/bench/corpus.py" -b "$c2bas" --corpus "$corpus" -j 2 \
    --save "$work/first.json" >"$work/first.txt" 2>&1; then
  echo "corpus.py failed:"
  cat "$work/first.txt"
  exit 1
fi
python3 - "$work/first.json" <<'EOF' || fail=1
import json, sys
files = {r["file"]: r for r in json.load(open(sys.argv[1]))["files"]}
want = {
    "minix1/commands/ok.c": ("minix1", "balanced", None, None),
    "other/STOP.C": ("other", "stopped", "}", 2),
    "other/STOP.old.c": ("other", "balanced", None, None),
    "other/residue.c": ("other", "balanced", None, None),
}
if sorted(files) != sorted(want):
    sys.exit(f"files found: {sorted(files)}")
for name, (collection, status, token, line) in want.items():
    r = files[name]
    got = (r["collection"], r["status"], r["token"], r["line"])
    if got != (collection, status, token, line):
        sys.exit(f"{name}: {got}, expected {(collection, status, token, line)}")
# FUNCTION, IF x ++ THEN, PRINT, END IF, FUNCTION =, EXIT, END FUNCTION; the comment,
# the literal and the asm line hold no C.
r = files["other/residue.c"]
if (r["code_lines"], r["c_lines"], r["c_operators"]) != (7, 1, {"++": 1}):
    sys.exit(f"residue of other/residue.c: {r['code_lines']}, {r['c_lines']}, {r['c_operators']}")
if files["other/STOP.C"]["code_lines"] != 1:
    sys.exit("the output of a stopped file is not counted")
EOF
if ! grep -q "^total  *4  *3 " "$work/first.txt" || ! grep -q "^++  *1 " "$work/first.txt" || ! grep -q "'}'.*other/STOP.C:2" "$work/first.txt"; then
  echo "report lacks the total or the stop token:"
  cat "$work/first.txt"
  fail=1
fi
if [ "$(cd "$corpus" && find . | sort)" != "$before" ]; then
  echo "the corpus was written into:"
  (cd "$corpus" && find . | sort)
  fail=1
fi

TMPDIR=$work python3 "$root/bench/corpus.py" -b "$c2bas" --corpus "$corpus" -j 2 \
  --save "$work/second.json" --compare "$work/first.json" >"$work/second.txt" 2>&1
if ! grep -q "no file changed category" "$work/second.txt"; then
  echo "a second run differs from the first:"
  cat "$work/second.txt"
  fail=1
fi
TMPDIR=$work python3 "$root/bench/corpus.py" -b "$c2bas" --corpus "$corpus" -j 2 --per-collection \
  --save "$work/third.json" --compare "$work/first.json" >"$work/third.txt" 2>&1
if ! grep -q "no file changed category" "$work/third.txt" || ! grep -q "^other  *2  *3 " "$work/third.txt" ||
    ! grep -q "^total  *3  *4 " "$work/third.txt"; then
  echo "a run with one process per collection differs from the first, or not three processes:"
  cat "$work/third.txt"
  fail=1
fi
python3 - "$work/first.json" "$work/third.json" <<'EOF' || fail=1
import json, sys
first, third = ({r["file"]: (r["code_lines"], r["c_lines"], r["c_operators"]) for r in json.load(open(p))["files"]}
                for p in sys.argv[1:])
if first != third:
    sys.exit(f"the residue differs with one process per collection: {first} / {third}")
EOF
if [ "$(cd "$corpus" && find . | sort)" != "$before" ]; then
  echo "the corpus was written into by the run with one process per collection"
  fail=1
fi
if [ -n "$(find "$work" -maxdepth 1 -name 'c2bas-corpus-*')" ]; then
  echo "corpus.py left its temporary folder"
  fail=1
fi
exit $fail
