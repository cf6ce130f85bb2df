#!/usr/bin/env bash
# Counts the instructions of the operations of build/layout-instructions (bench/instructions.cpp) with callgrind, within the functions
# of `bench::counted` alone, which are the operations' own work, and prints them: for each operation, each such function that ran,
# with its instructions in each build given and, with more than one, each build's against the first's.
#
#   scripts/count-instructions.sh [--jobs N] [--keep FOLDER] [--toggle NAME] [BUILD...] [-- OPERATION...]
#
# BUILD is a build folder that holds layout-instructions, build by default; OPERATION one that it lists as it takes it, by default
# every one that docs/measured.md gives a figure of, as its marks of those figures name them. Each function's row is of the same
# function in every build, and a build where it did not run shows "-" for it. The chats' operations and the zoom draw 10 frames
# each, and the docs give one of them: their rows are of one frame, a tenth of what the 10 counted, and say so by their names, as
# chat-zoom/10. Up to 3 runs at a time (--jobs), the builds alternated. --keep keeps callgrind's files in FOLDER, one for each
# operation and build, named by both. --toggle counts within the functions of another name, as callgrind's --toggle-collect takes
# it, for a build whose bench names its functions otherwise: before they were in `bench::counted`, theirs was
# '(anonymous namespace)::counted*)'. Before counting, the names that it matches in each build are checked: each must be a
# function itself, its name and its parameters (or the cold part that the compiler moved out of one, which runs only as it throws),
# not a lambda or anything else of a function's own, a clone made for some of its calls or a member of a library's class template
# such as its shared pointers, as the counting turns on wherever such a function begins and off again within another. A program
# that defines instrumentFromHere, which it calls once it has read the art, runs uninstrumented until that call, as a build from
# before it did so is not: a third of the time, and the same counts.
#
# Exits with 2 and one line for a bad argument, with 1 and the cause where a count cannot be made.
set -euo pipefail

# The comment above, without its marks. A write of it that fails is said in one line, as sed's own words do not name this script,
# and a reader that has gone fails the write as a full device does, where the signal would end sed unheard.
usage() {
  local said
  { said=$( (trap '' PIPE && sed -n '2,/^[^#]/{/^#/!d; s/^# \{0,1\}//; p}' "$0") 2>&1 >&3); } 3>&1 ||
    { echo "$0: cannot write to standard output: ${said##*: }" >&2; exit 1; }
}
bad() { echo "$0: $1; --help tells more" >&2; exit 2; }

toggle='bench::counted::*'
jobs=3
keep=
builds=()
operations=()
while (($#)); do
  case $1 in
    --help | -h) usage; exit 0 ;;
    --jobs | --keep | --toggle)
      (($# >= 2)) && [[ -n $2 ]] || bad "$1 needs a value"
      case $1 in
        --jobs) [[ $2 =~ ^[1-9][0-9]{0,3}$ ]] || bad "--jobs takes a number of runs from 1, not '$2'"; jobs=$2 ;;
        --keep) keep=$2 ;;
        --toggle) toggle=$2 ;;
      esac
      shift 2 ;;
    --) shift; operations=("$@"); (($#)) || bad "-- is followed by no operation"; break ;;
    -*) bad "unknown option $1" ;;
    *) builds+=("$1"); shift ;;
  esac
done
((${#builds[@]})) || builds=("$(dirname "$0")/../build")
if ((!${#operations[@]})); then
  docs=$(dirname "$0")/../docs/measured.md
  [[ -r $docs ]] || { echo "$0: $docs cannot be read, which names the operations counted by default" >&2; exit 1; }
  # A figure of the docs is marked <!-- instructions OPERATION FUNCTION M --> right after it, or <!-- instructions OPERATION
  # FUNCTION against OTHER --> (see scripts/check-figures.sh); each operation once, in the order of the docs.
  mapfile -t operations < <(grep -oE '<!-- instructions [^>]*-->' "$docs" |
    awk '{ print $3; if ($5 == "against") print $6 }' | awk '!seen[$0]++')
  ((${#operations[@]})) || { echo "$0: $docs marks no figure of instructions" >&2; exit 1; }
fi
for tool in valgrind callgrind_annotate nm objdump; do
  command -v "$tool" >/dev/null ||
    { echo "$0: $tool is not installed: scripts/install-packages.sh installs it with valgrind and binutils" >&2; exit 1; }
done
valgrind=$(command -v valgrind)

# The name as a regular expression of awk: callgrind's * and ? are its only wildcards.
regex=$(printf '%s' "$toggle" | sed -e 's/[][\\.^$+(){}|/]/\\&/g' -e 's/\*/.*/g' -e 's/?/./g')
regex="^$regex\$"

# The functions that a program defines, by name.
functions() { nm -C --defined-only "$1" | sed -nE 's/^[0-9a-f]* [TtWwi] //p'; }

instrumentation=()
for build in "${builds[@]}"; do
  program=$build/layout-instructions
  [[ -x $program ]] || bad "$program is not there: build it with cmake --build --preset release"
  [[ -r $build/counted-fonts.conf ]] ||
    bad "$build/counted-fonts.conf is not there, the fonts that it is counted with: build it with cmake --build --preset release"
  # The operations that it takes, as it lists them when it is given none, parted by "|", to the end of its first line: a word in
  # capitals stands for a number.
  taken=$("$program" 2>&1 >/dev/null | awk 'NR == 1 { print $NF }') || true
  [[ -n $taken ]] || { echo "$0: $program lists no operation that it takes when it is given none" >&2; exit 1; }
  for operation in "${operations[@]}"; do
    awk -v operation="$operation" -v taken="$taken" 'BEGIN {
      count = split(taken, names, "|")
      for (name = 1; name <= count; ++name) {
        pattern = names[name]
        gsub(/[A-Z]+/, "[0-9]+", pattern)
        if (operation ~ ("^" pattern "$")) exit 0
      }
      exit 1
    }' || bad "$program takes no operation '$operation' (it takes $taken)"
  done
  # A function itself is its name and then its parameters, and nothing after them but the mark of its cold part.
  wrong=$(functions "$program" | awk -v regex="$regex" '
    $0 ~ regex {
      name = $0
      gsub(/\(anonymous namespace\)/, "", name)
      sub(/ \[clone \.cold\]$/, "", name)
      open = index(name, "(")
      depth = 0
      for (at = open; open && at <= length(name); ++at) {
        character = substr(name, at, 1)
        if (character == "(") ++depth
        if (character == ")" && --depth == 0) break
      }
      if (!open || at != length(name)) print
    }')
  [[ -z $wrong ]] || {
    echo "$0: in $program, --toggle-collect='$toggle' matches what is not a counted function itself, so that it would count" \
      "or leave out work of others:" >&2
    head -n 5 <<<"$wrong" >&2
    (($(wc -l <<<"$wrong") <= 5)) || echo "and $(($(wc -l <<<"$wrong") - 5)) more" >&2
    exit 1
  }
  functions "$program" | awk -v regex="$regex" '$0 ~ regex { found = 1 } END { exit !found }' ||
    { echo "$0: in $program, --toggle-collect='$toggle' matches no function" >&2; exit 1; }
  # A program that has the counter instrument its work from where it calls instrumentFromHere, once it has read the art and made
  # its owner, runs uninstrumented until then, some 8 of its 11 seconds; its counts are the same either way. One of a build from
  # before it did so is instrumented from its start.
  late=
  ! functions "$program" | awk '$0 == "(anonymous namespace)::instrumentFromHere()" { found = 1 } END { exit !found }' ||
    late=--instr-atstart=no
  instrumentation+=("$late")
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[[ -z $keep ]] || mkdir -p "$keep"

# What the C library chooses by the processor that it runs on, fixed for the program counted. The library picks each of its string
# functions (copies, fills, comparisons, lengths) among variants for the processor's features, which the instruction counter reports
# as a processor of its own that follows the machine's, and sets where a copy or fill turns to other instructions by the sizes of
# the processor's caches: a processor without AVX2 counted `list-taps` 400 instructions more. Here every feature past the first
# 64-bit processors' is taken away, the preferences among the variants that remain are set either way, and the cache sizes and
# thresholds are given, so that every machine runs the same variants with the same thresholds: the first 64-bit ones. A name
# that a version of the library does not know it passes over.
features=(-AVX512F -AVX512VL -AVX512BW -AVX512DQ -AVX512CD -AVX2 -AVX -FMA -FMA4 -BMI1 -BMI2 -LZCNT -MOVBE -POPCNT -SSE4_1 -SSE4_2
  -SSSE3 -ERMS -FSRM -RTM -XSAVEC -Prefer_ERMS -Prefer_FSRM -Prefer_No_VZEROUPPER -Prefer_AVX2_STRCMP -AVX_Fast_Unaligned_Load
  -Fast_Copy_Backward Fast_Unaligned_Load Fast_Unaligned_Copy -Slow_BSF -Slow_SSE4_2 -Fast_Rep_String -Prefer_PMINUB_for_stringop
  -Avoid_Short_Distance_REP_MOVSB -Avoid_Non_Temporal_Memset -Avoid_STOSB -Prefer_No_AVX512 -MathVec_Prefer_No_AVX512)
tunables="glibc.cpu.hwcaps=$(IFS=,; echo "${features[*]}")"
# What SDL chooses by the processor, fixed alike: it picks its blitters among those for the features that it finds as it first
# blits, within an operation, or that it is given, of which every x86-64 processor has MMX, SSE and SSE2 (1, 4 and 8 to it) and
# some 3DNow! (2) as well. The SDL of Debian 12 and 13 reads no other setting of the processor.
sdlFeatures=13
for size in x86_data_cache_size=32768 x86_shared_cache_size=1048576 x86_non_temporal_threshold=786432 \
  x86_memset_non_temporal_threshold=786432 x86_rep_movsb_threshold=2048 x86_rep_stosb_threshold=2048; do
  tunables+=":glibc.cpu.$size"
done

# One run: the operation's instructions by counted function, a line each, into the folder of the build's index. A function is named
# without its namespace and parameters, and without the word that its name began with before: `counted`.
#
# The program's functions that hold instructions of AVX or after (an instruction of VEX's or EVEX's encoding, which begins with "v",
# on a vector register), which it takes only on a processor that has them: layout-instructions asks for the steps that every x86-64
# processor has, and a count in which one of these ran is refused.
wideFunctions() {
  objdump -d -C --no-show-raw-insn "$1" | awk -F '\t' '
    /^[0-9a-f]+ <.*>:$/ { name = substr($0, index($0, "<") + 1); name = substr(name, 1, length(name) - 2); next }
    $2 ~ /^v[a-z0-9]+ .*%[xyz]mm|^vzeroupper/ && !(name in seen) { seen[name]; print name }'
}

# The program runs from its own folder, named "./layout-instructions", in an environment that holds nothing but the C library's
# settings above, LD_BIND_NOW and the fonts' settings: what the system puts on its stack, the program's name and the environment,
# is then as long in every build folder and for every user. Every symbol of every library is bound as the program starts, where a
# function's first call would otherwise look its name up among the libraries loaded, which go with the system, within the
# operation that made it. The font library reads counted-fonts.conf beside the program in place of the system's settings and the
# user's, which finds the one face that the project installs, whatever other faces the machine has: a face of the family that
# the layouts name, or another Chinese face that the system prefers, would lay out every text otherwise. It is named from the art
# folder, the program's working folder once it reads the art and before it starts the fonts, by a path as long in every build
# folder: an absolute one, kept in the font library's heap, moved the taps by 271 instructions between two folders.
count() {
  local program=$1 operation=$2 index=$3 wide=$work/$3/wide
  local out=$work/$index/$operation.callgrind object
  (cd "$(dirname "$program")" && exec env -i GLIBC_TUNABLES="$tunables" LD_BIND_NOW=1 SDL_BLIT_CPU_FEATURES=$sdlFeatures \
    FONTCONFIG_PATH=.. FONTCONFIG_FILE=counted-fonts.conf "$valgrind" --tool=callgrind \
    ${instrumentation[index]:+"${instrumentation[index]}"} --collect-atstart=no --toggle-collect="$toggle" \
    --callgrind-out-file="$out" "./$(basename "$program")" "$operation") \
    >/dev/null 2>"$work/$index/$operation.log" || {
    echo "$0: $program $operation failed under callgrind:" >&2
    cat "$work/$index/$operation.log" >&2
    return 1
  }
  # Where it did not find them, the font library took the system's settings and said so. (That it has no folder to keep what it
  # read of the faces in, which some versions say too, is so: it reads them anew in every run, alike.)
  if grep -q '^Fontconfig error: Cannot load' "$work/$index/$operation.log"; then
    echo "$0: $program $operation started the fonts without counted-fonts.conf, and so with this machine's:" >&2
    grep '^Fontconfig error: Cannot load' "$work/$index/$operation.log" | head -n 3 >&2
    return 1
  fi
  object=$(readlink -f "$program")
  # A function's line: its count, its share of the run (padded to its width, as "( 9.20%)", which the file's name is read past),
  # its file and name, and its object in brackets. A variant of the C library's for a processor's features that ran refuses the
  # count: the library knows a feature that the settings above do not take away. So does a function of the program's own steps for
  # such features.
  callgrind_annotate --inclusive=yes --threshold=100 "$out" |
    awk -v regex="$regex" -v object="[$object]" -v what="$program $operation" -v program="$0" -v wideFile="$wide" '
      BEGIN { while ((getline name <wideFile) > 0) wide[name] }
      /^ *[0-9,]+ [^ ]/ && / \[[^]]*\/libc\.so[^]]*\]$/ && /:[_a-z0-9]*_(avx|evex|sse4|ssse3)[_a-z0-9]* \[/ {
        name = $0
        sub(/ \[[^]]*\]$/, "", name)
        sub(/.*:/, "", name)
        printf "%s: %s ran the C library'"'"'s %s, which the processor chose\n", program, what, name > "/dev/stderr"
        failed = 1
        exit 1
      }
      /^ *[0-9,]+ [^ ]/ && substr($0, length($0) - length(object) + 1) == object {
        count = $1
        gsub(/,/, "", count)
        name = $0
        sub(/^ *[0-9,]+ [^:]*:/, "", name)
        name = substr(name, 1, length(name) - length(object) - 1)
        if (name in wide) {
          printf "%s: %s ran %s, whose steps are for a processor'"'"'s features\n", program, what, name > "/dev/stderr"
          failed = 1
          exit 1
        }
        if (name !~ regex) next
        sum += count
        gsub(/\(anonymous namespace\)::/, "", name)
        sub(/\(.*/, "", name)
        sub(/.*::/, "", name)
        if (sub(/^counted/, "", name)) name = tolower(substr(name, 1, 1)) substr(name, 2)
        print name, count
      }
      END { if (!failed && !sum) { printf "%s: %s counted nothing\n", program, what > "/dev/stderr"; exit 1 } }
    ' >"$work/$index/$operation"
  [[ -z $keep ]] || cp "$out" "$keep/$operation.$index.callgrind"
}

for index in "${!builds[@]}"; do
  mkdir "$work/$index"
  wideFunctions "${builds[index]}/layout-instructions" >"$work/$index/wide"
done
# Builds alternated within each operation, up to so many runs at a time.
running=0
for operation in "${operations[@]}"; do
  for index in "${!builds[@]}"; do
    count "${builds[index]}/layout-instructions" "$operation" "$index" &
    running=$((running + 1))
    ((running < jobs)) || { wait -n || { wait; exit 1; }; running=$((running - 1)); }
  done
done
while ((running)); do
  wait -n || { wait; exit 1; }
  running=$((running - 1))
done

header="operation function ${builds[0]}"
for build in "${builds[@]:1}"; do header+=" $build against_${builds[0]}"; done

{
  echo "$header"
  for operation in "${operations[@]}"; do
    # The operations of 10 frames of a chat whose figure is of one.
    frames=1
    case $operation in chat-redraws* | chat-still-* | chat-trims-* | chat-edits-* | chat-zoom) frames=10 ;; esac
    files=()
    for index in "${!builds[@]}"; do files+=("$work/$index/$operation"); done
    # The rows of each function, by its name, in the order of the names.
    awk -v operation="$operation" -v frames="$frames" -v builds="${#builds[@]}" '
      BEGIN { for (file = 1; file < ARGC; ++file) builtBy[ARGV[file]] = file }
      {
        if (!(($1, 0) in count)) { names[++named] = $1; count[$1, 0] = 1 }
        count[$1, builtBy[FILENAME]] = $2
      }
      END {
        for (at = 2; at <= named; ++at)
          for (before = at; before > 1 && names[before - 1] > names[before]; --before) {
            kept = names[before]; names[before] = names[before - 1]; names[before - 1] = kept
          }
        label = frames == 1 ? operation : operation "/" frames
        for (name = 1; name <= named; ++name) {
          function_ = names[name]
          line = label " " function_ " " shown(function_, 1)
          for (build = 2; build <= builds; ++build) {
            ratio = ((function_, 1) in count) && ((function_, build) in count) ? \
              sprintf("%.4f", count[function_, build] / count[function_, 1]) : "-"
            line = line " " shown(function_, build) " " ratio
          }
          print line
        }
      }
      function shown(function_, build) {
        if (!((function_, build) in count)) return "-"
        return frames == 1 ? count[function_, build] : sprintf("%.1f", count[function_, build] / frames)
      }' "${files[@]}"
  done
} | awk '
  # In columns, as wide as their widest cell, two spaces apart.
  { for (field = 1; field <= NF; ++field) { cell[NR, field] = $field; if (length($field) > width[field]) width[field] = length($field) }
    fields[NR] = NF }
  END {
    for (row = 1; row <= NR; ++row) {
      line = ""
      for (field = 1; field < fields[row]; ++field) line = line sprintf("%-" width[field] "s  ", cell[row, field])
      print line cell[row, fields[row]]
    }
  }'
