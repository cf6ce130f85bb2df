#!/usr/bin/env bash
# Runs clang-tidy 14 on the engine, the runtime, the platform and the tools. It needs the compile commands of a configured build/.
# The sources hold to the checks of version 14, which Debian 12 packages; other versions bring other checks under the same
# wildcards, so they are refused with a line that says so.
set -euo pipefail
[[ ${1-} != --help && ${1-} != -h ]] || { echo "usage: $0 (it takes no arguments)"; exit 0; }
(($# == 0)) || { echo "usage: $0 (it takes no arguments, not '$1')" >&2; exit 2; }
cd "$(dirname "$0")/.."

clang_tidy=$(scripts/llvm-tool.sh clang-tidy 14 \
  "the sources hold to its checks, and other versions check otherwise (on Debian 12: clang-tidy-14)")
folders=(engine ui_runtime platform tools)
mapfile -d '' files < <(find "${folders[@]}" -name '*.cpp' -print0)
((${#files[@]})) || { echo "No C++ files for clang-tidy" >&2; exit 1; }
# One clang-tidy takes up to 0.5 GB. As many run at once as CMAKE_BUILD_PARALLEL_LEVEL says, as for the builds; without it, as
# many as there are cores and as the memory that is available holds.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-}
if [[ -z $jobs ]]; then
  jobs=$(nproc)
  held=$(awk '/^MemAvailable:/ { print int($2 / (512 * 1024)) }' /proc/meminfo 2>/dev/null || true)
  [[ -z $held ]] || ((held >= jobs)) || jobs=$((held > 0 ? held : 1))
fi
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "$0: CMAKE_BUILD_PARALLEL_LEVEL should be a number of jobs, not \"$jobs\"" >&2; exit 1; }
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" "$clang_tidy" -p build --quiet 2>&1 |
  { grep -v 'warnings\? generated' || true; }
# Any finding is an error (.clang-tidy), so this line is only reached when there was none.
echo "clang-tidy: no findings in ${#files[@]} source files of ${folders[*]} and the headers that they include from there" \
  "($("$clang_tidy" --version | grep -o 'version [0-9.]*'))"
