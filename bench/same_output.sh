#!/bin/bash
# same_output.sh OLD NEW [FILE...]: translates every file (default: the corpus files and
# a generated 2 MB source of each profile) with both binaries, with and without -k, and
# reports each file whose output, console, messages or exit status differ. Exits 1 when
# any differs. For changes that must leave what c2bas writes as it was.
set -u
old=$(realpath "$1"); new=$(realpath "$2"); shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
if [ $# -eq 0 ]; then
  python3 "$here/gen.py" 2 "$work/gen.c" >/dev/null
  python3 "$here/gen.py" --dense 2 "$work/dense.c" >/dev/null
  corpus=${C2BAS_CORPUS:-$(dirname "$here")/../shared/corpus}
  { find "$corpus" -iname '*.c' | sort; echo "$work/gen.c"; echo "$work/dense.c"; } >"$work/list"
else
  printf '%s\n' "$@" >"$work/list"
fi
one() {  # one FILE: prints a line for each way the two binaries differ on FILE
  f=$1; n=$(echo "$f" | md5sum | cut -c1-12); d=$(dirname "$f")
  for v in old new; do
    b=$old; [ $v = new ] && b=$new
    for k in "" "-k"; do
      SOURCE_DATE_EPOCH=0 timeout 20 "$b" $k -I "$d" -o "$work/$n.$v$k.BAS" "$f" \
        >"$work/$n.$v$k.out" 2>"$work/$n.$v$k.err"
      echo "status $?" >>"$work/$n.$v$k.err"
      sed -i "s|$work/$n.$v$k|OUT|g" "$work/$n.$v$k.err"
    done
  done
  for k in "" "-k"; do
    for e in BAS out err; do
      cmp -s "$work/$n.old$k.$e" "$work/$n.new$k.$e" || echo "differs: $f ${k:-(no -k)} $e"
    done
  done
  rm -f "$work/$n".*
}
export -f one; export old new work
tr '\n' '\0' <"$work/list" | xargs -0 -P "${C2BAS_JOBS:-6}" -I{} bash -c 'one "$1"' _ {} >"$work/diffs"
files=$(wc -l <"$work/list")
if [ -s "$work/diffs" ]; then
  sort "$work/diffs"; echo "$(cut -d' ' -f2 "$work/diffs" | sort -u | wc -l) of $files files differ"; exit 1
fi
echo "all $files files: the same output, console, messages and status"
