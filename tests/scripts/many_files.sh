#!/bin/sh
# many_files.sh C2BAS SOURCE-ROOT: several sources in one run. Each file is translated
# as a run on it alone would (same output, console text and messages, in the order of
# the arguments), whatever -j says; a summary follows; the exit status is the highest;
# outputs in conflict are a usage error before anything is written; the progress line
# appears only on a terminal.
set -u
c2bas=$1
case $c2bas in /*) ;; *) c2bas=$(pwd)/$c2bas ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run DIR ARGS...: runs c2bas in DIR; the status in $status, the streams in $work/out
# and $work/err.
run() {
  dir=$1
  shift
  (cd "$dir" && "$c2bas" "$@") >"$work/out" 2>"$work/err"
  status=$?
}

# ---- a tree of sources with every kind of result
mkdir -p src/sub src/dir.c
printf 'int a;\nvoid f(void)\n{\n  a = 1;\n}\n' >src/good.c
printf 'int y;\n}\n' >src/stop.c
printf 'int b;\nvoid g(int n)\n{\n  b = n * 2;\n}\n' >"src/with blank.c"
printf 'typedef int count;\nextern int total;\n' >src/sub/defs.h
printf 'int z;\nint main()\n{\n  z = 3;\n  return z;\n}\n)\n' >src/sub/late.c
i=0
while [ $i -lt 40 ]; do
  # sizes from a few lines to some thousands, so that -j finishes them out of order
  n=$(( (i * 7919) % 3000 + 1 ))
  { j=0; while [ $j -lt $n ]; do printf 'int v%d_%d;\n' $i $j; j=$((j + 1)); done
    [ $((i % 5)) -eq 3 ] && printf 'int broken(\n'; } >src/sub/gen$i.c
  i=$((i + 1))
done
files="sub/defs.h sub/late.c"
for i in $(seq 0 39); do files="$files sub/gen$i.c"; done

# What each file gives alone: its output, console text, messages and status.
cp -R src alone
for f in good.c stop.c missing.c dir.c "with blank.c" $files; do
  (cd alone && "$c2bas" "$f" >>all.out 2>>all.err; echo "$f $?" >>all.status)
done

# One run over the same files (the name with a blank among them) at -j 1, 2 and 8.
expected_summary="c2bas: 47 files: 35 translated to the end, 10 stopped, 2 failed"
for jobs in 1 2 8; do
  rm -rf "j$jobs" && cp -R src "j$jobs"
  # shellcheck disable=SC2086
  run "j$jobs" -j $jobs good.c stop.c missing.c dir.c "with blank.c" $files
  [ "$status" -eq 2 ] || fail "-j $jobs: exit status $status, expected 2 (the highest)"
  cmp -s out alone/all.out || fail "-j $jobs: the console differs from the runs alone"
  # The messages are those of the runs alone, in order, then the summary.
  lines=$(wc -l <alone/all.err)
  head -n "$lines" err | cmp -s - alone/all.err || fail "-j $jobs: the messages differ from the runs alone: $(head -5 err)"
  [ "$(sed -n "$((lines + 1))p" err)" = "$expected_summary" ] ||
    fail "-j $jobs: summary line: $(sed -n "$((lines + 1))p" err)"
  tail -n +"$((lines + 2))" err >listed
  printf '  stopped: stop.c\n  failed: missing.c\n  failed: dir.c\n  stopped: sub/late.c\n' >expected.listed
  for i in 3 8 13 18 23 28 33 38; do printf '  stopped: sub/gen%d.c\n' $i >>expected.listed; done
  cmp -s listed expected.listed || { fail "-j $jobs: names in the summary:"; diff expected.listed listed; }
  for f in good stop "with blank" sub/defs.INC sub/late $(for i in $(seq 0 39); do echo sub/gen$i; done); do
    case $f in *.INC) out=$f ;; *) out=$f.BAS ;; esac
    cmp -s "alone/$out" "j$jobs/$out" || fail "-j $jobs: $out differs from the run alone"
  done
  [ -n "$(ls -A "j$jobs" "j$jobs/sub" | grep '^\.c2bas-')" ] && fail "-j $jobs: temporary files left"
done

# ---- the exit status is the highest of the files'
mkdir -p status && cp src/good.c src/stop.c status/
for case in "good.c|0|c2bas: 1 files" "good.c stop.c|1|c2bas: 2 files: 1 translated to the end, 1 stopped, 0 failed" \
    "stop.c nothing.c|2|c2bas: 2 files: 0 translated to the end, 1 stopped, 1 failed"; do
  args=${case%%|*}
  rest=${case#*|}
  want=${rest%%|*}
  summary=${rest#*|}
  # shellcheck disable=SC2086
  run status $args
  [ "$status" -eq "$want" ] || fail "$args: exit status $status, expected $want"
  if [ "$args" = good.c ]; then
    [ -s err ] && fail "one file: a summary or message: $(cat err)"
  else
    grep -qx "$summary" err || fail "$args: no summary '$summary': $(cat err)"
  fi
done

# ---- outputs in conflict: a usage error, and nothing is written
mkdir -p conflict/sub && cp src/good.c conflict/a.c && cp src/good.c conflict/a.x.c && cp src/good.c conflict/sub/b.c
cp src/good.c conflict/p.h && cp src/good.c conflict/p.INC && printf 'old\r\n' >conflict/old.BAS
while IFS='|' read -r args message; do
  cp conflict/old.BAS conflict/a.BAS
  # shellcheck disable=SC2086
  run conflict $args
  [ "$status" -eq 2 ] || fail "$args: exit status $status, expected 2"
  [ "$(sed -n 1p err)" = "c2bas: $message" ] || fail "$args: message $(sed -n 1p err)"
  grep -q '^usage: c2bas ' err || fail "$args: no usage line: $(cat err)"
  [ -s out ] && fail "$args: console output"
  cmp -s conflict/old.BAS conflict/a.BAS || fail "$args: a.BAS was written"
  [ -e conflict/sub/b.BAS ] || [ -e conflict/p.BAS ] || [ -e conflict/p.INC.BAS ] && fail "$args: an output was written"
done <<'EOF'
sub/b.c a.c a.x.c|'a.c' and 'a.x.c' both give the output 'a.BAS'
a.c sub/b.c ./a.c|'a.c' and './a.c' both give the output './a.BAS'
sub/b.c sub/../sub/b.c|'sub/b.c' and 'sub/../sub/b.c' both give the output 'sub/../sub/b.BAS'
sub/b.c a.c a.c|'a.c' and 'a.c' both give the output 'a.BAS'
p.h p.INC|the output 'p.INC' of 'p.h' would replace the source 'p.INC'
-o x.BAS a.c sub/b.c|-o names the output of one source file, not of 2
EOF
cmp -s src/good.c conflict/p.INC || fail "conflict: the source p.INC was changed"

# ---- the progress line: never on a file or a pipe; on a terminal, replaced by the summary
mkdir -p progress
for i in 1 2 3 4 5 6 7; do cp src/good.c progress/g$i.c; done
cp src/stop.c progress/
run progress g1.c g2.c g3.c g4.c g5.c g6.c g7.c stop.c
if grep -q "$(printf '\r')" err || grep -q '\[1/8\]' err; then fail "progress line on a file: $(cat -A err)"; fi
(cd progress && "$c2bas" g1.c g2.c g3.c g4.c g5.c g6.c g7.c stop.c 2>&1 >/dev/null | cat) >piped
cmp -s piped err || fail "progress line through a pipe: $(cat -A piped)"
if command -v python3 >/dev/null 2>&1; then
  (cd progress && python3 - "$c2bas" >"$work/tty" 2>&1) <<'EOF'
import os, pty, subprocess, sys
master, slave = pty.openpty()
names = [f"g{i}.c" for i in range(1, 8)] + ["stop.c"]
subprocess.run([sys.argv[1], "-j", "2"] + names, stdout=subprocess.DEVNULL, stderr=slave)
os.close(slave)
data = b""
while True:
    try:
        chunk = os.read(master, 4096)
    except OSError:
        break
    if not chunk:
        break
    data += chunk
sys.stdout.write(data.decode().replace("\r\n", "\n"))
EOF
  grep -q '\[1/8\] g1\.c' tty && grep -q '\[8/8\] stop\.c' tty || fail "no progress line on a terminal: $(cat -A tty)"
  # after the last progress line: its erasure, then the stop message and the summary alone
  tail -n 3 tty | sed 's/.*\x1b\[K//' >tty.end
  printf '%s\n' "c2bas: stop.c:2: translation stopped at '}'; the rest of the file was not translated (use -k to translate the rest)" \
    "c2bas: 8 files: 7 translated to the end, 1 stopped, 0 failed" "  stopped: stop.c" | cmp -s - tty.end ||
    fail "the summary does not replace the progress line: $(cat -A tty)"
fi

if [ $failures -ne 0 ]; then
  echo "$failures checks of several files failed"
  exit 1
fi
echo "all checks of several files passed"
