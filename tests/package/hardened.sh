#!/usr/bin/env bash
# Each program given was built with Debian's hardening, as readelf sees it
# in the file itself (stripped or not): a position-independent executable,
# read-only relocations bound at once (full RELRO), the stack protector and
# _FORTIFY_SOURCE's checked calls.
#
#   hardened.sh PROGRAM...
set -u
failed=0
for program in "$@"; do
  missing=()
  dynamic=$(readelf -dW "$program" 2> /dev/null)
  segments=$(readelf -lW "$program" 2> /dev/null)
  symbols=$(readelf --dyn-syms -W "$program" 2> /dev/null)
  grep -q 'FLAGS_1.*PIE' <<< "$dynamic" || missing+=("PIE")
  grep -q 'GNU_RELRO' <<< "$segments" || missing+=("RELRO")
  grep -qE '\(FLAGS\).*BIND_NOW|FLAGS_1.* NOW' <<< "$dynamic" || missing+=("immediate binding")
  grep -q ' UND __stack_chk_fail' <<< "$symbols" || missing+=("the stack protector")
  grep -qE ' UND __[a-z_]+_chk(@|$)' <<< "$symbols" || missing+=("_FORTIFY_SOURCE")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$program is not hardened: no $(printf '%s, ' "${missing[@]}" | sed 's/, $//')"
    failed=1
  fi
done
exit $failed
