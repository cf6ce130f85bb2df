#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset release
cmake --build --preset release
ctest --preset release -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
