#!/usr/bin/env bash
# What scripts/count-instructions.sh prints from what callgrind counted, and what scripts/check-figures.sh finds stale in the docs,
# with stubs for valgrind, callgrind_annotate, nm, objdump and the build's programs: each operation's functions joined by name
# across builds, whatever their share of the run and their order; each bad argument refused in one line; every figure of the docs
# that does not match named, and written anew with --update. The scripts run in a tree of their own, with docs of each case's own.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/docs" "$work/bin"
cp "$(dirname "$0")"/../../scripts/{count-instructions.sh,check-figures.sh} "$tree/scripts/"
count=$tree/scripts/count-instructions.sh
check=$tree/scripts/check-figures.sh

# valgrind notes what it ran in its output file, the program's path as it finds it from where it runs; callgrind_annotate prints,
# for it, the build's listing of that operation with the program's own path as its object, and nm the build's functions. The
# program runs in an environment of the C library's settings alone, so valgrind notes beside itself the operations that it ran,
# and where, as what and with which variables of the environment (besides those that its shell sets) it ran each.
cat >"$work/bin/valgrind" <<'STUB'
#!/usr/bin/env bash
for argument; do [[ $argument != --callgrind-out-file=* ]] || out=${argument#*=}; done
echo "$(readlink -f "${*: -2:1}") ${*: -1}" >"$out"
echo "${*: -1}" >>"$(dirname "$0")/../ran"
echo "$PWD ${*: -2:1} $(env | grep -v '^\(PWD\|SHLVL\|_\)=' | cut -d= -f1 | sort | tr '\n' ' ')" >>"$(dirname "$0")/../how"
[[ " $* " != *" --instr-atstart=no "* ]] || echo "$PWD ${*: -1}" >>"$(dirname "$0")/../late.ran"
STUB
cat >"$work/bin/callgrind_annotate" <<'STUB'
#!/usr/bin/env bash
read -r program operation <"${*: -1}"
listing=$(dirname "$program")/$operation.listing
[[ -f $listing ]] || listing=$(dirname "$program")/any.listing
sed "s|OBJECT|[$(readlink -f "$program")]|" "$listing"
STUB
# A build lists as many functions as a reader that stops at the first it looks for leaves unread, which ends nm as the pipe closes.
cat >"$work/bin/nm" <<'STUB'
#!/usr/bin/env bash
sed 's/^/0000000000001000 T /' "$(dirname "${*: -1}")/functions"
for ((line = 0; line < 20000; ++line)); do echo "0000000000001000 T other::function$line()"; done
STUB
# objdump disassembles each function of the build's, of steps that every processor has, and those named in its file "wide", of
# AVX2's.
cat >"$work/bin/objdump" <<'STUB'
#!/usr/bin/env bash
folder=$(dirname "${*: -1}")
while read -r name; do printf '\n0000000000001000 <%s>:\n    1000:\tret\n' "$name"; done <"$folder/functions"
[[ ! -f $folder/wide ]] ||
  while read -r name; do printf '\n0000000000002000 <%s>:\n    2000:\tvpaddd %%ymm1,%%ymm0,%%ymm0\n' "$name"; done <"$folder/wide"
STUB
chmod +x "$work"/bin/*
export PATH="$work/bin:$PATH" STUB_RAN=$work/ran

# build FOLDER FUNCTION...: a build of layout-instructions that takes the operations of the usage below and defines those functions
# of bench::counted, made with GCC in Release.
build() {
  local folder=$1
  shift
  mkdir -p "$folder/CMakeFiles/3.25.1"
  printf '#!/usr/bin/env bash\n((%s)) || { echo "layout-instructions: one operation is named; the operations are building|list-taps-ROWS|chat-zoom|two|arrivals" >&2; exit 1; }\n' '$#' \
    >"$folder/layout-instructions"
  chmod +x "$folder/layout-instructions"
  touch "$folder/counted-fonts.conf"
  printf 'bench::counted::%s()\n' "$@" >"$folder/functions"
  echo 'CMAKE_BUILD_TYPE:STRING=Release' >"$folder/CMakeCache.txt"
  echo 'set(CMAKE_CXX_COMPILER_ID "GNU")' >"$folder/CMakeFiles/3.25.1/CMakeCXXCompiler.cmake"
}
# listing FOLDER OPERATION LINE...: what callgrind_annotate lists for that operation, each line "COUNT SHARE NAME" of the build's
# object unless the name holds its own object in brackets.
listing() {
  local folder=$1 operation=$2
  shift 2
  {
    printf -- '--------\nIr  file:function\n--------\n'
    for line; do
      read -r number share name <<<"$line"
      [[ $name == *\]* ]] || name+=" OBJECT"
      printf '%11s (%6s)  ???:%s\n' "$number" "$share" "$name"
    done
  } >"$folder/$operation.listing"
}

failures=0
failed() {
  printf 'FAILED: %s\n' "$1"
  failures=$((failures + 1))
}
# runs NAME STATUS EXPECTED COMMAND...: the command exits with STATUS and prints EXPECTED, on standard output if it exits with 0
# and on standard error otherwise.
runs() {
  local name=$1 status=$2 expected=$3 got=0 said
  shift 3
  : >"$STUB_RAN"
  "$@" >"$work/out" 2>"$work/err" || got=$?
  said=$(<"$work/out")
  ((got == 0)) || said=$(<"$work/err")
  [[ $got == "$status" && $said == "$expected" ]] ||
    failed "$(printf '%s: status %s (expected %s)\n  said:\n%s\n  expected:\n%s' "$name" "$got" "$status" "$said" "$expected")"
}

# Two builds whose counted alpha and beta take 91 and 9% of one run and 9 and 91% of the other, in callgrind's order of counts;
# a function of another object and one of the object that is not counted, which are not shown; a function that ran in one build
# alone; an operation of 10 frames, shown for one; and one in which nothing counted ran.
build "$work/one" alpha beta gamma
build "$work/two" alpha beta gamma
build "$work/nofonts" alpha
rm "$work/nofonts/counted-fonts.conf"
for folder in one two; do listing "$work/$folder" building "1,000 100.0% main" "12,345 1.00% bench::counted::ghost() [/lib/libother.so]" \
  "77 0.01% engine::Node::paint()"; done
listing "$work/one" two "6,002 91.00% bench::counted::alpha()" "607 9.20% bench::counted::beta()" "5 0.08% bench::counted::gamma()"
listing "$work/two" two "6,002 91.00% bench::counted::beta()" "600 9.09% bench::counted::alpha()"
listing "$work/one" chat-zoom "360,658,141 100.0% bench::counted::gamma()"
listing "$work/one" list-taps-100 "2,277,364 100.0% bench::counted::alpha()"
runs "two builds" 0 "$(printf '%-9s  %-8s  %-*s  %-*s  %s\n' operation function $((${#work} + 4)) "$work/one" $((${#work} + 4)) "$work/two" "against_$work/one" \
  two alpha $((${#work} + 4)) 6002 $((${#work} + 4)) 600 0.1000 two beta $((${#work} + 4)) 607 $((${#work} + 4)) 6002 9.8880 two gamma $((${#work} + 4)) 5 $((${#work} + 4)) - -)" \
  "$count" "$work/one" "$work/two" -- two
runs "a chat's 10 frames, and an operation of a number" 0 "operation      function  $work/one
chat-zoom/10   gamma     36065814.1
list-taps-100  alpha     2277364" "$count" "$work/one" -- chat-zoom list-taps-100
settings="FONTCONFIG_FILE FONTCONFIG_PATH GLIBC_TUNABLES LD_BIND_NOW SDL_BLIT_CPU_FEATURES "
[[ $(sort -u "$work/how") == "$work/one ./layout-instructions $settings"$'\n'"$work/two ./layout-instructions $settings" ]] ||
  failed "the operations ran as $(sort -u "$work/how"), not each from its build's folder with the C library's, SDL's and the fonts' settings alone"
# A program that has the counter instrument it from where it says is run uninstrumented until then, and one of a build from
# before, that does not say so, instrumented from its start.
build "$work/late" alpha
echo '(anonymous namespace)::instrumentFromHere()' >>"$work/late/functions"
listing "$work/late" two "6,002 91.00% bench::counted::alpha()"
rm -f "$work/late.ran"
runs "instrumented late" 0 "$(printf '%-9s  %-8s  %-*s  %-*s  %s\n' operation function $((${#work} + 5)) "$work/late" $((${#work} + 4)) "$work/one" "against_$work/late" \
  two alpha $((${#work} + 5)) 6002 $((${#work} + 4)) 6002 1.0000 two beta $((${#work} + 5)) - $((${#work} + 4)) 607 - two gamma $((${#work} + 5)) - $((${#work} + 4)) 5 -)" \
  "$count" "$work/late" "$work/one" -- two
late=$(cat "$work/late.ran" 2>/dev/null || true)
[[ $late == "$work/late two" ]] || failed "instrumented late: ${late:-none}, not $work/late's two alone"
runs "nothing counted" 1 "$count: $work/one/layout-instructions building counted nothing" "$count" "$work/one" -- building
# A string function of the C library's that the processor chose refuses the count.
build "$work/avx" alpha
listing "$work/avx" two "6,002 91.00% bench::counted::alpha()" "50 0.80% __strlen_avx2 [/usr/lib/x86_64-linux-gnu/libc.so.6]"
runs "a variant for the processor" 1 "$count: $work/avx/layout-instructions two ran the C library's __strlen_avx2, which the processor chose" \
  "$count" "$work/avx" -- two
# So does a function of the program's own whose steps are for a processor's features, counted or not.
build "$work/wide" alpha
echo 'mixWide(int)' >"$work/wide/wide"
listing "$work/wide" two "6,002 91.00% bench::counted::alpha()" "50 0.80% mixWide(int)"
runs "steps for the processor" 1 "$count: $work/wide/layout-instructions two ran mixWide(int), whose steps are for a processor's features" \
  "$count" "$work/wide" -- two

# Each bad argument, in one line that names the script.
for case in "--jobs|--jobs needs a value" "--jobs 0|--jobs takes a number of runs from 1, not '0'" \
  "--jobs x|--jobs takes a number of runs from 1, not 'x'" "--keep|--keep needs a value" "--toggle|--toggle needs a value" \
  "--bogus|unknown option --bogus" "$work/one --|-- is followed by no operation" \
  "$work/none -- two|$work/none/layout-instructions is not there: build it with cmake --build --preset release" \
  "$work/nofonts -- two|$work/nofonts/counted-fonts.conf is not there, the fonts that it is counted with: build it with cmake --build --preset release" \
  "$work/one -- list-taps-x|$work/one/layout-instructions takes no operation 'list-taps-x' (it takes building|list-taps-ROWS|chat-zoom|two|arrivals)" \
  "$work/one -- list-taps-|$work/one/layout-instructions takes no operation 'list-taps-' (it takes building|list-taps-ROWS|chat-zoom|two|arrivals)"; do
  IFS='|' read -r arguments said <<<"$case"
  read -ra arguments <<<"$arguments"
  runs "count-instructions.sh ${arguments[*]}" 2 "$count: $said; --help tells more" "$count" "${arguments[@]}"
done
# --help tells the comment at the top, to its last line and no further.
for script in "$count" "$check"; do
  help=$("$script" --help) || failed "$script --help exited with $?"
  [[ $help == *"scripts/${script##*/} [--"* && $(tail -n 1 <<<"$help") == "Exits with "* ]] ||
    failed "$script --help told: $help"
done

# The docs, each figure marked. chat-zoom's figure is of one frame of its 10; list-taps-100's alpha against two's is 2277364 / 6002;
# building's moves by 1%.
cat >"$work/measured.md" <<'DOCS'
| What | measured |
|---|---|
| Two | 6,002<!-- instructions two alpha 1 --> and 607<!-- instructions two beta 1 -->, 6,600<!-- instructions two all 1 --> in all |
| The zoom | 36.1 M<!-- instructions chat-zoom all M --> a frame (33.3 M at 1437df9, not checked) |
| Taps | 379.4<!-- instructions list-taps-100 alpha against two --> times; 2.278 M<!-- instructions list-taps-100 all M --> |
| Heap | 302.9<!-- bench ^BuildAll$ Heap per widget (bytes) within 0.1% --> bytes; none<!-- bench ^Frame/ Allocations --><!-- bench ^Frame/ Allocations again --> |
| Building | 1.000 M<!-- instructions building alpha M within 1% -->, which moves |
| Arrivals | 0.93 M<!-- instructions arrivals alpha M within 0.05% -->, which moves a little, just past where it would round to 0.93 |
DOCS
listing "$work/one" arrivals "924,990 100.0% bench::counted::alpha()"
listing "$work/one" building "1,009,000 100.0% bench::counted::alpha()"
# The bench notes each filter that it ran. It says last that a bound was missed, and exits with 1, as a busy machine may make it;
# as STUB_BENCH says, it fails otherwise.
cat >"$work/one/layout-bench" <<'STUB'
#!/usr/bin/env bash
echo "$1" >>"$(dirname "$0")/../bench.ran"
[[ ${STUB_BENCH-} == silent ]] && exit 3
echo "Running layout-bench" >&2
case ${STUB_BENCH-} in
  killed) echo "layout-bench: drawing" >&2 && kill -KILL $$ ;;
  unmatched) echo "layout-bench: ${1#*=}: no benchmark's name matches it" >&2 && exit 1 ;;
esac
[[ $1 == --benchmark_filter=^BuildAll$ ]] && printf '%-64s %9.2f %9g\n' "Heap per widget (bytes)" 302.62 600 "A widget" 1.73 4
[[ $1 == --benchmark_filter=^Frame/ ]] && printf '%-64s %9.2f %9g\n' "Heap after the Allocations" 7 9 "Allocations" 0 0 "Allocations again" 0 0
echo "layout-bench: 1 of the bounds was missed" >&2
exit 1
STUB
chmod +x "$work/one/layout-bench"
cp "$work/measured.md" "$tree/docs/measured.md"
summary="figures of docs/measured.md are stale or cannot be measured"

# A figure that cannot be measured, or is given twice otherwise, lets none be written.
runs "no number" 1 "docs/measured.md:6: the mark \"bench ^Frame/ Allocations\" follows no number
docs/measured.md:6: the mark \"bench ^Frame/ Allocations again\" follows no number
$check: nothing is written while a figure cannot be measured
$check: 2 of the 11 $summary" "$check" --on-any-system --update "$work/one"
sed -i 's/none<!--/0<!--/' "$tree/docs/measured.md"
echo '| Again | 1.005<!-- instructions building alpha M within 1% --> |' >>"$tree/docs/measured.md"
runs "given twice" 1 "docs/measured.md:9: instructions building alpha M within 1%: the docs give 1.005, and 1.000 on line 7
$check: nothing is written while a figure cannot be measured
$check: 1 of the 12 $summary" "$check" --on-any-system --update "$work/one"
sed -i '$d' "$tree/docs/measured.md"
sed 's/none<!--/0<!--/' "$work/measured.md" | cmp -s - "$tree/docs/measured.md" || failed "figures were written while one could not be measured"

# Each stale figure named; the operations that the marks name counted once each, in their order.
runs "stale" 1 "docs/measured.md:3: instructions two all 1: the docs give 6,600, the build 6,614
docs/measured.md:5: instructions list-taps-100 all M: the docs give 2.278, the build 2.277
$check: 2 of the 11 figures of docs/measured.md are stale: scripts/check-figures.sh --update writes those of the build" \
  "$check" --on-any-system "$work/one"
[[ $(sort "$STUB_RAN" | tr '\n' ' ') == "arrivals building chat-zoom list-taps-100 two " ]] || failed "the check counted $(tr '\n' ' ' <"$STUB_RAN")"
runs "written anew" 0 "docs/measured.md:3: instructions two all 1: 6,614 written for 6,600
docs/measured.md:5: instructions list-taps-100 all M: 2.277 written for 2.278
11 figures of docs/measured.md held, and 2 were written anew" "$check" --on-any-system --update "$work/one"
sed 's/none<!--/0<!--/; s/6,600</6,614</; s/2.278 M/2.277 M/' "$work/measured.md" | cmp -s - "$tree/docs/measured.md" ||
  failed "the figures written: $(diff "$work/measured.md" "$tree/docs/measured.md")"
runs "held" 0 "11 figures of docs/measured.md hold" "$check" --on-any-system "$work/one"
# A count that moves is written anew where it has left its spread.
sed -i 's/1,009,000/1,020,000/' "$work/one/building.listing"
runs "moved" 0 "docs/measured.md:7: instructions building alpha M within 1%: 1.020 written for 1.000
11 figures of docs/measured.md held, and 1 were written anew" "$check" --on-any-system --update "$work/one"

# A mark of a time or a ratio of times, which moves with the processor and the load, is refused, and its filter is not run; so is
# a spread that is not a share of a count.
refused="is no count of bytes or allocations: a time, or a ratio of times, is the processor's and the load's, which the docs give as measured, unmarked"
for case in "1.73<!-- bench ^Tap/ A widget -->|the bench's figure \"A widget\" $refused" \
  "1.73<!-- bench ^BuildAll\$ A widget within 3 times -->|the bench's figure \"A widget within 3 times\" $refused" \
  "1.73<!-- bench ^BuildAll\$ A widget within 15% -->|the bench's figure \"A widget\" $refused" \
  "6,002<!-- instructions two alpha 1 within 3 times -->|the mark \"instructions two alpha 1 within 3 times\" is not one that this check reads"; do
  IFS='|' read -r mark said <<<"$case"
  echo "| Refused | $mark |" >>"$tree/docs/measured.md"
  rm -f "$work/bench.ran"
  runs "refused: $mark" 1 "docs/measured.md:9: $said
$check: nothing is written while a figure cannot be measured
$check: 1 of the 12 $summary" "$check" --on-any-system "$work/one"
  sed -i '$d' "$tree/docs/measured.md"
  ! grep -q Tap "$work/bench.ran" || failed "the check ran the bench's filter of a refused mark: $(tr '\n' ' ' <"$work/bench.ran")"
done

# A count or a run of the bench that fails is named in one line, with how it ended and its last words, and then all that it
# said; a missed bound, which the bench says last, is no failure of the figures'.
measuring="$check: the figures could not be measured:"
counting="scripts/count-instructions.sh --jobs 2 $work/one -- (the 5 operations that the docs count)"
avx="$count: $work/one/layout-instructions two ran the C library's __strlen_avx2, which the processor chose"
cp "$work/one/two.listing" "$work/two.listing"
for case in "silent||$measuring layout-bench --benchmark_filter=^BuildAll\$ exited with 3, saying nothing
$measuring layout-bench --benchmark_filter=^Frame/ exited with 3, saying nothing" \
  "killed||$measuring layout-bench --benchmark_filter=^BuildAll\$ was ended by SIGKILL, its last words: layout-bench: drawing
Running layout-bench
layout-bench: drawing
$measuring layout-bench --benchmark_filter=^Frame/ was ended by SIGKILL, its last words: layout-bench: drawing
Running layout-bench
layout-bench: drawing" \
  "unmatched||$measuring layout-bench --benchmark_filter=^BuildAll\$ exited with 1, its last words: layout-bench: ^BuildAll\$: no benchmark's name matches it
Running layout-bench
layout-bench: ^BuildAll\$: no benchmark's name matches it
$measuring layout-bench --benchmark_filter=^Frame/ exited with 1, its last words: layout-bench: ^Frame/: no benchmark's name matches it
Running layout-bench
layout-bench: ^Frame/: no benchmark's name matches it" \
  "|avx|$measuring $counting exited with 1, its last words: $avx
$avx"; do
  IFS='|' read -r bench listing said <<<"$case"
  said=${case#*|*|}
  [[ -z $listing ]] || listing "$work/one" two "6,002 91.00% bench::counted::alpha()" "50 0.80% __strlen_avx2 [/usr/lib/x86_64-linux-gnu/libc.so.6]"
  STUB_BENCH=$bench runs "measuring fails: ${bench:-$listing}" 1 "$said" "$check" --on-any-system --jobs 2 "$work/one"
  cp "$work/two.listing" "$work/one/two.listing"
done

# Another build, or a bad argument.
build "$work/clang" alpha
sed -i 's/GNU/Clang/' "$work/clang"/CMakeFiles/*/CMakeCXXCompiler.cmake
runs "Clang" 1 "$check: $work/clang is Release build of Clang, where the figures are of the release preset built with GCC" \
  "$check" --on-any-system "$work/clang"
for case in "--jobs x|--jobs takes a number of runs from 1, not 'x'" "--jobs|--jobs takes a number of runs from 1" \
  "--bogus|unknown option --bogus" "$work/one $work/two|one build folder is checked, not '$work/one' and '$work/two'"; do
  IFS='|' read -r arguments said <<<"$case"
  read -ra arguments <<<"$arguments"
  runs "check-figures.sh ${arguments[*]}" 2 "$check: $said; --help tells more" "$check" "${arguments[@]}"
done

# Without operations, the count takes those that the docs mark, each once, in their order.
runs "default operations" 0 "operation      function  $tree/scripts/../build
two            alpha     6002
two            beta      607
two            gamma     5
chat-zoom/10   gamma     36065814.1
list-taps-100  alpha     2277364
building       alpha     1020000
arrivals       alpha     924990" bash -c "rm -rf '$tree/build' && cp -r '$work/one' '$tree/build' && '$count'"

echo "count-instructions.sh and check-figures.sh as the docs give their figures; $failures failed"
((failures == 0))
