#!/bin/sh
# run.sh [-b C2BAS] [-n RUNS] [-s "SIZES"] [-k]: generates C inputs of the given sizes in MB
# (default "1 5 10 50") into a temporary directory and times c2bas on them against cat,
# wc -l, Universal Ctags, gcc -fsyntax-only and GNU indent (those that are installed),
# then prints the table of medians, the ratios, the scaling and the peak memory.
# -b the c2bas binary (default: build-bench/c2bas or build/c2bas of this checkout),
# -n the counted runs per tool and input (default 5; inputs of 40 MB and more get half,
# at least 3), -k keeps the generated inputs and prints where they are.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
c2bas=
runs=5
sizes="1 5 10 50"
keep=0
while getopts b:n:s:k opt; do
  case $opt in
    b) c2bas=$OPTARG ;;
    n) runs=$OPTARG ;;
    s) sizes=$OPTARG ;;
    k) keep=1 ;;
    *) sed -n '2,8s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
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

if command -v ctags >/dev/null 2>&1 && ! ctags --version 2>/dev/null | grep -q 'Universal Ctags'; then
  echo "run.sh: the ctags on PATH is not Universal Ctags; its figures are not comparable" >&2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/c2bas-bench.XXXXXX")
if [ "$keep" = 1 ]; then
  echo "inputs kept in $work" >&2
else
  trap 'rm -rf "$work"' EXIT
fi

files=
for mb in $sizes; do
  python3 "$here/gen.py" "$mb" "$work/in$mb.c"
  # The benchmark only means something on input that translates completely and that a
  # C compiler accepts.
  if ! (cd "$work" && "$c2bas" "in$mb.c" >/dev/null); then
    echo "run.sh: c2bas did not translate in$mb.c completely" >&2
    exit 1
  fi
  if command -v gcc >/dev/null 2>&1 && ! gcc -fsyntax-only -w "$work/in$mb.c"; then
    echo "run.sh: gcc rejects in$mb.c" >&2
    exit 1
  fi
  files="$files in$mb.c"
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
python3 "$here/measure.py" --c2bas "$c2bas" --runs "$runs" "$work" $files
