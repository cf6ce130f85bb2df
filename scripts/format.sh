#!/usr/bin/env bash
# Formats the C++ sources with clang-format 14; with --check it only fails if one of the tracked sources is not formatted.
# The sources hold to what version 14 writes, which Debian 12 packages; other versions write some lines otherwise, so they are
# refused with a line that says so.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=$(scripts/llvm-tool.sh clang-format 14 \
  "the sources are formatted as it formats them, and other versions format some lines otherwise (on Debian 12: clang-format-14)")
mode=(-i)
done="Formatted"
# Formatting takes in new sources as well; the check reads what is committed or staged, whatever else lies in the tree.
untracked=(--others --exclude-standard)
[[ ${1-} == --check ]] && mode=(--dry-run --Werror) && done="Checked the formatting of" && untracked=()
mapfile -d '' files < <(git ls-files -z --cached "${untracked[@]}" '*.h' '*.cpp')
((${#files[@]})) || { echo "No C++ files to format" >&2; exit 1; }
printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" "$clang_format" "${mode[@]}"
echo "$done ${#files[@]} C++ files ($("$clang_format" --version | grep -o 'version [0-9.]*'))"
