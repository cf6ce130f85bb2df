#!/usr/bin/env bash
# scripts/count-instructions.sh counts the bench's own work alone: a removal from a list of 100 rows counts the instructions of
# bench::counted::removal, and all that callgrind counted in that run is within it, not the library's teardown that the process runs
# before or after. Names that match more than the bench's functions are refused before anything is counted.
#
#   instructions.sh BUILD COMPILER
set -euo pipefail
build=$1
compiler=$2
script=$(dirname "$0")/../../scripts/count-instructions.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

operation=list-removal-after-a-change-100
"$script" --keep "$work/kept" "$build" -- "$operation" >"$work/printed" || fail "the count of $operation"
cat "$work/printed"
printed=$(awk '$1 == "'"$operation"'" && $2 == "removal" { print $3 }' "$work/printed")
annotated=$(callgrind_annotate --inclusive=yes --threshold=100 "$work/kept/$operation.0.callgrind")
total=$(sed -nE 's/^ *([0-9,]+) (\(100.0%\) +)?PROGRAM TOTALS$/\1/p' <<<"$annotated" | tr -d ,)
removal=$(sed -nE 's/^ *([0-9,]+) \([0-9.]+%\)  [^:]*:bench::counted::removal\(.*/\1/p' <<<"$annotated" | tr -d ,)
echo "callgrind counted ${total:-nothing} in all, ${removal:-nothing} within bench::counted::removal"
[[ -n $total && $total -gt 0 ]] || fail "callgrind counted nothing"
[[ $total == "$removal" ]] || fail "callgrind counted $total instructions, of which ${removal:-none} within the removal"
[[ $printed == "$removal" ]] || fail "the script printed ${printed:-nothing} for the removal, where callgrind counted ${removal:-none}"

# A program whose counted function holds a lambda, which the counting would stop in, and whose function of an unnamed namespace,
# as the bench's were before they were in bench::counted, is one itself.
mkdir "$work/lambda"
cat >"$work/lambda.cpp" <<'SOURCE'
#include <cstdio>
namespace {
void countedOperation(int times) {
  for (int time = 0; time < times; ++time) std::printf("%d\n", time);
}
}  // namespace
namespace bench::counted {
void operation(int times) {
  void (*const say)(int) = [](int time) { std::printf("%d\n", time); };
  for (int time = 0; time < times; ++time) say(time);
}
}  // namespace bench::counted
int main(int argc, char**) {
  if (argc == 1) {
    std::fputs("usage: layout-instructions list-removal-after-a-change-ROWS\n", stderr);
    return 1;
  }
  countedOperation(argc);
  bench::counted::operation(argc);
}
SOURCE
"$compiler" -std=c++20 -O0 -o "$work/lambda/layout-instructions" "$work/lambda.cpp"
cp "$build/counted-fonts.conf" "$work/lambda/"
"$script" --toggle '(anonymous namespace)::counted*' "$work/lambda" -- "$operation" >"$work/printed" ||
  fail "the count of a function of an unnamed namespace"
grep -qE '^list-removal-after-a-change-100 +operation +[0-9]+$' "$work/printed" ||
  fail "the function of an unnamed namespace was not counted: $(cat "$work/printed")"

# A program whose counted function takes steps for a processor's features, as a wide blend of ink would, is refused in one line
# that names them, where the processor has them and so takes them.
if grep -qw avx2 /proc/cpuinfo; then
  mkdir "$work/wide"
  cat >"$work/wide.cpp" <<'SOURCE'
#include <immintrin.h>
#include <cstdio>
// The step is written out, as a compiler may do the sum of lanes that it can see through in the steps that every processor has.
[[gnu::target("avx2"), gnu::noinline]] int wide(int value) {
  __m256i lanes = _mm256_set1_epi32(value);
  asm volatile("vpaddd %0, %0, %0" : "+x"(lanes));
  return _mm256_extract_epi32(lanes, 3);
}
namespace bench::counted {
[[gnu::noinline]] int operation(int value) { return wide(value); }
}  // namespace bench::counted
int main(int argc, char**) {
  if (argc == 1) {
    std::fputs("usage: layout-instructions list-removal-after-a-change-ROWS\n", stderr);
    return 1;
  }
  std::printf("%d\n", bench::counted::operation(argc));
}
SOURCE
  "$compiler" -std=c++20 -O1 -o "$work/wide/layout-instructions" "$work/wide.cpp"
  cp "$build/counted-fonts.conf" "$work/wide/"
  said="$script: $work/wide/layout-instructions $operation ran wide(int), whose steps are for a processor's features"
  if "$script" "$work/wide" -- "$operation" >/dev/null 2>"$work/said"; then
    fail "a count that took steps for a processor's features was made"
  elif [[ $(<"$work/said") != "$said" ]]; then
    fail "a count that took steps for a processor's features was refused otherwise: $(cat "$work/said")"
  fi
else
  echo "This processor has no AVX2: a count that takes its steps is not tried"
fi

# Each name or build refused, with the words that say why.
while IFS='|' read -r toggle program said; do
  if "$script" --toggle "$toggle" "$program" -- "$operation" >/dev/null 2>"$work/said"; then
    fail "--toggle '$toggle' was counted in $program"
  elif ! grep -qF -- "$said" "$work/said"; then
    fail "--toggle '$toggle' in $program was refused without '$said':"
    cat "$work/said" >&2
  fi
done <<CASES
*counted*|$build|std::_Sp_counted
bench::counted::*|$work/lambda|bench::counted::operation(int)::
bench::uncounted::*|$build|matches no function
CASES

# Every operation that the docs give a figure of is one that the program takes: the script checks each before it looks at the
# functions, which this name matches none of.
"$script" --toggle 'bench::uncounted::*' "$build" >/dev/null 2>"$work/said" && fail "a name that matches no function was counted"
grep -qF 'matches no function' "$work/said" || fail "the operations of the docs were refused: $(cat "$work/said")"

# A number in an operation's name that is not a whole number in its range, or a list too short for its operation, refused in one
# line, before anything is counted.
while IFS='|' read -r refused said; do
  status=0
  "$build/layout-instructions" "$refused" >/dev/null 2>"$work/said" || status=$?
  [[ $status == 1 && $(<"$work/said") == "layout-instructions: $refused: $said" ]] ||
    fail "$refused: exit $status, said: $(cat "$work/said")"
done <<'CASES'
list-taps-0|it ends in a whole number from 1 to 1000000
list-taps-|it ends in a whole number from 1 to 1000000
list-taps-1000001|it ends in a whole number from 1 to 1000000
list-removal-after-a-change--5|it ends in a whole number from 1 to 1000000
list-removal-after-a-change-5x|it ends in a whole number from 1 to 1000000
list-removal-after-a-change-1|the list has 2 rows or more
reaching-list-4|it ends in a whole number from 5 to 1000000
reaching-list-1000001|it ends in a whole number from 5 to 1000000
far-list-frames-0|it ends in a whole number from 1 to 100
CASES

((!failed)) && echo "The bench's work alone is counted, names that match more are refused, and so are numbers out of range"
exit "$failed"
