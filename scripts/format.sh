#!/usr/bin/env bash
# Formats the C++ sources with clang-format 14; with --check it only fails if one of the tracked sources is not formatted.
# The sources hold to what version 14 writes; other versions write some lines otherwise. scripts/clang-format.sh fetches the one
# binary that formats them on Debian 12 and 13 alike, or says in one line why it cannot.
set -euo pipefail
# A mistyped --check would format the tree in place of checking it.
[[ ${1-} != --help && ${1-} != -h ]] || { echo "usage: $0 [--check]"; exit 0; }
(($# == 0)) || [[ $# == 1 && $1 == --check ]] || { echo "usage: $0 [--check] (not '$*')" >&2; exit 2; }
cd "$(dirname "$0")/.."

clang_format=$(scripts/clang-format.sh "$0")
mode=(-i)
done="Formatted"
# Formatting takes in new sources as well; the check reads what is committed or staged, whatever else lies in the tree.
untracked=(--others --exclude-standard)
if (($# == 1)); then mode=(--dry-run --Werror) done="Checked the formatting of" untracked=(); fi
mapfile -d '' files < <(git ls-files -z --cached "${untracked[@]}" '*.h' '*.cpp')
((${#files[@]})) || { echo "No C++ files to format" >&2; exit 1; }
printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" "$clang_format" "${mode[@]}"
echo "$done ${#files[@]} C++ files ($("$clang_format" --version | grep -o 'version [0-9.]*'))"
