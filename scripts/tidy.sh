#!/usr/bin/env bash
# Runs clang-tidy on the engine, the runtime, the platform and the tools. It needs the compile commands of a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

find engine ui_runtime platform tools -name '*.cpp' -print0 | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build --quiet 2>&1 |
  { grep -v 'warnings\? generated' || true; }
