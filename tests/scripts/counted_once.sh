#!/usr/bin/env bash
# The instructions that an operation of layout-instructions counts are its own alone: each function of bench::counted that it runs is
# entered once, called from outside of them, and it runs those of its own and no other. A function that the compiler folded into
# another that the program runs before, as the warm-up that builds every layout once is where its body is the same as the counted
# one's, is entered twice or from where nothing is counted, and its count takes in the warm-up's work; an operation that ran
# another's function would count the other's work under its own name. And none of them holds the start of the fonts.
#   counted_once.sh BUILD_FOLDER
set -euo pipefail
program=$1/layout-instructions
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# Each operation, and the counted functions that it runs, counted side by side.
cases=("building:building" "list-refill:firstFrame refill" "bag-frames:frames" "overhanging-first-frame:firstFrame"
  "overhanging-frames:frames")
pids=()
for index in "${!cases[@]}"; do
  valgrind --tool=callgrind --callgrind-out-file="$work/$index.out" --collect-atstart=no --toggle-collect='bench::counted::*' \
    "$program" "${cases[index]%%:*}" >/dev/null 2>"$work/$index.said" &
  pids+=($!)
done
for index in "${!cases[@]}"; do
  case=${cases[index]}
  operation=${case%%:*}
  if ! wait "${pids[index]}"; then
    echo "$operation: callgrind failed:" >&2
    cat "$work/$index.said" >&2
    exit 1
  fi
  # Each counted function that was entered, and how many times. Callgrind names a function in full once, then by its number alone.
  entered=$(awk '
    match($0, /^c?fn=\([0-9]+\)/) {
      id = substr($0, RSTART, RLENGTH); sub(/^c?fn=/, "", id)
      rest = substr($0, RLENGTH + 2)
      if (rest != "") name[id] = rest
      callee = ($0 ~ /^cfn=/) ? name[id] : ""
      next
    }
    /^calls=/ && index(callee, "bench::counted::") == 1 {
      split($0, field, /[= ]/)
      function_ = substr(callee, 17); sub(/\(.*/, "", function_)
      calls[function_] += field[2]
    }
    END { for (function_ in calls) print function_, calls[function_] }' "$work/$index.out" | sort | tr '\n' ' ')
  # Nor does a counted function start the fonts, whose start is the font library's and moves with the fonts installed.
  if grep -q 'libfontconfig' "$work/$index.out"; then
    echo "$operation: the fonts were started within a counted function" >&2
    failed=1
  fi
  expected=$(printf '%s 1 ' ${case#*:})
  if [[ $entered != "$expected" ]]; then
    echo "$operation: entered ${entered:-no counted function}, not ${expected}(each once)" >&2
    failed=1
  fi
done
((failed == 0)) && echo "Each counted function entered once, by its operation alone"
