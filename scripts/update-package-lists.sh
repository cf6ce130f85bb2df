#!/usr/bin/env bash
# Fetches apt's package lists, or says in one line why they could not be fetched, and fails; apt-get's own words follow that line:
#
#   scripts/update-package-lists.sh CALLER WHAT
#
# The line reads "CALLER: WHAT takes apt's package lists, and ...". apt-get update fails only where it cannot do its own work: a
# source that it cannot reach is a warning to it, even where it reaches none, and the lists are then as they were, or absent.
set -euo pipefail

[[ ${1-} != --help && ${1-} != -h ]] || { echo "usage: $0 CALLER WHAT"; exit 0; }
(($# == 2)) && [[ $1 != -* ]] || { echo "usage: $0 CALLER WHAT" >&2; exit 2; }
caller=$1 what=$2
as_root=()
(($(id -u) == 0)) || as_root=(sudo)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# Its words are matched in English, the C locale's.
"${as_root[@]}" env LC_ALL=C apt-get update -q >"$log" 2>&1 || status=$?
fail() {
  echo "$caller: $what takes apt's package lists, and $1" >&2
  cat "$log" >&2
  exit "$2"
}
((status == 0)) || fail "apt-get update failed with $status ($(sed -n 's/^E: //p' "$log" | head -n 1))" "$status"
# A source reached is a "Hit" or a "Get"; one that is not is an "Err", and a "Failed to fetch" at the end, with its cause.
grep -q '^\(Hit\|Get\):' "$log" && exit 0
failed=$(sed -n 's/^[WE]: Failed to fetch //p' "$log" | head -n 1)
[[ -n $failed ]] || fail "apt-get update has no sources to fetch them from" 1
fail "apt-get reached none of its sources (${failed/  /: })" 1
