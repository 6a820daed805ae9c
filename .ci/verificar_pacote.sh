#!/usr/bin/env bash
# Checks a built .deb: its control fields, that it holds both programs and
# both manual pages, and that the programs it holds run.
# Usage: verificar_pacote.sh PACKAGE.deb
set -euo pipefail

deb=$1
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT

campo() { dpkg-deb -f "$deb" "$1"; }
[[ $(campo Package) == divisibilidade-zn ]]
[[ $(campo Architecture) == "$(dpkg --print-architecture)" ]]
[[ -n $(campo Version) && -n $(campo Maintainer) && -n $(campo Description) ]]
echo "$(campo Package) $(campo Version) $(campo Architecture), maintainer $(campo Maintainer)"

dpkg-deb -x "$deb" "$raiz"
for f in usr/bin/divisibilidade usr/bin/tabelas_zn usr/share/man/man1/divisibilidade.1.gz \
    usr/share/man/man1/tabelas_zn.1.gz; do
    [[ -f $raiz/$f ]] || { echo "missing from the package: /$f"; exit 1; }
done
[[ $(echo 12 18 | "$raiz/usr/bin/divisibilidade") == $'Digite dois numeros: MDC(12, 18) = 6\nMMC(12, 18) = 36' ]]
[[ $(echo 2 | "$raiz/usr/bin/tabelas_zn" | tail -n 1) == "1 * 1 = 1" ]]
echo "the package holds both programs and both manual pages, and the programs run"
