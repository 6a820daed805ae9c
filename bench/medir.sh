#!/usr/bin/env bash
# Measures tabelas_zn against the one-printf-per-line baseline, against cat
# moving the same bytes from the page cache through the same kind of pipe,
# its grid against its lines and against cat, the packaged (hardened)
# tabelas_zn against the build, and times --inversos for n = 10^7; and,
# when DIVISIBILIDADE names that program, its --lote against a run per pair.
# Usage: medir.sh TABELAS_ZN BASELINE [PACKAGE_DIR [RUNS]]
# PACKAGE_DIR holds the .deb built by `cmake --workflow --preset pacote`.
# TABELAS_ZN_WASM, when set, is tabelas_zn built for WASI (the wasm preset),
# and PAGINA_WEB the web page (the web preset); each adds its rows.
# Every figure is the median of RUNS runs (default 7); every comparison is
# made in the same run of this script.
set -euo pipefail

programa=$1
baseline=$2
dir_pacote=${3:-}
vezes=${4:-7}
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT

# The tabelas_zn that the package ships, as it ships it.
empacotado=
deb=$(ls "$dir_pacote"/divisibilidade-zn_*.deb 2>/dev/null | head -n 1 || true)
if [[ -n $deb ]]; then
    dpkg-deb -x "$deb" "$trabalho/pacote"
    empacotado=$trabalho/pacote/usr/bin/tabelas_zn
fi

# Wall time of one run of a shell command, in seconds.
tempo() {
    local inicio=$EPOCHREALTIME
    bash -c "$1"
    awk -v a="$inicio" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.6f\n", b - a }'
}

mediana() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs each command RUNS times, interleaved, and prints their medians.
medianas() {
    local k c
    for ((k = 0; k < vezes; k++)); do
        c=0
        for cmd in "$@"; do
            tempo "$cmd" >>"$trabalho/t$c"
            c=$((c + 1))
        done
    done
    for ((c = 0; c < $#; c++)); do
        mediana <"$trabalho/t$c"
        rm "$trabalho/t$c"
    done
}

razao() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f\n", a / b }'; }

echo 3000 | "$programa" >"$trabalho/saida"
echo 3000 | "$baseline" | cmp -s - "$trabalho/saida" ||
    { echo "the baseline and the program disagree for n = 3000" >&2; exit 1; }
bytes=$(stat -c %s "$trabalho/saida")

read -r t_prog t_base < <(medianas "echo 3000 | '$programa' >/dev/null" \
    "echo 3000 | '$baseline' >/dev/null" | paste -sd' ')
read -r t_grade t_linhas < <(medianas "'$programa' --grade 3000 >/dev/null" \
    "'$programa' 3000 >/dev/null" | paste -sd' ')
read -r t_pipe t_cat < <(medianas "echo 3000 | '$programa' | cat >/dev/null" \
    "cat '$trabalho/saida' | cat >/dev/null" | paste -sd' ')

# Instructions of a run for n = 1000: the program and its arguments.
instrucoes() {
    echo 1000 | valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected/ { print $NF }'
}
i_prog=$(instrucoes "$programa")
i_base=$(instrucoes "$baseline")

# The grid: its instructions beside the lines', and the grid into a pipe
# against cat moving the same bytes through the same kind of pipe.
"$programa" --grade 3000 >"$trabalho/grade"
i_grade=$(instrucoes "$programa" --grade)
read -r t_grade_pipe t_grade_cat < <(medianas "'$programa' --grade 3000 | cat >/dev/null" \
    "cat '$trabalho/grade' | cat >/dev/null" | paste -sd' ')
if [[ -n $empacotado ]]; then
    i_pac=$(instrucoes "$empacotado")
    read -r t_pac t_prog2 < <(medianas "echo 3000 | '$empacotado' >/dev/null" \
        "echo 3000 | '$programa' >/dev/null" | paste -sd' ')
fi

pico() {
    local k
    for ((k = 0; k < vezes; k++)); do
        echo "$1" | /usr/bin/time -f %M "$programa" 2>&1 >/dev/null | tail -n 1
    done | mediana
}
m300=$(pico 300)
m3000=$(pico 3000)

printf 'tabelas_zn, n = 3000: %d bytes; medians of %d runs\n\n' "$bytes" "$vezes"
printf '| %-36s | %14s | %14s | %7s |\n' "measure" "tabelas_zn" "reference" "ratio"
printf '|%s|%s|%s|%s|\n' "--------------------------------------" "----------------" \
    "----------------" "---------"
printf '| %-36s | %12.3f s | %12.3f s | %6.2fx |\n' "n=3000 into /dev/null vs baseline" \
    "$t_prog" "$t_base" "$(razao "$t_base" "$t_prog")"
printf '| %-36s | %12.3f s | %12.3f s | %6.2fx |\n' "n=3000 into a pipe vs cat of a file" \
    "$t_pipe" "$t_cat" "$(razao "$t_pipe" "$t_cat")"
printf '| %-36s | %12.3f s | %12.3f s | %6.2fx |\n' "grid n=3000 into /dev/null vs lines" \
    "$t_grade" "$t_linhas" "$(razao "$t_grade" "$t_linhas")"
printf '| %-36s | %14d | %14d | %6.2fx |\n' "n=1000 instructions vs baseline" \
    "$i_prog" "$i_base" "$(razao "$i_base" "$i_prog")"
printf '| %-36s | %12.3f s | %12.3f s | %6.2fx |\n' "grid n=3000 into a pipe vs cat" \
    "$t_grade_pipe" "$t_grade_cat" "$(razao "$t_grade_pipe" "$t_grade_cat")"
printf '| %-36s | %14d | %14d | %6.2fx |\n' "grid n=1000 instructions vs lines" \
    "$i_grade" "$i_prog" "$(razao "$i_grade" "$i_prog")"
printf '| %-36s | %11d KiB | %11d KiB | %+5d KiB |\n' "peak memory, n=3000 vs n=300" \
    "$m3000" "$m300" "$((m3000 - m300))"
# --inversos for n = 10^7 into /dev/null: 4 * 10^6 units, each inverse by
# the extended algorithm, and 6 * 10^6 zero divisors; no reference to
# compare with.
t_inversos=$(medianas "'$programa' --inversos 10000000 >/dev/null")
printf '| %-36s | %12.3f s | %14s | %7s |\n' "--inversos n=10^7 into /dev/null" \
    "$t_inversos" "-" "-"
# --formato: each format's two tables for n = 10000 into /dev/null against
# the grid, whose numbers they lay out (the goal: at most 1.2x), timed in
# turn, their instructions at n = 1000 against the grid's, and the peak
# memory of the largest, csv, at n = 3000 against n = 300; --inversos in
# each format for n = 10^7 against its lines.
for f in latex markdown csv html; do
    read -r t_f t_g < <(medianas "'$programa' -f $f 10000 >/dev/null" \
        "'$programa' --grade 10000 >/dev/null" | paste -sd' ')
    printf '| %-36s | %12.3f s | %12.3f s | %6.2fx |\n' "-f $f n=10000 vs grid" \
        "$t_f" "$t_g" "$(razao "$t_f" "$t_g")"
    i_f=$(instrucoes "$programa" -f "$f")
    printf '| %-36s | %14d | %14d | %6.2fx |\n' "-f $f n=1000 instr. vs grid" \
        "$i_f" "$i_grade" "$(razao "$i_f" "$i_grade")"
done
pico_csv() {
    local k
    for ((k = 0; k < vezes; k++)); do
        /usr/bin/time -f %M "$programa" -f csv "$1" 2>&1 >/dev/null | tail -n 1
    done | mediana
}
m_csv300=$(pico_csv 300)
m_csv3000=$(pico_csv 3000)
printf '| %-36s | %11d KiB | %11d KiB | %+5d KiB |\n' "-f csv peak memory, n=3000 vs n=300" \
    "$m_csv3000" "$m_csv300" "$((m_csv3000 - m_csv300))"
for f in latex markdown csv html; do
    read -r t_f t_i < <(medianas "'$programa' -f $f --inversos 10000000 >/dev/null" \
        "'$programa' --inversos 10000000 >/dev/null" | paste -sd' ')
    printf '| %-36s | %12.3f s | %12.3f s | %6.2fx |\n' "-f $f -i n=10^7 vs lines" \
        "$t_f" "$t_i" "$(razao "$t_f" "$t_i")"
done
# --potencias against the multiplication table, the one with as many lines:
# instructions at n = 1000 and time at n = 10000; --ordens for n = 10^7.
i_pot=$(instrucoes "$programa" --potencias)
i_mult=$(instrucoes "$programa" --operacao=multiplicacao)
printf '| %-36s | %14d | %14d | %6.2fx |\n' "-p n=1000 instr. vs multiplication" \
    "$i_pot" "$i_mult" "$(razao "$i_pot" "$i_mult")"
read -r t_pot t_mult < <(medianas "'$programa' -p 10000 >/dev/null" \
    "'$programa' -o multiplicacao 10000 >/dev/null" | paste -sd' ')
printf '| %-36s | %12.3f s | %12.3f s | %6.2fx |\n' "-p n=10000 vs multiplication" \
    "$t_pot" "$t_mult" "$(razao "$t_pot" "$t_mult")"
t_ordens=$(medianas "'$programa' --ordens 10000000 >/dev/null")
printf '| %-36s | %12.3f s | %14s | %7s |\n' "--ordens n=10^7 into /dev/null" \
    "$t_ordens" "-" "-"
# divisibilidade --lote on 10^6 pairs, against a run for each pair: the
# time of 1000 such runs, times 1000.
divisibilidade=${DIVISIBILIDADE:-}
if [[ -x $divisibilidade ]]; then
    awk 'BEGIN { x = 12345; for (k = 0; k < 1000000; ++k) {
        x = (x * 1103515245 + 12345) % 2147483648; a = x - 1073741824
        x = (x * 1103515245 + 12345) % 2147483648; print a, x - 1073741824 } }' >"$trabalho/pares"
    head -n 1000 "$trabalho/pares" >"$trabalho/mil"
    t_lote=$(medianas "'$divisibilidade' --lote <'$trabalho/pares' >/dev/null")
    t_mil=$(medianas "while read -r a b; do '$divisibilidade' -- \$a \$b; done <'$trabalho/mil' >/dev/null")
    t_um_a_um=$(awk -v t="$t_mil" 'BEGIN { print t * 1000 }')
    printf '| %-36s | %12.3f s | %12.3f s | %6.0fx |\n' "--lote 10^6 pairs vs a run per pair" \
        "$t_lote" "$t_um_a_um" "$(razao "$t_um_a_um" "$t_lote")"
fi
if [[ -n $empacotado ]]; then
    printf '| %-36s | %14d | %14d | %+6.2f%% |\n' "packaged, n=1000 instructions" \
        "$i_pac" "$i_prog" "$(awk -v a="$i_pac" -v b="$i_prog" 'BEGIN { print 100 * (a - b) / b }')"
    printf '| %-36s | %12.3f s | %12.3f s | %+6.2f%% |\n' "packaged, n=3000 into /dev/null" \
        "$t_pac" "$t_prog2" "$(awk -v a="$t_pac" -v b="$t_prog2" 'BEGIN { print 100 * (a - b) / b }')"
else
    echo "(no package${dir_pacote:+ in '$dir_pacote'}: build it with 'cmake --workflow --preset pacote'" \
        "and give its directory as PACKAGE_DIR to compare)"
fi
echo
echo "ratios: baseline/program for time and instructions (higher is better);"
echo "program/cat for the pipes (below 1.00: faster than cat moving the same bytes"
echo "from the page cache); grid/lines for the grid, whose output is 3.6 times"
echo "smaller; format/grid and format/lines for --formato (lower is better; the"
echo "goal is at most 1.20x of the grid at n=10000); n=3000 minus n=300 for memory; packaged"
echo "minus build, in per cent of the build, for the packaged binary."

# WebAssembly: tabelas_zn n = 10000 (3.8 GB) built for WASI and run under
# Node, against this build, the two in turn; and the web page in chromium,
# from opening it (file://) to its prompt on screen, from Enter on n = 1000
# to the run's status line on screen, and from a click to its answer while
# n = 46341 runs.
# Each needs its build: `cmake --workflow --preset wasm`, and
# `cmake --workflow --preset web` with `npm ci --prefix web`.
raiz=$(cd "$(dirname "$0")/.." && pwd)
wasm=${TABELAS_ZN_WASM:-}
pagina=${PAGINA_WEB:-}
echo
if [[ -f $wasm ]]; then
    echo 3000 | "$raiz/web/executar_wasm" "$wasm" | cmp -s - "$trabalho/saida" ||
        { echo "the WebAssembly build and the program disagree for n = 3000" >&2; exit 1; }
    read -r t_wasm t_nativo < <(medianas "echo 10000 | '$raiz/web/executar_wasm' '$wasm' >/dev/null" \
        "echo 10000 | '$programa' >/dev/null" | paste -sd' ')
    printf '| %-36s | %12.3f s | %12.3f s | %6.2fx |\n' "wasm under Node n=10000 vs native" \
        "$t_wasm" "$t_nativo" "$(razao "$t_wasm" "$t_nativo")"
else
    echo "(no ${wasm:-WebAssembly build}: build it with 'cmake --workflow --preset wasm' to compare)"
fi
if [[ -f $pagina && -d $raiz/web/node_modules ]]; then
    read -r ms_prompt ms_clique ms_grade < <(node "$raiz/bench/pagina.js" "$pagina" "$vezes")
    read -r ms_mil mb_memoria ms_tecla ms_largura < <(node "$raiz/bench/pagina.js" "$pagina" "$vezes" n1000)
    read -r ms_cinco < <(node "$raiz/bench/pagina.js" "$pagina" "$vezes" n5)
    printf '| %-36s | %11d ms | %14s | %7s |\n' "web page: opened to prompt on screen" "$ms_prompt" "" ""
    printf '| %-36s | %11d ms | %14s | %7s |\n' "web page: n=5, Enter to status" "$ms_cinco" "" ""
    printf '| %-36s | %11d ms | %14s | %7s |\n' "web page: n=1000, Enter to status" "$ms_mil" "" ""
    printf '| %-36s | %11d MB | %14s | %7s |\n' "web page: renderer after 12 n=1000" "$mb_memoria" "" ""
    printf '| %-36s | %11d ms | %14s | %7s |\n' "web page: a key after 12 n=1000" "$ms_tecla" "" ""
    printf '| %-36s | %11d ms | %14s | %7s |\n' "web page: 1366 to 360 px after 12" "$ms_largura" "" ""
    printf '| %-36s | %11d ms | %14s | %7s |\n' "web page: slowest click, n=46341" "$ms_clique" "" ""
    printf '| %-36s | %11d ms | %14s | %7s |\n' "web page: slowest click, grid 46341" "$ms_grade" "" ""
else
    echo "(no ${pagina:-web page} or web/node_modules: 'cmake --workflow --preset web' and 'npm ci --prefix web')"
fi
echo "wasm/native for the WebAssembly build (lower is better); the page's"
echo "times are in chromium: the median from the navigation's start to the prompt,"
echo "the medians from Enter on n = 5 and on n = 1000 to the status line, the renderer's resident"
echo "memory after 12 such runs in one page, the slowest key typed then and the time"
echo "to redraw when the window narrows from 1366 to 360 px, and the"
echo "slowest of the clicks on a tab (two a run) until the tab is shown."
