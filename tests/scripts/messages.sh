#!/usr/bin/env bash
# What the scripts say when they cannot get root, install or find what they are asked for: one line that names the cause first,
# with sudo's own words where sudo failed and apt-get's after it where apt-get failed; that the formatter run is the pinned one;
# who CI tests as; and what the Debian roots leave to root. sudo, apt-get, dpkg-query, id, npm, the compilers, cmake, ctest,
# debootstrap, chroot, mount and the viewer are stubs, and the PATH holds only them and the few tools that the scripts call, so
# that no case needs a password, a network or a real sudo, and none can go on to build. The scripts run in a copy of their own,
# which a case may change. A case at a terminal gets one from script(1); one without runs in a session of its own, which has none.
# Run as root, the mounts and ids of a Debian root are tried for real as well, in a mount namespace of the test's own.
set -euo pipefail
# Run as root, the cases give the tree to another user, who must reach it: the folder is then made where every user may pass, as
# the folder of temporary files given, or the tree that holds it, may be one that only root may enter.
if (($(id -u) == 0)); then work=$(mktemp -d /tmp/layouts-scripts-XXXXXX); else work=$(mktemp -d); fi
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir "$tree"
cp -r "$(dirname "$0")"/../../{.ci,scripts,run.sh,test.sh} "$tree/"
# The check of the docs' figures counts in a build, which there is none of: it notes that it ran.
printf '#!/usr/bin/env bash\necho "figures checked as $(id -u)" >>"$STUB_WORK/figures.ran"\n' >"$tree/scripts/check-figures.sh"

mkdir "$work/bin"
for tool in awk bash cat chmod cp date dirname env find grep gzip head ln mkdir mktemp mv nproc rm rmdir sed sleep sort stat tail tar touch true xargs; do
  ln -s "$(type -P "$tool")" "$work/bin/$tool"
done

# The user is tester, of STUB_UID; builder, user 1001, is there once useradd has made it.
cat >"$work/bin/id" <<'STUB'
#!/usr/bin/env bash
case $* in
  -u) echo "$STUB_UID" ;;
  -un) echo tester ;;
  "-u builder") [[ -e $STUB_WORK/builder ]] && echo 1001 ;;
  *) echo "id stub: $*" >&2; exit 2 ;;
esac
STUB
cat >"$work/bin/useradd" <<'STUB'
#!/usr/bin/env bash
[[ ${*: -1} == builder ]] && touch "$STUB_WORK/builder"
STUB
# Only clang is missing, and npm where there is none.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
[[ ${*: -1} == clang || (${*: -1} == npm && ! -e $STUB_WORK/bin/npm) ]] || echo installed
STUB
# As apt 2.6 says it: a source that it cannot reach is a warning, and update succeeds all the same.
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$STUB_WORK/apt-get.ran"
case $STUB_APT,$* in
  unreachable,*update*)
    echo "Err:1 http://mirror.test/debian stable InRelease"
    echo "  Could not connect to 127.0.0.1:9 (127.0.0.1). - connect (111: Connection refused)"
    echo "Err:2 http://security.test/debian stable-security InRelease"
    echo "  Unable to connect to 127.0.0.1:9:"
    echo "Reading package lists..."
    echo "W: Failed to fetch http://mirror.test/debian/dists/stable/InRelease  Could not connect to 127.0.0.1:9 (127.0.0.1). - connect (111: Connection refused)"
    echo "W: Failed to fetch http://security.test/debian/dists/stable-security/InRelease  Unable to connect to 127.0.0.1:9:"
    echo "W: Some index files failed to download. They have been ignored, or old ones used instead." ;;
  no-sources,*update*) echo "Reading package lists..." ;;
  locked,*update*)
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get)" >&2
    exit 100 ;;
  *update*) echo "Hit:1 http://mirror.test/debian stable InRelease" ;;
  fails,*install*)
    echo "E: Unable to locate package clang" >&2
    exit 100 ;;
  *install*npm*) ln -s npm.stub "$STUB_WORK/bin/npm" ;;
esac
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
[[ -n $validate ]] || STUB_UID=0 exec "$@"
STUB
# The machine is x86-64 Linux unless STUB_MACHINE says otherwise.
cat >"$work/bin/uname" <<'STUB'
#!/usr/bin/env bash
case $* in
  -s) echo Linux ;;
  -m) echo "${STUB_MACHINE:-x86_64}" ;;
  *) echo "uname stub: $*" >&2; exit 2 ;;
esac
STUB
# As Debian's npm 9 says it, where the registry cannot be reached; otherwise it packs a clang-format, which is the pinned one
# where STUB_NPM says so. Each case has it; one may remove it.
cat >"$work/bin/npm.stub" <<'STUB'
#!/usr/bin/env bash
if [[ ${STUB_NPM-} == unreachable ]]; then
  echo "npm ERR! code ECONNREFUSED"
  echo "npm ERR! syscall connect"
  echo "npm ERR! errno ECONNREFUSED"
  echo "npm ERR! FetchError: request to http://registry.test/clang-format failed, reason: connect ECONNREFUSED 127.0.0.1:9"
  exit 1
fi >&2
mkdir -p package/bin/linux_x64
clang-format-stub "${STUB_NPM:-other}" package/bin/linux_x64/clang-format
tar -czf clang-format-1.6.0.tgz package
rm -r package
echo clang-format-1.6.0.tgz
STUB
# clang-format-stub pinned|other FILE: writes a clang-format that is the pinned one, to sha256sum, or another. With one
# argument, keeps it where scripts/clang-format.sh keeps its own.
cat >"$work/bin/clang-format-stub" <<'STUB'
#!/usr/bin/env bash
file=${2:-build-tools/clang-format-14/clang-format}
mkdir -p "$(dirname "$file")"
printf '#!/usr/bin/env bash\n# the %s clang-format\necho "clang-format version 14.0.0"\n' "$1" >"$file"
chmod 755 "$file"
STUB
pinned=$(sed -n "s/^digest=//p" "$tree/scripts/clang-format.sh")
[[ -n $pinned ]] || { echo "scripts/clang-format.sh pins no digest" >&2; exit 1; }
cat >"$work/bin/sha256sum" <<STUB
#!/usr/bin/env bash
for file; do
  if grep -qx '# the pinned clang-format' "\$file" 2>/dev/null; then echo "$pinned  \$file"; else $(type -P sha256sum) "\$file"; fi
done
STUB
# The tools that a build and its tests are run with say their version, and the tests say who ran them.
for tool in clang clang++ g++; do printf '#!/usr/bin/env bash\necho "%s version 14.0.6"\n' "$tool" >"$work/bin/$tool"; done
printf '#!/usr/bin/env bash\necho "LLVM version 14.0.6"\n' >"$work/bin/clang-tidy-14"
cat >"$work/bin/ctest" <<'STUB'
#!/usr/bin/env bash
echo "ctest $1 $2 as $(id -u)" >>"$STUB_WORK/ctest.ran"
STUB
# builder is user 1001 of a root, as setpriv makes it; other ids are the real setpriv's, and chown's.
cat >"$work/bin/setpriv" <<STUB
#!/usr/bin/env bash
if [[ \$1 == --reuid=builder ]]; then
  while [[ \$1 == --* ]]; do shift; done
  STUB_UID=1001 exec "\$@"
fi
exec $(type -P setpriv) "\$@"
STUB
cat >"$work/bin/chown" <<STUB
#!/usr/bin/env bash
[[ " \$* " != *" builder: "* ]] || exit 0
exec $(type -P chown) "\$@"
STUB
chmod +x "$work"/bin/{id,useradd,dpkg-query,apt-get,sudo.stub,uname,npm.stub,clang-format-stub,sha256sum,clang,clang++,g++,clang-tidy-14,ctest,setpriv,chown}

# One line to a case: where it runs (at a terminal, without one, or either), the user's id, sudo's stub (none: not installed),
# apt-get's, the command, its status, and what it must say on standard error; apt-get must have run where it says that it
# installs or names apt-get, or where an install succeeded, and there alone. A "\n" in what it says parts two lines.
installing="scripts/install-packages.sh: installing clang takes root, and"
ci=".ci/run: its Debian 13 step, which makes a root and mounts the tree into it, takes root, and"
noTerminal="sudo needs tester's password and has no terminal to ask for it on: run it from a terminal, or as root (sudo: a terminal is required to read the password; either use the -S option to read from standard input or configure an askpass helper; sudo: a password is required)"
wrong="sudo did not get tester's password: run it again and give the password, or run it as root (sudo: 3 incorrect password attempts)"
denied="tester may not use sudo: run it as root, or as a user who may use sudo (Sorry, user tester may not run sudo on host.)"
aptFailed='scripts/install-packages.sh: apt-get failed with 100 while installing clang (Unable to locate package clang)\nE: Unable to locate package clang'
lists="scripts/install-packages.sh: installing clang takes apt's package lists, and"
unreachable="apt-get reached none of its sources (http://mirror.test/debian/dists/stable/InRelease: Could not connect to 127.0.0.1:9 (127.0.0.1). - connect (111: Connection refused))"
unreachableSaid='Err:1 http://mirror.test/debian stable InRelease\n  Could not connect to 127.0.0.1:9 (127.0.0.1). - connect (111: Connection refused)\nErr:2 http://security.test/debian stable-security InRelease\n  Unable to connect to 127.0.0.1:9:\nReading package lists...\nW: Failed to fetch http://mirror.test/debian/dists/stable/InRelease  Could not connect to 127.0.0.1:9 (127.0.0.1). - connect (111: Connection refused)\nW: Failed to fetch http://security.test/debian/dists/stable-security/InRelease  Unable to connect to 127.0.0.1:9:\nW: Some index files failed to download. They have been ignored, or old ones used instead.'
formatting="the formatting check needs clang-format 14, and"
npmUnreachable="npm could not fetch clang-format@1.6.0, which holds it (FetchError: request to http://registry.test/clang-format failed, reason: connect ECONNREFUSED 127.0.0.1:9)\nnpm ERR! code ECONNREFUSED\nnpm ERR! syscall connect\nnpm ERR! errno ECONNREFUSED\nnpm ERR! FetchError: request to http://registry.test/clang-format failed, reason: connect ECONNREFUSED 127.0.0.1:9"
notPinned="the clang-format of clang-format@1.6.0 is not the one that was pinned (its SHA-256 is not $pinned)"
fetched="Fetched clang-format 14.0.0 from clang-format@1.6.0 into build-tools/clang-format-14/"
cases=(
  "any|1000|none|works|scripts/install-packages.sh clang|1|$installing sudo is not installed: run it as root, or install sudo"
  "none|1000|wrong-password|works|scripts/install-packages.sh clang|1|$installing $noTerminal"
  "tty|1000|wrong-password|works|scripts/install-packages.sh clang|1|$installing $wrong"
  "any|1000|denied|works|scripts/install-packages.sh clang|1|$installing $denied"
  "tty|1000|right-password|works|scripts/install-packages.sh clang|0|"
  "none|1000|nopasswd|works|scripts/install-packages.sh clang|0|"
  "any|1000|nopasswd|fails|scripts/install-packages.sh clang|100|$aptFailed"
  "any|0|none|fails|scripts/install-packages.sh clang|100|$aptFailed"
  "any|1000|nopasswd|unreachable|scripts/install-packages.sh clang|1|$lists $unreachable\n$unreachableSaid"
  "any|0|none|no-sources|scripts/install-packages.sh clang|1|$lists apt-get update has no sources to fetch them from\nReading package lists..."
  "any|0|none|locked|scripts/install-packages.sh clang|100|$lists apt-get update failed with 100 (Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get))\nE: Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get)"
  "none|1000|right-password|works|.ci/run|1|$ci $noTerminal"
  "tty|1000|wrong-password|works|.ci/run|1|$ci $wrong"
  "any|1000|denied|works|.ci/run|1|$ci $denied"
  "any|1000|none|works|.ci/run|1|$ci sudo is not installed: run it as root, or install sudo"
  "any|0|none|unreachable|.ci/debian13|1|.ci/debian13: finding the Debian mirror that apt uses takes apt's package lists, and $unreachable\n$unreachableSaid"
  "any|1000|nopasswd|works|./run.sh guild nowhere|1|layout-viewer: \"nowhere\" is neither a feature nor a class; --help tells more"
  # The formatter is one binary, fetched with npm and held to its digest; .ci/run says first, before any step, that it has none.
  "any|1000|none|works|STUB_NPM=unreachable scripts/format.sh --check|1|scripts/format.sh: $formatting $npmUnreachable"
  "any|1000|none|works|scripts/format.sh --check|1|scripts/format.sh: $formatting $notPinned"
  "any|0|none|works|STUB_NPM=unreachable .ci/run|1|.ci/run: $formatting $npmUnreachable"
  "any|1000|nopasswd|works|.ci/run|1|.ci/run: $formatting $notPinned"
  "any|1000|none|works|STUB_MACHINE=aarch64 scripts/format.sh --check|1|clang-format 14 is needed (clang-format is not installed): the sources are formatted as it formats them, and other versions format some lines otherwise (on Debian 12: clang-format-14)"
  # The pinned one is kept and taken from then on; one kept that is not is fetched again, and npm installed where it is missing.
  "any|1000|none|works|STUB_NPM=pinned scripts/clang-format.sh test|0|$fetched"
  "any|1000|none|works|clang-format-stub pinned && STUB_NPM=unreachable scripts/clang-format.sh test|0|"
  "any|1000|none|works|clang-format-stub other && STUB_NPM=pinned scripts/clang-format.sh test|0|$fetched"
  "any|1000|none|works|clang-format-stub other && STUB_NPM=unreachable scripts/clang-format.sh test|1|test: $formatting $npmUnreachable"
  "any|1000|nopasswd|works|rm \$STUB_WORK/bin/npm && STUB_NPM=pinned scripts/clang-format.sh test|0|Installing npm\n$fetched"
  "any|1000|none|works|scripts/compare-art.sh nowhere|1|scripts/compare-art.sh: nowhere holds no build (no CMakeCache.txt can be read there): cmake --preset release makes build/"
  "any|1000|none|works|scripts/compare-list-traces.sh nowhere|1|scripts/compare-list-traces.sh: nowhere is no checkout of the project (it has no engine/CMakeLists.txt)"
)

# The viewer knows one feature, of one layout.
cat >"$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
STUB
mkdir -p "$tree/build"
cat >"$tree/build/layout-viewer" <<'STUB'
#!/usr/bin/env bash
verb=$1 names=() out=
shift
while (($#)); do
  case $1 in --out) out=$2 && shift 2 ;; *) names+=("$1") && shift ;; esac
done
for name in "${names[@]}"; do
  [[ $name == guild ]] || { echo "layout-viewer: \"$name\" is neither a feature nor a class; --help tells more" >&2; exit 1; }
done
[[ $verb != render ]] || { mkdir -p "$out" && touch "$out/guildWin_ExportJson.png"; }
STUB
chmod +x "$work/bin/cmake" "$tree/build/layout-viewer"

terminal=$(command -v script || true)
[[ -n $terminal ]] || echo "script(1) is not installed: the cases at a terminal are left out"
asRoot=yes
(($(id -u) == 0)) || { asRoot=; echo "not run as root: what the Debian roots leave to root where a user builds is not tried"; }

# inTree WHERE UID SUDO APT COMMAND: runs the command in the tree as a case says, and leaves what it did in got, gotSaid and
# outLines; 'left out' in got if it cannot be run here.
inTree() {
  local where=$1 uid=$2 sudo=$3 apt=$4 command=$5
  rm -f "$work"/{apt-get.ran,sudo.ticket,bin/sudo,bin/npm,out,err,status,ctest.ran,root-owned,figures.ran}
  rm -rf "$tree/build-tools"
  [[ $sudo == none ]] || ln -s sudo.stub "$work/bin/sudo"
  ln -s npm.stub "$work/bin/npm"
  local run=(env -i PATH="$work/bin" STUB_WORK="$work" STUB_UID="$uid" STUB_SUDO="$sudo" STUB_APT="$apt" DEBIAN_MIRROR="${MIRROR:-}"
    STUB_OWNER="${OWNER:-}" bash -c "cd '$tree' && $command >'$work/out' 2>'$work/err'; echo \$? >'$work/status'")
  got='left out'
  case $where in
    tty)
      [[ -n $terminal ]] || return 0
      SHELL=$(command -v bash) "$terminal" -qec "$(printf '%q ' "${run[@]}")" /dev/null </dev/null
      ;;
    root)
      [[ -n $asRoot ]] || return 0
      setsid -w "${run[@]}" </dev/null
      ;;
    *) setsid -w "${run[@]}" </dev/null ;;
  esac
  got=$(<"$work/status") gotSaid=$(<"$work/err") outLines=$(<"$work/out")
}

failures=0
failed() {
  printf 'FAILED: %s\n' "$1"
  failures=$((failures + 1))
}
for case in "${cases[@]}"; do
  IFS='|' read -r where uid sudo apt command status said <<<"$case"
  said=${said//\\n/$'\n'}
  inTree "$where" "$uid" "$sudo" "$apt" "$command"
  [[ $got != 'left out' ]] || continue
  expectApt=no
  [[ $said == *apt-get* || $said == *Installing* || ($status == 0 && $command == scripts/install-packages.sh*) ]] && expectApt=yes
  ranApt=no
  [[ ! -e $work/apt-get.ran ]] || ranApt=yes
  # .ci/run says nothing on standard output before it has begun, not even its time.
  [[ $command != *.ci/run || -z $outLines ]] || gotSaid+=$'\n(standard output) '$outLines
  # Nor does a formatter that is held to be wrong stay where the next run would take it; one that is given is the pinned one, kept.
  kept=$tree/build-tools/clang-format-14/clang-format
  [[ ! -e $kept ]] || grep -qx '# the pinned clang-format' "$kept" || gotSaid+=$'\n(another clang-format was kept)'
  if [[ $command == *scripts/clang-format.sh* && $got == 0 ]]; then
    [[ $outLines == "$kept" && -x $kept ]] && grep -qx '# the pinned clang-format' "$kept" ||
      gotSaid+=$'\n'"(it gave \"$outLines\", not the pinned clang-format kept)"
  fi
  if [[ $got != "$status" || $gotSaid != "$said" || $ranApt != "$expectApt" ]]; then
    failed "$(printf '%s, %s, uid %s, sudo %s, apt-get %s\n  status %s (expected %s), apt-get ran: %s (expected %s)\n  said:     %s\n  expected: %s' \
      "$command" "$where" "$uid" "$sudo" "$apt" "$got" "$status" "$ranApt" "$expectApt" "$gotSaid" "$said")"
  fi
done

# The scripts that count, run as they are from the checkout, refuse what they are given before they count anything: a folder that
# holds no build, and help to a standard output that does not take it, a full device or a pipe whose reader has gone.
checkout=$(cd "$(dirname "$0")/../.." && pwd)
mkdir "$work/no-build" "$work/half-configured"
# A build whose configuring was cut short before it found the compiler.
echo "CMAKE_BUILD_TYPE:STRING=Release" >"$work/half-configured/CMakeCache.txt"
noBuild="$work/no-build holds no build (no CMakeCache.txt can be read there), where the figures are of the release preset built with GCC"
# A case is the command, its status and what it says, parted by @, as a command may hold a pipe.
for case in "scripts/check-figures.sh $work/no-build@1@scripts/check-figures.sh: $noBuild" \
  "scripts/check-figures.sh $work/half-configured@1@scripts/check-figures.sh: $work/half-configured is Release build of no compiler, where the figures are of the release preset built with GCC" \
  "scripts/check-figures.sh --jobs 0@2@scripts/check-figures.sh: --jobs takes a number of runs from 1, not '0'; --help tells more" \
  "scripts/check-figures.sh --help >/dev/full@1@scripts/check-figures.sh: cannot write to standard output: No space left on device" \
  "scripts/count-instructions.sh --help >/dev/full@1@scripts/count-instructions.sh: cannot write to standard output: No space left on device" \
  "{ sleep 0.2 && scripts/check-figures.sh --help; } | true@1@scripts/check-figures.sh: cannot write to standard output: Broken pipe" \
  "{ sleep 0.2 && scripts/count-instructions.sh --help; } | true@1@scripts/count-instructions.sh: cannot write to standard output: Broken pipe"; do
  IFS='@' read -r command status said <<<"$case"
  got=0
  (cd "$checkout" && env -i PATH="$PATH" LC_ALL=C bash -o pipefail -c "$command" >/dev/null 2>"$work/err") || got=$?
  gotSaid=$(<"$work/err")
  [[ $got == "$status" && $gotSaid == "$said" ]] ||
    failed "$(printf '%s\n  status %s (expected %s)\n  said:     %s\n  expected: %s' "$command" "$got" "$status" "$gotSaid" "$said")"
done

# ./run.sh without a display renders into build/pictures, which then holds the pictures of that run alone; a name that is no
# layout fails before the pictures of the run before are touched.
pictures() { (cd "$tree/build/pictures" 2>/dev/null && echo *); }
for names in "guild nowhere" "guild"; do
  mkdir -p "$tree/build/pictures" && touch "$tree/build/pictures/bagWin_ExportJson.png"
  inTree any 1000 nopasswd works "./run.sh $names"
  expected=bagWin_ExportJson.png
  [[ $got == 1 ]] || expected=guildWin_ExportJson.png
  [[ $(pictures) == "$expected" ]] || failed "./run.sh $names (status $got) left build/pictures with $(pictures), not $expected"
done

# The Debian roots, made and run with stubs: debootstrap makes an empty root, the mounts are not made, and chroot runs the
# command that it is given at /src in the root, where each of the tree's files and folders is copied, and each build folder
# of build-debianN/ linked to, where a mount would have put it. It notes what in the tree but the root is not
# STUB_OWNER's, if given, and makes files as the build of a preset does, in the build folders of build-debianN/.
cat >"$work/bin/debootstrap" <<'STUB'
#!/usr/bin/env bash
[[ -z ${STUB_OWNER-} ]] || find "${PWD}" -path "${@: -2:1}" -prune -o ! -user "$STUB_OWNER" -print >>"$STUB_WORK/root-owned"
mkdir -p "${@: -2:1}/etc"
echo "I: Base system installed successfully."
STUB
cat >"$work/bin/unshare" <<'STUB'
#!/usr/bin/env bash
while [[ $1 == -* ]]; do [[ $1 == --propagation ]] && shift; shift; done
exec "$@"
STUB
cat >"$work/bin/chroot" <<'STUB'
#!/usr/bin/env bash
root=$1
out=${root%/*}
tree=${out%/*}
shift
[[ -z ${STUB_OWNER-} ]] || find "$tree" -path "$root" -prune -o ! -user "$STUB_OWNER" -print >>"$STUB_WORK/root-owned"
shopt -s nullglob dotglob
for entry in "$root"/src/*; do
  name=${entry##*/}
  rm -rf "$entry"
  if [[ $name == build* ]]; then ln -s "$out/$name" "$entry"; else cp -a "$tree/$name" "$entry"; fi
done
for folder in build build-clang; do
  [[ ! -d $out/$folder ]] || { mkdir -p "$out/$folder/CMakeFiles" && touch "$out/$folder/CMakeCache.txt"; }
done
# env -i and the environment that it gives are left out, so that the stubs stay on the PATH.
while [[ $1 != bash ]]; do
  [[ $1 != CMAKE_BUILD_PARALLEL_LEVEL=* ]] || export "$1"
  shift
done
command=("$@")
command[4]=${command[4]/#cd \/src/cd $root/src}
STUB_UID=0 exec "${command[@]}"
STUB
printf '#!/usr/bin/env bash\n' >"$work/bin/mount"
for tool in mountpoint umount; do ln -s mount "$work/bin/$tool"; done
chmod +x "$work"/bin/{debootstrap,unshare,chroot,mount}
# What clang-tidy reads.
for folder in engine ui_runtime platform tools; do mkdir -p "$tree/$folder" && touch "$tree/$folder/a.cpp"; done

# CI runs the whole suite once as root and once as an ordinary user, whoever runs it: each preset of .ci/debian13 is tested by
# builder, or by root where it is asked to, and .ci/run asks for what it is not itself. The steps after those of the tests are
# not reached, as there is no game to run.
suite() { sort "$work/ctest.ran" 2>/dev/null | tr '\n' ';'; }
for case in "0|.ci/debian13|ctest --preset clang as 1001;ctest --preset release as 1001;" \
  "0|.ci/debian13 --as-root|ctest --preset clang as 0;ctest --preset release as 0;"; do
  IFS='|' read -r uid command expected <<<"$case"
  rm -rf "$tree"/build-debian*
  MIRROR=http://mirror.test/debian inTree any "$uid" none works "$command"
  [[ $got == 0 && $(suite) == "$expected" ]] ||
    failed "$command (status $got, said: $gotSaid) tested as $(suite), not as $expected"
done
for uid in 0 1000; do
  rm -rf "$tree"/build-debian* "$tree"/build-plain
  MIRROR=http://mirror.test/debian inTree any "$uid" nopasswd works "clang-format-stub pinned && .ci/run"
  [[ $(suite) == *" as 0;"* && $(suite) =~ \ as\ [1-9][0-9]*\; && $(grep -c 'ctest --preset' "$work/ctest.ran") -ge 4 ]] ||
    failed ".ci/run by user $uid (status $got, ending: $(tail -n 3 <<<"$gotSaid")) tested as $(suite), not once as root and once as a user"
done

# What .ci/debian12 and .ci/debian13 make in a tree that is not root's, but for the root, is the tree's owner's whenever a user
# may be building there: as they begin, make the root, run in it and end.
if [[ -n $asRoot ]]; then
  chmod 755 "$work"
  for command in ".ci/debian12 --prepare" .ci/debian12 ".ci/debian13 --prepare" .ci/debian13 ".ci/debian13 --as-root"; do
    rm -rf "$tree"/build "$tree"/build-*
    chown -R 1000:1000 "$tree"
    version=${command:10:2}
    OWNER=1000 MIRROR=http://mirror.test/debian inTree root 0 none works "$command"
    notOwned=$( (cat "$work/root-owned" 2>/dev/null; find "$tree" -path "$tree/build-debian$version/root" -prune -o ! -user 1000 -print) |
      sort -u)
    [[ $got == 0 && -z $notOwned ]] ||
      failed "$command (status $got, said: $gotSaid) left these to root: ${notOwned//$'\n'/ }"
    # The Debian 12 root checks the docs' figures where it is run for its checks, not where it is only made.
    checked=$(cat "$work/figures.ran" 2>/dev/null || true)
    expected=
    [[ $command != .ci/debian12 ]] || expected="figures checked as 0"
    [[ $checked == "$expected" ]] || failed "$command checked the figures ${checked:-nowhere}, not ${expected:-nowhere}"
  done
fi

# The same for real, where the stubs cannot see the mounts and ids: the root half of .ci/debian-root.sh, run in a mount namespace
# of this test's own, on a tree whose owner's user and group differ, with a root made beforehand of the host's bash and the few
# tools that the command in it runs. The command sees the tree read-only and the build folder of build-debian12/ in place of the
# tree's, writes there as root, and the owner gets all of it back; the owner's own build folders are neither shown nor written.
tools=$(command -v unshare chroot setpriv ldd 2>/dev/null | wc -l)
if [[ -z $asRoot ]]; then
  :
elif ((tools < 4)) || ! unshare --mount true 2>/dev/null; then
  echo "unshare, chroot, setpriv or ldd is missing, or no mount namespace can be made: the Debian roots are not tried for real"
else
  real=$work/real
  mkdir -p "$real"/{.ci,scripts,engine,build,build-clang}
  cp "$(dirname "$0")/../../.ci/debian-root.sh" "$real/.ci/"
  printf '#!/usr/bin/env bash\n' >"$real/scripts/install-packages.sh"
  chmod +x "$real/scripts/install-packages.sh"
  touch "$real/engine/a.cpp" "$real/build/the-owners" "$real/build-clang/the-owners"
  ln -s engine "$real/sources"
  # debootstrap makes the root of the host's tools.
  mkdir "$work/real-bin"
  {
    printf '#!/usr/bin/env bash\nroot=${*: -2:1}\nmkdir -p "$root"/{proc,dev,etc}\n'
    for tool in bash env touch mkdir ls; do
      for file in $(type -P "$tool") $(ldd "$(type -P "$tool")" | grep -o '/[^ ]*'); do
        printf 'mkdir -p "$root%s" && cp -L %s "$root%s"\n' "$(dirname "$file")" "$file" "$file"
      done
    done
  } >"$work/real-bin/debootstrap"
  chmod +x "$work/real-bin/debootstrap"
  root=$real/build-debian12/root
  chown -R 1000:2000 "$real"
  chmod 755 "$work"
  inside='touch build/made && mkdir -p build/folder/within && touch build/folder/within/made
    ls -A /src >build/listing
    { : >engine/written; } 2>/dev/null && touch build/wrote-the-tree
    env >build/environment
    [[ -L /src/sources && -e /proc/self/status && -c /dev/null && -e /dev/pts/ptmx ]] && touch build/system'
  said=$(cd "$real" && PATH=$work/real-bin:$PATH DEBIAN_MIRROR=http://mirror.test/debian SECRET=kept CMAKE_BUILD_PARALLEL_LEVEL=3 unshare --mount --propagation private \
    bash -euo pipefail -c '. .ci/debian-root.sh && inDebianRoot 12 bookworm build "$1"' real "$inside" 2>&1) ||
    failed "the real Debian root failed: $said"
  made=$real/build-debian12
  owners=$(cd "$made" && find . -path ./root -prune -o -printf '%p %U:%G\n' | sort | tr '\n' ';')
  expected=". 1000:2000;./build 1000:2000;./build/environment 1000:2000;./build/folder 1000:2000;./build/folder/within 1000:2000;"
  expected+="./build/folder/within/made 1000:2000;./build/listing 1000:2000;./build/made 1000:2000;./build/system 1000:2000;./debootstrap.log 1000:2000;./root.made 1000:2000;"
  [[ $owners == "$expected" ]] || failed "the real Debian root left $owners, not $expected"
  [[ $(ls -A "$real/build") == the-owners && $(ls -A "$real/build-clang") == the-owners && ! -e $real/engine/written ]] ||
    failed "the real Debian root wrote the owner's tree: build/ holds $(ls -A "$real/build"), engine/ $(ls -A "$real/engine")"
  [[ $(tr '\n' ' ' <"$made/build/listing" 2>/dev/null) == ".ci build engine scripts sources " ]] ||
    failed "the real Debian root showed /src as $(tr '\n' ' ' <"$made/build/listing" 2>/dev/null)"
  grep -qx CMAKE_BUILD_PARALLEL_LEVEL=3 "$made/build/environment" && ! grep -q SECRET "$made/build/environment" ||
    failed "the real Debian root ran in $(tr '\n' ' ' <"$made/build/environment")"
  ! grep -qF " $root" /proc/self/mountinfo && [[ -z $(ls -A "$root/src") ]] ||
    failed "the real Debian root left mounts, or their points: $(grep -F " $root" /proc/self/mountinfo; ls -A "$root/src")"
fi

echo "${#cases[@]} cases, what ./run.sh, .ci/debian12 and .ci/debian13 leave, and who CI tests as; $failures failed"
((failures == 0))
