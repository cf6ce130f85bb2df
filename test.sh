#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs the tests.
set -euo pipefail
# It takes none, so that one meant for another command is not taken for a run of every test.
[[ ${1-} != --help && ${1-} != -h ]] || { echo "usage: $0 (installs what is missing, builds into build/ and runs the tests)"; exit 0; }
(($# == 0)) || { echo "usage: $0 (it takes no arguments, not '$1')" >&2; exit 2; }
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset release
cmake --build --preset release
ctest --preset release -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
