#!/bin/sh
# run.sh [-b C2BAS] [-n RUNS] [-s "SIZES"] [-d "SIZES"] [-c] [-k]: generates C inputs of the
# given sizes in MB (default "1 5 10 50", and "5 50" of the dense profile) into a temporary
# directory and times c2bas on them against the floor program, cat, wc -l, Universal
# Ctags, gcc -fsyntax-only and GNU indent (those that are installed), counts c2bas's
# instructions per token under callgrind, then prints the tables and the targets.
# -b the c2bas binary (default: build-bench/c2bas or build/c2bas of this checkout; the
# floor program and the token counter are taken from beside it), -n the counted runs per
# tool and input (default 5; inputs of 40 MB and more get half, at least 3), -d the
# dense sizes ("" for none), -c no callgrind, -k keeps the generated inputs.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
c2bas=
runs=5
sizes="1 5 10 50"
dense_sizes="5 50"
callgrind=1
keep=0
while getopts b:n:s:d:ck opt; do
  case $opt in
    b) c2bas=$OPTARG ;;
    n) runs=$OPTARG ;;
    s) sizes=$OPTARG ;;
    d) dense_sizes=$OPTARG ;;
    c) callgrind=0 ;;
    k) keep=1 ;;
    *) sed -n '2,10s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done
if [ -z "$c2bas" ]; then
  for candidate in "$root/build-bench/c2bas" "$root/build/c2bas"; do
    if [ -x "$candidate" ]; then c2bas=$candidate; break; fi
  done
fi
if [ -z "$c2bas" ] || [ ! -x "$c2bas" ]; then
  echo "run.sh: no c2bas binary; build one or give -b PATH" >&2
  exit 2
fi
c2bas=$(cd "$(dirname "$c2bas")" && pwd)/$(basename "$c2bas")
floor=$(dirname "$c2bas")/c2bas-floor
tokens=$(dirname "$c2bas")/c2bas-tokens
if [ ! -x "$floor" ]; then
  echo "run.sh: no floor program $floor (built with the project unless C2BAS_BENCH=OFF)" >&2
  exit 2
fi
token_option=
if [ "$callgrind" = 1 ] && [ -x "$tokens" ]; then
  if command -v valgrind >/dev/null 2>&1; then
    token_option="--tokens $tokens"
  else
    echo "run.sh: no valgrind: no instructions per token" >&2
  fi
fi

if command -v ctags >/dev/null 2>&1 && ! ctags --version 2>/dev/null | grep -q 'Universal Ctags'; then
  echo "run.sh: the ctags on PATH is not Universal Ctags; its figures are not comparable" >&2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/c2bas-bench.XXXXXX")
if [ "$keep" = 1 ]; then
  echo "inputs kept in $work" >&2
else
  trap 'rm -rf "$work"' EXIT
fi

# generate NAME SIZE [--dense]: the input NAME.c, checked. The benchmark only means
# something on input that translates completely and that a C compiler accepts.
generate() {
  python3 "$here/gen.py" ${3:-} "$2" "$work/$1.c"
  if ! (cd "$work" && "$c2bas" "$1.c" >/dev/null); then
    echo "run.sh: c2bas did not translate $1.c completely" >&2
    exit 1
  fi
  if command -v gcc >/dev/null 2>&1 && ! gcc -fsyntax-only -w "$work/$1.c"; then
    echo "run.sh: gcc rejects $1.c" >&2
    exit 1
  fi
}
files=
for mb in $sizes; do
  generate "in$mb" "$mb"
  files="$files in$mb.c"
done
dense=
for mb in $dense_sizes; do
  generate "dense$mb" "$mb" --dense
  dense="$dense dense$mb.c"
done

echo "c2bas: $c2bas"
echo "machine: $(uname -srm), $(getconf _NPROCESSORS_ONLN) processors"
for tool in ctags gcc indent; do
  if command -v $tool >/dev/null 2>&1; then
    echo "$tool: $($tool --version 2>&1 | head -n 1)"
  fi
done
echo
# shellcheck disable=SC2086
python3 "$here/measure.py" --c2bas "$c2bas" --floor "$floor" $token_option --runs "$runs" \
  --dense $dense -- "$work" $files
