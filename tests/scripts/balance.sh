#!/bin/sh
# balance.sh C2BAS ROOT: translates every program under examples/ and every end-to-end
# case that is expected to translate completely, and checks that each output is
# structurally balanced: SUB/FUNCTION ... END SUB/END FUNCTION, block IF ... END IF
# (an ELSE of an IF at the IF's indentation), WHILE ... WEND, DO ... LOOP,
# SELECT CASE ... END SELECT and TYPE ... END TYPE, properly nested, each closing
# line at the indentation of its opening line. Comment lines
# ("' ...") and inline assembler lines ("! ...") are not looked at.
set -u
c2bas=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check_balance FILE: prints the first fault and returns 1, or returns 0.
check_balance() {
  awk '
    function indent(s) { match(s, /^ */); return RLENGTH }
    function fault(msg) {
      printf "%s:%d: %s: %s\n", FILENAME, n, msg, text[n]
      exit 1
    }
    function openBlock(kind) { depth++; kinds[depth] = kind; ind[depth] = indent(text[n]); from[depth] = n }
    function closeBlock(kind) {
      if (depth == 0) fault(kind " closes nothing")
      if (kinds[depth] != kind)
        fault("closes " kinds[depth] " of line " from[depth] " as " kind)
      if (ind[depth] != indent(text[n]))
        fault("not at the indentation of its " kind " (line " from[depth] ")")
      depth--
    }
    # The body of a SUB or FUNCTION starts on an indented line or is closed at once;
    # a header followed by anything else is a prototype written without DECLARE.
    function isPrototype(i,   j, t) {
      for (j = i + 1; j <= count; j++) {
        t = text[j]
        sub(/^ +/, "", t)
        if (t == "" || t ~ /^[\047!]/) continue
        if (indent(text[j]) > 0) return 0
        return t !~ /^END (SUB|FUNCTION)$/
      }
      return 1
    }
    { sub(/\r$/, ""); text[++count] = $0 }
    END {
      depth = 0
      for (n = 1; n <= count; n++) {
        t = text[n]
        sub(/^ +/, "", t)
        sub(/^[A-Za-z_][A-Za-z0-9_]* :( |$)/, "", t)   # a label in front of the line
        if (t == "" || t ~ /^[\047!]/) continue
        if (t ~ /^(SUB|FUNCTION) / && t !~ /^FUNCTION =/) {
          if (isPrototype(n)) continue
          if (depth > 0) fault("procedure inside " kinds[depth] " of line " from[depth])
          openBlock(t ~ /^SUB/ ? "SUB" : "FUNCTION")
        }
        else if (t == "END SUB") closeBlock("SUB")
        else if (t == "END FUNCTION") closeBlock("FUNCTION")
        else if (t ~ /^IF .* THEN$/) openBlock("IF")
        else if (t == "ELSE") {
          if (depth > 0 && kinds[depth] == "IF" && ind[depth] != indent(text[n]))
            fault("ELSE not at the indentation of its IF (line " from[depth] ")")
        }
        else if (t == "END IF") closeBlock("IF")
        else if (t ~ /^WHILE( |$)/) openBlock("WHILE")
        else if (t == "WEND") closeBlock("WHILE")
        else if (t ~ /^DO( |$)/) openBlock("DO")
        else if (t ~ /^LOOP( |$)/) closeBlock("DO")
        else if (t ~ /^SELECT CASE( |$)/) openBlock("SELECT CASE")
        else if (t == "END SELECT") closeBlock("SELECT CASE")
        else if (t ~ /^TYPE /) openBlock("TYPE")
        else if (t == "END TYPE") closeBlock("TYPE")
      }
      if (depth > 0) {
        n = from[depth]
        fault(kinds[depth] " is never closed")
      }
    }
  ' "$1"
}

fail=0

# The checker itself must reject broken structure, or it would prove nothing.
good='SUB f ()\r\n  IF a THEN\r\n  ELSE\r\n      ! mov ax, 1\r\n  END IF\r\n  lab : WHILE x\r\n        '"'"' END IF\r\n  WEND\r\n  DO\r\n  LOOP WHILE y\r\nEND SUB\r\nFUNCTION h (AS ANY ) AS INTEGER\r\nFUNCTION g () AS INTEGER\r\n  SELECT CASE k\r\n    CASE 1\r\n    ELSE\r\n  END SELECT\r\n  FUNCTION =  1\r\nEND FUNCTION\r\n'
printf "$good" >"$work/good.BAS"
if ! check_balance "$work/good.BAS" >"$work/out.txt"; then
  echo "balance checker rejects a balanced file:"
  cat "$work/out.txt"
  fail=1
fi
i=0
for broken in \
  'SUB f ()\r\n  IF a THEN\r\n      x = 1\r\nEND SUB\r\n' \
  'SUB f ()\r\n  WHILE a\r\n  END IF\r\nEND SUB\r\n' \
  'SUB f ()\r\n  DO\r\n        x\r\nEND SUB\r\n' \
  'SUB f ()\r\n  SELECT CASE k\r\n    END SELECT\r\nEND SUB\r\n' \
  'TYPE t\r\n  x AS INTEGER\r\n\r\nSUB f ()\r\nEND SUB\r\n' \
  'SUB f ()\r\n  x = 1\r\n' \
  'SUB f ()\r\n  x = 1\r\nSUB g ()\r\nEND SUB\r\nEND SUB\r\n' \
  'FUNCTION f () AS INTEGER\r\n  x = 1\r\nEND SUB\r\n'; do
  i=$((i + 1))
  printf "$broken" >"$work/broken$i.BAS"
  check_balance "$work/broken$i.BAS" >/dev/null
  if [ $? -ne 1 ]; then
    echo "balance checker accepts broken file $i:"
    cat "$work/broken$i.BAS"
    fail=1
  fi
done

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
exit $fail
