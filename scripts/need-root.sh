#!/usr/bin/env bash
# Makes sure that the commands that follow may run as root, through sudo unless this runs as root, or says in one line why they
# may not, and fails:
#
#   scripts/need-root.sh CALLER WHAT
#
# The line reads "CALLER: WHAT takes root, and ...", with the cause that the user can act on and sudo's own words for it. sudo
# asks for the password, if it must, once here; it then remembers it for a while on that terminal.
set -euo pipefail

[[ ${1-} != --help && ${1-} != -h ]] || { echo "usage: $0 CALLER WHAT"; exit 0; }
(($# == 2)) && [[ $1 != -* ]] || { echo "usage: $0 CALLER WHAT" >&2; exit 2; }
caller=$1 what=$2
(($(id -u) != 0)) || exit 0
user=$(id -un)
refuse() { echo "$caller: $what takes root, and $1" >&2; exit 1; }
command -v sudo >/dev/null || refuse "sudo is not installed: run it as root, or install sudo"
sudo -n true 2>/dev/null && exit 0

# Asked not to prompt, sudo tells a user who must give a password from one who may not use it at all, the latter without asking.
# Its words are matched in English, the C locale's; those shown are in the user's language.
probe=$(LC_ALL=C sudo -n -v 2>&1) && exit 0
if [[ $probe != *"password is required"* ]]; then
  said=$(sudo -n -v 2>&1) || true
  said=${said:-$probe}
  refuse "$user may not use sudo: run it as root, or as a user who may use sudo (${said//$'\n'/; })"
fi
# sudo prompts on the terminal, and says there that a password was wrong; what it says on standard error is its reason to give up,
# with any warning of its own before it.
said=$(sudo -v 2>&1 >/dev/null) && exit 0
said=${said//$'\n'/; }
if ! (: </dev/tty) 2>/dev/null; then
  refuse "sudo needs $user's password and has no terminal to ask for it on: run it from a terminal, or as root (${said:-sudo failed})"
fi
refuse "sudo did not get $user's password: run it again and give the password, or run it as root (${said:-sudo failed})"
