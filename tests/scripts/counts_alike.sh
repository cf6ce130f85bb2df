#!/usr/bin/env bash
# scripts/count-instructions.sh counts the same for an operation in every run, in every build folder and whoever runs it: the same
# program in its build and in a folder whose name is far longer, counted side by side, several at a time, by callers with
# environments and working folders of different sizes. Each case is an operation that met one of the ways for a count to move: the
# heap that the reading of the art left by the threads' timing and the paths of the art (`building`), the stack's place (the taps),
# and the font library's parser, whose tables came apart in an order drawn at random (a chat drawn, whose redraws then count). The
# few counts that the docs hold within a spread, as they still move by a few instructions, are not among them.
#
#   counts_alike.sh BUILD
set -euo pipefail
build=$(cd "$1" && pwd)
script=$(cd "$(dirname "$0")/../../scripts" && pwd)/count-instructions.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program and its art, where every path is longer.
far=$work/a-build-folder-whose-name-is-far-longer-than-any-other-so-that-each-path-of-the-art-and-the-stack-would-move
mkdir "$far"
cp "$build/layout-instructions" "$far/"
ln -s "$build/art" "$far/art"

operations=(building list-taps chat-still-1m)
(cd / && "$script" --jobs 4 "$build" "$far" -- "${operations[@]}") >"$work/first"
(cd "$work" && env "PADDING=$(printf '%*s' 3000 '' | tr ' ' x)" "$script" --jobs 4 "$far" "$build" -- "${operations[@]}") >"$work/second"
cat "$work/first"

# Every count of every function, in both runs and both builds, is the first's.
failed=0
awk 'FNR > 1 { print $1, $2, $3; print $1, $2, $4 }' "$work/first" "$work/second" | sort | uniq >"$work/counts"
while read -r operation function; do
  counts=$(awk -v operation="$operation" -v function_="$function" '$1 == operation && $2 == function_ { print $3 }' "$work/counts")
  if [[ $(wc -l <<<"$counts") != 1 ]]; then
    echo "FAILED: $operation $function counted $(tr '\n' ' ' <<<"$counts")" >&2
    failed=1
  fi
done < <(cut -d' ' -f1,2 "$work/counts" | sort -u)
[[ $(cut -d' ' -f1 "$work/counts" | sort -u | tr '\n' ' ') == "building chat-still-1m/10 list-taps " ]] ||
  { echo "FAILED: counted $(cut -d' ' -f1 "$work/counts" | sort -u | tr '\n' ' ')" >&2; failed=1; }
((!failed)) && echo "Each operation counted alike in every run, build folder and environment"
exit "$failed"
