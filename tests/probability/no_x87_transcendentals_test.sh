#!/usr/bin/env bash
# The program's numbers must not depend on the processor: neither the x87's
# own transcendental instructions nor the C library's exp, log and pow (which
# use them for long double) may appear in the files given.
set -euo pipefail
status=0
for file in "$@"; do
  found=$(objdump -d --no-show-raw-insn "$file" |
    grep -E '\s(f2xm1|fyl2x|fyl2xp1|fsin|fcos|fsincos|fptan|fpatan)\b' || true)
  if [ -n "$found" ]; then
    echo "$file: x87 transcendental instructions:"
    echo "$found" | head -5
    status=1
  fi
  calls=$(nm -u "$file" 2>/dev/null |
    grep -E '\s(exp|log|pow|exp2|log2|log10|expm1|log1p)(l|f)?(@.*)?$' || true)
  if [ -n "$calls" ]; then
    echo "$file: calls of the C library's exp, log or pow:"
    echo "$calls"
    status=1
  fi
  [ "$status" -eq 0 ] && echo "$file: none"
done
exit "$status"
