#!/bin/sh
# examples.sh C2BAS ROOT: every program under examples/ must translate completely
# (exit status 0) to exactly the .BAS file committed beside it, every committed .BAS
# must have its C source, and the example shown side by side in README.md must be
# the committed one.
set -u
c2bas=$1
examples=$2/examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
count=0
for src in "$examples"/*.c; do
  [ -f "$src" ] || continue
  count=$((count + 1))
  name=$(basename "$src" .c)
  mkdir "$work/$name"
  cp "$src" "$work/$name/$name.c"
  (cd "$work/$name" && "$c2bas" "$name.c" >stdout.txt 2>stderr.txt)
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "$name.c: exit status $status, expected 0"
    cat "$work/$name/stderr.txt"
    fail=1
  fi
  if [ ! -f "$examples/$name.BAS" ]; then
    echo "$name.c: no committed $name.BAS"
    fail=1
  elif ! cmp -s "$work/$name/$name.BAS" "$examples/$name.BAS"; then
    echo "$name.c: translation differs from the committed $name.BAS:"
    diff "$examples/$name.BAS" "$work/$name/$name.BAS" | cat -A | head -40
    fail=1
  fi
done
for bas in "$examples"/*.BAS; do
  [ -f "$bas" ] || continue
  name=$(basename "$bas" .BAS)
  if [ ! -f "$examples/$name.c" ]; then
    echo "$name.BAS has no source $name.c"
    fail=1
  fi
done
# readme_block LANG: the first code block of that language in the README's side by
# side section.
readme_block() {
  awk -v fence="\`\`\`$1" '
    /^## An example side by side/ { section = 1 }
    section && !inside && $0 == fence { inside = 1; next }
    inside && $0 == "```" { exit }
    inside { print }
  ' "$2/README.md"
}
readme_block c "$2" >"$work/readme.c"
readme_block basic "$2" >"$work/readme.bas"
if [ ! -s "$work/readme.c" ] || ! cmp -s "$work/readme.c" "$examples/wordcnt.c"; then
  echo "README.md does not show examples/wordcnt.c as it is"
  fail=1
fi
tr -d '\r' <"$examples/wordcnt.BAS" >"$work/wordcnt.bas"
if [ ! -s "$work/readme.bas" ] || ! cmp -s "$work/readme.bas" "$work/wordcnt.bas"; then
  echo "README.md does not show examples/wordcnt.BAS as it is"
  diff "$work/wordcnt.bas" "$work/readme.bas" | head -20
  fail=1
fi
if [ "$count" -eq 0 ]; then
  echo "no examples found under $examples"
  fail=1
fi
exit $fail
