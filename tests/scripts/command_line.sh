#!/bin/sh
# command_line.sh C2BAS SOURCE-ROOT: the options through the binary: --help and
# --version, usage errors (exit 2, the message and the usage line on stderr, nothing
# written), -o, the include-file name of a header, options after the file name and "--".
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

# run ARGS...: runs c2bas in $work, leaving the status in $status and the streams in
# out and err.
run() {
  "$c2bas" "$@" >out 2>err
  status=$?
}

printf 'int a;\nvoid f(void)\n{\n  a = 1;\n}\n' >p.c
printf 'old output\r\n' >old.BAS
"$c2bas" p.c >expected.out 2>/dev/null && cp p.BAS expected.BAS && rm p.BAS || fail "p.c does not translate"

# ---- help and version
for help in -h --help; do
  run $help
  [ "$status" -eq 0 ] || fail "$help: exit status $status"
  [ -s err ] && fail "$help: output on stderr: $(cat err)"
  for shown in 'usage: c2bas' '-I DIR' '-D NAME\[=VALUE\]' '-U NAME' '-o FILE' '--help' '--version' '\.INC'; do
    grep -q -e "$shown" out || fail "$help: the help does not show $shown"
  done
done
run --version
[ "$status" -eq 0 ] && grep -q '^c2bas [0-9]' out || fail "--version: exit status $status, output $(cat out)"
run p.c --help
[ "$status" -eq 0 ] && [ ! -e p.BAS ] || fail "--help with a file: exit status $status or the file was translated"

# ---- usage errors: each line is the arguments and the expected message
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  run $args
  [ "$status" -eq 2 ] || fail "$args: exit status $status, expected 2"
  [ "$(sed -n 1p err)" = "c2bas: $message" ] || fail "$args: first line on stderr: $(sed -n 1p err)"
  sed -n 2p err | grep -q '^usage: c2bas ' || fail "$args: no usage line after the message: $(cat err)"
  [ "$(wc -l <err)" -eq 2 ] || fail "$args: expected two lines on stderr: $(cat err)"
  [ -s out ] && fail "$args: output on stdout"
  [ -e p.BAS ] && { fail "$args: p.BAS was written"; rm -f p.BAS; }
done <<'EOF'
-x p.c|unknown option '-x'
--output=x.BAS p.c|unknown option '--output=x.BAS'
p.c -I|option '-I' needs a value (DIR)
p.c -D|option '-D' needs a value (NAME[=VALUE])
p.c -U|option '-U' needs a value (NAME)
p.c -o|option '-o' needs a value (FILE)
-D 9=1 p.c|-D: '9' is not a macro name
--help=1|option '--help' takes no value
-I include|no source file
EOF

# ---- -o: the output goes to the given path, in either spelling
mkdir -p sub
while IFS='|' read -r args output; do
  rm -f p.BAS "$output"
  # shellcheck disable=SC2086
  run $args
  [ "$status" -eq 0 ] || fail "$args: exit status $status: $(cat err)"
  cmp -s "$output" expected.BAS || fail "$args: $output is not the translation"
  cmp -s out expected.out || fail "$args: the console differs"
  [ -e p.BAS ] && fail "$args: p.BAS was written too"
done <<'EOF'
-o out.BAS p.c|out.BAS
-osub/glued.txt p.c|sub/glued.txt
p.c -o sub/after.BAS|sub/after.BAS
EOF

run -o nodir/x.BAS p.c
[ "$status" -eq 2 ] && [ "$(cat err)" = "c2bas: cannot write 'nodir/x.BAS': No such file or directory" ] ||
  fail "-o into a missing directory: exit status $status, $(cat err)"
ln p.c link.c
for output in p.c ./p.c link.c; do
  run -o $output p.c
  [ "$status" -eq 2 ] && grep -q "would replace the source file" err || fail "-o $output: exit status $status, $(cat err)"
  cmp -s p.c link.c || fail "-o $output: the source was changed"
done
if [ -c /dev/null ]; then
  run -o /dev/null p.c
  [ "$status" -eq 2 ] && [ "$(cat err)" = "c2bas: cannot write '/dev/null': not a regular file" ] ||
    fail "-o /dev/null: exit status $status, $(cat err)"
  [ -c /dev/null ] || fail "-o /dev/null: /dev/null is no longer a device"
fi

# ---- a header gives NAME.INC and leaves the program's NAME.BAS alone
printf 'typedef int count;\nextern int total;\n' >defs.h
cp defs.h UPPER.H
cp old.BAS defs.BAS
run defs.h
[ "$status" -eq 0 ] && [ -f defs.INC ] || fail "defs.h: exit status $status or no defs.INC: $(cat err)"
cmp -s old.BAS defs.BAS || fail "defs.h: defs.BAS was changed"
run UPPER.H
[ "$status" -eq 0 ] && [ -f UPPER.INC ] && [ ! -e UPPER.BAS ] || fail "UPPER.H: exit status $status or not UPPER.INC"
cmp -s defs.INC UPPER.INC || fail "UPPER.H: another translation than defs.h"

# ---- "--" ends the options; a blank is part of a name
cp p.c ./-x.c
run -- -x.c
[ "$status" -eq 0 ] && cmp -s ./-x.BAS expected.BAS || fail "-- -x.c: exit status $status: $(cat err)"
cp p.c "my prog.c"
run "my prog.c"
[ "$status" -eq 0 ] && cmp -s "my prog.BAS" expected.BAS || fail "'my prog.c': exit status $status: $(cat err)"

if [ $failures -ne 0 ]; then
  echo "$failures command-line checks failed"
  exit 1
fi
echo "all command-line checks passed"
