#!/bin/sh
# comments_removed.sh C2BAS ROOT: comments never change the translation of the code
# around them. Every program under examples/ and every case under tests/e2e/comments/
# is translated as it is and once more with its comments blanked out (line ends kept,
# so line numbers stay; preprocessor lines stay, without their comments); both runs
# must give the same exit status, the same diagnostics and the same lines once the
# comment lines, and the comments that end lines of code and equates, are left out.
set -u
c2bas=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# strip_comments FILE: the file with every comment character blanked, following C:
# literals are respected, a backslash continues a directive onto the next line, and a
# block comment may start on a directive line.
strip_comments() {
  awk '
    function scan(line, keep,   out, i, n, c, q) {
      out = ""
      n = length(line)
      i = 1
      while (i <= n) {
        c = substr(line, i, 1)
        if (inBlock) {
          if (substr(line, i, 2) == "*/") { inBlock = 0; out = out "  "; i += 2 }
          else { out = out " "; i++ }
          continue
        }
        if (substr(line, i, 2) == "/*") { inBlock = 1; out = out "  "; i += 2; continue }
        if (substr(line, i, 2) == "//") break
        if (c == "\"" || c == "\047") {
          q = c
          out = out c
          i++
          while (i <= n) {
            c = substr(line, i, 1)
            out = out c
            i++
            if (c == "\\" && i <= n) { out = out substr(line, i, 1); i++ }
            else if (c == q) break
          }
          continue
        }
        out = out c
        i++
      }
      return keep ? out : ""
    }
    {
      sub(/\r$/, "")
      print scan($0, 1)
    }
  ' "$1"
}

# translate DIR NAME: runs the translator on DIR/NAME.c; leaves status.txt,
# stderr.txt and code.txt (the output without its comment lines and without the
# comments at the ends of lines, after two blanks) in DIR.
translate() {
  (cd "$1" && "$c2bas" "$2.c" >/dev/null 2>stderr.txt; echo $? >status.txt)
  if [ -f "$1/$2.BAS" ]; then
    grep -v "^ *'" "$1/$2.BAS" | sed "s/  '.*\$/\r/" >"$1/code.txt"
  else
    : >"$1/code.txt"
  fi
}

fail=0
for src in "$root"/examples/*.c "$root"/tests/e2e/comments/*.c; do
  [ -f "$src" ] || continue
  name=$(basename "$src" .c)
  case_dir="$work/$(basename "$(dirname "$src")")_$name"
  mkdir -p "$case_dir/with" "$case_dir/without"
  cp "$src" "$case_dir/with/$name.c"
  strip_comments "$src" >"$case_dir/without/$name.c"
  translate "$case_dir/with" "$name"
  translate "$case_dir/without" "$name"
  if ! cmp -s "$case_dir/with/status.txt" "$case_dir/without/status.txt"; then
    echo "$src: exit status $(cat "$case_dir/with/status.txt") with comments," \
         "$(cat "$case_dir/without/status.txt") without"
    fail=1
  fi
  if ! cmp -s "$case_dir/with/stderr.txt" "$case_dir/without/stderr.txt"; then
    echo "$src: diagnostics differ (with comments <, without >):"
    diff "$case_dir/with/stderr.txt" "$case_dir/without/stderr.txt"
    fail=1
  fi
  if ! cmp -s "$case_dir/with/code.txt" "$case_dir/without/code.txt"; then
    echo "$src: translation differs without comments (with <, without >):"
    diff "$case_dir/with/code.txt" "$case_dir/without/code.txt" | cat -A | head -40
    fail=1
  fi
done
exit $fail
