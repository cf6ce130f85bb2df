#!/usr/bin/env bash
# Runs clang-tidy on the engine, the runtime, the platform and the tools. It needs the compile commands of a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(engine ui_runtime platform tools)
mapfile -d '' files < <(find "${folders[@]}" -name '*.cpp' -print0)
((${#files[@]})) || { echo "No C++ files for clang-tidy" >&2; exit 1; }
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build --quiet 2>&1 |
  { grep -v 'warnings\? generated' || true; }
# Any finding is an error (.clang-tidy), so this line is only reached when there was none.
echo "clang-tidy: no findings in ${#files[@]} source files of ${folders[*]} and the headers that they include from there" \
  "($(clang-tidy --version | grep -o 'version [0-9.]*'))"
