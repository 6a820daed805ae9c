#!/usr/bin/env python3
"""The --formato outputs read as their readers read them.

Usage: formatos_test.py latex|markdown|csv|fileiras TABELAS_ZN DIVISIBILIDADE FILEIRA_ZN
       [EMULATOR]

Each output is compared with a model worked out here from the arithmetic
alone: csv with Python's csv module, cell by cell; markdown rendered by
cmark-gfm (GitHub's parser) and read back from its HTML, every table cell
and its alignment; latex wrapped in a minimal document, compiled by
pdflatex (which must not stop on an error) and read back by pdftotext, the
numbers in order with their minus signs, the operators (the grids'
corners, Bezout's), and the lines of text, Z_n as Z with a subscript; and
space between a table and the next header. Exits with 77, saying why,
when the reader is not installed. fileiras compares the first bytes of rows of large grids, which
no whole run reaches, written by the program's own row writer (fileira_zn),
and of Markdown's delimiter row, with their model, and that the row writer
rejects an operation it does not know.
"""

import csv
import html.parser
import io
import math
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

SKIP = 77


def run(program, args, emulator):
    cmd = ([emulator] if emulator else []) + [program] + args
    r = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, timeout=600)
    if r.returncode != 0 or r.stderr:
        raise AssertionError(f"{args}: status {r.returncode}, stderr {r.stderr!r}")
    return r.stdout.decode("ascii")


# The model: an output is a list of blocks, ("text", line), ("table", rows)
# with rows a list of lists of cells (strings), or ("gap",), the blank line
# (an empty CSV record) between parts. A table marked "pairs" is a list of
# pairs (a, b), which LaTeX lays out a row of a over a row of b. A
# ("caption", name) names the table after it where the format shows a
# table's name (HTML).


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


# The texts hold their accents here; each reader's check sets them as its
# format shows them (CSV without them). A blank sheet (--em-branco) keeps
# the labels and leaves every result empty; ops are the tables written
# (--operacao).
def tables_model(n, blank=False, ops=(False, True)):
    blocks = []
    for mult in ops:
        if blocks:
            blocks.append(("gap",))
        name = "multiplicação" if mult else "adição"
        blocks.append(("text", f"Tabela Z_{n} para {name} modular"))
        if n >= 1:
            op = "*" if mult else "+"
            rows = [[op] + [str(j) for j in range(n)]]
            for i in range(n):
                rows.append([str(i)] + ["" if blank else str((i * j if mult else i + j) % n)
                                        for j in range(n)])
            blocks.append(("table", rows, "grid"))
    return blocks


# --potencias: the grid of a^k modulo n, rows a from 0 and columns k from 1
# to n - 1, for n >= 2.
def powers_model(n, blank=False):
    blocks = [("text", f"Tabela Z_{n} para potências modulares")]
    if n >= 2:
        rows = [["^"] + [str(k) for k in range(1, n)]]
        for a in range(n):
            rows.append([str(a)] + ["" if blank else str(pow(a, k, n)) for k in range(1, n)])
        blocks.append(("table", rows, "grid"))
    return blocks


# --ordens: the order of each unit, lambda(n), then the primitive roots and
# their count, or the line that says there are none; by brute force. A
# blank sheet leaves the orders, lambda and the count blank, and says
# nothing of whether there are roots.
def orders_model(n, blank=False):
    blocks = [("text", f"Ordens em Z_{n}")]
    if n < 1:
        return blocks
    units = [0] if n == 1 else [a for a in range(1, n) if math.gcd(a, n) == 1]
    orders = []
    for a in units:
        k, x = 1, a % n
        while x != 1 % n:
            k, x = k + 1, x * a % n
        orders.append(k)
    lam = math.lcm(*orders)
    roots = [a for a, k in zip(units, orders) if k == len(units)]
    if units:
        blocks.append(("pairs", ["a", "ord(a)"], [(a, "" if blank else k)
                                                   for a, k in zip(units, orders)]))
    blocks += [("gap",), ("text", f"Z_{n}: lambda({n}) = {'____' if blank else lam}")]
    # A blank sheet has its key's table of roots, each left blank; where
    # there is none, the title with nothing under it.
    if blank:
        return blocks + [("gap",), ("text", f"Raízes primitivas em Z_{n}")] + \
            [("pairs", ["g"], [("",) for _ in roots])] * (lam == len(units)) + \
            [("gap",), ("text", f"Z_{n}: ____ raízes primitivas")]
    if lam != len(units):
        return blocks + [("gap",), ("text", f"Z_{n} não tem raízes primitivas")]
    blocks += [("gap",), ("text", f"Raízes primitivas em Z_{n}"),
               ("pairs", ["g"], [(g,) for g in roots])]
    c = len(roots)
    return blocks + [("gap",), ("text", f"Z_{n}: phi(phi({n})) = {c} "
                                        f"{'raiz primitiva' if c == 1 else 'raízes primitivas'}")]


def units_model(n, blank=False):
    units = []
    zero_divisors = []
    if n == 1:
        units.append((0, 0))
    for a in range(1, n):
        g = math.gcd(a, n)
        if g == 1:
            units.append((a, pow(a, -1, n)))
        else:
            zero_divisors.append((a, n // g))
    if blank:
        units = [(a, "") for a, _ in units]
        zero_divisors = [(a, "") for a, _ in zero_divisors]
    blocks = [("text", f"Inversos em Z_{n}")]
    if units:
        blocks.append(("pairs", ["a", "a^-1"], units))
    blocks += [("gap",), ("text", f"Divisores de zero em Z_{n}")]
    if zero_divisors:
        blocks.append(("pairs", ["a", "b"], zero_divisors))
    if n >= 1:
        u, z = len(units), len(zero_divisors)
        if blank:
            text = f"Z_{n}: phi({n}) = ____ elementos invertíveis, ____ divisores de zero"
        else:
            text = (f"Z_{n}: phi({n}) = {u} elemento{'s' if u != 1 else ''} "
                    f"invertíve{'is' if u != 1 else 'l'}, {z} divisor{'es' if z != 1 else ''} "
                    "de zero")
        blocks += [("gap",), ("text", text)]
    return blocks


def euclid_model(a0, b0, steps, blank=False, euclid=False):
    """Euclid on signed operands, remainders truncated toward zero; with
    euclid (--euclidiana), by Euclidean division, 0 <= r < |b|, and the MDC,
    the MMC and Bezout's d >= 0.

    The table comes under its caption (which HTML alone shows). A blank
    sheet (--em-branco) gives the operands, the first row's a and b, and
    leaves every other cell empty, as many rows as the division takes; in
    the lines each result is a blank, ____."""

    def quotient(a, b):
        if not euclid:
            return trunc_div(a, b)
        q = (a - a % abs(b)) // b
        assert 0 <= a - q * b < abs(b)
        return q

    def mdc(a, b):
        while b != 0:
            a, b = b, a - quotient(a, b) * b
        return a

    def given(row, k):
        return [str(v) for v in row[:k]] + [""] * (len(row) - k)

    d = mdc(a0, b0)
    sign = -1 if euclid and d < 0 else 1
    d *= sign
    m = 0 if d == 0 else abs(a0 * b0) // d if euclid else trunc_div(a0 * b0, d)
    if euclid:
        assert d == math.gcd(a0, b0) and m == math.lcm(a0, b0), (a0, b0)
    if not steps:
        return [("caption", "MDC e MMC"),
                ("table", [["a", "b", "MDC", "MMC"], given((a0, b0, d, m), 2 if blank else 4)])]
    rows = [["a", "b", "q", "r", "x", "y"]]
    a, b = a0, b0
    coef = [(1, 0), (0, 1)]  # of a and of b: each term is x * a0 + y * b0
    while b != 0:
        q = quotient(a, b)
        r = a - q * b
        x, y = coef[0][0] - q * coef[1][0], coef[0][1] - q * coef[1][1]
        assert r == x * a0 + y * b0
        rows.append(given((a, b, q, r, x, y), 6 if not blank else 2 if len(rows) == 1 else 0))
        a, b, coef = b, r, [coef[1], (x, y)]
    x, y = coef[0][0] * sign, coef[0][1] * sign
    assert x * a0 + y * b0 == d

    def term(v):
        return f"({v})" if isinstance(v, int) and v < 0 else str(v)

    if blank:
        d = m = x = y = "____"
    # With b0 = 0 the table is its label row alone.
    return [
        ("caption", "Algoritmo de Euclides"),
        ("table", rows),
        ("gap",),
        ("text", f"MDC({a0}, {b0}) = {d}"),
        ("text", f"MMC({a0}, {b0}) = {m}"),
        ("text", f"B\u00e9zout: {d} = {term(x)} * {term(a0)} + {term(y)} * {term(b0)}"),
    ]


# The cases: (program, arguments, model).
def cases(t, d, ns):
    out = []
    for n in ns:
        out.append((t, [str(n)], tables_model(n)))
    for n in ns:
        if n <= 300:
            out.append((t, ["--inversos", str(n)], units_model(n)))
    # The powers, the blank sheets and one operation alone, in a few sizes.
    for n in (-2, 0, 1, 2, 7, 12, 30):
        out.append((t, ["--potencias", "--", str(n)], powers_model(n)))
    out.append((t, ["-pb", "12"], powers_model(12, blank=True)))
    for n in (-3, 0, 1, 2, 4, 7, 8, 12, 50, 81):
        out.append((t, ["--ordens", "--", str(n)], orders_model(n)))
    for n in (7, 8):
        out.append((t, ["-rb", str(n)], orders_model(n, blank=True)))
    for n in (-2, 0, 1, 7, 12):
        out.append((t, ["--em-branco", "--", str(n)], tables_model(n, blank=True)))
        out.append((t, ["--em-branco", "-i", "--", str(n)], units_model(n, blank=True)))
        out.append((t, ["-o", "adicao", "--", str(n)], tables_model(n, ops=(False,))))
        out.append((t, ["-bo", "multiplicacao", "--", str(n)],
                    tables_model(n, blank=True, ops=(True,))))
    for a, b in PAIRS:
        out.append((d, ["--", str(a), str(b)], euclid_model(a, b, False)))
        out.append((d, ["--passos", "--", str(a), str(b)], euclid_model(a, b, True)))
        out.append((d, ["--em-branco", "--", str(a), str(b)], euclid_model(a, b, False, True)))
        out.append((d, ["-bp", "--", str(a), str(b)], euclid_model(a, b, True, True)))
    # The usual convention, --euclidiana, on the same pairs and on those
    # where it differs most: the longest runs, the results of 2^31.
    for a, b in PAIRS + EUCLID_PAIRS:
        out.append((d, ["-e", "--", str(a), str(b)], euclid_model(a, b, False, euclid=True)))
        out.append((d, ["-pe", "--", str(a), str(b)], euclid_model(a, b, True, euclid=True)))
        out.append((d, ["--em-branco", "--euclidiana", "--", str(a), str(b)],
                    euclid_model(a, b, False, True, euclid=True)))
        out.append((d, ["-bep", "--", str(a), str(b)], euclid_model(a, b, True, True, euclid=True)))
    return out


PAIRS = [(252, 198), (12, 18), (-4, 6), (4, -6), (-8, -12), (5, -5), (0, 0), (0, -5), (-5, 0),
         (-2147483648, -1), (-1, -2147483648), (-2147483648, -3), (2147483647, -2147483648),
         (1134903170, 1836311903)]
EUCLID_PAIRS = [(-252, 198), (-2147483648, -2147483648), (-2147483648, 0), (-6, -3),
                (-2147483648, 2147483647), (-433494437, -1568397607), (-701408733, 1836311903)]


def plain(text):
    """A text as CSV carries it: plain ASCII, without accents."""
    return unicodedata.normalize("NFD", text).encode("ascii", "ignore").decode()


# CSV: every record, the blank ones between parts included.
def csv_records(blocks):
    records = []
    for b in blocks:
        if b[0] == "gap":
            records.append([])
        elif b[0] == "text":
            records.append([plain(b[1])])
        elif b[0] == "table":
            records += b[1]
        elif b[0] == "pairs":
            records.append(b[1])
            records += [[str(v) for v in pair] for pair in b[2]]
    return records


def check_csv(t, d):
    # The same records between commas and, with --separador ';', between
    # semicolons, as a spreadsheet set to Portuguese reads them.
    for program, args, model in cases(t, d, list(range(-2, 40)) + [99, 100, 101, 300]):
        for sep in (",", ";"):
            out = run(program, ["--formato", "csv"] + (sep == ";") * ["-s", ";"] + args, EMULATOR)
            # RFC 4180: every record ends in CR LF.
            assert out.endswith("\r\n") and "\n" not in out.replace("\r\n", ""), args
            got = list(csv.reader(io.StringIO(out, newline=""), strict=True, delimiter=sep))
            want = csv_records(model)
            if got != want:
                k = next((k for k, (g, w) in enumerate(zip(got, want)) if g != w),
                         min(len(got), len(want)))
                raise AssertionError(f"csv {sep} {args}: record {k}: {got[k:k + 1]} != "
                                     f"{want[k:k + 1]} ({len(got)} records, {len(want)} expected)")
    return 0


# Markdown: the paragraphs and tables of cmark-gfm's HTML.
class Blocks(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.blocks = []
        self.text = None
        self.row = None
        self.aligned = True
        self.bold = []  # for each table, for each row, which cells are bold

    def handle_starttag(self, tag, attrs):
        if tag == "p":
            self.text = ""
        elif tag == "table":
            self.blocks.append(["table", []])
            self.bold.append([])
        elif tag == "tr":
            self.row = []
            self.blocks[-1][1].append(self.row)
            self.bold[-1].append([])
        elif tag == "strong" and self.row is not None and self.text is not None:
            self.bold[-1][-1].append(len(self.row))
        elif tag in ("td", "th"):
            self.text = ""
            self.aligned &= ("align", "right") in attrs
        elif tag == "sub" and self.text is not None:
            self.text += "_"  # Z<sub>n</sub>, as the model writes Z_n
        elif self.text is not None:
            self.text += f"<{tag}>"  # emphasis where none was meant, say

    def handle_endtag(self, tag):
        if tag == "p":
            self.blocks.append(["text", self.text])
            self.text = None
        elif tag in ("td", "th"):
            self.row.append(self.text)
            self.text = None

    def handle_data(self, data):
        if self.text is not None:
            # A blank is as wide as its answer: any run of underscores.
            self.text += re.sub(r"_{4,}", "____", data)


# Which cells a grid sets apart: each row's label, bold, below the label
# row; none in the other tables.
def markdown_bold(blocks):
    out = []
    for b in blocks:
        if b[0] == "table":
            out.append([[0] if len(b) > 2 and k > 0 else [] for k in range(len(b[1]))])
        elif b[0] == "pairs":
            out.append([[] for _ in range(len(b[2]) + 1)])
    return out


def markdown_blocks(blocks):
    out = []
    for b in blocks:
        if b[0] == "text":
            out.append(["text", b[1]])
        elif b[0] == "table":
            out.append(["table", b[1]])
        elif b[0] == "pairs":
            out.append(["table", [b[1]] + [[str(v) for v in pair] for pair in b[2]]])
    return out


def check_markdown(t, d):
    cmark = shutil.which("cmark-gfm")
    if cmark is None:
        print("skipped: no cmark-gfm (Debian's cmark-gfm package)")
        return SKIP
    for program, args, model in cases(t, d, list(range(-2, 30)) + [99, 100, 101]):
        out = run(program, ["-f", "markdown"] + args, EMULATOR)
        html_text = subprocess.run([cmark, "--unsafe", "--extension", "table"], input=out.encode(),
                                   capture_output=True, check=True).stdout.decode()
        p = Blocks()
        p.feed(html_text)
        want = markdown_blocks(model)
        if p.blocks != want:
            k = next((k for k, (g, w) in enumerate(zip(p.blocks, want)) if g != w),
                     min(len(p.blocks), len(want)))
            raise AssertionError(f"markdown {args}: block {k}: {p.blocks[k:k + 1]} != "
                                 f"{want[k:k + 1]}")
        assert p.aligned, f"markdown {args}: a cell not right-aligned"
        tables = [b for b in model if b[0] in ("table", "pairs")]
        assert p.bold == markdown_bold(tables), f"markdown {args}: bold cells {p.bold}"
    # Runs joined one after another keep their headers apart: a header is
    # a paragraph of its own, not a cell of the table before it.
    check_markdown_joined(t, cmark, [
        (["3"], tables_model(3)), (["-i", "6"], units_model(6)), (["4"], tables_model(4)),
        (["-p", "3"], powers_model(3)), (["-b", "2"], tables_model(2, blank=True))])
    check_markdown_joined(d, cmark, divisibilidade_sheet())
    return 0


# LaTeX: the numbers in the order a reader meets them. A table's rows run
# top to bottom; pairs come in tabulars of ten, a row of a over a row of b,
# the label "a^-1" holding a -1 as a reader sees it.
NUMBER = re.compile(r"-?\d+")


def latex_pieces(out):
    """Each tabular's columns (its *{k}) and rows below its label row, in order."""
    pieces = []
    for m in re.finditer(r"\\begin\{tabular\}\{([^\n]*)\}\n(.*?)\\end\{tabular\}", out, re.S):
        k = re.search(r"\*\{(\d+)\}", m.group(1))
        cols = int(k.group(1)) if k else m.group(1).count("r") - 1
        pieces.append((cols, m.group(2).count("\\\\") - 1))
    return pieces


# A grid is laid out in pieces, band by band of rows, each band's columns
# piece by piece, every piece with its labels, and every piece after the
# first under a line that names its table's n, its first and last rows and
# its first and last columns; pairs, in pieces of a row of a over a row of
# b. The pieces' sizes are read from the output, the numbers from the
# model.
def latex_numbers(blocks, pieces):
    nums = []
    pieces = list(pieces)
    for b in blocks:
        if b[0] == "text":
            nums += NUMBER.findall(b[1])
        elif b[0] == "table" and len(b) > 2:  # a Cayley grid
            rows = b[1]
            n, columns = len(rows) - 1, len(rows[0]) - 1
            i0 = c0 = 0
            while i0 < n:
                k, r = pieces.pop(0)
                if i0 > 0 or c0 > 0:
                    nums += [str(n), rows[1 + i0][0], rows[i0 + r][0], rows[0][1 + c0],
                             rows[0][c0 + k]]
                nums += rows[0][1 + c0:1 + c0 + k]
                for row in rows[1 + i0:1 + i0 + r]:
                    nums += NUMBER.findall(row[0])
                    for cell in row[1 + c0:1 + c0 + k]:
                        nums += NUMBER.findall(cell)
                c0 += k
                if c0 == columns:
                    c0, i0 = 0, i0 + r
        elif b[0] == "table":
            pieces.pop(0)
            for row in b[1]:
                for cell in row:
                    nums += NUMBER.findall(cell)
        elif b[0] == "pairs":
            pairs = b[2]
            at = 0
            while at < len(pairs):
                k, _ = pieces.pop(0)
                chunk = pairs[at:at + k]
                at += k
                for column, label in enumerate(b[1]):
                    nums += NUMBER.findall(label) + [str(p[column]) for p in chunk]
    return [int(x) for x in nums if x != ""]


def without_page_numbers(text):
    """Each page of pdftotext's text ends in a form feed, its number the last line before it."""
    pages = text.split("\f")
    for k, page in enumerate(pages[:-1]):
        lines = page.rstrip().split("\n")
        assert lines[-1].strip() == str(k + 1), f"page {k + 1} ends in {lines[-1]!r}"
        pages[k] = "\n".join(lines[:-1])
    return "\n".join(pages)


# The operators, + and the multiplication dot, in the order a reader meets
# them: the grids' corners and those of Bezout's line.
def latex_operators(blocks):
    ops = ""
    for b in blocks:
        if b[0] == "text":
            ops += "".join(c for c in b[1] if c in "+*")
        elif b[0] == "table":
            ops += "".join(cell for row in b[1] for cell in row if cell in ("+", "*"))
    return ops.replace("*", "\u00b7")


# The lines of text as a reader sees them, white space aside: Z_n set as
# Z with n a subscript, phi the Greek letter, minus signs and dots.
def latex_texts(blocks):
    texts = []
    for b in blocks:
        if b[0] == "text":
            t = b[1].replace("Z_", "Z").replace("phi", "\u03c6").replace("lambda", "\u03bb")
            t = t.replace("____", "")
            texts.append("".join(t.replace("-", "\u2212").replace("*", "\u00b7").split()))
    return texts


def pdf_numbers(text):
    # A minus sign in math mode reads back as U+2212; an ASCII hyphen before
    # a digit is a minus that was set as text.
    hyphen = re.search(r".{0,30}-\d.{0,30}", text)
    if hyphen:
        raise AssertionError(f"a hyphen where a minus sign belongs: {hyphen.group(0)!r}")
    return [int(x.replace("\u2212", "-")) for x in re.findall("\u2212?\\d+", text)]


def check_latex(t, d):
    pdflatex = shutil.which("pdflatex")
    pdftotext = shutil.which("pdftotext")
    if pdflatex is None or pdftotext is None:
        print("skipped: no pdflatex or pdftotext (Debian's texlive-latex-base and poppler-utils)")
        return SKIP
    latex_cases = [(t, ["--", str(n)], tables_model(n)) for n in (1, 2, 7, 12, 20, 30, 60, -2)]
    latex_cases += [(t, ["--inversos", "--", str(n)], units_model(n))
                    for n in (1, 2, 7, 12, 30, 1000, -2)]
    latex_cases += [(t, ["--em-branco", "--", str(n)], tables_model(n, blank=True)) for n in (7, 30)]
    latex_cases += [(t, ["-p", "--", str(n)], powers_model(n)) for n in (1, 2, 7, 30)]
    latex_cases += [(t, ["-r", "--", str(n)], orders_model(n)) for n in (-3, 1, 7, 12, 50)]
    latex_cases += [(t, ["-rb", str(n)], orders_model(n, blank=True)) for n in (7, 8)]
    latex_cases += [(t, ["-bi", "12"], units_model(12, blank=True)),
                    (t, ["-o", "multiplicacao", "12"], tables_model(12, ops=(True,)))]
    latex_cases += [(d, ["--passos", "--", str(a), str(b)], euclid_model(a, b, True))
                    for a, b in ((252, 198), (-4, 6), (-2147483648, -1), (0, 0))]
    latex_cases += [(d, ["--", str(a), str(b)], euclid_model(a, b, False))
                    for a, b in ((-4, 6), (-2147483648, -1))]
    latex_cases += [(d, ["--em-branco"] + steps * ["-p"] + ["--", str(a), str(b)],
                     euclid_model(a, b, steps, True))
                    for a, b in ((252, 198), (-2147483648, -1)) for steps in (False, True)]
    latex_cases += [(d, ["-e"] + steps * ["-p"] + blank * ["-b"] + ["--", str(a), str(b)],
                     euclid_model(a, b, steps, blank, euclid=True))
                    for a, b in ((4, -6), (-2147483648, -1), (-433494437, -1568397607), (0, 0))
                    for steps in (False, True) for blank in (False, True)]
    with tempfile.TemporaryDirectory() as tmp:
        for program, args, model in latex_cases:
            out = run(program, ["--formato=latex"] + args, EMULATOR)
            # Z_n is mathematics: an escaped underscore is drawn as a rule,
            # which pdftotext does not read.
            assert "\\_" not in out, f"latex {args}: an escaped underscore"
            # A label row's double rule stands over rows, never at a table's
            # end, not even where the label row is the whole table.
            assert "\\hline\\hline\n\\end{tabular}" not in out, \
                f"latex {args}: a stray double rule"
            with open(f"{tmp}/t.tex", "w") as f:
                f.write("\\documentclass{article}\\begin{document}\n" + out + "\\end{document}\n")
            r = subprocess.run([pdflatex, "-halt-on-error", "-interaction=nonstopmode", "t.tex"],
                               cwd=tmp, capture_output=True, stdin=subprocess.DEVNULL)
            if r.returncode != 0:
                log = r.stdout.decode(errors="replace")
                raise AssertionError(f"latex {args}: pdflatex failed:\n"
                                     + log[log.find("\n!"):][:1500] + "\n--- input:\n" + out[:1500])
            # Every cell on the page: no line, no tabular wider than the text.
            with open(f"{tmp}/t.log", errors="replace") as f:
                over = re.search(r"Overfull \\hbox.*", f.read())
            assert not over, f"latex {args}: {over.group(0)}"
            text = subprocess.run([pdftotext, "-layout", f"{tmp}/t.pdf", "-"], capture_output=True,
                                  check=True).stdout.decode()
            # The accents as one composed letter each, a dotless i's too.
            text = unicodedata.normalize("NFC", text.replace("\u0131\u0301", "\u00ed"))
            # Each piece of a grid repeats its corner.
            ops = re.sub(r"(.)\1+", r"\1", "".join(c for c in text if c in "+\u00b7"))
            if ops != latex_operators(model):
                raise AssertionError(f"latex {args}: operators {ops!r} != {latex_operators(model)!r}"
                                     f"\n--- pdftotext:\n{text[:2000]}")
            flat = "".join(text.split())
            at = 0
            for line in latex_texts(model):
                k = flat.find(line, at)
                if k < 0:
                    raise AssertionError(f"latex {args}: no {line!r} after {flat[at:at + 60]!r}"
                                         f"\n--- pdftotext:\n{text[:2000]}")
                at = k + len(line)
            got = pdf_numbers(without_page_numbers(text))
            want = latex_numbers(model, latex_pieces(out))
            if got != want:
                k = next((k for k, (g, w) in enumerate(zip(got, want)) if g != w),
                         min(len(got), len(want)))
                raise AssertionError(f"latex {args}: number {k}: {got[k:k + 8]} != {want[k:k + 8]}"
                                     f"\n--- pdftotext:\n{text[:2000]}")
    with tempfile.TemporaryDirectory() as tmp:
        check_latex_pages(t, pdflatex, pdftotext, tmp)
    with tempfile.TemporaryDirectory() as tmp:
        check_latex_sheet(t, d, pdflatex, pdftotext, tmp)
        check_latex_wide_numbers(t, pdflatex, tmp)
    with tempfile.TemporaryDirectory() as tmp:
        check_latex_divisibilidade(d, pdflatex, pdftotext, tmp)
    with tempfile.TemporaryDirectory() as tmp:
        check_latex_ordens(t, pdflatex, pdftotext, tmp)
    return 0


# --ordens's blank sheet laid over its key, each compiled on its own: every
# word of the blank sheet where the key has it, but in the lines of text
# (lambda(n) and the roots' count), which have blanks where the key has
# numbers, and stand within 1 pt of the key's (the key's count, taller,
# sets its line 0.6 pt lower under a table); the roots' table in as many
# pieces as the key's.
def check_latex_ordens(t, pdflatex, pdftotext, tmp):
    def compile_(out):
        with open(f"{tmp}/o.tex", "w") as f:
            f.write("\\documentclass{article}\\begin{document}\n" + out + "\\end{document}\n")
        r = subprocess.run([pdflatex, "-halt-on-error", "-interaction=nonstopmode", "o.tex"],
                           cwd=tmp, capture_output=True, stdin=subprocess.DEVNULL)
        assert r.returncode == 0, "pdflatex failed: " + r.stdout.decode(errors="replace")[-1500:]
        return words(pdftotext, f"{tmp}/o.pdf")

    for n in (1, 7, 23, 50, 59, 1250):
        key = compile_(run(t, ["-f", "latex", "-r", str(n)], EMULATOR))
        blank = compile_(run(t, ["-f", "latex", "-rb", str(n)], EMULATOR))
        starts = [(p, y) for p, _, y, s in key if re.match("Z", s)]
        texts = [(p, y) for p, _, y, _ in key if any(p == q and abs(y - z) < 4 for q, z in starts)]
        same = {(p, round(x, 1), round(y, 1), s) for p, x, y, s in key}
        for p, x, y, s in blank:
            assert (p, round(x, 1), round(y, 1), s) in same or \
                any(p == q and abs(y - z) < 1 for q, z in texts), \
                f"latex -rb {n}: {s!r} at page {p + 1}, {x}, {y}, not where its key has it"
        pieces = [s for _, _, _, s in key].count("g")
        assert pieces > 0 and [s for _, _, _, s in blank].count("g") == pieces, \
            f"latex -rb {n}: not the key's {pieces} pieces of roots"


# HTML, read by a strict parser: only the elements and entities that the
# programs write, each element closed where it must be and nested as HTML
# allows, every row of a table as long as its label row; the captions and
# paragraphs as text, the tables as their cells.
class StrictHTML(html.parser.HTMLParser):
    PARENTS = {"table": {None}, "caption": {"table"}, "thead": {"table"}, "tbody": {"table"},
               "tr": {"thead", "tbody"}, "th": {"tr"}, "td": {"tr"}, "p": {None},
               "sub": {"caption", "p", "th"}, "sup": {"th", "caption", "p"}}
    ENTITIES = {"ccedil": "\u00e7", "atilde": "\u00e3", "iacute": "\u00ed", "eacute": "\u00e9",
                "ecirc": "\u00ea", "minus": "-", "middot": "*", "phi": "phi",
                "lambda": "lambda"}

    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.stack = []
        self.blocks = []
        self.text = None

    def handle_starttag(self, tag, attrs):
        parent = self.stack[-1] if self.stack else None
        assert tag in self.PARENTS and parent in self.PARENTS[tag], f"<{tag}> in <{parent}>"
        self.stack.append(tag)
        if tag == "table":
            self.blocks.append(["table", []])
        elif tag == "tr":
            self.blocks[-1][1].append([])
        elif tag in ("caption", "p", "th", "td"):
            self.text = ""
        elif tag == "sub":
            self.text += "_"
        elif tag == "sup":
            self.text += "^"

    def handle_endtag(self, tag):
        assert self.stack and self.stack[-1] == tag, f"</{tag}> closes <{self.stack[-1:]}>"
        self.stack.pop()
        if tag in ("caption", "p"):
            self.blocks.insert(len(self.blocks) - (tag == "caption"), ["text", self.text])
            self.text = None
        elif tag in ("th", "td"):
            self.blocks[-1][1][-1].append(self.text.strip())
            self.text = None
        elif tag == "table":
            rows = self.blocks[-1][1]
            assert all(len(r) == len(rows[0]) for r in rows), "rows of different lengths"
            if not rows:
                self.blocks.pop()

    def handle_data(self, data):
        # A minus sign is &minus;, which reads back as "-": a hyphen before
        # a digit in the text itself is a minus sign written as a hyphen.
        hyphen = re.search(r".{0,20}-\d.{0,20}", data)
        assert not hyphen, f"a hyphen where a minus sign belongs: {hyphen.group(0)!r}"
        if self.text is not None:
            self.text += re.sub(r"_{4,}", "____", data)
        else:
            assert not data.strip(), f"text outside the cells: {data!r}"

    def handle_entityref(self, name):
        assert name in self.ENTITIES, f"&{name};"
        self.text += self.ENTITIES[name]

    def handle_charref(self, name):
        raise AssertionError(f"&#{name};")


def html_blocks(blocks):
    out = []
    for b in blocks:
        if b[0] in ("text", "caption"):
            out.append(["text", b[1]])
        elif b[0] == "table" and b[1][0][0] == "^":  # the powers' corner, a<sup>k</sup>
            out.append(["table", [["a^k"] + b[1][0][1:]] + b[1][1:]])
        elif b[0] == "table":
            out.append(["table", b[1]])
        elif b[0] == "pairs":
            out.append(["table", [b[1]] + [[str(v) for v in pair] for pair in b[2]]])
    return out


def check_html(t, d):
    for program, args, model in cases(t, d, list(range(-2, 30)) + [99, 100]):
        out = run(program, ["-f", "html"] + args, EMULATOR)
        # A blank cell is written one way in both programs: empty.
        blank = re.search(r"<td[^>]*>\s+</td>", out)
        assert not blank, f"html {args}: a blank cell written as {blank.group(0)!r}"
        p = StrictHTML()
        try:
            p.feed(out)
            p.close()
            assert not p.stack, f"<{p.stack}> not closed"
        except AssertionError as e:
            raise AssertionError(f"html {args}: {e}") from None
        want = html_blocks(model)
        if p.blocks != want:
            k = next((k for k, (g, w) in enumerate(zip(p.blocks, want)) if g != w),
                     min(len(p.blocks), len(want)))
            raise AssertionError(f"html {args}: block {k}: {p.blocks[k:k + 1]} != {want[k:k + 1]}")
    check_html_divisibilidade(d)
    return 0


# The first pieces of grids and lists whose numbers have 5 to 10 digits,
# set in the small fonts, whose digits are wider than half an em: no cell
# wider than its column's room, no piece wider than the page.
# A large grid's pieces fill their pages: two or more to a page where they
# fit, every page but a table's last about 70 % full or more (of a plain
# article's 550 pt, from the top of its first text to the foot of its last,
# which pdftotext reads a little short); the powers' pieces are cut from
# their n - 1 columns.
def check_latex_pages(t, pdflatex, pdftotext, tmp):
    for args, most_pages in ((["-o", "multiplicacao", "60"], 10), (["-o", "adicao", "100"], 28),
                             (["-o", "multiplicacao", "31"], 5), (["-p", "31"], 3),
                             (["-p", "16"], 1), (["-o", "adicao", "27"], 3)):
        out = run(t, ["-f", "latex"] + args, EMULATOR)
        with open(f"{tmp}/p.tex", "w") as f:
            f.write("\\documentclass{article}\\begin{document}\n" + out + "\\end{document}\n")
        subprocess.run([pdflatex, "-halt-on-error", "-interaction=nonstopmode", "p.tex"], cwd=tmp,
                       capture_output=True, stdin=subprocess.DEVNULL, check=True)
        bbox = subprocess.run([pdftotext, "-bbox", f"{tmp}/p.pdf", "-"], capture_output=True,
                              check=True).stdout.decode()
        pages = bbox.split("<page ")[1:]
        assert len(pages) <= most_pages, f"latex {args}: {len(pages)} pages, not {most_pages}"
        for k, page in enumerate(pages[:-1]):
            ys = [(float(a), float(b)) for a, b in
                  re.findall(r'<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)"',
                             page)]
            # The page number, alone at the foot, is not the text.
            ys = [y for y in ys if y[1] < max(b for _, b in ys) - 5]
            full = (max(b for _, b in ys) - min(a for a, _ in ys)) / 550
            assert full >= 0.66, f"latex {args}: page {k + 1} is {full:.0%} full"
        # --colunas: pieces of at most K columns, as many as that takes.
        for k in (20, 7):
            wide = run(t, ["-f", "latex", "-c", str(k)] + args, EMULATOR)
            n = int(args[-1])
            cols = n - 1 if args[0] == "-p" else n
            widths = [c for c, _ in latex_pieces(wide)]
            bands = len(widths) // -(-cols // max(widths))
            assert max(widths) <= k and len(widths) == bands * -(-cols // k), \
                f"latex -c {k} {args}: pieces {widths}"
        if args[0] == "-p":
            pieces = latex_pieces(out)
            assert len(pieces) == -(-(int(args[1]) - 1) // max(c for c, _ in pieces)) * \
                -(-int(args[1]) // max(r for _, r in pieces)), f"latex {args}: pieces {pieces}"


def check_latex_wide_numbers(t, pdflatex, tmp):
    for args in (["-p", "1000000"], ["-p", "99999"], ["-i", "1000000"], ["-r", "2147483647"],
                 ["-o", "multiplicacao", "12345678"], ["-p", "2147483647"]):
        cmd = ([EMULATOR] if EMULATOR else []) + [t, "-f", "latex"] + args
        lines, pieces = [], 0
        with subprocess.Popen(cmd, stdout=subprocess.PIPE, text=True) as p:
            for line in p.stdout:
                lines.append(line)
                if "\\end{tabular}" in line:
                    pieces += 1
                    if pieces == 6:
                        break
            p.kill()
        with open(f"{tmp}/largos.tex", "w") as f:
            f.write("\\documentclass{article}\\begin{document}\n" + "".join(lines)
                    + "\\end{document}\n")
        r = subprocess.run([pdflatex, "-halt-on-error", "-interaction=nonstopmode", "largos.tex"],
                           cwd=tmp, capture_output=True, stdin=subprocess.DEVNULL)
        assert r.returncode == 0, f"latex {args}: " + r.stdout.decode()[-800:]
        with open(f"{tmp}/largos.log", errors="replace") as f:
            over = re.search(r"Overfull \\hbox.*", f.read())
        assert not over, f"latex {args}, its first pieces: {over.group(0)}"


# A worksheet as a teacher makes it: several outputs joined in one plain
# article after some text. Every header on a line of its own and on the
# page of its table; every grid's columns evenly spaced.
def check_latex_sheet(t, d, pdflatex, pdftotext, tmp):
    outs = [run(t, ["-f", "latex"] + a, EMULATOR)
            for a in (["3"], ["4"], ["6"], ["7"], ["12"], ["-i", "12"], ["30"], ["60"])]
    outs.append(run(d, ["-f", "latex", "-p", "252", "198"], EMULATOR))
    outs += [run(t, ["-bf", "latex"] + a, EMULATOR)
             for a in (["6"], ["7"], ["12"], ["-i", "12"], ["30"], ["60"])]
    outs.append(run(d, ["-bf", "latex", "-p", "252", "198"], EMULATOR))
    outs += [run(t, ["-f", "latex"] + a, EMULATOR) for a in (["-p", "13"], ["-r", "13"], ["300"])]
    with open(f"{tmp}/folha.tex", "w") as f:
        f.write("\\documentclass[a4paper]{article}\\begin{document}\nUm texto antes.\n"
                + "".join(outs) + "Um texto depois.\n\\end{document}\n")
    r = subprocess.run([pdflatex, "-halt-on-error", "-interaction=nonstopmode", "folha.tex"],
                       cwd=tmp, capture_output=True, stdin=subprocess.DEVNULL)
    assert r.returncode == 0, "the worksheet does not compile: " + r.stdout.decode()[-1500:]
    with open(f"{tmp}/folha.log", errors="replace") as f:
        over = re.search(r"Overfull \\hbox.*", f.read())
    assert not over, f"the worksheet: {over.group(0)}"
    text = subprocess.run([pdftotext, "-layout", f"{tmp}/folha.pdf", "-"], capture_output=True,
                          check=True).stdout.decode()
    text = unicodedata.normalize("NFC", text.replace("\u0131\u0301", "\u00ed"))
    pages = [p.rstrip().split("\n")[:-1] for p in text.split("\f")[:-1]]
    for k, page in enumerate(pages):
        lines = [x.strip() for x in page if x.strip()]
        for x in lines:
            if re.search("Tabela|Inversos em|Divisores de zero em|Ordens em|primitivas em", x):
                assert re.fullmatch(r"(Tabela Z\d+ para \S+ modular(es)?( \(continuação: linhas \d+ a"
                                    r" \d+, colunas \d+ a \d+\))?|(Inversos|Divisores de zero"
                                    r"|Ordens|Raízes primitivas) em Z\d+)", x), \
                    f"page {k + 1}: a header shares its line: {x!r}"
        assert lines and not re.match("(Tabela|Inversos|Divisores|Ordens|Raízes)", lines[-1]), \
            f"page {k + 1} ends with the header {lines[-1]!r}, away from its table"
    # The column pitch: in each row of Z_12's grids (13 numbers, the label's
    # among them), the cells' right edges stand at equal steps.
    bbox = subprocess.run([pdftotext, "-bbox", "-f", "1", "-l", "3", f"{tmp}/folha.pdf", "-"],
                          capture_output=True, check=True).stdout.decode()
    rows = {}
    for k, page in enumerate(bbox.split("<page ")):
        for m in re.finditer(r'<word xMin="[\d.]+" yMin="([\d.]+)" xMax="([\d.]+)" '
                             r'yMax="[\d.]+">([^<]*)</word>', page):
            rows.setdefault((k, round(float(m.group(1)))), []).append((float(m.group(2)),
                                                                       m.group(3)))
    checked = 0
    for row in rows.values():
        row.sort()
        if len(row) == 13 and all(w.isdigit() for _, w in row):
            steps = [b[0] - a[0] for a, b in zip(row[1:], row[2:])]
            assert max(steps) - min(steps) < 0.5, f"uneven columns: {steps}"
            checked += 1
    assert checked >= 12, f"only {checked} rows of Z_12 found to measure"
    return 0


# divisibilidade's outputs joined as a teacher joins them: each table's
# answer key and its blank sheet (--em-branco), the longest division there
# is (Fibonacci's neighbours), the widest numbers, Bezout's blank line just
# narrower than the text and just wider. (arguments, model) each.
def divisibilidade_sheet():
    runs = []
    for a, b, steps, euclid in ((252, 198, True, False), (252, 198, False, False),
                                (-8, -12, True, False), (5, 0, True, False), (0, 0, True, False),
                                (12345, 65432, True, False), (123456, 65432, True, False),
                                (1836311903, 1134903170, True, False),
                                (-2147483648, 2147483647, True, False),
                                (2147483647, -2147483648, False, False), (4, -6, True, True),
                                (-433494437, -1568397607, True, True),
                                (-2147483648, -2147483648, True, True)):
        for blank in (False, True):
            args = ((["--em-branco"] if blank else []) + (["-p"] if steps else [])
                    + (["-e"] if euclid else []))
            runs.append((args + ["--", str(a), str(b)], euclid_model(a, b, steps, blank, euclid)))
    return runs


def euclid_numbers(blocks):
    """The numbers of a model as a reader meets them: rows, then lines."""
    nums = []
    for b in blocks:
        if b[0] == "text":
            nums += NUMBER.findall(b[1])
        elif b[0] == "table":
            nums += [x for row in b[1] for cell in row for x in NUMBER.findall(cell)]
    return [int(x) for x in nums]


def words(pdftotext, pdf, ends=False):
    """Every word of a PDF as (page, xMin, yMin, text), by pdftotext -bbox;
    with ends, (page, xMin, yMin, text, xMax)."""
    out = subprocess.run([pdftotext, "-bbox", pdf, "-"], capture_output=True,
                         check=True).stdout.decode()
    found = []
    for k, page in enumerate(out.split("<page ")[1:]):
        for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                             r'yMax="[\d.]+">([^<]*)</word>', page):
            w = (k, float(m.group(1)), float(m.group(2)), html.unescape(m.group(4)))
            found.append(w + (float(m.group(3)),) if ends else w)
    return found


# In a plain article after a paragraph of text, and before another: it
# compiles with no Overfull box, the longest table in pieces that fit a
# page; every number reads back in order, the blank sheets' the operands
# alone; the tables and lines start at the left margin, and the text around
# the outputs stays paragraphs of its own. Each blank sheet, compiled on its
# own, is laid out as its key: every word it shows stands where the key has
# it, the text after it too.
def check_latex_divisibilidade(d, pdflatex, pdftotext, tmp):
    def compile_(name, body):
        with open(f"{tmp}/{name}.tex", "w") as f:
            f.write("\\documentclass{article}\\begin{document}\nUm texto antes.\n" + body
                    + "Um texto depois.\n\\end{document}\n")
        r = subprocess.run([pdflatex, "-halt-on-error", "-interaction=nonstopmode",
                            f"{name}.tex"], cwd=tmp, capture_output=True, stdin=subprocess.DEVNULL)
        assert r.returncode == 0, f"{name}: pdflatex failed: " + r.stdout.decode(
            errors="replace")[-1500:]
        with open(f"{tmp}/{name}.log", errors="replace") as f:
            over = re.search(r"Overfull \\[hv]box.*", f.read())
        assert not over, f"{name}: {over.group(0)}"
        return words(pdftotext, f"{tmp}/{name}.pdf")

    runs = divisibilidade_sheet()
    outs = [run(d, ["-f", "latex"] + args, EMULATOR) for args, _ in runs]
    for (args, _), out in zip(runs, outs):
        assert out.startswith("\\par"), f"latex {args}: starts with {out[:20]!r}"
        starts = set(re.findall(r"^(.*)\\begin\{tabular\}", out, re.M))
        assert starts == {"\\noindent"}, f"latex {args}: a tabular after {starts}"
        # Every table ends with one rule, that of its label row too where
        # it has no other row.
        ends = set(re.findall(r"(.*)\n\\end\{tabular\}", out))
        assert all(e.endswith(" \\\\ \\hline") for e in ends), f"latex {args}: ends {ends}"
    joined = compile_("juntos", "".join(outs))
    text = subprocess.run([pdftotext, "-layout", f"{tmp}/juntos.pdf", "-"], capture_output=True,
                          check=True).stdout.decode()
    got = pdf_numbers(without_page_numbers(text))
    want = [x for _, model in runs for x in euclid_numbers(model)]
    if got != want:
        k = next((k for k, (g, w) in enumerate(zip(got, want)) if g != w), min(len(got), len(want)))
        raise AssertionError(f"latex joined: number {k}: {got[k:k + 8]} != {want[k:k + 8]}"
                             f"\n--- pdftotext:\n{text[:3000]}")
    # "Um" opens the paragraphs before and after, indented by \parindent
    # (15 pt, 14.94 bp) from the margin, where each line of results starts.
    um = [w for w in joined if w[3] == "Um"]
    assert len(um) == 2 and abs(um[0][1] - um[1][1]) < 0.1, f"the text around: {um}"
    for u in um:
        line = [w[3] for w in joined if w[0] == u[0] and abs(w[2] - u[2]) < 2]
        assert line in (["Um", "texto", "antes."], ["Um", "texto", "depois."]), \
            f"text shares its line with an output: {line}"
    margin = um[0][1] - 14.94
    starts = [w for w in joined if re.match(r"(MDC|MMC)\(|B\u00e9zout:",
                                            unicodedata.normalize("NFC", w[3]))]
    assert len(starts) == 3 * sum("-p" in args for args, _ in runs), f"{len(starts)} lines of results"
    for w in starts:
        assert abs(w[1] - margin) < 0.2, f"{w[3]!r} at {w[1]}, not at the margin {margin}"
    for args, _ in runs[::2]:
        key = compile_("chave", run(d, ["-f", "latex"] + args, EMULATOR))
        blank = compile_("branco", run(d, ["-f", "latex", "-b"] + args, EMULATOR))
        # A line of results has its blanks where the key has numbers, so
        # that past its first word only its height matches (pdftotext may
        # join a number to the sign after it); Bezout's second line, where
        # it has one, starts with its "+".
        first = {}
        for w in key:
            at = (w[0], round(w[2]))
            first[at] = min(first.get(at, w), w, key=lambda v: v[1])
        results = [(p, y) for p, _, y, s in first.values() if re.match(r"(MDC|MMC)\(|B|\+$", s)]
        starts = set(first.values())
        same_x = {(p, round(x, 1), round(y, 1), s) for p, x, y, s in key}
        same_y = {(p, round(y, 1)) for p, _, y, _ in key}
        for p, x, y, s in blank:
            in_line = any(p == q and abs(y - z) < 3 for q, z in results) and \
                (p, x, y, s) not in starts
            assert ((p, round(y, 1)) in same_y if in_line
                    else (p, round(x, 1), round(y, 1), s) in same_x), \
                f"latex -b {args}: {s!r} at page {p + 1}, {x}, {y}, not where its key has it"
        assert len(blank) < len(key), f"latex -b {args}: no result left blank"
        # Bezout's blanks, each between two words of its line: at least
        # 2.5 cm (70.87 pt) past the spaces of math mode around it (at
        # least 4.4 pt); the line set as one, or, where it would not fit,
        # broken once before its "+", the second line indented, starting
        # under the first blank.
        if "-p" not in args:
            continue
        ends = [w[:3] + (unicodedata.normalize("NFC", w[3]), w[4])
                for w in words(pdftotext, f"{tmp}/branco.pdf", True)]
        name = next(w for w in ends if w[3] == "B\u00e9zout:")
        line = sorted((w for w in ends if w[0] == name[0] and abs(w[2] - name[2]) < 2),
                      key=lambda w: w[1])
        second = [w for w in ends if w[0] == name[0] and 5 < w[2] - name[2] < 20]
        if second and second[0][3] == "+":
            second.sort(key=lambda w: w[1])
            assert line[0][1] + 10 < second[0][1] < line[1][1], f"latex -b {args}: + at {second[0]}"
            # Broken where one line would not hold it: the text is 345 pt.
            length = line[-1][4] - line[0][1] + second[-1][4] - second[0][1]
            assert length > 340, f"latex -b {args}: Bezout's line broken at {length:.1f} pt"
            line += second
        texts = [w[3] for w in line]
        plus = [k for k, t in enumerate(texts) if t.endswith("+")]
        assert texts[:2] == ["B\u00e9zout:", "="] and len(plus) == 1, \
            f"latex -b {args}: Bezout's line {texts}"
        for before in (0, 1, plus[0]):
            gap = line[before + 1][1] - line[before][4]
            assert gap >= 70.87 + 4.4, f"latex -b {args}: a blank of {gap:.2f} pt after " \
                f"{line[before][3]!r}"
    # Blanks drawn with a seed: the sheet and its key (--respostas, the
    # answers marked, each in its blank's room) alike word for word, Bezout's
    # line broken in both or in neither.
    for pair in (["252", "198"], ["1836311903", "1134903170"], ["--", "-8", "-12"]):
        for seed in ("1", "2", "5"):
            args = ["-f", "latex", "-p", "--lacunas", "60", "--semente", seed]
            sheet = compile_("lacunas", run(d, args + pair, EMULATOR))
            key = {(p, round(x, 1), round(y, 1), s) for p, x, y, s in
                   compile_("respostas", run(d, args + ["--respostas"] + pair, EMULATOR))}
            for p, x, y, s in sheet:
                assert (p, round(x, 1), round(y, 1), s) in key, \
                    f"latex {args + pair}: {s!r} at page {p + 1}, {x}, {y}, not where its key " \
                    "has it"
    return 0


# Two or more joined runs of one program stay apart: each table, each line,
# as its run alone gives it.
def check_markdown_joined(program, cmark, runs):
    out = "".join(run(program, ["-f", "markdown"] + args, EMULATOR) for args, _ in runs)
    html_text = subprocess.run([cmark, "--unsafe", "--extension", "table"], input=out.encode(),
                               capture_output=True, check=True).stdout.decode()
    p = Blocks()
    p.feed(html_text)
    want = [b for _, model in runs for b in markdown_blocks(model)]
    if p.blocks != want:
        k = next((k for k, (g, w) in enumerate(zip(p.blocks, want)) if g != w),
                 min(len(p.blocks), len(want)))
        raise AssertionError(f"markdown of {program} joined: block {k}: {p.blocks[k:k + 1]} != "
                             f"{want[k:k + 1]}")


# HTML as a word processor takes it: the tables' own attributes, column
# labels with their widths and every cell with the row's height, minus
# signs and the product as entities and no other entity; joined runs parse
# as one fragment.
def check_html_divisibilidade(d):
    runs = divisibilidade_sheet()
    outs = [run(d, ["-f", "html"] + args, EMULATOR) for args, _ in runs]
    for (args, _), out in zip(runs, outs):
        tags = re.findall(r"<table[^>]*>|<th[ >][^>]*>?|<td[^>]*>", out)
        assert tags and tags[0] == '<table border="1" cellpadding="2" ' \
            'style="border-collapse: collapse; text-align: right">' and \
            all(re.fullmatch(r'<th scope="col" width="\d+" height="30">|<td height="30">', t)
                for t in tags[1:]), f"html {args}: {set(tags)}"
        entities = set(re.findall(r"&(\w+);", out))
        assert entities <= {"minus", "middot", "eacute"}, f"html {args}: {entities}"
        hyphen = re.search(r".{0,20}(-\d|\*).{0,20}", out)
        assert not hyphen, f"html {args}: {hyphen.group(0)!r}"
    p = StrictHTML()
    p.feed("".join(outs))
    p.close()
    assert p.blocks == [b for _, model in runs for b in html_blocks(model)], "html joined"


# A row of a format's grid, label included, as bytes: the numbers aligned
# in the width of n - 1 in LaTeX and Markdown, bare in CSV.
def row_text(fmt, n, i, cells):
    w = len(str(n - 1))
    end = {"csv": "\r\n", "markdown": " |\n", "latex": " \\\\ \\hline\n",
           "html": "</tr>\n"}[fmt] if len(cells) == n else ""
    if fmt == "csv":
        return str(i) + "".join("," + str(c) for c in cells) + end
    if fmt == "html":
        return (f'<tr><th scope="row" height="30">{str(i).rjust(w)}</th>'
                + "".join(f"<td>{str(c).rjust(w)}</td>" for c in cells) + end)
    if fmt == "markdown":  # the row's label in bold, its blanks before the marks
        return ("| " + " " * (w - len(str(i))) + f"**{i}**"
                + "".join(" | " + str(c).rjust(w) for c in cells) + end)
    return str(i).rjust(w) + "".join(" & " + str(c).rjust(w) for c in cells) + end


def check_fileiras(fileira):
    # An operation that is none of the usage line's, the empty one included,
    # is a usage error.
    for op in ("", "x", "latex", "regua+"):
        cmd = ([EMULATOR] if EMULATOR else []) + [fileira, op, "7", "1"]
        r = subprocess.run(cmd, capture_output=True, timeout=60)
        assert r.returncode == 2 and not r.stdout and r.stderr.startswith(b"uso: fileira_zn "), \
            f"fileira_zn {op!r} 7 1: status {r.returncode}, {r.stdout[:40]!r}, {r.stderr!r}"
    size = 300000
    for n, i in ((10000001, 1234567), (10000001, 10000000), (99999999, 99999998),
                 (100000000, 99999999), (100000001, 5), (2147483647, 2147483646),
                 (2147483647, 46341), (46342, 46341), (16384, 16383), (16385, 16384)):
        for fmt in ("latex", "markdown", "csv", "html"):
            for op in "+*":
                cmd = ([EMULATOR] if EMULATOR else []) + [fileira, fmt + op, str(n), str(i)]
                with subprocess.Popen(cmd, stdout=subprocess.PIPE) as p:
                    got = p.stdout.read(size)
                    p.kill()
                cells = [((i + j) if op == "+" else (i * j)) % n for j in range(min(n, size // 2))]
                want = row_text(fmt, n, i, cells)[:size]
                if got.decode() != want:
                    k = next(k for k, (g, w) in enumerate(zip(got.decode(), want)) if g != w)
                    raise AssertionError(f"{fmt}{op} n={n} i={i}: byte {k}: "
                                         f"{got[k - 20:k + 20]!r} != {want[k - 20:k + 20]!r}")
    # Markdown's delimiter row: a column for the labels and one for each j,
    # up to n = 2147483647, where n + 1 columns do not fit in an int.
    for n in (1, 7, 10000001, 2147483647):
        cmd = ([EMULATOR] if EMULATOR else []) + [fileira, "regua", str(n), "0"]
        with subprocess.Popen(cmd, stdout=subprocess.PIPE) as p:
            got = p.stdout.read(size).decode()
            p.kill()
        column = "-" * (len(str(n - 1)) + 1) + ":|"
        want = ("|" + column * min(n + 1, size) + "\n")[:size]
        assert got == want, f"markdown delimiter row n={n}: {got[:40]!r}... != {want[:40]!r}..."
    return 0


# Whole documents (--documento): the LaTeX as it comes, compiled by
# pdflatex, with every cell on the page, its title first; the HTML a page
# with its doctype, its head and its body, every element closed, the body
# read by the strict reader.
def check_documentos(t, d):
    pdflatex = shutil.which("pdflatex")
    pdftotext = shutil.which("pdftotext")
    if pdflatex is None or pdftotext is None:
        print("skipped: no pdflatex or pdftotext (Debian's texlive-latex-base and poppler-utils)")
        return SKIP
    title = "Lista de exerc\u00edcios: Z_n & {a} 100%"
    cases = [(t, [*form, *blank, "--", "12"]) for form in ([], ["-i"], ["-p"], ["-r"], ["-g"])
             for blank in ([], ["-b"])]
    cases += [(t, ["-b", "30"]), (d, ["-p", "252", "198"]), (d, ["-pb", "252", "198"]),
              (d, ["-pe", "--", "-4", "6"])]
    with tempfile.TemporaryDirectory() as tmp:
        for program, args in cases:
            out = run(program, ["-d", "-f", "latex", "-t", title] + args, EMULATOR)
            with open(f"{tmp}/d.tex", "w") as f:
                f.write(out)
            r = subprocess.run([pdflatex, "-halt-on-error", "-interaction=nonstopmode", "d.tex"],
                               cwd=tmp, capture_output=True, stdin=subprocess.DEVNULL)
            log = r.stdout.decode(errors="replace")
            assert r.returncode == 0, f"latex -d {args}: {log[log.find(chr(10) + '!'):][:1500]}"
            with open(f"{tmp}/d.log", errors="replace") as f:
                over = re.search(r"Overfull \\hbox.*", f.read())
            assert not over, f"latex -d {args}: {over.group(0)}"
            text = subprocess.run([pdftotext, f"{tmp}/d.pdf", "-"], capture_output=True,
                                  check=True).stdout.decode()
            text = unicodedata.normalize("NFC", text.replace("\u0131\u0301", "\u00ed"))
            first = text.lstrip().split("\n")[0]
            assert first == title.replace("_", " "), f"latex -d {args}: title {first!r}"
            assert ("Nome:" in text) == ("-b" in args or "-pb" in args), f"latex -d {args}"

            out = run(program, ["-d", "-f", "html", "-t", title] + args, EMULATOR)
            head, sep, rest = out.partition("<body>\n")
            assert out.startswith("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n") and sep, \
                f"html -d {args}: {out[:200]!r}"
            assert '<meta charset="utf-8">' in head and re.search(r"@page \{[^}]*cm", head), \
                f"html -d {args}: {head!r}"
            body, sep, tail = rest.partition("</body>\n</html>\n")
            assert sep and tail == "", f"html -d {args}: {rest[-60:]!r}"
            heading = re.match(r"<h1>(.*)</h1>\n", body)
            assert heading and html.unescape(heading.group(1)) == title, f"html -d {args}"
            p = StrictHTML()
            p.feed(body[heading.end():].replace('<p class="nome">', "<p>"))
            p.close()
            assert not p.stack, f"html -d {args}: <{p.stack}> not closed"
    return 0


if __name__ == "__main__":
    fmt, t, d, fileira = sys.argv[1:5]
    EMULATOR = sys.argv[5] if len(sys.argv) > 5 else ""
    if fmt == "fileiras":
        status = check_fileiras(fileira)
    else:
        status = {"csv": check_csv, "markdown": check_markdown, "latex": check_latex,
                  "html": check_html, "documentos": check_documentos}[fmt](t, d)
    if not status:
        print(f"{fmt}: every case as the model gives it")
    sys.exit(status or 0)
