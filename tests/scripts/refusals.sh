#!/usr/bin/env bash
# Every script refuses what it does not take before it does anything, and gives its usage when asked: --help or -h says it on
# standard output and exits with 0; an argument that it does not take is one line on standard error that names the script and the
# argument, and exit 2. Nothing that installs, fetches, builds, counts or asks for root runs meanwhile: each such command is a stub
# that notes that it ran, and the PATH holds only the stubs and the few tools that the scripts read their arguments with. Each
# script of scripts/ and .ci/, ./run.sh and ./test.sh has its cases here.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir "$tree" "$work/bin"
cp -r "$(dirname "$0")"/../../{.ci,scripts,run.sh,test.sh} "$tree/"
for tool in awk bash cat dirname env grep head id mktemp nproc rm sed sort tail tr uname; do
  ln -s "$(type -P "$tool")" "$work/bin/$tool"
done
for tool in apt-get sudo dpkg-query npm cmake ctest ninja git valgrind callgrind_annotate nm debootstrap chroot unshare mount \
  clang-format clang-format-14 clang-tidy-14 clang clang++ g++ useradd setpriv; do
  printf '#!/usr/bin/env bash\necho "%s $*" >>"%s/ran"\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done

# A case: the command, its status, and what it says, on standard output where it exits with 0 and on standard error otherwise; a
# "*" at the end of what it says stands for the rest of what it says, which the script's header gives.
cases=(
  "scripts/install-packages.sh --help|0|usage: scripts/install-packages.sh [PACKAGE]... (Debian packages to install, with the project's own, where they are missing)"
  "scripts/install-packages.sh clang -h|0|usage: scripts/install-packages.sh [PACKAGE]...*"
  "scripts/install-packages.sh --bogus|2|usage: scripts/install-packages.sh [PACKAGE]... (Debian packages to install, with the project's own, where they are missing) (not '--bogus')"
  "scripts/install-packages.sh clang 'No Such'|2|usage: scripts/install-packages.sh [PACKAGE]...* (not 'No Such')"
  "scripts/install-packages.sh clang ''|2|usage: scripts/install-packages.sh [PACKAGE]...* (not '')"
  "scripts/need-root.sh --help|0|usage: scripts/need-root.sh CALLER WHAT"
  "scripts/need-root.sh test|2|usage: scripts/need-root.sh CALLER WHAT"
  "scripts/need-root.sh --bogus installing|2|usage: scripts/need-root.sh CALLER WHAT"
  "scripts/update-package-lists.sh -h|0|usage: scripts/update-package-lists.sh CALLER WHAT"
  "scripts/update-package-lists.sh a b c|2|usage: scripts/update-package-lists.sh CALLER WHAT"
  "scripts/clang-format.sh --help|0|usage: scripts/clang-format.sh CALLER"
  "scripts/clang-format.sh|2|usage: scripts/clang-format.sh CALLER"
  "scripts/clang-format.sh --check|2|usage: scripts/clang-format.sh CALLER"
  "scripts/llvm-tool.sh --help|0|usage: scripts/llvm-tool.sh TOOL VERSION WHY"
  "scripts/llvm-tool.sh clang-tidy 14|2|usage: scripts/llvm-tool.sh TOOL VERSION WHY"
  "scripts/llvm-tool.sh clang-tidy fourteen why|2|usage: scripts/llvm-tool.sh TOOL VERSION WHY"
  "scripts/tidy.sh --help|0|usage: scripts/tidy.sh (it takes no arguments)"
  "scripts/tidy.sh build|2|usage: scripts/tidy.sh (it takes no arguments, not 'build')"
  "scripts/format.sh -h|0|usage: scripts/format.sh [--check]"
  "scripts/format.sh --chek|2|usage: scripts/format.sh [--check] (not '--chek')"
  "scripts/format.sh --check --check|2|usage: scripts/format.sh [--check] (not '--check --check')"
  "scripts/compare-art.sh --help|0|usage: scripts/compare-art.sh [BUILD]"
  "scripts/compare-art.sh --bogus|2|usage: scripts/compare-art.sh [BUILD] (not '--bogus')"
  "scripts/compare-art.sh build other|2|usage: scripts/compare-art.sh [BUILD] (not 'build other')"
  "scripts/compare-list-traces.sh --help|0|usage: scripts/compare-list-traces.sh EARLIER [LATER [FIRST LAST STEPS [quarters|fixed|arranged|long|all]...]]"
  "scripts/compare-list-traces.sh|2|usage: scripts/compare-list-traces.sh EARLIER*"
  "scripts/compare-list-traces.sh --bogus|2|usage: scripts/compare-list-traces.sh EARLIER* (not '--bogus')"
  "scripts/compare-list-traces.sh a b 1 x 300|2|usage: scripts/compare-list-traces.sh EARLIER* (not 'x')"
  "scripts/compare-list-traces.sh a b 1 3 300 quarter|2|usage: scripts/compare-list-traces.sh EARLIER* (not 'quarter')"
  "scripts/check-figures.sh --help|0|Checks that the counted figures of docs/measured.md*"
  "scripts/check-figures.sh --bogus|2|scripts/check-figures.sh: unknown option --bogus; --help tells more"
  "scripts/check-figures.sh --jobs 0|2|scripts/check-figures.sh: --jobs takes a number of runs from 1, not '0'; --help tells more"
  "scripts/count-instructions.sh -h|0|Counts the instructions of the operations of build/layout-instructions*"
  "scripts/count-instructions.sh --bogus|2|scripts/count-instructions.sh: unknown option --bogus; --help tells more"
  ".ci/run --help|0|usage: .ci/run (builds and tests the tree as CI does; it takes no arguments)"
  ".ci/run now|2|usage: .ci/run (it takes no arguments, not 'now')"
  ".ci/debian12 --help|0|usage: .ci/debian12 [--prepare]"
  ".ci/debian12 --as-root|2|usage: .ci/debian12 [--prepare] (not '--as-root')"
  ".ci/debian12 --prepare again|2|usage: .ci/debian12 [--prepare] (not 'again')"
  ".ci/debian13 -h|0|usage: .ci/debian13 [--prepare | --as-root]"
  ".ci/debian13 --bogus|2|usage: .ci/debian13 [--prepare | --as-root] (not '--bogus')"
  ".ci/debian13 --as-root --prepare|2|usage: .ci/debian13 [--prepare | --as-root] (not '--prepare')"
  "./run.sh --help|0|usage: ./run.sh [FEATURE|CLASS]... (installs what is missing, builds and shows them)"
  "./run.sh guild --art x|2|usage: ./run.sh [FEATURE|CLASS]... (not '--art')"
  "./test.sh -h|0|usage: ./test.sh (installs what is missing, builds into build/ and runs the tests)"
  "./test.sh everything|2|usage: ./test.sh (it takes no arguments, not 'everything')"
)

failures=0
failed() {
  printf 'FAILED: %s\n' "$1"
  failures=$((failures + 1))
}
covered=" "
for case in "${cases[@]}"; do
  command=${case%%|*} rest=${case#*|}
  status=${rest%%|*} expected=${rest#*|}
  rm -f "$work/ran"
  got=0
  (cd "$tree" && env -i PATH="$work/bin" bash -c "$command" >"$work/out" 2>"$work/err" </dev/null) || got=$?
  said=$(<"$work/err")
  ((got != 0)) || said=$(<"$work/out")
  [[ $expected != *'*'* ]] || said=${said%%$'\n'*}
  # A "*" in what is expected stands for any text; the rest is matched as it stands.
  pattern=$(printf '%q' "$expected")
  pattern=${pattern//\\\*/*}
  # shellcheck disable=SC2053 # a pattern, on purpose
  if [[ $got != "$status" || ! ($said == $pattern) || -e $work/ran ]]; then
    failed "$(printf '%s\n  status %s (expected %s), ran: %s\n  said:     %s\n  expected: %s' "$command" "$got" "$status" \
      "$(head -n 3 "$work/ran" 2>/dev/null | tr '\n' ';' || true)" "$said" "$expected")"
  fi
  script=${command%% *}
  covered+="$script:$status "
done

# Each script has a case of its help and one of a refusal; debian-root.sh is sourced by the others, not run.
for script in "$tree"/scripts/*.sh "$tree"/.ci/* "$tree"/run.sh "$tree"/test.sh; do
  name=${script#"$tree"/}
  [[ $name == .ci/debian-root.sh ]] && continue
  [[ $name == *.sh && $name != */* ]] && name=./$name
  [[ $covered == *" $name:0 "* && $covered == *" $name:2 "* ]] || failed "$name has no case of its help and of a refusal here"
done

echo "${#cases[@]} cases of the scripts' help and refusals; $failures failed"
((failures == 0))
