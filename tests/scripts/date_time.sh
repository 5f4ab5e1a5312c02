#!/bin/sh
# date_time.sh C2BAS SOURCE-ROOT: __DATE__ and __TIME__ give the date and time of the
# translation, in C's format; SOURCE_DATE_EPOCH fixes them (in UTC), and a value that is
# no count of seconds is ignored.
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

printf 'char *date = __DATE__;\nchar *time = __TIME__;\n' >stamp.c

SOURCE_DATE_EPOCH=668352309 "$c2bas" stamp.c >/dev/null 2>err || fail "fixed time: exit status $?: $(cat err)"
grep -q '^date = "Mar  7 1991"' stamp.BAS || fail "fixed time: date: $(grep '^date' stamp.BAS)"
grep -q '^time = "13:25:09"' stamp.BAS || fail "fixed time: time: $(grep '^time' stamp.BAS)"

for epoch in '' 'soon' '12x' '-5'; do
  SOURCE_DATE_EPOCH=$epoch "$c2bas" stamp.c >/dev/null 2>err || fail "SOURCE_DATE_EPOCH='$epoch': exit status $?"
  grep -Eq '^date = "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3][0-9] [0-9]{4}"' stamp.BAS ||
    fail "SOURCE_DATE_EPOCH='$epoch': date: $(grep '^date' stamp.BAS)"
  grep -Eq '^time = "[0-2][0-9]:[0-5][0-9]:[0-6][0-9]"' stamp.BAS ||
    fail "SOURCE_DATE_EPOCH='$epoch': time: $(grep '^time' stamp.BAS)"
  grep -q '1970' stamp.BAS && fail "SOURCE_DATE_EPOCH='$epoch': the epoch's date"
done

if [ $failures -ne 0 ]; then
  echo "$failures date and time checks failed"
  exit 1
fi
echo "all date and time checks passed"
