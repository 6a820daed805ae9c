#!/usr/bin/env python3
"""The --formato html sheets as LibreOffice Writer lays them out.

Usage: libreoffice_test.py TABELAS_ZN DIVISIBILIDADE [EMULATOR]
       libreoffice_test.py --medir TABELAS_ZN DIVISIBILIDADE [EMULATOR]

Each case's blank sheet (--em-branco, or a sheet with --lacunas) and key
are imported by Writer's own HTML filter and printed to PDF, directly and
through .docx (HTML to .docx, then .docx to PDF), and read back: the pages
drawn at 288 dpi by pdftoppm, the words' boxes by pdftotext -bbox-layout.
For each route:

- the blank sheet and the key have the same pages and the same rules: the
  table's lines, found in the pages' pixels, lie where they lie in the key;
  and every word inside a cell of the blank sheet (the labels, the
  operands given) has its box where the key has it;
- every number inside a cell ends the same distance from its cell's right
  rule, that of its column's others within 0.5 pt, and near it:
  right-aligned; and its cell is at least about 1 cm by 0.8 cm, room to
  write it by hand;
- a blank in a line of text is at least 2.5 cm wide, and the blank
  sheet's lines of text stand where the key's do (but where Z_n has no
  primitive root, which the blank sheet does not tell);
- no page is empty;
- no page ends with a title: each shares its page with what follows it.

Chromium's print to PDF, where chromium is installed, is checked the same
way. With --medir it prints each route's figures (the columns' widths of
blank and key, the widest spread of right edges in a column, the empty
pages) and asserts nothing, so that any build can be measured. Exits with
77, saying why, when soffice, pdftotext or pdftoppm is not installed.
"""

import concurrent.futures
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
DPI = 288
PT = 72 / DPI  # a pixel, in points
TOLERANCE = 0.5  # pt
BLANK = 72 * 2.5 / 2.54  # 2.5 cm, in pt

# (name, program, arguments): each run once with --em-branco and once
# without. JOINED are teachers' handouts, several runs in one file each:
# titles at many places on the page; and one grid's title after 8 to 10
# tables of MDC and MMC, at the foot of the first page (9, with Debian's
# fonts), where the grid does not fit under it.
CASES = [
    ("z12", "t", ["12"]),
    ("z12_mult", "t", ["-o", "multiplicacao", "12"]),
    ("z15_adicao", "t", ["-o", "adicao", "15"]),
    ("inversos10", "t", ["-i", "10"]),
    ("potencias7", "t", ["-p", "7"]),
    ("ordens8", "t", ["-r", "8"]),
    ("ordens9", "t", ["-r", "9"]),
    ("euclides", "d", ["-p", "252", "198"]),
    ("mdc", "d", ["252", "198"]),
    ("euclides_negativos", "d", ["-p", "--", "-2147483648", "987654321"]),
]
JOINED = {"juntas": [("t", ["-o", "multiplicacao", str(n)]) for n in range(1, 14)] +
          [("t", ["-i", "12"]), ("d", ["-p", "252", "198"]), ("t", ["-r", "8"])]}
for k in (8, 9, 10):
    JOINED[f"rodape{k}"] = [("d", ["252", "198"])] * k + [("t", ["-o", "multiplicacao", "5"])]


# Sheets with blanks drawn from a seed (--lacunas) and their keys
# (--respostas), in place of --em-branco's blank sheet and the key.
SORTEADAS = ["--lacunas", "50", "--semente", "11"]
CASES += [
    ("z12_lacunas", "t", ["12"]),
    ("inversos10_lacunas", "t", ["-i", "10"]),
    ("ordens9_lacunas", "t", ["-r", "9"]),
    ("euclides_lacunas", "d", ["-p", "252", "198"]),
]


def sheets(name):
    """The options of a case's sheet and of its key."""
    if name.endswith("_lacunas"):
        return (("b", SORTEADAS), ("k", SORTEADAS + ["--respostas"]))
    return (("b", ["-b"]), ("k", []))


# Where Z_n has no primitive root the key says so in a line, and the blank
# sheet, which does not tell, has the roots' title and count instead: the
# two have lines of their own there.
SEM_RAIZES = {"ordens8", "juntas"}


def run(program, args):
    cmd = ([EMULATOR] if EMULATOR else []) + [program] + args
    r = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    if r.returncode != 0 or r.stderr:
        raise AssertionError(f"{args}: status {r.returncode}, stderr {r.stderr!r}")
    return r.stdout.decode("ascii")


def soffice(tmp, name, args):
    """One soffice run with a profile of its own, so that runs go side by
    side and never meet a user's."""
    profile = os.path.join(tmp, "perfil-" + name)
    cmd = [SOFFICE, f"-env:UserInstallation=file://{profile}", "--headless"] + args
    r = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, timeout=600)
    if r.returncode != 0:
        raise AssertionError(f"soffice {args}: status {r.returncode}, {r.stderr!r}")


def chromium(html_file, pdf):
    subprocess.run([CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu",
                    "--no-pdf-header-footer", f"--print-to-pdf={pdf}", html_file],
                   stdin=subprocess.DEVNULL, capture_output=True, timeout=300, check=True)
    if not os.path.exists(pdf):
        raise AssertionError(f"chromium wrote no {pdf}")


# ---- Reading a PDF back ----

class Page:
    """A page's pixels, and the same with its words' boxes wiped, where what
    stays dark is the tables' rules (a blank's underscores are a word)."""

    def __init__(self, width, height, pixels, words):
        self.w, self.h, self.words, self.px = width, height, words, pixels
        px = bytearray(pixels)
        for x0, y0, x1, y1, _ in words:
            a, b = int(x0 / PT) + 1, min(width, int(x1 / PT))
            for y in range(int(y0 / PT) + 1, min(height, int(y1 / PT))):
                px[y * width + a:y * width + b] = b"\xff" * max(0, b - a)
        self.rules_only = bytes(px)

    def dark(self, x, y0, y1):
        """Whether pixel column x is dark from row y0 to row y1."""
        return max(self.px[y0 * self.w + x:y1 * self.w + x:self.w]) < 160

    def rules(self):
        """The x of each vertical rule and the y of each horizontal one, in
        pt, each a run of dark pixels at least 10 pt long; a rule that takes
        two pixel columns is one."""
        k = int(10 / PT)
        dark = bytes(49 if v < 160 else 48 for v in range(256))
        run = b"1" * k
        px = self.rules_only
        xs = [x for x in range(self.w) if run in px[x::self.w].translate(dark)]
        ys = [y for y in range(self.h) if run in px[y * self.w:(y + 1) * self.w].translate(dark)]
        return merge(xs), merge(ys)

    def rule_beside(self, word, step):
        """The distance in pt from the word's right edge (step 1) or left
        edge (step -1) to the first pixel column that is dark over the
        word's whole height, a cell's rule; None within 150 pt."""
        x0, y0, x1, y1, _ = word
        ya, yb = int(y0 / PT) + 1, int(y1 / PT) - 1
        x = int(x1 / PT) + 1 if step > 0 else int(x0 / PT) - 1
        for _ in range(int(150 / PT)):
            if not 0 <= x < self.w:
                return None
            if self.dark(x, ya, yb):
                return abs(x * PT - (x1 if step > 0 else x0))
            x += step
        return None

    def in_cell(self, word):
        return self.rule_beside(word, 1) is not None and self.rule_beside(word, -1) is not None

    def rule_across(self, word, step):
        """The distance in pt from the word's bottom (step 1) or top (step
        -1) to the first pixel row that is dark under the whole word."""
        x0, y0, x1, y1, _ = word
        a, b = int(x0 / PT), int(x1 / PT) + 1
        y = int(y1 / PT) + 1 if step > 0 else int(y0 / PT) - 1
        while 0 <= y < self.h:
            if max(self.px[y * self.w + a:y * self.w + b]) < 160:
                return abs(y * PT - (y1 if step > 0 else y0))
            y += step
        return None

    def cell(self, word):
        """The width and height of the cell around the word, in pt; its
        height None where a page break takes the rule below or above it
        (as chromium does)."""
        x0, y0, x1, y1, _ = word
        across = [self.rule_across(word, 1), self.rule_across(word, -1)]
        return (x1 - x0 + self.rule_beside(word, 1) + self.rule_beside(word, -1),
                None if None in across else y1 - y0 + sum(across))


def merge(pixels):
    groups = []
    for p in pixels:
        if groups and p - groups[-1][-1] <= 2:
            groups[-1].append(p)
        else:
            groups.append([p])
    return [sum(g) / len(g) * PT for g in groups]


def read_pdf(pdf, tmp):
    base = os.path.join(tmp, os.path.basename(pdf)[:-4])
    subprocess.run([PDFTOPPM, "-gray", "-r", str(DPI), pdf, base], check=True)
    boxes = subprocess.run([PDFTOTEXT, "-bbox-layout", pdf, "-"], capture_output=True,
                           check=True).stdout.decode()
    pages = []
    names = sorted((f for f in os.listdir(tmp)
                    if f.startswith(os.path.basename(base) + "-") and f.endswith(".pgm")),
                   key=lambda f: int(f[len(os.path.basename(base)) + 1:-4]))
    texts = boxes.split("<page ")[1:]
    assert len(names) == len(texts), f"{pdf}: {len(names)} images, {len(texts)} pages of text"
    for name, text in zip(names, texts):
        data = open(os.path.join(tmp, name), "rb").read()
        m = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", data)
        words = [(float(a), float(b), float(c), float(d), html.unescape(t))
                 for a, b, c, d, t in re.findall(
                     r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">'
                     r"([^<]*)</word>", text)]
        pages.append(Page(int(m.group(1)), int(m.group(2)), data[m.end():], words))
        os.remove(os.path.join(tmp, name))
    return pages


NUMBER = re.compile(r"[\u2212-]?\d+")


def key(text):
    return re.sub(r"\s+", "", text)


def titles_of(out):
    """The titles of an output's tables, each the paragraph just before its
    table, as pdftotext gives their words (Z_n's n a subscript), without
    blanks."""
    return {key(html.unescape(re.sub(r"<[^>]*>", "", t)))
            for t in re.findall(r"<p[^>]*>([^\n]*)</p>\n<table", out)}


# ---- The checks ----

def figures(blank, key_pages):
    """Columns' widths (pt) of the first table, blank and key; the widest
    spread of right edges in a column of the key; the empty pages."""
    def widths(pages):
        xs = pages[0].rules()[0] if pages else []
        return [round(b - a, 1) for a, b in zip(xs, xs[1:])]

    spread = 0.0
    for p in key_pages:
        columns = {}
        for w in p.words:
            if NUMBER.fullmatch(w[4]):
                gap = p.rule_beside(w, 1)
                if gap is not None and p.rule_beside(w, -1) is not None:
                    columns.setdefault(round(w[2] + gap), []).append(w[2])
        for edges in columns.values():
            spread = max(spread, max(edges) - min(edges))
    empty = [k + 1 for k, p in enumerate(blank + key_pages) if not p.words]
    return widths(blank), widths(key_pages), round(spread, 2), empty


def lines(page):
    """The heights of a page's lines of text, out of the tables, in whole
    points."""
    return sorted({round(w[1]) for w in page.words if not page.in_cell(w)})


def check(name, route, blank, key_pages, titles, same_lines):
    where = f"{name} ({route})"
    assert blank and len(blank) == len(key_pages), \
        f"{where}: {len(blank)} pages blank, {len(key_pages)} in the key"
    for sheet, pages in (("blank", blank), ("key", key_pages)):
        for k, p in enumerate(pages):
            assert p.words, f"{where}: {sheet} page {k + 1} is empty"
            # What stands lowest on the page is no title, but on the last.
            lowest = max(w[3] for w in p.words)
            for t in titles:
                line = [w for w in p.words if abs(w[3] - lowest) < 2]
                assert k + 1 == len(pages) or key("".join(w[4] for w in line)) != t, \
                    f"{where}: {sheet} page {k + 1} ends with the title {t!r}"
    for k, (b, c) in enumerate(zip(blank, key_pages)):
        (bx, by), (cx, cy) = b.rules(), c.rules()
        assert len(bx) >= 2 and len(by) >= 2 or not titles, \
            f"{where}: page {k + 1} has no table's rules"
        for axis, u, v in (("vertical", bx, cx), ("horizontal", by, cy)):
            assert len(u) == len(v) and all(abs(p - q) <= TOLERANCE for p, q in zip(u, v)), \
                f"{where}: page {k + 1}, {axis} rules: blank {[round(p, 1) for p in u]}, " \
                f"key {[round(q, 1) for q in v]}"
        for w in b.words:
            if b.in_cell(w):
                assert any(v[4] == w[4] and all(abs(p - q) <= TOLERANCE
                                                for p, q in zip(v[:4], w[:4]))
                           for v in c.words), f"{where}: page {k + 1}: {w} not so in the key"
        # Each blank of a line of text, a word of underscores, is room to
        # write its answer: at least 2.5 cm. The blank sheet's
        # lines are the key's, none of them wrapped or moved where the
        # key's is not.
        for w in b.words:
            if re.fullmatch("_+", w[4]):
                assert w[2] - w[0] >= BLANK, \
                    f"{where}: page {k + 1}: a blank {w[2] - w[0]:.2f} pt wide, at {w[:2]}"
        assert not same_lines or lines(b) == lines(c), \
            f"{where}: page {k + 1}: lines blank {lines(b)}, key {lines(c)}"
        columns = {}
        for w in c.words:
            if NUMBER.fullmatch(w[4]):
                gap = c.rule_beside(w, 1)
                if gap is not None and c.rule_beside(w, -1) is not None:
                    assert gap <= 6, f"{where}: page {k + 1}: {w} is {gap:.1f} pt from its " \
                        "cell's right rule"
                    # Room to write it by hand: about 1 cm by 0.8 cm.
                    width, height = c.cell(w)
                    assert width >= 28 and (height is None or height >= 22), \
                        f"{where}: page {k + 1}: {w}'s cell is {width:.1f} by {height} pt"
                    columns.setdefault(round(w[2] + gap), []).append(w[2])
        assert columns, f"{where}: page {k + 1}: no number in a cell"
        for edge, ends in columns.items():
            assert max(ends) - min(ends) <= TOLERANCE, \
                f"{where}: page {k + 1}: the right edges of the column at {edge} pt: {ends}"


def main(argv):
    global EMULATOR, SOFFICE, PDFTOTEXT, PDFTOPPM, CHROMIUM
    medir = argv[:1] == ["--medir"]
    argv = argv[1:] if medir else argv
    programs = {"t": argv[0], "d": argv[1]}
    EMULATOR = argv[2] if len(argv) > 2 else ""
    SOFFICE, PDFTOTEXT, PDFTOPPM = (shutil.which(p) for p in ("soffice", "pdftotext", "pdftoppm"))
    CHROMIUM = shutil.which("chromium")
    if not (SOFFICE and PDFTOTEXT and PDFTOPPM):
        print("skipped: no soffice, pdftotext or pdftoppm (apt-get install "
              "libreoffice-writer-nogui poppler-utils)")
        return SKIP
    with tempfile.TemporaryDirectory() as tmp:
        outs = {}
        for name, p, args in CASES:
            for sheet, extra in sheets(name):
                outs[f"{name}_{sheet}"] = run(programs[p], extra + ["-f", "html"] + args)
        for name, runs in JOINED.items():
            for sheet, extra in (("b", ["-b"]), ("k", [])):
                outs[f"{name}_{sheet}"] = "".join(run(programs[p], extra + ["-f", "html"] + args)
                                                  for p, args in runs)
        files = []
        for n, out in outs.items():
            files.append(os.path.join(tmp, n + ".html"))
            with open(files[-1], "w", encoding="ascii") as f:
                f.write(out)
        dirs = {r: os.path.join(tmp, r) for r in ("pdf", "docx", "docx_pdf", "chromium")}
        for d in dirs.values():
            os.mkdir(d)
        writer = ["--infilter=HTML (StarWriter)"]
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            jobs = [pool.submit(soffice, tmp, "pdf",
                                writer + ["--convert-to", "pdf", "--outdir", dirs["pdf"]] + files),
                    pool.submit(soffice, tmp, "docx",
                                writer + ["--convert-to", "docx", "--outdir", dirs["docx"]] + files)]
            if CHROMIUM:
                jobs += [pool.submit(chromium, f, os.path.join(dirs["chromium"],
                                                               os.path.basename(f)[:-5] + ".pdf"))
                         for f in files]
            for j in jobs[:2]:
                j.result()
            docx = sorted(os.path.join(dirs["docx"], f) for f in os.listdir(dirs["docx"]))
            soffice(tmp, "docx_pdf", ["--convert-to", "pdf", "--outdir", dirs["docx_pdf"]] + docx)
            for j in jobs[2:]:
                j.result()
        routes = ["pdf", "docx_pdf"] + (["chromium"] if CHROMIUM else [])
        failures = []
        for name in [c[0] for c in CASES] + list(JOINED):
            titles = titles_of(outs[name + "_k"])
            for route in routes:
                blank, key_pages = (read_pdf(os.path.join(dirs[route], f"{name}_{s}.pdf"), tmp)
                                    for s in "bk")
                if medir:
                    wb, wk, spread, empty = figures(blank, key_pages)
                    print(f"{name} {route}: pages {len(blank)}/{len(key_pages)}, columns blank "
                          f"{wb}, key {wk}; right edges spread {spread} pt; empty pages {empty}")
                    continue
                try:
                    check(name, route, blank, key_pages, titles, name not in SEM_RAIZES)
                except AssertionError as e:
                    failures.append(str(e))
        for f in failures:
            print(f, file=sys.stderr)
        if failures:
            return 1
    if not medir:
        print(f"every sheet alike, blank and key, through {', '.join(routes)}")
    return 0


EMULATOR = SOFFICE = PDFTOTEXT = PDFTOPPM = CHROMIUM = ""

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
