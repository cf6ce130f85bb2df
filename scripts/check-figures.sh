#!/usr/bin/env bash
# Checks that the counted figures of docs/measured.md are what their commands print for a build: the instructions that
# scripts/count-instructions.sh counts, and the bench's counts, such as its heap per widget and its allocations, which come out
# the same in every run. Each such figure is marked in the docs, right after its number, with what measures it:
#
#   <!-- instructions OPERATION FUNCTION M -->      the counted function's instructions in millions, or all the operation's
#                                                   functions together for `all`; 1 in place of M for the count itself
#   <!-- instructions OPERATION FUNCTION against OTHER -->   the count against that of the same function in another operation
#   <!-- bench FILTER FIGURE -->                    the figure that `layout-bench --benchmark_filter=FILTER` prints by that name
#
# A mark that ends with "within P%" is of a count that moves between runs, or between builds alike, by up to P% of it, as the
# docs say: it matches wherever a count within P% of the one counted rounds to the number given.
#
# A bench mark is of a figure that the bench counts: one in bytes, whose name ends with "(bytes)" or "(MB)", or a number of
# allocations, whose name begins with "Allocations". A time, or a ratio of times, moves with the processor's caches and the load
# beside it, on one machine as on another: the bench holds it by its bound, and the docs give it as measured, a range with the
# processor and the load, and mark it not. A mark of one is refused, as any mark that this check does not read.
#
# A figure is given to as many digits as the docs give it, and matches where the count rounds to it. Figures of builds before,
# which the docs say were counted then, are not marked and not checked.
#
#   scripts/check-figures.sh [--update] [--jobs N] [--on-any-system] [BUILD]
#
# BUILD is the build folder, build by default. Instructions move with the compiler and the libraries: the figures are of the
# release preset built with GCC on Debian 12, as ./test.sh builds it there, and the check refuses another build, and another
# system unless --on-any-system, where it compares all the same. It names each figure that does not match, with its line, the
# docs' number and the build's, and exits with 1; with --update it writes the build's numbers in their place instead. The counts
# run in parallel, up to N at a time (--jobs, as many as there are processors by default), beside the bench's counts: 57 seconds
# with 4 on a 15-core AMD EPYC that other builds load 9 to 20. A count or a run of the bench that fails is named in one line, with
# how it ended and its last words, and then all that it said.
#
# Exits with 0 where every figure matches (or was written), 1 where one does not or cannot be measured, 2 for a bad argument.
set -euo pipefail

# The comment above, without its marks. A write of it that fails is said in one line, as sed's own words do not name this script,
# and a reader that has gone fails the write as a full device does, where the signal would end sed unheard.
usage() {
  local said
  { said=$( (trap '' PIPE && sed -n '2,/^[^#]/{/^#/!d; s/^# \{0,1\}//; p}' "$0") 2>&1 >&3); } 3>&1 ||
    { echo "$0: cannot write to standard output: ${said##*: }" >&2; exit 1; }
}
bad() { echo "$0: $1; --help tells more" >&2; exit 2; }

update=
jobs=$(nproc)
anySystem=
build=
while (($#)); do
  case $1 in
    --help | -h) usage; exit 0 ;;
    --update) update=yes; shift ;;
    --on-any-system) anySystem=yes; shift ;;
    --jobs)
      (($# >= 2)) && [[ $2 =~ ^[1-9][0-9]{0,3}$ ]] || bad "--jobs takes a number of runs from 1${2:+, not '$2'}"
      jobs=$2
      shift 2 ;;
    -*) bad "unknown option $1" ;;
    *) [[ -z $build ]] || bad "one build folder is checked, not '$build' and '$1'"; build=$1; shift ;;
  esac
done
here=$(dirname "$0")
build=${build:-$here/../build}
docs=$here/../docs/measured.md
shownDocs=docs/measured.md
[[ -r $docs ]] || { echo "$0: $shownDocs cannot be read" >&2; exit 1; }

# The build that the figures are of.
cache=$build/CMakeCache.txt
[[ -r $cache ]] || {
  echo "$0: $build holds no build (no CMakeCache.txt can be read there), where the figures are of the release preset built with GCC" >&2
  exit 1
}
# A build whose configuring was cut short has no compiler named: the refusal below says so.
compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER_ID "\(.*\)")$/\1/p' "$build"/CMakeFiles/*/CMakeCXXCompiler.cmake 2>/dev/null | head -n 1 ||
  true)
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache" 2>/dev/null || true)
[[ $compiler == GNU && $type == Release ]] || {
  echo "$0: $build is ${type:-no} build of ${compiler:-no compiler}, where the figures are of the release preset built with GCC" >&2
  exit 1
}
if [[ -z $anySystem ]] && ! (. /etc/os-release 2>/dev/null && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]]); then
  echo "$0: the figures are of Debian 12, which this is not: .ci/debian12 checks them in a Debian 12 root," \
    "or --on-any-system compares them here" >&2
  exit 1
fi

# The marks, a line each: the docs' line, the mark's place on it, the number before it, what measures it.
marks=$(awk '{
  line = $0
  place = 0
  while (match(line, /<!-- (instructions|bench) [^>]*-->/)) {
    start = RSTART
    length_ = RLENGTH
    mark = substr(line, start + 5, length_ - 9)
    before = substr(line, 1, start - 1)
    # Marks one after another are of the same number.
    if (before != "" || place == 0) {
      number = match(before, /[0-9][0-9,]*(\.[0-9]+)?( M)?$/) ? substr(before, RSTART, RLENGTH) : "-"
      sub(/ M$/, "", number)
    }
    printf "%d\t%d\t%s\t%s\n", NR, ++place, number, mark
    line = substr(line, start + length_)
  }
}' "$docs")
[[ -n $marks ]] || { echo "$0: $shownDocs marks no figure" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every operation that a mark names, counted once, while the bench runs each filter once.
mapfile -t operations < <(cut -f4 <<<"$marks" | awk '$1 == "instructions" { print $2; if ($4 == "against") print $5 }' | awk '!seen[$0]++')
# The figure that a bench mark names, and whether the bench counts it: bytes or allocations. A mark of another is refused below,
# and its filter not run.
benchFigures='function figureOf(mark) { sub(/ within [0-9.]+%$/, "", mark); sub(/^bench [^ ]+ /, "", mark); return mark }
  function counted(figure) { return figure ~ /\((bytes|MB)\)$/ || figure ~ /^Allocations( |$)/ }'
mapfile -t filters < <(cut -f4 <<<"$marks" | awk "$benchFigures"'$1 == "bench" && counted(figureOf($0)) && !seen[$2]++ { print $2 }')
# Each that measures runs in the background, its output into the folder under its name and what it says beside it; how each ended
# is judged once all have.
pids=() names=() shown=()
measure() {
  local name=$1 what=$2
  shift 2
  "$@" >"$work/$name" 2>"$work/$name.log" &
  pids+=($!) names+=("$name") shown+=("$what")
}
if ((${#operations[@]})); then
  measure counted "scripts/count-instructions.sh --jobs $jobs $build -- (the ${#operations[@]} operations that the docs count)" \
    "$here/count-instructions.sh" --jobs "$jobs" "$build" -- "${operations[@]}"
fi
for index in "${!filters[@]}"; do
  measure "bench.$index" "layout-bench --benchmark_filter=${filters[index]}" "$build/layout-bench" --benchmark_filter="${filters[index]}"
done
failed=
for at in "${!pids[@]}"; do
  status=0
  # The shell's own note of a signal that ended one is left out: the line below says it.
  wait "${pids[at]}" 2>/dev/null || status=$?
  log=$work/${names[at]}.log
  # The bench exits with 1 where one of its bounds is missed, which is not this check's to judge, and says so last; with 1 for
  # anything else, such as a filter that no benchmark matches, it measured nothing.
  if ((status == 1)) && [[ ${names[at]} == bench.* ]] &&
    [[ $(tail -n 1 "$log") =~ ^layout-bench:\ [0-9]+\ of\ the\ bounds\ (was|were)\ missed$ ]]; then
    status=0
  fi
  ((status)) || continue
  how="exited with $status"
  ((status <= 128)) || ! signal=$(kill -l $((status - 128)) 2>/dev/null) || how="was ended by SIG$signal"
  last=$(grep -v '^[[:space:]]*$' "$log" | tail -n 1 || true)
  said="saying nothing"
  [[ -z $last ]] || said="its last words: $last"
  echo "$0: the figures could not be measured: ${shown[at]} $how, $said" >&2
  cat "$log" >&2
  failed=yes
done
[[ -z $failed ]] || exit 1

# What the build gives for each mark, in the digits that the docs give, or what is wrong with the mark.
{
  for index in "${!filters[@]}"; do printf 'filter\t%s\t%s\n' "${filters[index]}" "$work/bench.$index"; done
  cat <<<"$marks"
} | awk -F '\t' -v countsFile="$work/counted" "$benchFigures"'
  BEGIN {
    while ((getline row < countsFile) > 0) {
      split(row, cells, " +")
      if (cells[1] == "operation") continue
      operation = cells[1]
      sub(/\/[0-9]+$/, "", operation)
      count[operation, cells[2]] = cells[3]
      count[operation, "all"] += cells[3]
      ran[operation] = 1
    }
  }
  $1 == "filter" { output[$2] = $3; next }
  function shown(value, like,    decimals, text, whole, rest) {
    decimals = index(like, ".") ? length(like) - index(like, ".") : 0
    text = sprintf("%." decimals "f", value)
    if (like !~ /,/) return text
    whole = text
    rest = ""
    if (index(text, ".")) { whole = substr(text, 1, index(text, ".") - 1); rest = substr(text, index(text, ".")) }
    while (whole ~ /[0-9][0-9][0-9][0-9]/) { rest = "," substr(whole, length(whole) - 2) rest; whole = substr(whole, 1, length(whole) - 3) }
    return whole rest
  }
  function measured(mark,    word, words, value, other, line, figure) {
    sub(/ within [0-9.]+%$/, "", mark)
    words = split(mark, word, " ")
    if (word[1] == "bench") {
      figure = figureOf(mark)
      if (!counted(figure)) {
        problem = "the bench'"'"'s figure \"" figure "\" is no count of bytes or allocations: a time, or a ratio of times, is the " \
          "processor'"'"'s and the load'"'"'s, which the docs give as measured, unmarked"
        return ""
      }
      while ((getline line < output[word[2]]) > 0)
        if (index(line, figure) == 1 && match(substr(line, length(figure) + 1), /^ +-?[0-9.]+/)) {
          value = substr(line, length(figure) + 1 + RSTART - 1, RLENGTH)
          close(output[word[2]])
          return value + 0
        }
      close(output[word[2]])
      problem = "the bench prints no figure \"" figure "\" with --benchmark_filter=" word[2]
      return ""
    }
    if (!((word[2], word[3]) in count)) {
      problem = word[2] in ran ? "counts no " word[3] " in " word[2] : "counted no " word[2]
      return ""
    }
    value = count[word[2], word[3]]
    if (word[4] == "M" && words == 4) return value / 1e6
    if (word[4] == "1" && words == 4) return value
    if (word[4] == "against" && words == 5 && (word[5], word[3]) in count) return value / count[word[5], word[3]]
    problem = "the mark \"" mark "\" is not one that this check reads"
    return ""
  }
  {
    problem = ""
    within = $4 ~ / within [0-9.]+%$/ ? substr($4, index($4, " within ") + 8) + 0 : 0
    value = measured($4)
    if (problem == "" && $3 == "-") problem = "the mark \"" $4 "\" follows no number"
    if (problem != "") { printf "%s\t%s\t%s\tproblem\t%s\t%s\n", $1, $2, $3, $4, problem; next }
    given = $3
    gsub(/,/, "", given)
    # A figure that moves between runs matches wherever a count within its spread of this one rounds to it.
    half = index(given, ".") ? 0.5 / 10 ^ (length(given) - index(given, ".")) : 0.5
    printf "%s\t%s\t%s\t%s\t%s\n", $1, $2, $3, within && (value - given) ^ 2 <= (half + value * within / 100) ^ 2 ? $3 : shown(value, $3), $4
  }' >"$work/figures"

awk -F '\t' -v docs="$shownDocs" -v update="$update" -v program="$0" '
  { ++figures }
  $4 == "problem" { printf "%s:%d: %s\n", docs, $1, $6 > "/dev/stderr"; ++problems; next }
  # The same figure given twice is given alike.
  ($5 in given) && given[$5] != $3 {
    printf "%s:%d: %s: the docs give %s, and %s on line %d\n", docs, $1, $5, $3, given[$5], line[$5] > "/dev/stderr"
    ++problems
  }
  !($5 in given) { given[$5] = $3; line[$5] = $1 }
  $3 != $4 {
    if (update) written[++stale] = sprintf("%s:%d: %s: %s written for %s", docs, $1, $5, $4, $3)
    else { printf "%s:%d: %s: the docs give %s, the build %s\n", docs, $1, $5, $3, $4 > "/dev/stderr"; ++stale }
  }
  END {
    if (problems) printf "%s: nothing is written while a figure cannot be measured\n", program > "/dev/stderr"
    else for (at = 1; update && at <= stale; ++at) print written[at]
    if (problems || (stale && !update)) {
      printf "%s: %d of the %d figures of %s %s\n", program, problems + (update ? 0 : stale), figures, docs,
        problems ? "are stale or cannot be measured" : "are stale: scripts/check-figures.sh --update writes those of the build" > "/dev/stderr"
      exit 1
    }
    printf "%d figures of %s %s\n", figures, docs, stale ? "held, and " stale " were written anew" : "hold"
  }' "$work/figures" || status=$?
status=${status:-0}
# The numbers written anew, each in place of the one before its mark.
if [[ -n $update ]] && ((status == 0)); then
  awk -F '\t' '$3 != $4 && $4 != "problem" { print $1 "\t" $2 "\t" $4 }' "$work/figures" >"$work/corrections"
  if [[ -s $work/corrections ]]; then
    awk -v corrections="$work/corrections" '
      BEGIN { while ((getline row < corrections) > 0) { split(row, cell, "\t"); written[cell[1], cell[2]] = cell[3] } }
      {
        line = $0
        out = ""
        place = 0
        while (match(line, /<!-- (instructions|bench) [^>]*-->/)) {
          start = RSTART
          length_ = RLENGTH
          before = substr(line, 1, start - 1)
          if ((NR, ++place) in written && match(before, /[0-9][0-9,]*(\.[0-9]+)?( M)?$/)) {
            unit = substr(before, RSTART, RLENGTH) ~ / M$/ ? " M" : ""
            before = substr(before, 1, RSTART - 1) written[NR, place] unit
          }
          out = out before substr(line, start, length_)
          line = substr(line, start + length_)
        }
        print out line
      }' "$docs" >"$work/docs"
    cat "$work/docs" >"$docs"
  fi
fi
exit "$status"
