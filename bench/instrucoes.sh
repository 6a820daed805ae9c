#!/usr/bin/env bash
# The instructions that the programs execute in main for seven fixed runs,
# counted by callgrind, against the figures kept for one compiler, version
# and build type: the check that keeps the speed the code is shaped for.
# Usage: instrucoes.sh verificar|gravar FIGURES TABELAS_ZN DIVISIBILIDADE
# verificar fails when a count is more than 1 % above its figure in the file
# FIGURES, and exits with 77 (skipped) without valgrind or without FIGURES;
# gravar writes the counts to FIGURES.
#
# Only main and what it calls is counted (--toggle-collect=main), in an empty
# environment: the dynamic loader's and the C library's start-up depend on
# the program's path and on the environment, main's work does not, so the
# counts are the same in any build directory, run after run, on any machine
# with the same compiler and libraries.
#
# Programs built for WASI (files that begin with "\0asm") run under Node,
# as the wasm tests run them, and their figures are kept for one compiler
# and one Node: there the speed comes from a shape of its own (the rows
# of step 1 in vectors).
# What V8 runs cannot be told from Node's own start-up, some 650 million
# instructions, so each count is the whole process's less that of the same
# command with its last operand 1. V8 is made to compile and collect
# garbage the same way every time (--predictable, fixed seeds, its
# optimising compiler only): the counts then agree to some thousands of
# instructions. The runs of --inversos and --passos, whose work is below
# that, are left out there.
set -euo pipefail

if (($# != 4)) || [[ $1 != verificar && $1 != gravar ]]; then
    echo "usage: $0 verificar|gravar FIGURES TABELAS_ZN DIVISIBILIDADE" >&2
    exit 2
fi
modo=$1
figuras=$2
tabelas_zn=$3
divisibilidade=$4
limite=1 # per cent

valgrind=$(command -v valgrind || true)
if [[ -z $valgrind ]]; then
    echo "skipped: no valgrind (apt-get install valgrind)"
    exit 77
fi
if [[ $modo == verificar && ! -f $figuras ]]; then
    echo "skipped: no figures for this compiler and build: $figuras"
    echo "(write them with the target instrucoes, see the README)"
    exit 77
fi

# The runs: a name, then the program and its arguments.
corridas=(
    "linhas $tabelas_zn 1000"
    "grade $tabelas_zn --grade 1000"
    "inversos $tabelas_zn --inversos 1000"
    "latex $tabelas_zn --formato latex 1000"
    "potencias $tabelas_zn --potencias 1000"
    "potgrade $tabelas_zn --potencias --grade 1000"
    "passos $divisibilidade --passos 1836311903 1134903170"
)

# Run from the program's directory as ./NAME, so that the arguments lie at
# the same place on the stack from any build directory: the C library's
# string functions take a few instructions more or less with the alignment.
contar() {
    local saida programa=$1
    shift
    saida=$(cd "$(dirname "$programa")" && env -i "$valgrind" --tool=callgrind \
        --toggle-collect=main --callgrind-out-file=/dev/null "./$(basename "$programa")" "$@" \
        2>&1 >/dev/null </dev/null) ||
        { echo "$saida" >&2; echo "$* failed under valgrind" >&2; return 1; }
    awk '/Collected :/ { print $NF }' <<<"$saida"
}

raiz=$(cd "$(dirname "$0")/.." && pwd)
e_wasm() {
    [[ $(head -c 4 "$1" | od -An -c | tr -d ' ') == '\0asm' ]]
}

# Under Node (NODE, or the first node on the PATH, as the figures name it),
# by the runner of the wasm tests, the arguments on descriptor 3.
node=${NODE:-node}
contar_no_node() {
    local saida programa=$1
    shift
    saida=$(printf '%s\0' "$@" | env -i PATH="$PATH" "$valgrind" --tool=callgrind \
        --callgrind-out-file=/dev/null "$node" --single-threaded --predictable --hash-seed=1 \
        --random-seed=1 --no-liftoff "$raiz/web/wasi_node.js" "" "" "$programa" \
        2>&1 3<&0 >/dev/null </dev/null) ||
        { echo "$saida" >&2; echo "$* failed under valgrind" >&2; return 1; }
    awk '/Collected :/ { print $NF }' <<<"$saida"
}

contar_wasm() {
    local programa=$1
    shift
    local argumentos=("$@")
    local todo inicio
    todo=$(contar_no_node "$programa" "${argumentos[@]}")
    argumentos[-1]=1
    inicio=$(contar_no_node "$programa" "${argumentos[@]}")
    echo $((todo - inicio))
}

# The figure kept for a name, or nothing.
figura() {
    [[ -f $figuras ]] && awk -v n="$1" '$1 == n { print $2 }' "$figuras"
}

novas=()
falhou=0
for corrida in "${corridas[@]}"; do
    read -r nome programa argumentos <<<"$corrida"
    if e_wasm "$programa"; then
        if [[ $nome == inversos || $nome == passos ]]; then
            continue
        fi
        # shellcheck disable=SC2086 # the arguments are words
        n=$(contar_wasm "$programa" $argumentos)
    else
        # shellcheck disable=SC2086 # the arguments are words
        n=$(contar "$programa" $argumentos)
    fi
    novas+=("$nome $n")
    antiga=$(figura "$nome" || true)
    comando="$(basename "$programa") $argumentos"
    if [[ -z $antiga ]]; then
        printf '%-9s %-48s %12s  now %12d\n' "$nome" "$comando" "(no figure)" "$n"
        if [[ $modo == verificar ]]; then
            echo "FAILED: $nome ($comando) has no figure in $figuras" >&2
            falhou=1
        fi
        continue
    fi
    variacao=$(awk -v a="$antiga" -v b="$n" 'BEGIN { printf "%+.2f", 100 * (b - a) / a }')
    printf '%-9s %-48s %12d  now %12d  %s %%\n' "$nome" "$comando" "$antiga" "$n" "$variacao"
    if [[ $modo == verificar ]] && awk -v a="$antiga" -v b="$n" -v l="$limite" \
        'BEGIN { exit !(b > a * (1 + l / 100)) }'; then
        echo "FAILED: $nome ($comando) rose from $antiga to $n instructions" \
            "($variacao %), more than $limite % above its figure in $figuras" >&2
        falhou=1
    elif [[ $modo == verificar ]] && awk -v a="$antiga" -v b="$n" -v l="$limite" \
        'BEGIN { exit !(b < a * (1 - l / 100)) }'; then
        echo "note: $nome fell by more than $limite %: rewrite the figures to keep it there"
    fi
done

if [[ $modo == gravar ]]; then
    mkdir -p "$(dirname "$figuras")"
    {
        echo "# Instructions in main, counted by bench/instrucoes.sh under callgrind."
        printf '%s\n' "${novas[@]}"
    } >"$figuras"
    echo "written: $figuras"
elif ((falhou)); then
    echo "If the rise is accepted on purpose, rewrite the figures:" \
        "cmake --build BUILD_DIR --target instrucoes (see the README)." >&2
    exit 1
fi
