#!/usr/bin/env bash
# Formats the C++ sources; with --check it only fails if one of them is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
done="Formatted"
[[ ${1-} == --check ]] && mode=(--dry-run --Werror) && done="Checked the formatting of"
mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp')
((${#files[@]})) || { echo "No C++ files to format" >&2; exit 1; }
printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format "${mode[@]}"
echo "$done ${#files[@]} C++ files ($(clang-format --version | grep -o 'version [0-9.]*'))"
