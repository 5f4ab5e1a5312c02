#!/bin/sh
# run_case.sh C2BAS CASE.c: translates a copy of CASE.c in a fresh directory and compares
# the output file with CASE.BAS, the exit status with CASE.status (0 when absent) and,
# when CASE.stderr exists, the diagnostics with it. CASE.args, when present, holds the
# options put before the file name (shell words: quotes work, line ends count as
# blanks); the contents of the directory CASE.files/, when present, are copied beside
# the source first (headers, include directories).
set -u
c2bas=$1
case_file=$2
dir=$(dirname "$case_file")
name=$(basename "$case_file" .c)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -d "$dir/$name.files" ]; then
  cp -R "$dir/$name.files/." "$work/"
fi
cp "$case_file" "$work/$name.c"
args=
[ -f "$dir/$name.args" ] && args=$(tr '\n' ' ' <"$dir/$name.args")
expected_status=0
[ -f "$dir/$name.status" ] && expected_status=$(cat "$dir/$name.status")
(cd "$work" && eval "\"\$c2bas\" $args \"\$name.c\"" >stdout.txt 2>stderr.txt)
status=$?
fail=0
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  fail=1
fi
if ! cmp -s "$work/$name.BAS" "$dir/$name.BAS"; then
  echo "output differs from $dir/$name.BAS:"
  diff "$dir/$name.BAS" "$work/$name.BAS" | cat -A | head -40
  fail=1
fi
if [ -f "$dir/$name.stderr" ] && ! cmp -s "$work/stderr.txt" "$dir/$name.stderr"; then
  echo "diagnostics differ:"
  diff "$dir/$name.stderr" "$work/stderr.txt"
  fail=1
fi
if [ $fail -ne 0 ]; then
  cat "$work/stderr.txt"
fi
exit $fail
