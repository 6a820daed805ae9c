#!/usr/bin/env bash
# Builds the Debian package twice from the commit at HEAD, in two clones at
# different paths and at different times, and fails unless the two .deb
# files are byte for byte the same.
# Usage: reprodutivel.sh (from the root of a checkout)
set -euo pipefail

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
unset SOURCE_DATE_EPOCH

pacotes=()
for lugar in um/divisibilidade-zn outro/lugar/bem/mais/longo; do
    git clone -q "$PWD" "$trabalho/$lugar"
    (cd "$trabalho/$lugar" && cmake --workflow --preset pacote >"$trabalho/log" 2>&1) ||
        { cat "$trabalho/log"; exit 1; }
    pacotes+=("$(ls "$trabalho/$lugar"/build/pacote/*.deb)")
    sleep 2
done
if ! cmp "${pacotes[@]}"; then
    echo "two builds of $(git rev-parse --short HEAD) differ"
    exit 1
fi
echo "two builds of $(git rev-parse --short HEAD) are byte-identical: $(sha256sum <"${pacotes[0]}" | cut -c1-16)"
