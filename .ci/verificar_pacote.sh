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
# check is made by hand instead: every function that another object can
# reach through a pointer must start with endbr64, which -fcf-protection
# puts there. Those are main and every other function of external linkage
# in the program's text, whatever the sources call them; functions local to
# a source file and called only directly need none, and the compiler gives
# them none. The start files' own _start, _init and _fini have none, as
# said, and are left out by name.
hardening-check --nocfprotection "$bin/divisibilidade" "$bin/tabelas_zn"
start_files=(_start _init _fini)
if [[ $(dpkg --print-architecture) == amd64 ]]; then
    for programa in divisibilidade tabelas_zn; do
        objdump -d --no-show-raw-insn "$construcao/$programa" >"$raiz/$programa.s"
        mapfile -t globais < <(nm --defined-only "$construcao/$programa" |
            awk '$2 == "T" { print $3 }' | grep -v -x -F "${start_files[@]/#/-e}")
        printf '%s\n' "${globais[@]}" | grep -q -x main ||
            { echo "$programa: no global function main in its symbols"; exit 1; }
        for f in "${globais[@]}"; do
            primeira=$(awk -v f="<$f>:" '$2 == f { getline; print $2; exit }' "$raiz/$programa.s")
            [[ $primeira == endbr64 ]] ||
                { echo "$programa: $f starts with ${primeira:-nothing}, not endbr64"; exit 1; }
        done
        echo "$programa: endbr64 at ${globais[*]}"
    done
    # The 64 KiB block of tabelas_zn is reached page by page.
    grep -q -E 'orq +\$0x0,\(%rsp\)' "$raiz/tabelas_zn.s" || { echo "tabelas_zn: no stack probes"; exit 1; }
    echo "endbr64 at the start of the programs' functions, stack probes in tabelas_zn: present"
fi
