#!/usr/bin/env bash
# Installs what is missing, builds into build/ and shows the layouts: ./run.sh [FEATURE|CLASS]...
# Without a display it renders them as pictures.
set -euo pipefail
# An option is no layout's name, and is said before the install and the build, where the viewer would say it after them.
for name; do
  [[ $name != --help && $name != -h ]] || { echo "usage: $0 [FEATURE|CLASS]... (installs what is missing, builds and shows them)"; exit 0; }
  [[ $name != -* ]] || { echo "usage: $0 [FEATURE|CLASS]... (not '$name')" >&2; exit 2; }
done
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset release
cmake --build --preset release --target layout-viewer stand-in-art layout-bench
# A name that is no layout fails here, in the viewer's one line, before anything is shown or removed.
build/layout-viewer list "$@" >/dev/null

if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} || $OSTYPE == darwin* ]]; then
  exec build/layout-viewer show "$@"
fi
echo "There is no display, so the layouts are rendered as pictures."
# The folder holds the pictures of this run alone, not those of layouts that an earlier run chose.
rm -rf build/pictures
build/layout-viewer render "$@" --out "$PWD/build/pictures"
