#!/usr/bin/env bash
# What the scripts say when they cannot get root or install: one line that names the cause, with sudo's own words where sudo
# failed. sudo, apt-get, dpkg-query and id are stubs, and the PATH holds only them and the few tools that the scripts call, so that
# no case needs a password, root, a network or a real sudo, and none can go on to build. A case at a terminal gets one from
# script(1); one without runs in a session of its own, which has none.
set -euo pipefail
tree=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
for tool in bash cat date dirname env head mktemp rm sleep true; do ln -s "$(type -P "$tool")" "$work/bin/$tool"; done

cat >"$work/bin/id" <<'STUB'
#!/usr/bin/env bash
case $* in
  -u) echo "$STUB_UID" ;;
  -un) echo tester ;;
  *) echo "id stub: $*" >&2; exit 2 ;;
esac
STUB
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
# Only clang is missing.
[[ ${*: -1} == clang ]] || echo installed
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$STUB_WORK/apt-get.ran"
[[ $STUB_APT == fails && $* == *install* ]] || exit 0
echo "E: Unable to locate package clang" >&2
exit 100
STUB
# As sudo 1.9 of Debian 12 and 13 says it. A password given at a terminal is right or wrong as STUB_SUDO says.
cat >"$work/bin/sudo.stub" <<'STUB'
#!/usr/bin/env bash
ask=yes validate=
while [[ ${1-} == -* ]]; do
  case $1 in -n) ask= ;; -v) validate=yes ;; esac
  shift
done
if [[ $STUB_SUDO == denied && -n $validate ]]; then
  echo "Sorry, user tester may not run sudo on host."
  exit 1
fi
if [[ $STUB_SUDO != nopasswd && ! -e $STUB_WORK/sudo.ticket ]]; then
  if [[ -z $ask || $STUB_SUDO == denied ]]; then
    echo "sudo: a password is required"
  elif ! (: </dev/tty) 2>/dev/null; then
    echo "sudo: a terminal is required to read the password; either use the -S option to read from standard input or configure an askpass helper"
    echo "sudo: a password is required"
  elif [[ $STUB_SUDO == wrong-password ]]; then
    echo "sudo: 3 incorrect password attempts"
  else
    : >"$STUB_WORK/sudo.ticket"
  fi
  [[ -e $STUB_WORK/sudo.ticket ]] || exit 1
fi >&2
[[ -n $validate ]] || exec "$@"
STUB
chmod +x "$work"/bin/{id,dpkg-query,apt-get,sudo.stub}

# One line to a case: where it runs (at a terminal, without one, or either), the user's id, sudo's stub (none: not installed),
# apt-get's, the command, its status, and what it must say on standard error; apt-get must not have run where it says nothing
# of apt-get. A "\n" in what it says parts two lines.
installing="scripts/install-packages.sh: installing clang takes root, and"
ci=".ci/run: its Debian 13 step, which makes a root and mounts the tree into it, takes root, and"
noTerminal="sudo needs tester's password and has no terminal to ask for it on: run it from a terminal, or as root (sudo: a terminal is required to read the password; either use the -S option to read from standard input or configure an askpass helper; sudo: a password is required)"
wrong="sudo did not get tester's password: run it again and give the password, or run it as root (sudo: 3 incorrect password attempts)"
denied="tester may not use sudo: run it as root, or as a user who may use sudo (Sorry, user tester may not run sudo on host.)"
aptFailed='E: Unable to locate package clang\nscripts/install-packages.sh: apt-get failed with 100 while installing clang'
cases=(
  "any|1000|none|works|scripts/install-packages.sh clang|1|$installing sudo is not installed: run it as root, or install sudo"
  "none|1000|wrong-password|works|scripts/install-packages.sh clang|1|$installing $noTerminal"
  "tty|1000|wrong-password|works|scripts/install-packages.sh clang|1|$installing $wrong"
  "any|1000|denied|works|scripts/install-packages.sh clang|1|$installing $denied"
  "tty|1000|right-password|works|scripts/install-packages.sh clang|0|"
  "none|1000|nopasswd|works|scripts/install-packages.sh clang|0|"
  "any|1000|nopasswd|fails|scripts/install-packages.sh clang|100|$aptFailed"
  "any|0|none|fails|scripts/install-packages.sh clang|100|$aptFailed"
  "none|1000|right-password|works|.ci/run|1|$ci $noTerminal"
  "tty|1000|wrong-password|works|.ci/run|1|$ci $wrong"
  "any|1000|denied|works|.ci/run|1|$ci $denied"
  "any|1000|none|works|.ci/run|1|$ci sudo is not installed: run it as root, or install sudo"
)

terminal=$(command -v script || true)
[[ -n $terminal ]] || echo "script(1) is not installed: the cases at a terminal are left out"
failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r where uid sudo apt command status said <<<"$case"
  said=${said//\\n/$'\n'}
  rm -f "$work"/apt-get.ran "$work"/sudo.ticket "$work"/bin/sudo "$work"/out "$work"/err "$work"/status
  [[ $sudo == none ]] || ln -s sudo.stub "$work/bin/sudo"
  run=(env -i PATH="$work/bin" STUB_WORK="$work" STUB_UID="$uid" STUB_SUDO="$sudo" STUB_APT="$apt" bash -c \
    "cd '$tree' && $command >'$work/out' 2>'$work/err'; echo \$? >'$work/status'")
  case $where in
    tty)
      [[ -n $terminal ]] || continue
      SHELL=$(command -v bash) "$terminal" -qec "$(printf '%q ' "${run[@]}")" /dev/null </dev/null
      ;;
    *) setsid -w "${run[@]}" </dev/null ;;
  esac
  got=$(<"$work/status") gotSaid=$(<"$work/err")
  expectApt=yes
  [[ $status == 0 || $said == *apt-get* ]] || expectApt=no
  ranApt=no
  [[ ! -e $work/apt-get.ran ]] || ranApt=yes
  outLines=$(<"$work/out")
  # .ci/run says nothing on standard output before it has begun, not even its time.
  [[ $command != .ci/run || -z $outLines ]] || gotSaid+=$'\n(standard output) '$outLines
  if [[ $got != "$status" || $gotSaid != "$said" || $ranApt != "$expectApt" ]]; then
    printf 'FAILED: %s, %s, uid %s, sudo %s, apt-get %s\n  status %s (expected %s), apt-get ran: %s (expected %s)\n  said:     %s\n  expected: %s\n' \
      "$command" "$where" "$uid" "$sudo" "$apt" "$got" "$status" "$ranApt" "$expectApt" "$gotSaid" "$said"
    failures=$((failures + 1))
  fi
done
echo "${#cases[@]} cases, $failures failed"
((failures == 0))
