#!/usr/bin/env bash
# Installs whichever of the project's Debian packages, and of those given as arguments, are missing:
#
#   scripts/install-packages.sh [PACKAGE]...
set -euo pipefail
# What is not a package's name is refused, and help given, before root is asked for or a list fetched.
usage="usage: $0 [PACKAGE]... (Debian packages to install, with the project's own, where they are missing)"
for argument; do
  [[ $argument != --help && $argument != -h ]] || { echo "$usage"; exit 0; }
  [[ $argument =~ ^[a-z0-9][a-z0-9+.-]+(:[a-z0-9-]+)?$ ]] || { echo "$usage (not '$argument')" >&2; exit 2; }
done

packages=(
  g++ make cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfreetype-dev libpng-dev libfontconfig-dev libicu-dev libpugixml-dev fonts-wqy-microhei
  libcli11-dev nlohmann-json3-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev valgrind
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
"$(dirname "$0")/need-root.sh" "$0" "installing ${missing[*]}"
"$(dirname "$0")/update-package-lists.sh" "$0" "installing ${missing[*]}"
as_root=()
(($(id -u) == 0)) || as_root=(sudo)
# apt and dpkg say a line or more for each package and each step; only a failure is shown, whole, after a line with its cause.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >"$log" 2>&1 ||
  status=$?
if ((status)); then
  cause=$(sed -n 's/^E: //p' "$log" | head -n 1)
  echo "$0: apt-get failed with $status while installing ${missing[*]}${cause:+ ($cause)}" >&2
  cat "$log" >&2
  exit "$status"
fi
