#!/usr/bin/env bash
# Every Windows process of the session is laid out so that its start cannot fail: the heap of
# Wine's loader follows the loader (at 0x7d000000) instead of lying anywhere in the gigabyte after
# it, where it may cover the addresses Windows keeps for itself (see wine.sh):
#   layout.sh <session folder>
# Looks at the processes Wine started for the session and keeps running (services, devices, the
# desktop): they were started through wine.sh, as every test program is. Skipped where the system
# forbids a fixed layout.
set -euo pipefail
session=$1
# shellcheck source=/dev/null
. "$session/environment"

if ! setarch "$(uname -m)" -R true 2>/dev/null; then
  echo "SKIP: this system does not let a process fix its address layout; wine.sh starts again instead"
  exit 77
fi

if compgen -G '/usr/lib/wine/wine64-preloader*' >/dev/null; then
  echo "SKIP: this Wine starts through its preloader, which holds those addresses itself"
  exit 77
fi

loader=0x7d000000
checked=0
failed=0
for proc in /proc/[0-9]*; do
  [ "$(readlink "$proc/exe" 2>/dev/null)" = /usr/lib/wine/wine64 ] || continue
  grep -qzxF "WINEPREFIX=$WINEPREFIX" "$proc/environ" 2>/dev/null || continue
  name=$(tr '\0' ' ' <"$proc/cmdline" 2>/dev/null | cut -c1-60)
  heap=$(awk '$NF == "[heap]" {split($1, r, "-"); print r[1]; exit}' "$proc/maps" 2>/dev/null)
  [ -n "$heap" ] || continue
  checked=$((checked + 1))
  # The first megabyte after the loader: the heap right behind its last page.
  if (( 0x$heap < loader || 0x$heap >= loader + 0x100000 )); then
    echo "FAIL: ${proc#/proc/} $name: heap at 0x$heap, not behind the loader at $loader"
    failed=$((failed + 1))
  else
    echo "${proc#/proc/} $name: heap at 0x$heap"
  fi
done
[ "$checked" -ge 2 ] || { echo "FAIL: found $checked Windows processes of this session"; exit 1; }
[ "$failed" -eq 0 ] || exit 1
echo "$checked Windows processes, each heap behind the loader"
