#!/usr/bin/env bash
# The link launcher of the shipped programs: links a program twice, so that
# the functions it never calls stay out of it. "$@" is the link command CMake
# made (the compiler driver, its options, "-o" and the program, the inputs).
#
# GNU ld's script for Windows programs keeps every unwind table (.eh_frame)
# whole, and an object's table names each function of the object: so
# --gc-sections drops no function of an object that is linked in at all,
# however little of it is called (libstdc++'s two string classes and the
# exception classes' string are some 100 KB, of which a few KB are called).
#
# The first link leaves the tables to the collection as well; what it then
# removes is code that nothing but a table names. The second link, the real
# one, is the command as it came with those sections discarded by name. Their
# entries in the tables stay, pointing into the tables themselves: the
# unwinder looks up only the addresses of code that runs. The personality
# routine, which only the tables name, is kept in the first link by hand; the
# tables' language-specific data (.gcc_except_table) is kept whole by the
# script in both.
set -euo pipefail

command=("$@")
out_at=
for ((i = 0; i + 1 < ${#command[@]}; ++i)); do
  if [ "${command[i]}" = -o ]; then out_at=$((i + 1)); fi
done
if [ -z "$out_at" ]; then
  echo "lean-link: the link command names no program (-o)" >&2
  exit 2
fi
out=${command[out_at]}
work=$out.lean
rm -rf "$work"
mkdir -p "$work"

# The linker's own script, and the same with the tables left to collection.
ld=$("${command[0]}" -print-prog-name=ld)
"$ld" --verbose | sed -n '/^==================================================$/,$p' |
  sed '1d;/^==================================================$/,$d' >"$work/default.ld"
keep_tables='KEEP *(\*(\.eh_frame\*))'
if ! grep -q "$keep_tables" "$work/default.ld"; then
  echo "lean-link: $ld's script does not keep the unwind tables as expected" >&2
  exit 2
fi
sed "s/$keep_tables/*(.eh_frame*)/" "$work/default.ld" >"$work/collect.ld"

first=("${command[@]}")
first[out_at]=$work/collect.exe
if ! "${first[@]}" -Wl,-T,"$work/collect.ld" -Wl,--print-gc-sections \
  -Wl,--undefined=___gxx_personality_v0 2>"$work/collected.txt"; then
  cat "$work/collected.txt" >&2
  exit 1
fi
rm -f "$work/collect.exe"

# "removing unused section '.text$name[group]' in file 'lib.a(member.o)'": the
# code sections, as input section descriptions (archive:member; a group's
# section without the group's name). A file name with blanks in it cannot be
# written there: its sections stay.
sed -n "s/^.*removing unused section '\(\.text[^' []*\)\(\[[^' ]*\]\)\{0,1\}' in file '\([^' ]*\)'$/\3 \1/p" \
  "$work/collected.txt" |
  sed -e 's/^\([^ ]*\)(\([^)]*\)) /\1:\2 /' -e 's/^\([^ ]*\) \(.*\)$/    \1(\2)/' \
    >"$work/discarded.txt"
awk -v list="$work/discarded.txt" '
  !done && /^SECTIONS$/ { print; getline; print; print "  /DISCARD/ :\n  {"
                          while ((getline line < list) > 0) print line
                          print "  }"; done = 1; next }
  { print }' "$work/default.ld" >"$work/lean.ld"

"${command[@]}" -Wl,-T,"$work/lean.ld"
