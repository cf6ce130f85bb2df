#!/usr/bin/env bash
# scripts/count-instructions.sh counts the same for an operation in every run, in every build folder, whoever runs it and on
# whichever processor: the same program in its build and in a folder whose name is far longer, counted side by side, several at a
# time, by callers with environments and working folders of different sizes, and once more as on another processor with other
# settings of the C library's heap. Each case is an operation that met one of the ways for a count to move: the heap that the
# reading of the art left by the threads' timing and the paths of the art, and the C library's choice of its string functions
# (`building`), the stack's place (the frames of a list, which allocate nothing), and the font library's parser, whose tables came
# apart in an order drawn at random, and the fonts (a chat drawn, whose redraws then count). The few counts that the docs hold
# within a spread, as they still move by a few instructions from run to run, are not among them, nor the taps, which did so once in
# a while on Debian 13.
#
#   counts_alike.sh BUILD
set -euo pipefail
build=$(cd "$1" && pwd)
script=$(cd "$(dirname "$0")/../../scripts" && pwd)/count-instructions.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program and its art, where every path is longer.
far=$work/a-build-folder-whose-name-is-far-longer-than-any-other-so-that-each-path-of-the-art-and-the-stack-would-move
mkdir "$far"
cp "$build/layout-instructions" "$build/counted-fonts.conf" "$far/"
ln -s "$build/art" "$far/art"

# Another processor, as the C library sees it: valgrind, found first, runs the program with features of the processor taken away
# and others preferred, before whatever the script sets, and with the heap mapping blocks of its own from another size. And other
# fonts, as a user may have: a face of the family that the layouts name, which the font library would take for every text.
mkdir -p "$work/other/home/.config/fontconfig" "$work/other/faces"
face=$(find /usr/share/fonts -name '*.ttf' ! -path '*/wqy/*' -print -quit)
[[ -n $face ]] || { echo "FAILED: no face but the Chinese one in /usr/share/fonts, to give another machine's fonts" >&2; exit 1; }
ln -s "$face" "$work/other/faces/other.ttf"
cat >"$work/other/home/.config/fontconfig/fonts.conf" <<FONTS
<?xml version="1.0"?>
<fontconfig>
  <dir>$work/other/faces</dir>
  <cachedir>$work/other/cache</cachedir>
  <match target="scan">
    <test name="file"><string>$work/other/faces/other.ttf</string></test>
    <edit name="family" mode="prepend"><string>微软雅黑</string></edit>
  </match>
</fontconfig>
FONTS
cat >"$work/other/valgrind" <<STUB
#!/usr/bin/env bash
other=-AVX2,-AVX,-ERMS,-BMI2,-SSE4_2,-SSSE3,-Fast_Unaligned_Load,-Fast_Unaligned_Copy,Slow_BSF,Prefer_ERMS
tunables=\${GLIBC_TUNABLES:-}
if [[ \$tunables == *glibc.cpu.hwcaps=* ]]; then
  tunables=\${tunables/glibc.cpu.hwcaps=/glibc.cpu.hwcaps=\$other,}
else
  tunables=glibc.cpu.hwcaps=\$other\${tunables:+:\$tunables}
fi
HOME=$work/other/home GLIBC_TUNABLES=glibc.malloc.mmap_threshold=4194304:\$tunables exec $(command -v valgrind) "\$@"
STUB
chmod +x "$work/other/valgrind"

operations=(building list-frames chat-still-1m)
(cd / && "$script" --jobs 4 "$build" "$far" -- "${operations[@]}") >"$work/first"
(cd "$work" && env "PADDING=$(printf '%*s' 3000 '' | tr ' ' x)" "$script" --jobs 4 "$far" "$build" -- "${operations[@]}") >"$work/second"
PATH=$work/other:$PATH "$script" --jobs 3 "$far" -- "${operations[@]}" >"$work/third"
cat "$work/first"

# Every count of every function, in every run and build, is the first's.
failed=0
awk 'FNR > 1 { print $1, $2, $3; if (NF > 3) print $1, $2, $4 }' "$work/first" "$work/second" "$work/third" | sort | uniq >"$work/counts"
while read -r operation function; do
  counts=$(awk -v operation="$operation" -v function_="$function" '$1 == operation && $2 == function_ { print $3 }' "$work/counts")
  if [[ $(wc -l <<<"$counts") != 1 ]]; then
    echo "FAILED: $operation $function counted $(tr '\n' ' ' <<<"$counts")" >&2
    failed=1
  fi
done < <(cut -d' ' -f1,2 "$work/counts" | sort -u)
[[ $(cut -d' ' -f1 "$work/counts" | sort -u | tr '\n' ' ') == "building chat-still-1m/10 list-frames " ]] ||
  { echo "FAILED: counted $(cut -d' ' -f1 "$work/counts" | sort -u | tr '\n' ' ')" >&2; failed=1; }
((!failed)) && echo "Each operation counted alike in every run, build folder, environment and processor"
exit "$failed"
