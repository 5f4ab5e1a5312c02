# balance.awk: checks that a translated BASIC file is structurally balanced:
# SUB/FUNCTION ... END SUB/END FUNCTION, block IF ... END IF (an ELSE of an IF at the
# IF's indentation), WHILE ... WEND, DO ... LOOP, SELECT CASE ... END SELECT and
# TYPE ... END TYPE, properly nested, each closing line at the indentation of its
# opening line. Every SUB or FUNCTION header opens a procedure that must be closed, so a
# header written without its body and end is a fault. Comment lines ("' ...") and inline
# assembler lines ("! ...") are not looked at, nor a comment that ends a line.
#
#   awk -f balance.awk FILE.BAS
#
# prints the first fault as "FILE:LINE: what: the line" and exits 1, or exits 0.
function indent(s) { match(s, /^ */); return RLENGTH }
# The line without the comment that may end it after two blanks (not inside a literal).
function code(s,   i, n, c, quoted) {
  n = length(s)
  quoted = 0
  for (i = 1; i <= n; i++) {
    c = substr(s, i, 1)
    if (c == "\"") quoted = !quoted
    else if (!quoted && c == "\047" && i > 2 && substr(s, i - 2, 2) == "  ") return substr(s, 1, i - 3)
  }
  return s
}
function fault(msg) {
  printf "%s:%d: %s: %s\n", FILENAME, n, msg, text[n]
  exit 1
}
function openBlock(kind) { depth++; kinds[depth] = kind; ind[depth] = indent(text[n]); from[depth] = n }
function closeBlock(kind) {
  if (depth == 0) fault(kind " closes nothing")
  if (kinds[depth] != kind)
    fault("closes " kinds[depth] " of line " from[depth] " as " kind)
  if (ind[depth] != indent(text[n]))
    fault("not at the indentation of its " kind " (line " from[depth] ")")
  depth--
}
{ sub(/\r$/, ""); text[++count] = $0 }
END {
  depth = 0
  for (n = 1; n <= count; n++) {
    t = code(text[n])
    sub(/^ +/, "", t)
    sub(/^[A-Za-z_][A-Za-z0-9_]* :( |$)/, "", t)   # a label in front of the line
    if (t == "" || t ~ /^[\047!]/) continue
    if (t ~ /^(SUB|FUNCTION) / && t !~ /^FUNCTION =/) {
      if (depth > 0 && (kinds[depth] == "SUB" || kinds[depth] == "FUNCTION")) {
        next_header = n
        n = from[depth]
        fault(kinds[depth] " header without END " kinds[depth] " before the header of line " next_header)
      }
      if (depth > 0) fault("procedure inside " kinds[depth] " of line " from[depth])
      openBlock(t ~ /^SUB/ ? "SUB" : "FUNCTION")
    }
    else if (t == "END SUB") closeBlock("SUB")
    else if (t == "END FUNCTION") closeBlock("FUNCTION")
    else if (t ~ /^IF .* THEN$/) openBlock("IF")
    else if (t == "ELSE") {
      if (depth > 0 && kinds[depth] == "IF" && ind[depth] != indent(text[n]))
        fault("ELSE not at the indentation of its IF (line " from[depth] ")")
    }
    else if (t == "END IF") closeBlock("IF")
    else if (t ~ /^WHILE( |$)/) openBlock("WHILE")
    else if (t == "WEND") closeBlock("WHILE")
    else if (t ~ /^DO( |$)/) openBlock("DO")
    else if (t ~ /^LOOP( |$)/) closeBlock("DO")
    else if (t ~ /^SELECT CASE( |$)/) openBlock("SELECT CASE")
    else if (t == "END SELECT") closeBlock("SELECT CASE")
    else if (t ~ /^TYPE /) openBlock("TYPE")
    else if (t == "END TYPE") closeBlock("TYPE")
  }
  if (depth > 0) {
    n = from[depth]
    fault(kinds[depth] " is never closed")
  }
}
