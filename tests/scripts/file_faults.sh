#!/bin/sh
# file_faults.sh C2BAS SOURCE-ROOT: file-level faults through the binary. Every file
# error must end with exit status 2 and a "c2bas: ..." message on stderr, write nothing
# (an earlier output stays as it was, nothing on stdout) and leave no temporary file.
set -u
c2bas=$1
case $c2bas in /*) ;; *) c2bas=$(pwd)/$c2bas ;; esac

work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
root=0
[ "$(id -u)" -eq 0 ] && root=1   # root reads and writes despite the permission bits

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run DIR ARGS...: runs c2bas in DIR, leaving the status in $status and the streams in
# $work/out and $work/err.
run() {
  dir=$1
  shift
  (cd "$dir" && "$c2bas" "$@") >"$work/out" 2>"$work/err"
  status=$?
}

# file_error NAME DIR: the last run in DIR was a file error.
file_error() {
  [ "$status" -eq 2 ] || fail "$1: exit status $status, expected 2"
  grep -q '^c2bas: ' "$work/err" || fail "$1: no 'c2bas: ' message on stderr: $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$1: expected one line on stderr: $(cat "$work/err")"
  [ -s "$work/out" ] && fail "$1: output on stdout: $(head -c 200 "$work/out")"
  no_temporary "$1" "$2"
}

# no_temporary NAME DIR: no temporary file of c2bas is left in DIR.
no_temporary() {
  left=$(ls -A "$2" | grep '^\.c2bas-')
  [ -z "$left" ] || fail "$1: temporary file left in $2: $left"
}

printf 'int a;\nvoid f(void)\n{\n  a = 1;\n}\n' >good.c
printf 'old output\r\n' >old.BAS

# ---- usage
run .
[ "$status" -eq 2 ] || fail "no argument: exit status $status, expected 2"
[ "$(wc -l <err)" -eq 1 ] && grep -q 'usage' err || fail "no argument: no usage line on stderr: $(cat err)"
[ -s out ] && fail "no argument: output on stdout"
no_temporary "no argument" .

# ---- sources that cannot be read
mkdir -p missing && cp old.BAS missing/x.BAS
run missing x.c; file_error "missing source" missing
[ "$(cat err)" = "c2bas: cannot open 'x.c': No such file or directory" ] || fail "missing source: message $(cat err)"
cmp -s old.BAS missing/x.BAS || fail "missing source: the earlier output was changed"

run . nodir/x.c; file_error "source in a missing directory" .
[ -e nodir ] && fail "source in a missing directory: nodir was created"

mkdir -p isdir/x.c
run isdir x.c; file_error "directory as source" isdir
[ -e isdir/x.BAS ] && fail "directory as source: x.BAS was written"

# a device would never end (/dev/zero) or block (a pipe): only regular files are read
if [ -c /dev/zero ]; then
  run . /dev/zero; file_error "device as source" .
  [ "$(cat err)" = "c2bas: cannot read '/dev/zero': not a regular file" ] || fail "device as source: message $(cat err)"
fi

if [ $root -eq 0 ]; then
  mkdir -p unreadable && cp good.c unreadable/x.c && cp old.BAS unreadable/x.BAS && chmod 000 unreadable/x.c
  run unreadable x.c; file_error "unreadable source" unreadable
  cmp -s old.BAS unreadable/x.BAS || fail "unreadable source: the earlier output was changed"
  chmod 644 unreadable/x.c
else
  echo "skipped as root: unreadable source"
fi

# ---- outputs that cannot be written
mkdir -p outdir/x.BAS && cp good.c outdir/x.c
run outdir x.c; file_error "output is a directory" outdir
[ -d outdir/x.BAS ] && [ -z "$(ls -A outdir/x.BAS)" ] || fail "output is a directory: the directory was changed"

if [ $root -eq 0 ]; then
  mkdir -p readonly && cp good.c readonly/x.c && cp old.BAS readonly/x.BAS && chmod 555 readonly
  run readonly x.c; file_error "read-only output directory" readonly
  cmp -s old.BAS readonly/x.BAS || fail "read-only output directory: the earlier output was changed"
  chmod 755 readonly
else
  echo "skipped as root: read-only output directory"
fi

# A file system where nothing can be created, even by root.
if [ -r /proc/version ] && [ ! -e /proc/version.BAS ]; then
  run . /proc/version; file_error "output on a file system that creates no files" .
  grep -q "/proc/version.BAS" err || fail "unwritable output: the message does not name the output: $(cat err)"
fi

# Writing fails at the file-size limit (no regular file may grow; the signal of the
# limit keeps its default action here, c2bas itself must not die of it): the earlier
# output must stay as it was. The message goes through a pipe, which the limit does not
# cover; stdout is not looked at.
mkdir -p full && cp good.c full/x.c && cp old.BAS full/x.BAS
(cd full && ulimit -f 0 && "$c2bas" x.c 2>&1 >/dev/null; echo "exit status $?") | cat >both
status=$(sed -n 's/^exit status //p' both)
grep -v '^exit status ' both >err
: >out
file_error "file-size limit" full
[ "$(cat err)" = "c2bas: cannot write 'x.BAS': File too large" ] || fail "file-size limit: message $(cat err)"
cmp -s old.BAS full/x.BAS || fail "file-size limit: the earlier output was changed"

# A FIFO, as the source or as the output, is refused at once: opening it to read would
# wait for a writer for ever.
mkdir -p fifo && cp good.c fifo/x.c && mkfifo fifo/f.c fifo/out.BAS
if command -v timeout >/dev/null 2>&1; then limit="timeout 20"; else limit=; fi
(cd fifo && $limit "$c2bas" f.c) >out 2>err
status=$?
file_error "FIFO as source" fifo
[ "$(cat err)" = "c2bas: cannot read 'f.c': not a regular file" ] || fail "FIFO as source: message $(cat err)"
(cd fifo && $limit "$c2bas" -o out.BAS x.c) >out 2>err
status=$?
file_error "FIFO as output" fifo
[ -p fifo/out.BAS ] || fail "FIFO as output: the FIFO was replaced"
# Among several files only the FIFO fails.
(cd fifo && $limit "$c2bas" f.c x.c) >out 2>err
status=$?
[ "$status" -eq 2 ] && [ -f fifo/x.BAS ] && grep -qx '  failed: f.c' err ||
  fail "FIFO among several files: exit status $status, $(cat err)"

# Names in messages show their control characters escaped.
mkdir -p control && printf 'int a;\n)\n' >"control/$(printf 'tab\there')".c
run control "$(printf 'tab\there.c')"
[ "$(cat err)" = "c2bas: tab\there.c:2: translation stopped at ')'; the rest of the file was not translated (use -k to translate the rest)" ] ||
  fail "a tab in the name: message $(cat -A err)"
run control "$(printf 'esc\033[2J.c')" "$(printf 'line\nend.c')"
printf '%s\n' "c2bas: cannot open 'esc\x1B[2J.c': No such file or directory" \
  "c2bas: cannot open 'line\nend.c': No such file or directory" \
  "c2bas: 2 files: 0 translated to the end, 0 stopped, 2 failed" \
  '  failed: esc\x1B[2J.c' '  failed: line\nend.c' | cmp -s - err || fail "control characters in names: $(cat -A err)"

# ---- outputs that would replace the source
mkdir -p self && cp good.c self/x.BAS
run self x.BAS; file_error "source named as its output" self
cmp -s good.c self/x.BAS || fail "source named as its output: the source was changed"

run self ./x.BAS; file_error "source named as its output by another path" self
cmp -s good.c self/x.BAS || fail "source named as its output by another path: the source was changed"

mkdir -p hardlink && cp good.c hardlink/X.c && ln hardlink/X.c hardlink/X.BAS
run hardlink X.c; file_error "output is a hard link to the source" hardlink
cmp -s good.c hardlink/X.c || fail "output is a hard link to the source: the source was changed"

mkdir -p symlink && cp good.c symlink/X.c && ln -s X.c symlink/X.BAS
run symlink X.c; file_error "output is a symbolic link to the source" symlink
cmp -s good.c symlink/X.c || fail "output is a symbolic link to the source: the source was changed"
[ -L symlink/X.BAS ] || fail "output is a symbolic link to the source: the link was replaced"

mkdir -p linkedsource && cp good.c linkedsource/X.BAS && ln -s X.BAS linkedsource/X.c
run linkedsource X.c; file_error "source is a symbolic link to the output" linkedsource
cmp -s good.c linkedsource/X.BAS || fail "source is a symbolic link to the output: the file was changed"

# ---- successful runs
mkdir -p ok/sub && cp good.c ok/sub/x.c && printf 'keep\r\n' >ok/Temp248.bas && printf 'keep\r\n' >ok/Temp249.bas
run ok sub/x.c
[ "$status" -eq 0 ] || fail "good source: exit status $status: $(cat err)"
[ -s err ] && fail "good source: diagnostics: $(cat err)"
[ -f ok/sub/x.BAS ] || fail "good source: sub/x.BAS was not written"
[ -e ok/x.BAS ] && fail "good source: the output went to the current directory"
no_temporary "good source" ok
no_temporary "good source" ok/sub
for t in Temp248.bas Temp249.bas; do
  [ "$(cat ok/$t)" = "$(printf 'keep\r\n')" ] || fail "good source: the user's $t was changed"
done
if [ -f ok/sub/x.BAS ]; then
  mode=$(ls -l ok/sub/x.BAS | cut -c1-10)
  [ "$mode" = "-rw-r--r--" ] || fail "good source: output mode $mode under umask 022"
fi

# An existing output is replaced by a finished run, also one that stopped early.
mkdir -p replace && printf 'int a;\nvoid f(void) { a = 1; }\n' >replace/x.c && cp old.BAS replace/x.BAS
run replace x.c
[ "$status" -eq 0 ] && ! cmp -s old.BAS replace/x.BAS || fail "finished run: the earlier output was not replaced"
printf 'int a;\n)\n' >replace/y.c && cp old.BAS replace/y.BAS
run replace y.c
[ "$status" -eq 1 ] || fail "stopped run: exit status $status, expected 1"
grep -q 'DIM a AS INTEGER' replace/y.BAS || fail "stopped run: the output lacks what was translated"
no_temporary "runs that replace" replace

# ---- two runs at the same time in one directory
mkdir -p together alone
i=0
{
  while [ $i -lt 20000 ]; do
    printf 'int a%d, *p%d;\nchar s%d[] = "text %d";\n' $i $i $i $i
    i=$((i + 1))
  done
  printf 'void f(int n)\n{\n'
  i=0
  while [ $i -lt 20000 ]; do
    printf '  if (n > %d) a%d = n * 2; else a%d = -n;\n' $i $i $i
    i=$((i + 1))
  done
  printf '}\n'
} >together/a.c
sed 's/a\([0-9]\)/b\1/g' together/a.c >together/b.c
cp together/a.c together/b.c alone/
(cd alone && "$c2bas" a.c >a.out 2>a.err; echo $? >a.status; "$c2bas" b.c >b.out 2>b.err; echo $? >b.status)
for round in 1 2 3; do
  rm -f together/*.BAS together/*.out together/*.err together/*.status
  (cd together && "$c2bas" a.c >a.out 2>a.err; echo $? >a.status) &
  first=$!
  (cd together && "$c2bas" b.c >b.out 2>b.err; echo $? >b.status) &
  second=$!
  wait $first $second
  for f in a.BAS b.BAS a.out b.out a.err b.err a.status b.status; do
    cmp -s "alone/$f" "together/$f" || fail "runs at the same time (round $round): $f differs from a run alone"
  done
  no_temporary "runs at the same time" together
done
# The same source twice at the same time: the output is one whole run's.
rm -f together/a.BAS
(cd together && "$c2bas" a.c >/dev/null 2>&1) &
first=$!
(cd together && "$c2bas" a.c >/dev/null 2>&1) &
second=$!
wait $first $second
cmp -s alone/a.BAS together/a.BAS || fail "one source twice at the same time: the output differs from a run alone"
no_temporary "one source twice at the same time" together

# ---- the console: messages come first, a closed pipe ends the echo quietly, a device
# that cannot be written is reported; the output file is complete in every case.
mkdir -p console/alone
{ echo 'int counter;'; echo 'void f(void)'; echo '{'; yes '  counter = counter + 1;' | head -n 200000; echo '}'; } >console/big.c
{ cat console/big.c; echo ')'; } >console/stops.c
(cd console/alone && cp ../big.c ../stops.c . && "$c2bas" big.c >big.out 2>big.err; "$c2bas" stops.c >stops.out 2>stops.err)
stop_message=$(cat console/alone/stops.err)
[ -n "$stop_message" ] || fail "console: stops.c gave no stop message"

# pipe_run ARGS...: c2bas ARGS in console/ with stdout into `head -n 1`; the status in
# $status, the first console line in $work/first, stderr in $work/err.
pipe_run() {
  rm -f console/*.BAS
  (cd console && { "$c2bas" "$@" 2>"$work/err"; echo $? >"$work/status"; } | head -n 1 >"$work/first")
  status=$(cat "$work/status")
}
pipe_run stops.c
[ "$status" -eq 1 ] || fail "closed pipe: exit status $status, expected the translation's 1"
[ "$(cat err)" = "$stop_message" ] || fail "closed pipe: stderr $(head -c 300 err)"
head -n 1 console/alone/stops.out | cmp -s - first || fail "closed pipe: the first console line differs"
cmp -s console/alone/stops.BAS console/stops.BAS || fail "closed pipe: the output file is not complete"
pipe_run big.c
[ "$status" -eq 0 ] && [ ! -s err ] || fail "closed pipe, complete translation: exit status $status, $(head -c 300 err)"
cmp -s console/alone/big.BAS console/big.BAS || fail "closed pipe, complete translation: the output file is not complete"
pipe_run big.c stops.c
[ "$status" -eq 1 ] || fail "closed pipe, two files: exit status $status, expected 1"
cmp -s console/alone/big.BAS console/big.BAS && cmp -s console/alone/stops.BAS console/stops.BAS ||
  fail "closed pipe, two files: an output file is not complete"
printf '%s\n' "$stop_message" "c2bas: 2 files: 1 translated to the end, 1 stopped, 0 failed" "  stopped: stops.c" |
  cmp -s - err || fail "closed pipe, two files: stderr $(head -c 300 err)"

first=$(cd console && "$c2bas" stops.c 2>&1 | head -n 1)
[ "$first" = "$stop_message" ] || fail "messages first: the first line of stdout and stderr together is $first"

if [ -c /dev/full ]; then
  full_message="c2bas: cannot write to standard output: No space left on device"
  rm -f console/*.BAS
  (cd console && "$c2bas" stops.c >/dev/full 2>"$work/err"; echo $? >"$work/status")
  status=$(cat status)
  [ "$status" -eq 2 ] || fail "stdout on a full device: exit status $status, expected 2"
  printf '%s\n' "$stop_message" "$full_message" | cmp -s - err || fail "stdout on a full device: stderr $(cat err)"
  cmp -s console/alone/stops.BAS console/stops.BAS || fail "stdout on a full device: the output file is not complete"
  rm -f console/*.BAS
  (cd console && "$c2bas" -j 2 big.c stops.c >/dev/full 2>"$work/err"; echo $? >"$work/status")
  status=$(cat status)
  [ "$status" -eq 2 ] || fail "stdout on a full device, two files: exit status $status, expected 2"
  [ "$(grep -c 'cannot write to standard output' err)" -eq 1 ] || fail "stdout on a full device, two files: $(cat err)"
  cmp -s console/alone/big.BAS console/big.BAS && cmp -s console/alone/stops.BAS console/stops.BAS ||
    fail "stdout on a full device, two files: an output file is not complete"
fi

# ---- a signal while the output is written: the temporary goes, the earlier output
# stays, and the run ends by that same signal. The signal is sent as soon as a
# temporary appears, which a large output keeps there for a while.
if command -v python3 >/dev/null 2>&1; then
  mkdir -p signal/alone
  { echo 'int counter;'; echo 'void f(void)'; echo '{'; yes '  counter = counter + 1;' | head -n 1000000; echo '}'; } >signal/big.c
  cp signal/big.c signal/big2.c
  (cd signal/alone && cp ../big.c . && "$c2bas" big.c >/dev/null 2>&1)
  cat >send_signal.py <<'PYTHON'
import os, signal, subprocess, sys
c2bas, name, args = sys.argv[1], sys.argv[2], sys.argv[3:]
number = getattr(signal, "SIG" + name)
for attempt in range(5):
    run = subprocess.Popen([c2bas] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seen = False
    while run.poll() is None:
        if any(n.startswith(".c2bas-") for n in os.listdir(".")):
            run.send_signal(number)
            seen = True
            break
    run.wait()
    if seen:
        print("ended by the signal" if run.returncode == -number else f"exit status {run.returncode}")
        sys.exit(0)
print("no temporary was ever seen")
PYTHON
  for sig in INT TERM HUP; do
    cp old.BAS signal/big.BAS
    result=$(cd signal && python3 "$work/send_signal.py" "$c2bas" $sig big.c)
    [ "$result" = "ended by the signal" ] || fail "SIG$sig during the write: $result"
    cmp -s old.BAS signal/big.BAS || fail "SIG$sig during the write: the earlier output was changed"
    no_temporary "SIG$sig during the write" signal
  done
  # Two files written at once: every temporary goes; each output is the earlier one or
  # a complete one.
  cp old.BAS signal/big.BAS && cp old.BAS signal/big2.BAS
  result=$(cd signal && python3 "$work/send_signal.py" "$c2bas" TERM -j 2 big.c big2.c)
  [ "$result" = "ended by the signal" ] || fail "SIGTERM during two writes: $result"
  for f in big.BAS big2.BAS; do
    cmp -s old.BAS signal/$f || cmp -s signal/alone/big.BAS signal/$f || fail "SIGTERM during two writes: $f is broken"
  done
  no_temporary "SIGTERM during two writes" signal
  # nohup: a hangup ignored by the caller stays ignored
  result=$(cd signal && rm -f big.BAS && trap '' HUP && python3 "$work/send_signal.py" "$c2bas" HUP big.c)
  [ "$result" = "exit status 0" ] && cmp -s signal/alone/big.BAS signal/big.BAS ||
    fail "an ignored SIGHUP during the write: $result"
  no_temporary "an ignored SIGHUP during the write" signal
else
  echo "skipped without python3: signals during the write"
fi

# ---- little address space: a large source under ever tighter limits (the lowest too
# tight for it) either translates or ends with "out of memory", never by a signal. The
# sanitizers need far more address space than any of these limits, so they skip it.
if ! grep -q __asan_init "$c2bas"; then
  mkdir -p tight
  { echo 'void f() {'; yes 'counter = counter + 1;' | head -c 6000000; echo '}'; } >tight/big.c
  for limit in 150000 110000 90000 70000 50000 30000 20000 10000; do
    (cd tight && ulimit -v $limit && "$c2bas" big.c >/dev/null 2>err; echo $? >status)
    status=$(cat tight/status)
    case $status in
      0) [ -s tight/big.BAS ] || fail "address space $limit KB: exit status 0 without an output" ;;
      2) [ "$(cat tight/err)" = "c2bas: out of memory" ] ||
           fail "address space $limit KB: exit status 2 with: $(head -c 200 tight/err)" ;;
      *) fail "address space $limit KB: exit status $status: $(head -c 200 tight/err)" ;;
    esac
    rm -f tight/big.BAS
    no_temporary "address space $limit KB" tight
  done
fi

if [ $failures -ne 0 ]; then
  echo "$failures file-fault checks failed"
  exit 1
fi
echo "all file-fault checks passed"
