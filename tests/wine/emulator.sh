#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, on the X server and in the prefix that
# session.sh started: emulator.sh <session folder> <program> [argument...]
# Wine hands Qt's variables to Windows programs only when they are spelled WINEQT_*, and QtTest
# writes to the debugger channel unless told to use the standard error.
set -euo pipefail
session=$1
shift
if [ ! -f "$session/environment" ]; then
  echo "emulator.sh: no Wine session in $session (the test wine_session_start starts it)" >&2
  exit 1
fi
# shellcheck source=/dev/null
. "$session/environment"
while IFS= read -r name; do
  export "WINE$name=${!name}"
  unset "$name"
done < <(compgen -e | grep '^QT_' || true)
export WINEQT_FORCE_STDERR_LOGGING=1
# Wine starts its desktop process (explorer.exe) again when it needs one, and that process keeps
# the standard output and error it was started with. So the program writes into a file, shown
# when it ends, and the caller's pipes are not held open after the test.
output=$(mktemp "$session/output.XXXXXX")
status=0
"$(dirname "$0")/wine.sh" "$output" "$@" || status=$?
cat "$output"
rm -f "$output"
exit "$status"
