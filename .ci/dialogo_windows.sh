#!/usr/bin/env bash
# Runs a short dialogue through each Windows executable under wine and
# compares standard output, standard error and the exit status with the
# Linux build's, line breaks aside (Windows writes "\r\n"), and CSV, whose
# records end in CR LF everywhere, byte for byte.
# Usage: dialogo_windows.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR
set -euo pipefail

windows=$1
linux=$2
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trabalho=$(mktemp -d)
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX" "$trabalho"' EXIT

# The first start creates the wine prefix and talks about it on stderr.
wineboot -i >/dev/null 2>&1 || true

falhas=0
# verificar PROGRAM INPUT [ARGUMENT]...
verificar() {
    local programa=$1 entrada=$2 s_linux s_windows
    shift 2
    set +e
    printf '%s\n' "$entrada" | "$linux/$programa" "$@" >"$trabalho/lo" 2>"$trabalho/le"
    s_linux=$?
    printf '%s\n' "$entrada" | wine "$windows/$programa.exe" "$@" >"$trabalho/wo" 2>"$trabalho/we"
    s_windows=$?
    set -e
    tr -d '\r' <"$trabalho/wo" >"$trabalho/wo2"
    tr -d '\r' <"$trabalho/we" >"$trabalho/we2"
    if [[ $s_linux != "$s_windows" ]] || ! cmp -s "$trabalho/lo" "$trabalho/wo2" ||
        ! cmp -s "$trabalho/le" "$trabalho/we2"; then
        echo "DIFFERS: $programa${*:+ $*} with input '$entrada' (status $s_linux on Linux, $s_windows on Windows)"
        diff "$trabalho/lo" "$trabalho/wo2" | head -n 5 || true
        diff "$trabalho/le" "$trabalho/we2" | head -n 5 || true
        falhas=$((falhas + 1))
    else
        echo "same: $programa${*:+ $*} with input '$entrada' (status $s_linux)"
    fi
}

for entrada in "12 18" "-4 6" "0 0" "-2147483648 -1" "65536 65537" "abc" "2147483648 1"; do
    verificar divisibilidade "$entrada"
done
for entrada in "3" "-2" "12" "x" "99999999999"; do
    verificar tabelas_zn "$entrada"
done
# The command line: operands, the options, a usage error.
verificar divisibilidade "" --passos -8 -12
verificar divisibilidade "252 198" -p
verificar divisibilidade "" 12 x
verificar divisibilidade "" --version
verificar divisibilidade "" -x
verificar tabelas_zn "" --grade 11
verificar tabelas_zn "4" -g
verificar tabelas_zn "" -- -2
verificar tabelas_zn "" 1 2

verificar tabelas_zn "" -f latex 3
verificar tabelas_zn "5" --formato markdown -i
verificar divisibilidade "" -f latex -p -- -4 6

# CSV's records end in CR LF on either system, "\n" written as "\r\n" by
# Windows' C library: byte for byte the Linux output.
# iguais PROGRAM [ARGUMENT]...
iguais() {
    local programa=$1
    shift
    "$linux/$programa" "$@" >"$trabalho/lo" 2>&1 || true
    wine "$windows/$programa.exe" "$@" >"$trabalho/wo" 2>&1 || true
    if cmp -s "$trabalho/lo" "$trabalho/wo"; then
        echo "same bytes: $programa $*"
    else
        echo "DIFFERS in its bytes: $programa $*"
        cmp "$trabalho/lo" "$trabalho/wo" | head -n 2 || true
        falhas=$((falhas + 1))
    fi
}
iguais tabelas_zn -f csv 3
iguais tabelas_zn -f csv -i 12
iguais divisibilidade -f csv -p 252 198

if ((falhas)); then
    echo "$falhas Windows dialogues differ from Linux"
    exit 1
fi
echo "every Windows dialogue matches Linux"
