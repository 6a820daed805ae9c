#!/usr/bin/env python3
"""Sheets with blanks drawn (--lacunas) and their keys (--respostas), laid
over each other as pdflatex prints them.

Usage: lacunas_pdf_test.py TABELAS_ZN DIVISIBILIDADE [EMULATOR]

Each case is run twice with one seed, as the students' sheet and as its
key, each wrapped in a plain article and compiled by pdflatex; the log must
hold no overfull box. pdftotext -bbox then reads the words back:

- the sheet and the key have the same pages;
- every word of the sheet (the labels, the results it gives) has its box
  where the key has it, within 0.05 pt;
- every word that only the key has (a marked answer, in bold) is a number,
  and in a table it ends where a word of the sheet ends (its column's
  label, or a number given): right-aligned in its column, as wide as the
  column allows.

Exits with 77, saying why, when pdflatex or pdftotext is not installed.
"""

import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
TOLERANCE = 0.05  # pt

# (program, arguments), each run with --lacunas P --semente S.
CASES = [
    ("t", ["12"]),
    ("t", ["-o", "multiplicacao", "30"]),
    ("t", ["-p", "13"]),
    ("t", ["-o", "adicao", "--colunas", "8", "20"]),
    ("t", ["-p", "101"]),
    ("d", ["-p", "252", "198", "1836311903", "1134903170"]),
    ("d", ["12", "18", "--", "-8", "-12"]),
]


def run(program, args):
    cmd = ([EMULATOR] if EMULATOR else []) + [program] + args
    r = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    if r.returncode != 0 or r.stderr:
        raise AssertionError(f"{args}: status {r.returncode}, stderr {r.stderr!r}")
    return r.stdout.decode("ascii")


def words(tex, tmp, name):
    """The words of the compiled document, page by page, as (xMin, yMin,
    xMax, yMax, text)."""
    with open(f"{tmp}/{name}.tex", "w") as f:
        f.write("\\documentclass[a4paper]{article}\\begin{document}\n" + tex + "\\end{document}\n")
    r = subprocess.run([PDFLATEX, "-halt-on-error", "-interaction=nonstopmode", f"{name}.tex"],
                       cwd=tmp, capture_output=True, stdin=subprocess.DEVNULL)
    assert r.returncode == 0, f"{name} does not compile: {r.stdout.decode()[-1500:]}"
    with open(f"{tmp}/{name}.log", errors="replace") as f:
        over = re.search(r"Overfull \\hbox.*", f.read())
    assert not over, f"{name}: {over.group(0)}"
    bbox = subprocess.run([PDFTOTEXT, "-bbox", f"{tmp}/{name}.pdf", "-"], capture_output=True,
                          check=True).stdout.decode()
    pages = []
    for page in bbox.split("<page ")[1:]:
        pages.append([(float(m.group(1)), float(m.group(2)), float(m.group(3)),
                       float(m.group(4)), m.group(5))
                      for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" '
                                           r'xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', page)])
    return pages


def near(a, b):
    return abs(a - b) <= TOLERANCE


def check(name, sheet, key):
    assert len(sheet) == len(key), f"{name}: {len(sheet)} pages on the sheet, {len(key)} in the key"
    marked = 0
    for k, (s, c) in enumerate(zip(sheet, key)):
        where = f"{name}, page {k + 1}"
        rest = list(c)
        for w in s:
            same = [x for x in rest if x[4] == w[4] and near(x[0], w[0]) and near(x[1], w[1])]
            assert same, f"{where}: the sheet's {w[4]!r} at ({w[0]}, {w[1]}) is not in the key"
            rest.remove(same[0])
        ends = [w[2] for w in s]
        for w in rest:
            assert re.fullmatch(r"\(?[\u2212-]?\d+\)?", w[4]), \
                f"{where}: the key's {w[4]!r} is not a number"
            # An answer in a line of text (MDC = 18, + (-5) . 198), a line
            # with a word that is not a number, stands in its blank.
            text = any(abs(x[1] - w[1]) < 1 and not re.fullmatch(r"\(?[\u2212-]?\d+\)?", x[4])
                       for x in c)
            assert text or any(abs(e - w[2]) <= 0.5 for e in ends), \
                f"{where}: the key's {w[4]!r} ends at {w[2]}, where no number of the sheet ends"
            marked += 1
    assert marked > 0, f"{name}: no answer marked"
    return marked


def main(argv):
    global PDFLATEX, PDFTOTEXT, EMULATOR
    programs = {"t": argv[1], "d": argv[2]}
    EMULATOR = argv[3] if len(argv) > 3 else ""
    PDFLATEX = shutil.which("pdflatex")
    PDFTOTEXT = shutil.which("pdftotext")
    if PDFLATEX is None or PDFTOTEXT is None:
        print("skipped: no pdflatex or pdftotext (Debian's texlive-latex-base and poppler-utils)")
        return SKIP
    with tempfile.TemporaryDirectory() as tmp:
        for i, (p, args) in enumerate(CASES):
            for percent, seed in (("40", "7"), ("75", "123456")):
                base = ["-f", "latex", "--lacunas", percent, "--semente", seed] + args
                name = f"caso{i}_{percent}"
                sheet = words(run(programs[p], base), tmp, name + "_folha")
                key = words(run(programs[p], ["--respostas"] + base), tmp, name + "_chave")
                marked = check(f"{p} {' '.join(base)}", sheet, key)
                print(f"{p} {' '.join(base)}: {len(sheet)} pages, {marked} answers marked")
    print("every sheet and its key alike")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
