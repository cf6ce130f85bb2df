# shellcheck shell=bash
# The making of a Debian root and the running of a script in it, with this tree at /src, for .ci/debian12 and .ci/debian13,
# which source this:
#
#   inDebianRoot VERSION SUITE FOLDERS SCRIPT ARG...
#
# Run as root. The root is made with debootstrap, from the Debian mirror that this machine's apt uses (DEBIAN_MIRROR if set), in
# build-debianVERSION/root, and kept there for the next run. /src holds the tree as it stands, read-only, but for its build
# folders: in their place are the build folders FOLDERS (a list of words) of build-debianVERSION/, so that the builds here are
# not touched. SCRIPT runs in the root, as root, in /src, in a clean environment as a user of that system has, with the ARGs and
# CMAKE_BUILD_PARALLEL_LEVEL. The mounts live in a namespace of this script's own and go with it, however it ends.
#
# Root makes nothing in the tree but the root, which is root's as a system's root is: the tree's owner, who may have run this
# through sudo and go on building meanwhile, makes build-debianVERSION/, its logs, its mark of a root made and its build
# folders, and gets back what SCRIPT made in those at the end. No folder of the tree's own, a mount point included, is made or
# written by root, so that a build of the owner's that runs while this does finds its folders its own.
inDebianRoot() {
  local version=$1 suite=$2 script=$4
  local -a folders
  read -ra folders <<<"$3"
  shift 4
  (($(id -u) == 0)) || { echo "$0: run it as root: it makes a root with debootstrap and mounts the tree into it" >&2; exit 1; }
  out=$PWD/build-debian$version
  root=$out/root
  owner=$(stat -c %u:%g .)
  handBack=()
  unmount=
  trap handBackAndUnmount EXIT

  scripts/install-packages.sh debootstrap
  local folder
  asOwner mkdir -p "$out"
  for folder in "${folders[@]}"; do
    asOwner mkdir -p "$out/$folder"
    handBack+=("$out/$folder")
  done
  if [[ ! -f $out/root.made ]]; then
    local mirror=${DEBIAN_MIRROR:-}
    [[ -n $mirror ]] || mirror=$(debianMirror)
    # The lists tell which source is Debian's once they have been fetched.
    if [[ -z $mirror ]]; then
      scripts/update-package-lists.sh "$0" "finding the Debian mirror that apt uses"
      mirror=$(debianMirror)
    fi
    [[ -n $mirror ]] || { echo "$0: none of apt's sources is a Debian mirror; give one as DEBIAN_MIRROR" >&2; exit 1; }
    echo "Making a Debian $version root in $root from $mirror"
    rm -rf "$root"
    asOwner touch "$out/debootstrap.log"
    debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$out/debootstrap.log" 2>&1 ||
      { tail -n 20 "$out/debootstrap.log" >&2; echo "$0: debootstrap failed; its log is $out/debootstrap.log" >&2; exit 1; }
    asOwner touch "$out/root.made"
  fi
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  mkdir -p "$root/src"

  # The mounts are made private to the namespace, so that none of them reaches the system's. unshare does that from /, which it
  # cannot where / is no mount point (in a chroot, in some containers): there the root is made a mount point of its own for the
  # run, and the mounts are made private from it.
  local propagation=private
  if ! unshare --mount --propagation private true 2>/dev/null; then
    propagation=unchanged
    if ! mountpoint -q "$root"; then
      mount --bind "$root" "$root"
      unmount=yes
    fi
  fi

  local jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
  unshare --mount --propagation "$propagation" bash -euo pipefail -s -- "$PWD" "$root" "$out" "$propagation" "$jobs" \
    "${#folders[@]}" "${folders[@]}" "$script" "$@" <<'INSIDE'
tree=$1 root=$2 out=$3 propagation=$4 jobs=$5 count=$6
shift 6
folders=("${@:1:count}")
shift "$count"
script=$1
shift
[[ $propagation == private ]] || mount --make-rprivate "$root"
# /src is a folder of the namespace's own, which holds each of the tree's files and folders, read-only, but its build folders,
# and the build folders of $out in their place: the mount points are made there, not in the tree.
mount -t tmpfs -o mode=755 src "$root/src"
shopt -s nullglob dotglob
for entry in "$tree"/*; do
  name=${entry##*/}
  [[ $name != build* ]] || continue
  if [[ -L $entry ]]; then
    cp -P "$entry" "$root/src/$name"
    continue
  fi
  if [[ -d $entry ]]; then mkdir -p "$root/src/$name"; else touch "$root/src/$name"; fi
  mount --bind -o ro "$entry" "$root/src/$name"
done
shopt -u nullglob dotglob
for folder in "${folders[@]}"; do
  mkdir -p "$root/src/$folder"
  mount --bind "$out/$folder" "$root/src/$folder"
done
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
# A clean environment, as a user of that system has.
exec chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  CMAKE_BUILD_PARALLEL_LEVEL="$jobs" bash -euo pipefail -c "cd /src
$script" "${out##*/}" "$@"
INSIDE
}

debianMirror() {
  apt-get indextargets --format '$(SITE) $(ORIGIN) $(LABEL)' 'Created-By: Packages' |
    awk '$2 == "Debian" && $3 == "Debian" { print $1; exit }'
}

# What the tree's owner makes here is made with the owner's ids, never as root and handed back later.
asOwner() {
  if [[ $EUID == "${owner%:*}" ]]; then
    "$@"
  else
    setpriv --reuid="${owner%:*}" --regid="${owner#*:}" --clear-groups "$@"
  fi
}

# The tree's owner gets back all that SCRIPT made in its build folders before the root is unmounted, so that a failing unmount
# keeps nothing from them.
handBackAndUnmount() {
  local folder
  for folder in "${handBack[@]}"; do
    [[ ! -e $folder ]] || chown -R "$owner" "$folder"
  done
  [[ -z $unmount ]] || umount "$root"
}
