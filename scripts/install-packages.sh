#!/usr/bin/env bash
# Installs whichever of the project's Debian packages, and of those given as arguments, are missing.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev libfontconfig-dev libicu-dev libpugixml-dev fonts-wqy-microhei
  libcli11-dev nlohmann-json3-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev
  "$@"
)

if ! command -v dpkg-query >/dev/null; then
  echo "Not a Debian system: make sure that the equivalents of these are installed: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
# dpkg draws its progress through the database as a line for each step where the output is no terminal; what fails still shows.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" |
  { grep -v '^(Reading database \.\.\.' || true; }
