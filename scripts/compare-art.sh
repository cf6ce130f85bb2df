#!/usr/bin/env bash
# Packs the stand-in art in the forms that other packers write, renders every layout on each, early and late, and compares the
# pictures of forms that should draw alike:
#
#   the stand-in art and the same with its invisible pixels black      pixel for pixel
#   frames with a transparent border, untrimmed and trimmed            within 0.1% of a picture's pixels
#   the same, turned in their sheets                                   within 0.1% of a picture's pixels
#   bordered frames, upright and turned in their sheets                 pixel for pixel
#   turned frames, untrimmed and trimmed with offsets cut to whole     pixel for pixel
#   pixels and the kept part's place in "sourceColorRect"
#
#   scripts/compare-art.sh [BUILD]
#
# BUILD is the release build folder, build/ if not given; it is built first. The art and the pictures go to BUILD/art-forms/.
# Exits non-zero if any pair differs by more than its bound.
set -euo pipefail

[[ ${1-} != --help && ${1-} != -h ]] || { echo "usage: $0 [BUILD]"; exit 0; }
(($# <= 1)) && [[ ${1-} != -* ]] || { echo "usage: $0 [BUILD] (not '$*')" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
[[ -r $build/CMakeCache.txt ]] || { echo "$0: $build holds no build (no CMakeCache.txt can be read there): cmake --preset release makes build/" >&2; exit 1; }
build=$(realpath "$build")
out="$build/art-forms"
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" > /dev/null

declare -A forms=(
  [stand-in]=""
  [cleared]="--clear"
  [bordered]="--border 2"
  [bordered-trimmed]="--border 2 --trimmed"
  [turned]="--border 2 --turned"
  [turned-trimmed]="--border 2 --turned --trimmed"
  [turned-whole-offsets]="--border 2 --turned --trimmed --whole-offsets"
)

rm -rf "$out"
for form in "${!forms[@]}"; do
  # shellcheck disable=SC2086 # the options are words
  "$build/art-packer" --styles "$here/art/styles" --sheets "$here/art/sheets.txt" --out "$out/$form/art" ${forms[$form]} \
    "$here"/art/frames/*.tsv
  for timing in early late; do
    late=()
    [[ $timing == late ]] && late=(--late)
    # Some layouts name frames that no art holds; the viewer says so, as it does on the stand-in art.
    "$build/layout-viewer" render "${late[@]}" --art "$out/$form/art" --out "$out/$form/$timing" > /dev/null 2> "$out/$form/$timing.err" &
  done
  wait
done

status=0
compare() {
  local expected=$1 actual=$2 within=$3
  for timing in early late; do
    echo "== $actual against $expected, $timing"
    "$build/picture-diff" --within "$within" "$out/$expected/$timing" "$out/$actual/$timing" > "$out/$actual-$timing.diff" || status=1
    # The first lines and the last, which sums them up, each once.
    if [[ $(wc -l < "$out/$actual-$timing.diff") -le 6 ]]; then
      cat "$out/$actual-$timing.diff"
    else
      head -n 5 "$out/$actual-$timing.diff"
      echo "..."
      tail -n 1 "$out/$actual-$timing.diff"
    fi
  done
}
compare stand-in cleared 0
compare bordered bordered-trimmed 0.1
compare turned turned-trimmed 0.1
compare bordered turned 0
compare turned turned-whole-offsets 0
exit $status
