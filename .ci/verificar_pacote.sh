#!/usr/bin/env bash
# Checks a built .deb: its control fields, its contents, that the programs
# it holds run, that lintian --pedantic has nothing to say, and that both
# programs carry Debian's hardening.
# Usage: verificar_pacote.sh PACKAGE.deb BUILD_DIR
# (BUILD_DIR holds the same programs before stripping, for their symbols)
set -euo pipefail

deb=$1
construcao=$2
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT

campo() { dpkg-deb -f "$deb" "$1"; }
[[ $(campo Package) == divisibilidade-zn ]]
[[ $(campo Architecture) == "$(dpkg --print-architecture)" ]]
[[ -n $(campo Version) && -n $(campo Maintainer) && -n $(campo Description) ]]
echo "$(campo Package) $(campo Version) $(campo Architecture), maintainer $(campo Maintainer)"

dpkg-deb -x "$deb" "$raiz/arvore"
doc=usr/share/doc/divisibilidade-zn
for f in usr/bin/divisibilidade usr/bin/tabelas_zn usr/share/man/man1/divisibilidade.1.gz \
    usr/share/man/man1/tabelas_zn.1.gz $doc/copyright $doc/changelog.gz; do
    [[ -f $raiz/arvore/$f ]] || { echo "missing from the package: /$f"; exit 1; }
done
bin=$raiz/arvore/usr/bin
[[ $(echo 12 18 | "$bin/divisibilidade") == $'Digite dois numeros: MDC(12, 18) = 6\nMMC(12, 18) = 36' ]]
[[ $(echo 2 | "$bin/tabelas_zn" | tail -n 1) == "1 * 1 = 1" ]]
[[ $("$bin/divisibilidade" --version | head -n 1) == "divisibilidade (divisibilidade-zn) $(campo Version)" ]]
echo "the package holds the programs, their manual pages, copyright and changelog, and the programs run"

# The changelog parses, and its last entry is this version.
gzip -dc "$raiz/arvore/$doc/changelog.gz" >"$raiz/changelog"
[[ $(dpkg-parsechangelog -l "$raiz/changelog" -SVersion) == "$(campo Version)" ]] ||
    { echo "the changelog's last entry is not version $(campo Version)"; exit 1; }
echo "the changelog parses and its last entry is $(campo Version)"

# lintian, as an ordinary user (as root it warns about that), with the
# informational and experimental tags too: it must print nothing.
cp "$deb" "$raiz/pacote.deb"
chmod -R a+rX "$raiz"
achados=$(runuser -u nobody -- lintian --pedantic --display-info --display-experimental \
    "$raiz/pacote.deb" 2>&1) || true
if [[ -n $achados ]]; then
    echo "$achados"
    echo "lintian is not silent on the package"
    exit 1
fi
echo "lintian --pedantic -I -E: silent"

# hardening-check on both programs, but for one check it cannot make here:
# the start files of this release's C library carry no IBT/SHSTK note, so no
# program linked with them can have one (/usr/bin/ls has none either). That
# check is made by hand instead: the programs' own functions must start with
# endbr64, which -fcf-protection puts there.
hardening-check --nocfprotection "$bin/divisibilidade" "$bin/tabelas_zn"
if [[ $(dpkg --print-architecture) == amd64 ]]; then
    for programa in divisibilidade tabelas_zn; do
        objdump -d --no-show-raw-insn "$construcao/$programa" >"$raiz/$programa.s"
        sem=$(awk '/^[0-9a-f]+ <(main|_Z[0-9]+(mdc|mmc|tabela_[a-z_]+)[a-z]*)>:$/ {
                       f = $2; getline; if ($2 != "endbr64") print f }' "$raiz/$programa.s")
        com=$(grep -c -E '^[0-9a-f]+ <(main|_Z[0-9]+(mdc|mmc|tabela_[a-z_]+)[a-z]*)>:$' \
            "$raiz/$programa.s")
        [[ -z $sem && $com -ge 2 ]] || { echo "$programa: no endbr64 at $sem"; exit 1; }
    done
    # The 64 KiB block of tabelas_zn is reached page by page.
    grep -q -E 'orq +\$0x0,\(%rsp\)' "$raiz/tabelas_zn.s" || { echo "tabelas_zn: no stack probes"; exit 1; }
    echo "endbr64 at the start of the programs' functions, stack probes in tabelas_zn: present"
fi
