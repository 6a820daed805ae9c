#!/usr/bin/env bash
# Runs the README's quick-start line (configure, build, start divisibilidade)
# where GoogleTest and groff cannot be found: in a private mount namespace,
# with their files covered by empty ones. It must build the programs alone,
# and the README's test command must then fail at configure, since the tests
# never skip.
# Usage: inicio_rapido.sh (from the root of a checkout, as root)
set -euo pipefail

linha='cmake --preset programas && cmake --build --preset programas && build/programas/divisibilidade'
grep -qF -- "$linha" README.md || { echo "the README's run line is not: $linha"; exit 1; }

if [[ ${1-} != dentro ]]; then
    exec unshare --mount --propagation private "$0" dentro
fi

vazio=$(mktemp -d)
for p in /usr/include/gtest /usr/include/gmock /usr/src/googletest /usr/src/gtest \
    /usr/lib/*/cmake/GTest; do
    [[ -d $p ]] && mount --bind "$vazio" "$p"
done
for f in /usr/lib/*/libgtest*.a /usr/lib/*/libgmock*.a /usr/bin/groff /usr/bin/nroff \
    /usr/bin/troff; do
    [[ -e $f ]] && mount --bind /dev/null "$f"
done

rm -rf build/programas build/sem-gtest
saida=$(echo 12 18 | bash -c "$linha" 2>&1) || { echo "$saida"; echo "the run line failed"; exit 1; }
[[ $saida == *$'Digite dois numeros: MDC(12, 18) = 6\nMMC(12, 18) = 36' ]] ||
    { echo "$saida"; echo "unexpected dialogue"; exit 1; }
for alvo in build/programas/*_test; do
    [[ -e $alvo ]] && { echo "the run line built a test: $alvo"; exit 1; }
done
echo "the run line built and started the programs without GoogleTest and groff"

if configurar=$(cmake --preset default -B build/sem-gtest 2>&1); then
    echo "the test configure succeeded without GoogleTest: tests would be skipped"
    exit 1
fi
grep -q GTest <<<"$configurar" || { echo "$configurar"; echo "it failed, but not for GoogleTest"; exit 1; }
rm -rf build/sem-gtest
echo "without GoogleTest the test configure fails, as it must"
