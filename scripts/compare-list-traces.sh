#!/usr/bin/env bash
# Runs the random owner of lists against the engines of two checkouts of the project and compares what they show after every step.
# For each seed whose traces differ it prints the step and the first line that differs.
#
#   scripts/compare-list-traces.sh EARLIER [LATER [FIRST LAST STEPS [WORD...]]]
#
# LATER is this checkout if not given; the seeds, steps and words are those of tests/list_trace/main.cpp. The builds and traces go
# to build-list-trace/ here.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: $0 EARLIER [LATER [FIRST LAST STEPS [quarters|fixed|arranged|long|all]...]]"
[[ ${1-} != --help && ${1-} != -h ]] || { echo "$usage"; exit 0; }
(($#)) || { echo "$usage" >&2; exit 2; }
# Each argument as tests/list_trace/main.cpp takes it, refused before anything is built.
for ((at = 1; at <= $#; ++at)); do
  argument=${!at}
  case $at in
    1 | 2) [[ $argument != -* ]] ;;
    3 | 4 | 5) [[ $argument =~ ^[0-9]{1,9}$ ]] ;;
    *) [[ $argument =~ ^(quarters|fixed|arranged|long|all)$ ]] ;;
  esac || { echo "$usage (not '$argument')" >&2; exit 2; }
done
for checkout in "$1" "${2:-$here}"; do
  [[ -r $checkout/engine/CMakeLists.txt ]] || { echo "$0: $checkout is no checkout of the project (it has no engine/CMakeLists.txt)" >&2; exit 1; }
done
earlier=$(realpath "$1")
later=$(realpath "${2:-$here}")
shift $(($# < 2 ? $# : 2))
out="$here/build-list-trace"
mkdir -p "$out"

for side in earlier later; do
  cmake -S "$here/tests/list_trace" -B "$out/$side" -G Ninja -DLAYOUTS_SOURCE="${!side}" > "$out/$side.log" 2>&1 ||
    { cat "$out/$side.log" >&2; exit 1; }
  cmake --build "$out/$side" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" >> "$out/$side.log" 2>&1 || { cat "$out/$side.log" >&2; exit 1; }
  # The program fails where its engine differs from the reference; the traces are compared all the same.
  "$out/$side/list-trace" "$@" > "$out/$side.trace" 2> "$out/$side.differences" || true
  echo "$side: $(tail -n 1 "$out/$side.differences")"
done

awk -v later="$out/later.trace" '
  {
    if ((getline other < later) <= 0) other = "(the trace has ended)"
    if ($1 == "seed") { step = $0; seed = $2 }
    if ($0 != other && !(seed in differs)) {
      differs[seed]
      print step
      print "  earlier: " $0
      print "  later:   " other
      ++count
    }
  }
  END { print count + 0 " seeds show a difference between the engines" }
' "$out/earlier.trace"
