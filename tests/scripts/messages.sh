#!/usr/bin/env bash
# What the scripts say when they cannot get root, install or find what they are asked for: one line that names the cause first,
# with sudo's own words where sudo failed and apt-get's after it where apt-get failed. sudo, apt-get, dpkg-query, id, cmake and
# the viewer are stubs, and the PATH holds only them and the few tools that the scripts call, so that no case needs a password,
# a network or a real sudo, and none can go on to build. The scripts run in a copy of their own, which a case may change. A case at
# a terminal gets one from script(1); one without runs in a session of its own, which has none.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir "$tree"
cp -r "$(dirname "$0")"/../../{.ci,scripts,run.sh,test.sh} "$tree/"

mkdir "$work/bin"
for tool in awk bash cat chmod chown cp date dirname env grep gzip head mkdir mktemp mv rm sed sha256sum sleep stat tail tar touch true; do
  ln -s "$(type -P "$tool")" "$work/bin/$tool"
done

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
[[ -n $validate ]] || exec "$@"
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
# As Debian's npm 9 says it, where the registry cannot be reached; otherwise it packs a clang-format that is not the pinned one.
cat >"$work/bin/npm" <<'STUB'
#!/usr/bin/env bash
if [[ ${STUB_NPM-} == unreachable ]]; then
  echo "npm ERR! code ECONNREFUSED"
  echo "npm ERR! syscall connect"
  echo "npm ERR! errno ECONNREFUSED"
  echo "npm ERR! FetchError: request to http://registry.test/clang-format failed, reason: connect ECONNREFUSED 127.0.0.1:9"
  exit 1
fi >&2
mkdir -p package/bin/linux_x64
echo "clang-format version 14.0.0, or so it says" >package/bin/linux_x64/clang-format
tar -czf clang-format-1.6.0.tgz package
rm -r package
echo clang-format-1.6.0.tgz
STUB
chmod +x "$work"/bin/{id,dpkg-query,apt-get,sudo.stub,uname,npm}

# One line to a case: where it runs (at a terminal, without one, or either), the user's id, sudo's stub (none: not installed),
# apt-get's, the command, its status, and what it must say on standard error; apt-get must not have run where it says nothing
# of apt-get. A "\n" in what it says parts two lines.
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
notPinned="the clang-format of clang-format@1.6.0 is not the one that was pinned (its SHA-256 is not 835a53ccb6b01d3b4998be35f0705bc522931d4759e7d2430880279783c3f9db)"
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
  "root|0|none|unreachable|.ci/debian13|1|.ci/debian13: finding the Debian mirror that apt uses takes apt's package lists, and $unreachable\n$unreachableSaid"
  "any|1000|nopasswd|works|./run.sh guild nowhere|1|layout-viewer: \"nowhere\" is neither a feature nor a class; --help tells more"
  # The formatter is one binary, fetched with npm and held to its digest; .ci/run says first, before any step, that it has none.
  "any|1000|none|works|STUB_NPM=unreachable scripts/format.sh --check|1|scripts/format.sh: $formatting $npmUnreachable"
  "any|1000|none|works|scripts/format.sh --check|1|scripts/format.sh: $formatting $notPinned"
  "any|0|none|works|STUB_NPM=unreachable .ci/run|1|.ci/run: $formatting $npmUnreachable"
  "any|1000|nopasswd|works|.ci/run|1|.ci/run: $formatting $notPinned"
  "any|1000|none|works|STUB_MACHINE=aarch64 scripts/format.sh --check|1|clang-format 14 is needed (clang-format is not installed): the sources are formatted as it formats them, and other versions format some lines otherwise (on Debian 12: clang-format-14)"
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
(($(id -u) == 0)) || { asRoot=; echo "not run as root: the cases of .ci/debian13, which runs only as root, are left out"; }

# inTree WHERE UID SUDO APT COMMAND: runs the command in the tree as a case says, and leaves what it did in got, gotSaid and
# outLines; 'left out' in got if it cannot be run here.
inTree() {
  local where=$1 uid=$2 sudo=$3 apt=$4 command=$5
  rm -f "$work"/apt-get.ran "$work"/sudo.ticket "$work"/bin/sudo "$work"/out "$work"/err "$work"/status
  [[ $sudo == none ]] || ln -s sudo.stub "$work/bin/sudo"
  local run=(env -i PATH="$work/bin" STUB_WORK="$work" STUB_UID="$uid" STUB_SUDO="$sudo" STUB_APT="$apt" DEBIAN_MIRROR="${MIRROR:-}"
    bash -c "cd '$tree' && $command >'$work/out' 2>'$work/err'; echo \$? >'$work/status'")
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
  expectApt=yes
  [[ $status == 0 || $said == *apt-get* ]] || expectApt=no
  ranApt=no
  [[ ! -e $work/apt-get.ran ]] || ranApt=yes
  # .ci/run says nothing on standard output before it has begun, not even its time.
  [[ $command != *.ci/run || -z $outLines ]] || gotSaid+=$'\n(standard output) '$outLines
  # Nor does a formatter that is held to be wrong stay where the next run would take it.
  [[ ! -e $tree/build-tools/clang-format-14/clang-format ]] || gotSaid+=$'\n(a clang-format was kept)'
  if [[ $got != "$status" || $gotSaid != "$said" || $ranApt != "$expectApt" ]]; then
    failed "$(printf '%s, %s, uid %s, sudo %s, apt-get %s\n  status %s (expected %s), apt-get ran: %s (expected %s)\n  said:     %s\n  expected: %s' \
      "$command" "$where" "$uid" "$sudo" "$apt" "$got" "$status" "$ranApt" "$expectApt" "$gotSaid" "$said")"
  fi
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

# What .ci/debian12 and .ci/debian13 make in a tree that is not root's, but for the root, is the tree's owner's once they end.
# The tools that they make the root, mount and build with are stubs: the builds make their folders as root, in the folders that
# the mounts would put in the tree.
if [[ -n $asRoot ]]; then
  cat >"$work/bin/debootstrap" <<'STUB'
#!/usr/bin/env bash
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
for folder in build build-clang; do
  [[ ! -d $1/../$folder ]] || { mkdir -p "$1/../$folder/CMakeFiles" && touch "$1/../$folder/CMakeCache.txt"; }
done
STUB
  printf '#!/usr/bin/env bash\n' >"$work/bin/mount"
  for tool in mountpoint umount; do ln -s mount "$work/bin/$tool"; done
  ln -s "$(type -P nproc)" "$work/bin/nproc"
  ln -s "$(type -P setpriv)" "$work/bin/setpriv"
  chmod 755 "$work"
  chmod +x "$work"/bin/{debootstrap,unshare,chroot,mount}
  for version in 12 13; do
    rm -rf "$tree"/build "$tree"/build-* "$tree/build-debian$version"
    chown -R 1000:1000 "$tree"
    MIRROR=http://mirror.test/debian inTree root 0 none works ".ci/debian$version"
    notOwned=$(find "$tree" -path "$tree/build-debian$version/root" -prune -o ! -user 1000 -print)
    [[ $got == 0 && -z $notOwned ]] ||
      failed ".ci/debian$version (status $got, said: $gotSaid) left these to root: ${notOwned//$'\n'/ }"
  done
fi

echo "${#cases[@]} cases and what ./run.sh, .ci/debian12 and .ci/debian13 leave, $failures failed"
((failures == 0))
