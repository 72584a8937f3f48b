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
exec wine "$@"
