#!/usr/bin/env bash
# Formats the C++ sources; with --check it only fails if one of them is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1-} == --check ]] && mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -n 64 -P "$(nproc)" clang-format "${mode[@]}"
