#!/bin/sh
# keep_going.sh C2BAS SOURCE-ROOT: translating with -k. Every end-to-end case and example
# translated with -k ends with status 0 or 1 and a balanced output; one with nothing
# left untranslated gives exactly the output it gives without -k; the messages of the
# constructs not translated agree with the summary line; with several files the summary
# counts the files translated with gaps; --keep-going is -k.
set -u
c2bas=$1
root=$2
case $c2bas in /*) ;; *) c2bas=$(pwd)/$c2bas ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# ---- every case and example, with and without -k
for src in $(find "$root/tests/e2e" "$root/examples" -name '*.c' | grep -v '\.files/' | sort); do
  rel=${src#"$root"/}
  dir="$work/case"
  rm -rf "$dir" && mkdir -p "$dir"
  files="${src%.c}.files"
  [ -d "$files" ] && cp -R "$files/." "$dir/"
  cp "$src" "$dir/t.c"
  args=
  [ -f "${src%.c}.args" ] && args=$(tr '\n' ' ' <"${src%.c}.args")
  # shellcheck disable=SC2086
  (cd "$dir" && eval "\"\$c2bas\" $args -o plain.BAS t.c" >/dev/null 2>plain.err)
  (cd "$dir" && eval "\"\$c2bas\" $args -k -o keep.BAS t.c" >/dev/null 2>keep.err)
  status=$?
  if [ "$status" -gt 1 ]; then
    fail "$rel: exit status $status with -k"
    continue
  fi
  if ! fault=$(awk -f "$root/tests/scripts/balance.awk" "$dir/keep.BAS"); then
    fail "$rel: unbalanced with -k: $fault"
  fi
  count=$(grep -c ': not translated: ' "$dir/keep.err")
  if [ "$status" -eq 0 ]; then
    [ "$count" -eq 0 ] || fail "$rel: status 0 with $count constructs not translated"
    cmp -s "$dir/plain.BAS" "$dir/keep.BAS" || fail "$rel: -k changes a translation that has no gaps"
  else
    summary=$(tail -n 1 "$dir/keep.err")
    case $count in
      1) expected="c2bas: t.c: 1 construct not translated" ;;
      *) expected="c2bas: t.c: $count constructs not translated" ;;
    esac
    [ "$summary" = "$expected" ] || fail "$rel: summary '$summary', expected '$expected'"
    grep -q 'translation stopped' "$dir/keep.err" && fail "$rel: a stop message with -k"
  fi
done

# ---- several files: the summary counts those translated with gaps, and lists them
cd "$work" || exit 1
printf 'int a;\n' >good.c
printf 'int a;\nvoid f(void)\n{\n    a = @;\n}\n' >gaps.c
"$c2bas" -k good.c gaps.c missing.c >out 2>err
status=$?
[ "$status" -eq 2 ] || fail "several files: exit status $status, expected 2"
printf '%s\n' "c2bas: gaps.c:4: not translated: '@'" "c2bas: gaps.c: 1 construct not translated" \
  "c2bas: cannot open 'missing.c': No such file or directory" \
  "c2bas: 3 files: 1 translated to the end, 1 translated with gaps, 1 failed" \
  "  with gaps: gaps.c" "  failed: missing.c" >expected.err
cmp -s expected.err err || { fail "several files: messages differ"; diff expected.err err; }
"$c2bas" --keep-going good.c gaps.c >out 2>err
status=$?
[ "$status" -eq 1 ] || fail "--keep-going: exit status $status, expected 1"
tail -n 2 err | head -n 1 | grep -q '^c2bas: 2 files: 1 translated to the end, 1 translated with gaps, 0 failed$' ||
  { fail "--keep-going: no summary with gaps"; cat err; }
tr -d '\r' <gaps.BAS | grep -qx "  ' C2BAS: not translated: a = @;" ||
  fail "--keep-going: the statement is not written as a comment line"

[ "$failures" -eq 0 ] || echo "$failures failures"
exit $((failures > 0))
