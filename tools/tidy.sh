#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy sets it up, over the given folders or over the whole tree.
# Usage: tools/tidy.sh [FOLDER...]    with paths from the root of the repository; JOBS=N limits the processes.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

tools/setup.sh play check tidy
cmake --preset release --log-level=WARNING >/dev/null
(($#)) || set -- src tools tests

# It reads the units of the release build, a folder at a time, which takes a fraction of the time of file by file.
units() {
    sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' build/release/compile_commands.json | while read -r unit; do
        for folder in "$@"; do
            if [[ $unit == "$PWD/$folder"* ]] || grep -qF "#include \"$PWD/$folder" "$unit"; then echo "$unit"; fi
        done
    done | sort -u
}

units "$@" | xargs -r -d '\n' -P "${JOBS:-$(nproc)}" -n 1 clang-tidy -p build/release --quiet 2>&1 |
    sed '/^[0-9]* warnings\? generated\.$/d'
