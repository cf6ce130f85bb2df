#!/usr/bin/env bash
# Runs clang-tidy 14 on the engine, the runtime, the platform and the tools. It needs the compile commands of a configured build/.
# The sources hold to the checks of version 14, which Debian 12 packages; other versions bring other checks under the same
# wildcards, so they are refused with a line that says so.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_tidy=$(scripts/llvm-tool.sh clang-tidy 14 \
  "the sources hold to its checks, and other versions check otherwise (on Debian 12: clang-tidy-14)")
folders=(engine ui_runtime platform tools)
mapfile -d '' files < <(find "${folders[@]}" -name '*.cpp' -print0)
((${#files[@]})) || { echo "No C++ files for clang-tidy" >&2; exit 1; }
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" "$clang_tidy" -p build --quiet 2>&1 |
  { grep -v 'warnings\? generated' || true; }
# Any finding is an error (.clang-tidy), so this line is only reached when there was none.
echo "clang-tidy: no findings in ${#files[@]} source files of ${folders[*]} and the headers that they include from there" \
  "($("$clang_tidy" --version | grep -o 'version [0-9.]*'))"
