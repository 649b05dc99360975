#!/usr/bin/env bash
# Each Windows program given is built for ASLR and DEP, as objdump reads its
# PE header: a dynamic base with the relocations that moving it needs
# (a stripped program must keep them), high-entropy addresses, and NX
# compatibility.
#
#   hardened.sh PROGRAM.exe...
set -u
failed=0
for program in "$@"; do
  header=$(x86_64-w64-mingw32-objdump -p "$program" 2> /dev/null)
  missing=()
  for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -qw "$flag" <<< "$header" || missing+=("$flag")
  done
  relocations=$(sed -n 's/^Entry 5 [0-9a-f]* \([0-9a-f]*\) Base Relocation Directory.*/\1/p' <<< "$header")
  [ -n "$relocations" ] && [ $((16#$relocations)) -gt 0 ] || missing+=("base relocations")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$program is not built for ASLR and DEP: no $(printf '%s, ' "${missing[@]}" | sed 's/, $//')"
    failed=1
  fi
done
exit $failed
