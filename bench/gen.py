#!/usr/bin/env python3
"""Writes a large classic C source file for the benchmark.

    python3 gen.py [--dense] SIZE_MB OUTPUT.c [SEED]

The text is deterministic for a given size, seed and profile. It reads like a big program for a
16-bit DOS compiler put together from many modules: each module has a banner comment,
#include and #define lines, a structure and a typedef of its own, globals and
prototypes, then functions in K&R and C89 style with local declarations, for, while and
do loops, if/else chains, switch statements, expressions with every operator, member
access through "." and "->", arrays, pointers, string literals with escapes and printf
calls. Every name is declared before use so that a C compiler parses the whole file.

With --dense the same program is written densely: one blank per level of indentation,
no comments but the file's first one and no empty lines, so that the BASIC output
(indented by its own rules, with a comment line for every C comment) is large
relative to the source.
"""

import random
import sys

FUNCTIONS_PER_MODULE = 40


class Writer:
    """Collects lines with indentation and counts the bytes written; a dense writer
    indents by one blank per level and drops empty lines."""

    def __init__(self, stream, dense=False):
        self.stream = stream
        self.size = 0
        self.depth = 0
        self.parts = []
        self.unit = " " if dense else "    "
        self.dense = dense

    def line(self, text=""):
        if not text and self.dense:
            return
        s = (self.unit * self.depth + text if text else "") + "\n"
        self.parts.append(s)
        self.size += len(s)
        if len(self.parts) >= 4096:
            self.flush()

    def flush(self):
        self.stream.write("".join(self.parts))
        self.parts = []


# ---- fixed prelude: the common header of every module

PRELUDE = r"""/*
 * LEDGER.C -- record keeping, report printing and screen helpers.
 *
 * Built with the small memory model; every module below was once its own file.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define far
#define near
#define MAXREC 64
#define BUFLEN 80
#define FLAG_OPEN 0x01
#define FLAG_DIRTY 0x02
#define FLAG_LOCKED 0x80
#define SQUARE(x) ((x) * (x))
#define MIN(a, b) ((a) < (b) ? (a) : (b))

typedef unsigned int UINT;
typedef unsigned char UCHAR;
typedef unsigned long ULONG;
typedef int VEC3[3];
typedef char *STR;
typedef int (*HANDLER)(int);

struct point {
    int x, y;
};

struct rec {
    int id;
    char name[20];
    long value;
    unsigned flags;
    struct point pos;
    struct rec *next;
};

union cell {
    int i;
    long l;
    float f;
    char c[4];
};

typedef struct {
    double re, im;
} Complex;

enum mode { M_READ, M_WRITE = 4, M_APPEND };

int counter;
long total = 0L;
char buffer[BUFLEN];
struct rec records[MAXREC];
int table[8] = { 1, 2, 4, 8, 16, 32, 64, 128 };
char *names[4] = { "alpha", "beta", "gamma", "delta" };
UINT width, height;
VEC3 origin;
HANDLER handlers[4];
int far *screen;
static UCHAR palette[16];
double scale = 1.5e3;
union cell scratch;
Complex zval;
enum mode current_mode;
"""

WORDS = ["alpha", "beta", "gamma", "delta", "table", "entry", "total", "count", "index",
         "value", "limit", "field", "cursor", "screen", "record", "buffer", "offset",
         "length", "report", "ledger", "column", "header", "footer", "status"]

FORMATS = [
    ('"%d items\\n"', ["int"]),
    ('"Total: %ld\\t(%d%%)\\n"', ["long", "int"]),
    ('"name=%s id=%d\\n"', ["str", "int"]),
    ('"%5d|%-8s|%c\\n"', ["int", "str", "int"]),
    ('"hex %x oct %o\\n"', ["int", "int"]),
    ('"\\tvalue %6.2f\\n"', ["double"]),
    ('"done\\n"', []),
    ('"path C:\\\\DOS\\\\%s\\n"', ["str"]),
    ('"say \\"%s\\" now\\n"', ["str"]),
    ('"\\a\\x41\\101 ok %d\\n"', ["int"]),
    ('"row %3d col %3d\\r\\n"', ["int", "int"]),
    ('"%s: %lu\\n"', ["str", "long"]),
]


class Function:
    def __init__(self, name, ret, params, old_style):
        self.name = name
        self.ret = ret          # "int", "long", "void" or "double"
        self.params = params    # list of (type, name)
        self.old_style = old_style

    def prototype(self):
        if self.old_style:
            return "%s %s();" % (self.ret_decl(), self.name)
        plist = ", ".join(ptype_decl(t, n) for t, n in self.params) or "void"
        return "%s %s(%s);" % (self.ret_decl(), self.name, plist)

    def ret_decl(self):
        return self.ret


def ptype_decl(t, n):
    if t.endswith("*"):
        return "%s%s" % (t, n)
    return "%s %s" % (t, n)


class Generator:
    def __init__(self, seed, dense=False):
        self.dense = dense  # no comments in the modules
        self.rnd = random.Random(seed)
        self.functions = []   # every function generated so far (callable)
        self.module = 0
        self.fcount = 0

    # ---- small helpers

    def pick(self, seq):
        return self.rnd.choice(seq)

    def chance(self, p):
        return self.rnd.random() < p

    def int_constant(self):
        r = self.rnd.random()
        if r < 0.55:
            return str(self.rnd.randint(0, 999))
        if r < 0.7:
            return "0x%X" % self.rnd.randint(1, 0xFFF)
        if r < 0.8:
            return "0%o" % self.rnd.randint(1, 0o777)
        if r < 0.9:
            return "'%s'" % self.pick("abcxyzAZ09 ")
        return str(self.rnd.randint(1000, 9999))

    # ---- expressions; scope is a dict kind -> list of names

    def int_atom(self, sc):
        r = self.rnd.random()
        if r < 0.42:
            return self.pick(sc["int"])
        if r < 0.62:
            return self.int_constant()
        if r < 0.68:
            return "table[%s & 7]" % self.pick(sc["int"])
        if r < 0.74 and sc["rec"]:
            p = self.pick(sc["rec"])
            return "%s->%s" % (p, self.pick(["id", "pos.x", "pos.y", "flags"]))
        if r < 0.78:
            return "records[%s %% MAXREC].id" % self.pick(sc["int"])
        if r < 0.82 and sc["str"]:
            return "%s[%s]" % (self.pick(sc["str"]), self.rnd.randint(0, 3))
        if r < 0.86:
            return self.pick(["counter", "width", "height", "origin[1]", "scratch.i",
                              "palette[3]", "(int) current_mode", "M_WRITE"])
        if r < 0.9:
            return "(int) sizeof(%s)" % self.pick(["int", "long", "struct rec", "union cell", "Complex"])
        if r < 0.95:
            return "SQUARE(%s)" % self.pick(sc["int"])
        return "%s" % self.pick(sc["int"])

    def int_expr(self, sc, depth=0):
        if depth > 2 or self.chance(0.3):
            return self.int_atom(sc)
        r = self.rnd.random()
        a = self.int_expr(sc, depth + 1)
        if r < 0.45:
            op = self.pick(["+", "-", "*", "+", "-", "&", "|", "^", "<<", ">>"])
            if op in ("<<", ">>"):
                return "(%s %s %d)" % (a, op, self.rnd.randint(1, 4))
            return "%s %s %s" % (a, op, self.int_expr(sc, depth + 1))
        if r < 0.55:
            return "%s %s (%s | 1)" % (a, self.pick(["/", "%"]), self.pick(sc["int"]))
        if r < 0.65:
            return "(%s)" % self.int_expr(sc, depth + 1)
        if r < 0.72:
            return "%s%s" % (self.pick(["-", "~", "!"]), self.pick(sc["int"]))
        if r < 0.78:
            return "(%s ? %s : %s)" % (self.cond(sc, depth + 1), self.int_atom(sc), self.int_atom(sc))
        if r < 0.84:
            return "(%s) %s" % (self.pick(["int", "unsigned", "char"]), self.int_atom(sc))
        if r < 0.9 and self.functions:
            call = self.call_of(sc, ["int", "long"])
            if call:
                return call
        return "%s %s %s" % (a, self.pick(["+", "-", "*"]), self.int_atom(sc))

    def long_expr(self, sc, depth=0):
        r = self.rnd.random()
        if r < 0.3:
            return self.pick(sc["long"])
        if r < 0.5:
            return "(long) %s * %s" % (self.int_atom(sc), self.pick(sc["long"]))
        if r < 0.7:
            return "%s + %s" % (self.pick(sc["long"]), self.int_expr(sc, depth + 1))
        if r < 0.8:
            return "total - %d%s" % (self.rnd.randint(1, 99999), self.pick(["L", "l"]))
        return "(%s << %d) | %s" % (self.pick(sc["long"]), self.rnd.randint(1, 8), self.int_atom(sc))

    def double_expr(self, sc):
        r = self.rnd.random()
        if r < 0.3 and sc["double"]:
            return "%s * %s" % (self.pick(sc["double"]), self.pick(["scale", "1.5", ".25", "2.0e1", "zval.re"]))
        if r < 0.6:
            return "(double) %s / %s" % (self.int_atom(sc), self.pick(["3.0", "1.5e2", "scale"]))
        if r < 0.8 and sc["double"]:
            return "%s - zval.im" % self.pick(sc["double"])
        return "scale + %s" % self.int_atom(sc)

    def cond(self, sc, depth=0):
        r = self.rnd.random()
        a = self.int_atom(sc)
        rel = self.pick(["<", ">", "<=", ">=", "==", "!="])
        base = "%s %s %s" % (a, rel, self.int_atom(sc))
        if depth > 1 or r < 0.5:
            return base
        if r < 0.7:
            return "%s && %s" % (base, self.cond(sc, depth + 1))
        if r < 0.85:
            return "(%s || %s)" % (base, self.cond(sc, depth + 1))
        if r < 0.93:
            return "!(%s)" % base
        return "(%s & %s) != 0" % (self.pick(sc["int"]), self.pick(["FLAG_OPEN", "FLAG_DIRTY", "FLAG_LOCKED"]))

    def arg_for(self, t, sc):
        if t == "int":
            return self.int_expr(sc, 2)
        if t == "long":
            return self.long_expr(sc, 2)
        if t == "double":
            return self.double_expr(sc)
        if t == "char *":
            return self.pick(sc["str"] + ["buffer", "names[%d]" % self.rnd.randint(0, 3)])
        if t == "struct rec *":
            return self.pick(sc["rec"] + ["&records[%d]" % self.rnd.randint(0, 63)])
        return "0"

    def call_of(self, sc, rets):
        """A call of a recent function returning one of `rets`, or None."""
        found = self.call_returning(sc, rets)
        return found[0] if found else None

    def call_returning(self, sc, rets):
        for _ in range(4):
            f = self.pick(self.functions[-60:])
            if f.ret in rets:
                args = ", ".join(self.arg_for(t, sc) for t, _ in f.params)
                return "%s(%s)" % (f.name, args), f.ret
        return None

    # ---- statements

    def printf_stmt(self, w, sc):
        fmt, kinds = self.pick(FORMATS)
        args = []
        for k in kinds:
            if k == "int":
                args.append(self.int_expr(sc, 2))
            elif k == "long":
                args.append(self.pick(sc["long"]))
            elif k == "double":
                args.append(self.double_expr(sc))
            else:
                args.append(self.pick(sc["str"] + ["names[%d]" % self.rnd.randint(0, 3)]))
        w.line("printf(%s);" % ", ".join([fmt] + args))

    def simple_stmt(self, w, sc):
        r = self.rnd.random()
        v = self.pick(sc["int"])
        if r < 0.25:
            w.line("%s = %s;" % (v, self.int_expr(sc)))
        elif r < 0.35:
            op = self.pick(["+=", "-=", "*=", "|=", "&=", "^=", "<<=", ">>="])
            if op in ("<<=", ">>="):
                w.line("%s %s %d;" % (v, op, self.rnd.randint(1, 4)))
            else:
                w.line("%s %s %s;" % (v, op, self.int_atom(sc) if self.chance(0.6) else "2"))
        elif r < 0.42:
            w.line(self.pick(["%s++;", "%s--;", "++%s;", "--%s;"]) % v)
        elif r < 0.5:
            w.line("%s = %s;" % (self.pick(sc["long"]), self.long_expr(sc)))
        elif r < 0.58:
            self.printf_stmt(w, sc)
        elif r < 0.63 and sc["rec"]:
            p = self.pick(sc["rec"])
            w.line(self.pick(["%s->value += %s;", "%s->pos.x = %s;", "%s->flags |= %s;"])
                   % (p, self.int_atom(sc)))
        elif r < 0.68 and sc["str"]:
            s = self.pick(sc["str"])
            w.line(self.pick(['strcpy(buffer, "%s");' % self.pick(WORDS),
                              'strcat(buffer, %s);' % s,
                              '%s = (int) strlen(%s);' % (v, s),
                              "%s[%d] = '%s';" % ("buffer", self.rnd.randint(0, 9), self.pick("abc\\n")),
                              ]).replace("'\\'", "'\\\\'"))
        elif r < 0.72 and sc["double"]:
            w.line("%s = %s;" % (self.pick(sc["double"]), self.double_expr(sc)))
        elif r < 0.76:
            w.line("scratch.l = %s;" % self.long_expr(sc))
        elif r < 0.8 and self.dense:
            w.line("%s++;" % v)
        elif r < 0.8:
            w.line("/* %s %s */" % (self.pick(WORDS), self.pick(["check", "update", "bump the count",
                                                                 "keep it in range"])))
        elif r < 0.85 and self.functions:
            found = self.call_returning(sc, ["int", "long", "void", "double"])
            if found and (found[1] == "void" or self.chance(0.5)):
                w.line("%s;" % found[0])
            elif found:
                w.line("%s = (int) %s;" % (v, found[0]))
            else:
                w.line("counter++;")
        elif r < 0.88:
            w.line("records[%s %% MAXREC].value = %s;" % (self.pick(sc["int"]), self.long_expr(sc)))
        elif r < 0.94 and sc["extra"]:
            self.extra_stmt(w, sc, v)
        else:
            w.line("%s = %s;" % (v, self.int_expr(sc)))

    def extra_stmt(self, w, sc, v):
        """A statement on one of the less common locals: union, struct, typedefs."""
        what = self.pick(sc["extra"])
        m = self.module
        if what == "union":
            w.line(self.pick(["u.l = %s;" % self.long_expr(sc), "%s = u.c[%d];" % (v, self.rnd.randint(0, 3)),
                              "u.f = (float) %s;" % v]))
        elif what == "point":
            w.line(self.pick(["pt.x = %s;" % self.int_expr(sc, 1), "pt.y = pt.x + %s;" % v,
                              "records[%s & 7].pos = pt;" % v]))
        elif what == "vec":
            w.line(self.pick(["v[%d] = %s;" % (self.rnd.randint(0, 2), self.int_expr(sc, 1)),
                              "w2 = (UINT) v[%d] >> 1;" % self.rnd.randint(0, 2)]))
        elif what == "handler":
            w.line(self.pick(["%s = (*h)(%s);" % (v, self.int_atom(sc)), "if (h != 0) %s = h(%s);" % (v, v)]))
        else:
            w.line(self.pick(["ip->amount += %s;" % self.pick(sc["long"]),
                              "ip = ip->link;",
                              "item%d_list[%s %% ITEM%d_MAX].code = %s;" % (m, v, m, self.int_atom(sc)),
                              "strcpy(ip->label, \"%s\");" % self.pick(WORDS),
                              "item%d_used++;" % m]))

    def block(self, w, sc, depth, n, in_loop):
        w.depth += 1
        for _ in range(n):
            self.statement(w, sc, depth + 1, in_loop)
        w.depth -= 1

    def statement(self, w, sc, depth, in_loop):
        r = self.rnd.random()
        if depth >= 3 or r < 0.45:
            if in_loop and self.chance(0.06):
                w.line(self.pick(["break;", "continue;"]))
            else:
                self.simple_stmt(w, sc)
            return
        if r < 0.6:
            # an if / else if / else chain
            w.line("if (%s) {" % self.cond(sc))
            self.block(w, sc, depth, self.rnd.randint(1, 3), in_loop)
            for _ in range(self.rnd.randint(0, 2)):
                w.line("} else if (%s) {" % self.cond(sc))
                self.block(w, sc, depth, self.rnd.randint(1, 2), in_loop)
            if self.chance(0.5):
                w.line("} else {")
                self.block(w, sc, depth, self.rnd.randint(1, 2), in_loop)
            w.line("}")
        elif r < 0.7:
            i = self.pick(sc["int"])
            lim = self.pick(sc["int"] + ["MAXREC", "BUFLEN", "8"])
            step = self.pick(["%s++", "++%s", "%s += 2", "%s--"]) % i
            if step.endswith("--"):
                w.line("for (%s = %s; %s > 0; %s) {" % (i, lim, i, step))
            else:
                w.line("for (%s = 0; %s < %s; %s) {" % (i, i, lim, step))
            self.block(w, sc, depth, self.rnd.randint(1, 3), True)
            w.line("}")
        elif r < 0.78:
            w.line("while (%s) {" % self.cond(sc))
            self.block(w, sc, depth, self.rnd.randint(1, 3), True)
            w.depth += 1
            w.line("%s++;" % self.pick(sc["int"]))
            w.depth -= 1
            w.line("}")
        elif r < 0.84:
            w.line("do {")
            self.block(w, sc, depth, self.rnd.randint(1, 2), True)
            w.line("} while (%s);" % self.cond(sc))
        elif r < 0.94:
            w.line("switch (%s) {" % self.pick(sc["int"] + ["(int) current_mode"]))
            labels = self.rnd.sample(range(0, 20), self.rnd.randint(2, 5))
            for lab in labels:
                if self.chance(0.2):
                    w.line("case %d:" % (lab + 200))
                w.line("case %d:" % lab if self.chance(0.8) else "case '%s':" % chr(ord("a") + lab))
                self.block(w, sc, depth + 1, self.rnd.randint(1, 2), in_loop)
                w.depth += 1
                w.line("break;")
                w.depth -= 1
            w.line("default:")
            self.block(w, sc, depth + 1, 1, in_loop)
            w.depth += 1
            w.line("break;")
            w.depth -= 1
            w.line("}")
        else:
            # a pointer walk over the record list
            if sc["rec"]:
                p = self.pick(sc["rec"])
                w.line("while (%s != 0 && %s->id != %s) {" % (p, p, self.int_atom(sc)))
                w.depth += 1
                w.line("%s->value = %s->value + %s;" % (p, p, self.pick(sc["long"])))
                w.line("%s = %s->next;" % (p, p))
                w.depth -= 1
                w.line("}")
            else:
                self.simple_stmt(w, sc)

    # ---- functions and modules

    def new_function(self):
        self.fcount += 1
        n = self.fcount
        kind = self.rnd.randrange(6)
        prefix = ["calc", "scan", "walk", "mix", "conv", "show"][kind]
        name = "%s_%s_%d" % (prefix, self.pick(WORDS), n)
        if kind == 0:
            return Function(name, "int", [("int", "a"), ("int", "b")], False)
        if kind == 1:
            return Function(name, "void", [("char *", "s"), ("int", "len")], False)
        if kind == 2:
            return Function(name, "long", [("struct rec *", "r"), ("int", "count")], False)
        if kind == 3:
            return Function(name, "int", [("int", "x"), ("int", "y")], True)
        if kind == 4:
            return Function(name, "double", [("double", "d"), ("int", "n")], False)
        return Function(name, "int", [("int", "n"), ("char *", "s")], False)

    def function_body(self, w, f):
        sc = {"int": [], "long": [], "double": [], "str": [], "rec": [], "extra": []}
        for t, p in f.params:
            sc[{"int": "int", "long": "long", "double": "double", "char *": "str",
                "struct rec *": "rec"}[t]].append(p)
        if f.old_style:
            w.line("%s %s(%s)" % (f.ret, f.name, ", ".join(p for _, p in f.params)))
            for t, p in f.params:
                w.line("%s %s;" % (t, p))
        else:
            w.line("%s %s(%s)" % (f.ret, f.name, ", ".join(ptype_decl(t, p) for t, p in f.params)))
        w.line("{")
        w.depth += 1
        w.line("int i, j, k;")
        sc["int"] += ["i", "j", "k"]
        if self.chance(0.5):
            w.line("register int n2 = %s;" % self.int_constant())
            sc["int"].append("n2")
        w.line("long acc = 0L;")
        sc["long"].append("acc")
        if self.chance(0.4):
            w.line("unsigned int mask = 0x%04X;" % self.rnd.randint(0, 0xFFFF))
            sc["int"].append("mask")
        if self.chance(0.3) or f.ret == "double":
            w.line("double q = %s;" % self.pick(["0.0", "1.5", "2.5e2", ".5"]))
            sc["double"].append("q")
        if self.chance(0.4):
            w.line("char line[BUFLEN];")
            w.line('char *msg = "%s\\n";' % self.pick(WORDS))
            sc["str"] += ["line", "msg"]
        if self.chance(0.3) or not sc["rec"]:
            if self.chance(0.5):
                w.line("struct rec *cur = &records[0];")
                sc["rec"].append("cur")
        if self.chance(0.2):
            w.line("static int calls = 0;")
            sc["int"].append("calls")
        if self.chance(0.15):
            w.line("union cell u;")
            sc["extra"].append("union")
        if self.chance(0.15):
            w.line("struct point pt;")
            sc["extra"].append("point")
        if self.chance(0.15):
            w.line("UINT w2 = width;")
            w.line("VEC3 v;")
            sc["extra"].append("vec")
        if self.chance(0.15):
            w.line("STR name = names[%d];" % self.rnd.randint(0, 3))
            sc["str"].append("name")
        if self.chance(0.1):
            w.line("HANDLER h = handlers[%d];" % self.rnd.randint(0, 3))
            sc["extra"].append("handler")
        if self.chance(0.2):
            w.line("ITEM%d_T *ip = &item%d_list[0];" % (self.module, self.module))
            sc["extra"].append("item")
        w.line("")
        w.line("i = j = k = 0;")
        for _ in range(self.rnd.randint(3, 7)):
            self.statement(w, sc, 0, False)
        if self.chance(0.1):
            w.line("if (i < 0)")
            w.line("    goto out;")
            w.line("counter += i;")
            w.depth -= 1
            w.line("out:")
            w.depth += 1
            w.line("acc = acc + 1;")
        if f.ret == "int":
            w.line(self.pick(["return (i + j + k);", "return i;", "return (%s);" % self.int_expr(sc, 1)]))
        elif f.ret == "long":
            w.line(self.pick(["return acc;", "return (acc + %s);" % self.int_atom(sc)]))
        elif f.ret == "double":
            w.line("return q * %s;" % self.pick(["scale", "2.0", "(double) i"]))
        w.depth -= 1
        w.line("}")
        w.line("")

    def module_text(self, w, index):
        self.module = index
        funcs = [self.new_function() for _ in range(FUNCTIONS_PER_MODULE)]
        tag = "item%d" % index
        if not self.dense:
            w.line("/*")
            w.line(" * Module %d: %s %s handling." % (index, self.pick(WORDS), self.pick(WORDS)))
            w.line(" */")
        w.line("#include <stdio.h>")
        w.line("#define %s_MAX %d" % (tag.upper(), self.rnd.randint(8, 512)))
        w.line("")
        w.line("struct %s {" % tag)
        w.line("    int code;")
        w.line("    char label[12];")
        w.line("    long amount;")
        w.line("    struct %s *link;" % tag)
        w.line("};")
        w.line("typedef struct %s %s_T;" % (tag, tag.upper()))
        w.line("static struct %s %s_list[%s_MAX];" % (tag, tag, tag.upper()))
        w.line("static int %s_used = 0;" % tag)
        w.line("")
        for f in funcs:
            w.line(f.prototype())
        w.line("")
        for f in funcs:
            self.function_body(w, f)
            self.functions.append(f)


def main():
    args = sys.argv[1:]
    dense = bool(args) and args[0] == "--dense"
    if dense:
        args = args[1:]
    if len(args) < 2:
        sys.stderr.write("usage: gen.py [--dense] SIZE_MB OUTPUT.c [SEED]\n")
        return 2
    target = int(float(args[0]) * 1024 * 1024)
    seed = int(args[2]) if len(args) > 2 else 8
    gen = Generator(seed, dense)
    with open(args[1], "w", newline="\n") as out:
        w = Writer(out, dense)
        for line in PRELUDE.split("\n")[:-1]:
            w.line(line)
        w.line("")
        index = 1
        while w.size < target:
            gen.module_text(w, index)
            index += 1
        w.line("int main()")
        w.line("{")
        w.line("    int i;")
        w.line("")
        w.line("    for (i = 0; i < 4; i++)")
        w.line("        printf(\"%s\\n\", names[i]);")
        w.line("    return 0;")
        w.line("}")
        w.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
