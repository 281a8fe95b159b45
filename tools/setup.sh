#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing, and says which.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of packages.txt by hand if the build fails." >&2
    exit 0
fi

missing=()
while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done < <(grep -v '^#' packages.txt)
((${#missing[@]})) || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
