#!/bin/sh
# balance.sh C2BAS ROOT: translates every program under examples/ and every end-to-end
# case that is expected to translate completely, and checks with balance.awk that each
# output is structurally balanced (every block closed by its own word, at its
# indentation; every SUB or FUNCTION header closed by its end). The checker is tried
# first on small files of its own, balanced and broken.
set -u
c2bas=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check_balance FILE: prints the first fault and returns 1, or returns 0.
check_balance() {
  awk -f "$root/tests/scripts/balance.awk" "$1"
}

fail=0

# The checker itself must reject broken structure, or it would prove nothing. A
# DECLARE line and a FUNCTION = line are no headers.
good='DECLARE FUNCTION h (AS ANY ) AS INTEGER\r\nSUB f ()\r\n  IF a THEN\r\n  ELSE\r\n      ! mov ax, 1\r\n  END IF\r\n  lab : WHILE x\r\n        '"'"' END IF\r\n  WEND\r\n  DO\r\n  LOOP WHILE y\r\nEND SUB\r\nFUNCTION g () AS INTEGER\r\n  SELECT CASE k\r\n    CASE 1\r\n    ELSE\r\n  END SELECT\r\n  FUNCTION =  1\r\nEND FUNCTION\r\n'
printf "$good" >"$work/good.BAS"
if ! check_balance "$work/good.BAS" >"$work/out.txt"; then
  echo "balance checker rejects a balanced file:"
  cat "$work/out.txt"
  fail=1
fi
# Each broken file with the line its fault must be reported at.
i=0
for broken in \
  '4:SUB f ()\r\n  IF a THEN\r\n      x = 1\r\nEND SUB\r\n' \
  '3:SUB f ()\r\n  WHILE a\r\n  END IF\r\nEND SUB\r\n' \
  '4:SUB f ()\r\n  DO\r\n        x\r\nEND SUB\r\n' \
  '3:SUB f ()\r\n  SELECT CASE k\r\n    END SELECT\r\nEND SUB\r\n' \
  '4:TYPE t\r\n  x AS INTEGER\r\n\r\nSUB f ()\r\nEND SUB\r\n' \
  '1:SUB f ()\r\n  x = 1\r\n' \
  '1:SUB f ()\r\n  x = 1\r\nSUB g ()\r\nEND SUB\r\nEND SUB\r\n' \
  '3:FUNCTION f () AS INTEGER\r\n  x = 1\r\nEND SUB\r\n' \
  '4:SUB f ()\r\nEND SUB\r\n\r\nFUNCTION h (AS ANY ) AS INTEGER\r\nSUB k ()\r\nEND SUB\r\n' \
  '1:FUNCTION h (AS ANY ) AS INTEGER\r\nFUNCTION g () AS INTEGER\r\n  FUNCTION =  1\r\nEND FUNCTION\r\n' \
  '3:SUB f ()\r\nEND SUB\r\nSUB k (AS ANY )\r\n'; do
  i=$((i + 1))
  line=${broken%%:*}
  printf "${broken#*:}" >"$work/broken$i.BAS"
  check_balance "$work/broken$i.BAS" >"$work/out.txt"
  status=$?
  if [ $status -ne 1 ] || ! grep -q "^$work/broken$i.BAS:$line: " "$work/out.txt"; then
    echo "balance checker does not report broken file $i at line $line (status $status):"
    cat "$work/out.txt" "$work/broken$i.BAS"
    fail=1
  fi
done

# End-to-end cases that translate completely but whose output is known to be
# unbalanced, each with the fault; the list shrinks as the faults are fixed, and a case
# that has become balanced must leave it.
known_unbalanced='
e2e/control/goto_without_semicolon  a last statement without its ";" is joined to END SUB on one line
e2e/statements/missing_semicolon    a last statement without its ";" is joined to END SUB on one line
'
known_reason() {
  printf '%s\n' "$known_unbalanced" | awk -v name="$1" '$1 == name { $1 = ""; sub(/^ +/, ""); print; found = 1 } END { exit !found }'
}

# check_translation NAME SOURCE MUST_COMPLETE: translates SOURCE and checks the
# output's balance; a translation that does not complete fails when MUST_COMPLETE is
# yes and is skipped otherwise (its own test reports it).
check_translation() {
  dir="$work/$1"
  mkdir -p "$dir"
  base=$(basename "$2" .c)
  cp "$2" "$dir/$base.c"
  (cd "$dir" && "$c2bas" "$base.c" >/dev/null 2>stderr.txt)
  status=$?
  if [ "$status" -ne 0 ]; then
    if [ "$3" = yes ]; then
      echo "$1: exit status $status, expected 0"
      cat "$dir/stderr.txt"
      fail=1
    fi
  elif reason=$(known_reason "$1"); then
    if check_balance "$dir/$base.BAS" >/dev/null; then
      echo "$1: balanced now; remove it from the known faults ($reason)"
      fail=1
    else
      echo "$1: known fault: $reason"
    fi
  elif ! check_balance "$dir/$base.BAS"; then
    echo "  (translation of $2)"
    fail=1
  fi
}

for src in "$root"/examples/*.c; do
  [ -f "$src" ] || continue
  check_translation "examples/$(basename "$src" .c)" "$src" yes
done

# End-to-end cases that are expected to translate completely.
for src in $(find "$root/tests/e2e" -name '*.c' | sort); do
  status_file="${src%.c}.status"
  if [ -f "$status_file" ] && [ "$(cat "$status_file")" != 0 ]; then
    continue
  fi
  rel=${src#"$root"/tests/}
  check_translation "${rel%.c}" "$src" no
done
# A known fault must name a case that exists, or a typo would hide nothing.
for name in $(printf '%s\n' "$known_unbalanced" | awk 'NF { print $1 }'); do
  if [ ! -f "$root/tests/$name.c" ]; then
    echo "known fault $name: no such case"
    fail=1
  fi
done
exit $fail
