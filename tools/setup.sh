#!/usr/bin/env bash
# Installs whichever packages are missing from the named groups of packages.txt, and says which.
# Usage: setup.sh GROUP...
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of packages.txt by hand if the build fails." >&2
    exit 0
fi

packages_of() {
    awk -v groups=" $* " '/^# [a-z]+:/ { wanted = index(groups, " " substr($2, 1, length($2) - 1) " ") }
                          wanted && /^[a-z]/' packages.txt
}

missing=()
while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done < <(packages_of "$@")
((${#missing[@]})) || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
