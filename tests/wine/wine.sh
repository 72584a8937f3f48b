#!/usr/bin/env bash
# The one way the Windows build's tests start a program under Wine, in the caller's environment:
#   wine.sh <output file> <program> [argument...]
# Wine's output is added to the output file; the exit status is the program's.
#
# Debian's Wine starts without its preloader, so nothing holds the addresses every Windows process
# keeps for itself before the kernel lays out the loader. The loader sits at 0x7d000000 and the
# kernel puts its heap anywhere in the gigabyte after it: now and then the heap covers the page
# Windows shares with every process at 0x7ffe0000, and the start fails with "failed to map the
# shared user data" before the program has run. With the address layout fixed (setarch -R, kept by
# every process Wine starts from this one) the heap follows the loader and never reaches those
# pages. Where the system forbids that (a container's system-call filter), a start that failed
# this way is made again: nothing of the program ran.
set -uo pipefail
output=$1
shift

layout=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  layout=(setarch "$(uname -m)" -R)
fi

for attempt in 1 2 3; do
  before=$(stat -c %s "$output" 2>/dev/null || echo 0)
  status=0
  "${layout[@]}" wine "$@" >>"$output" 2>&1 </dev/null || status=$?
  if [ "$status" -eq 0 ] ||
     ! tail -c +"$((before + 1))" "$output" | grep -q 'failed to map the shared user data'; then
    exit "$status"
  fi
  echo "wine.sh: Wine could not lay out the process's addresses (start $attempt of 3)" >>"$output"
done
exit "$status"
