#!/usr/bin/env bash
# The instructions that an operation of layout-instructions counts are its own alone: each function of bench::counted that it runs is
# entered once, called from outside of them. A function that the compiler folded into another that the program runs before, as the
# warm-up that builds every layout once is where its body is the same as the counted one's, is entered twice or from where nothing is
# counted, and its count takes in the warm-up's work.
#   counted_once.sh BUILD_FOLDER
set -euo pipefail
program=$1/layout-instructions
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# Each operation, and the counted functions that it runs.
for case in "building:building" "list-refill:refill firstFrame" "bag-frames:frames"; do
  operation=${case%%:*}
  if ! valgrind --tool=callgrind --callgrind-out-file="$work/out" --collect-atstart=no --toggle-collect='bench::counted::*' \
    "$program" "$operation" >/dev/null 2>"$work/said"; then
    echo "$operation: callgrind failed:" >&2
    cat "$work/said" >&2
    exit 1
  fi
  for function in ${case#*:}; do
    # Callgrind names a function in full once, then by its number alone.
    calls=$(awk -v wanted="bench::counted::$function(" '
      match($0, /^c?fn=\([0-9]+\)/) {
        id = substr($0, RSTART, RLENGTH); sub(/^c?fn=/, "", id)
        rest = substr($0, RLENGTH + 2)
        if (rest != "") name[id] = rest
        callee = ($0 ~ /^cfn=/) ? name[id] : ""
        next
      }
      /^calls=/ && index(callee, wanted) == 1 { split($0, field, /[= ]/); total += field[2] }
      END { print total + 0 }' "$work/out")
    if [[ $calls != 1 ]]; then
      echo "$operation: bench::counted::$function entered $calls times, not once" >&2
      failed=1
    fi
  done
done
((failed == 0)) && echo "Each counted function entered once"
