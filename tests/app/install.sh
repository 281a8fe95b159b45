#!/bin/bash
# Installs the game under a temporary prefix, checks what is there, and plays it from another folder.
# Usage: install.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake=$1 build=$2 tests=$(dirname "$(readlink -f "$0")")

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
cd /

set -x
[[ $(ls "$prefix/bin") == clover-acres ]]
[[ -z $(find "$prefix" -type l) ]]
diff --recursive --brief "$build/assets" "$prefix/share/clover-acres"

entry=$prefix/share/applications/clover-acres.desktop
desktop-file-validate "$entry"
[[ -s $prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg ]]

game=$prefix/bin/$(sed -n 's/^Exec=//p' "$entry")
[[ $("$game" --version) == "Clover Acres "[0-9]* ]]
[[ $("$game" --help) == *--variant* ]]
"$tests/window.sh" "$game" "$build/playtest"
