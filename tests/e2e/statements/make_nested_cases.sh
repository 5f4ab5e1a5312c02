#!/bin/sh
# Regenerates the nested_* cases of this directory: 200 nested parentheses and blocks
# translate, 5000 of either stop the translation (status 1) before the deep statement.
# Usage: sh make_nested_cases.sh   (run from any directory)
set -eu
cd "$(dirname "$0")"

repeat() { # repeat TEXT COUNT
  awk -v t="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s", t }'
}

# write_case NAME STATEMENTS... : a function body holding the given statements.
write_case() {
  name=$1; shift
  { printf 'void f()\n{\n'; for s in "$@"; do printf '    %s\n' "$s"; done; printf '}\n'; } >"$name.c"
}

write_case nested_parentheses_200 "x = $(repeat '(' 200)1$(repeat ')' 200);"
printf '\r\nSUB f ()\r\n  x = %s1%s\r\nEND SUB\r\n\r\n' "$(repeat '( ' 200)" "$(repeat ' )' 200)" \
  >nested_parentheses_200.BAS

write_case nested_blocks_200 "$(repeat '{' 200) x = 1; $(repeat '}' 200)" "y = 2;"
printf '\r\nSUB f ()\r\n  x = 1\r\n  y = 2\r\nEND SUB\r\n\r\n' >nested_blocks_200.BAS

for n in parentheses blocks; do
  if [ $n = parentheses ]; then
    deep="x = $(repeat '(' 5000)1$(repeat ')' 5000);"; token='('
  else
    deep="$(repeat '{' 5000) x = 1; $(repeat '}' 5000)"; token='{'
  fi
  write_case nested_${n}_5000 "y = 1;" "$deep"
  printf '\r\nSUB f ()\r\n  y = 1\r\n' >nested_${n}_5000.BAS
  echo 1 >nested_${n}_5000.status
  printf "c2bas: nested_%s_5000.c:4: translation stopped at '%s'; the rest of the file was not translated (use -k to translate the rest)\n" \
    $n "$token" >nested_${n}_5000.stderr
done
