#!/bin/sh
# install.sh CMAKE BUILD-DIR SOURCE-ROOT: installs the build under a fresh prefix, as a
# user putting c2bas on the PATH would, and runs the installed command there.
set -u
cmake=$1
build=$2
root=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/log" 2>&1 || {
  cat "$work/log"
  echo "FAIL: cmake --install failed"
  exit 1
}
[ -x "$work/prefix/bin/c2bas" ] || {
  echo "FAIL: no executable bin/c2bas under the prefix; installed:"
  find "$work/prefix"
  exit 1
}
cp "$root/examples/hello.c" "$work/hello.c"
(cd "$work" && PATH="$work/prefix/bin:$PATH" c2bas hello.c >/dev/null) || {
  echo "FAIL: the installed c2bas did not translate hello.c"
  exit 1
}
cmp -s "$work/hello.BAS" "$root/examples/hello.BAS" || {
  echo "FAIL: the installed c2bas gives another translation of hello.c"
  exit 1
}
echo "installed and ran bin/c2bas"
