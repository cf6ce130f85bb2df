#!/usr/bin/env bash
# Prints the command of an LLVM tool of the major version given, or says which version is needed, and why, and fails:
#
#   scripts/llvm-tool.sh TOOL VERSION WHY
#
# Debian installs each version as TOOL-VERSION, and its default version as TOOL too.
set -euo pipefail

[[ ${1-} != --help && ${1-} != -h ]] || { echo "usage: $0 TOOL VERSION WHY"; exit 0; }
(($# == 3)) && [[ $1 != -* && $2 =~ ^[0-9]+$ ]] || { echo "usage: $0 TOOL VERSION WHY" >&2; exit 2; }
tool=$1 version=$2 why=$3
for command in "$tool-$version" "$tool"; do
  command -v "$command" >/dev/null || continue
  [[ $("$command" --version) =~ version\ ([0-9]+) && ${BASH_REMATCH[1]} == "$version" ]] && { echo "$command"; exit 0; }
done
installed="not installed"
command -v "$tool" >/dev/null && [[ $("$tool" --version) =~ version\ ([0-9.]+) ]] && installed="${BASH_REMATCH[1]} here"
echo "$tool $version is needed ($tool is $installed): $why" >&2
exit 1
