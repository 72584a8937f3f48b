#!/usr/bin/env bash
# The Windows build's tests run in a Wine session of their own: an X server (Xvfb) and a private
# Wine prefix with its own wineserver, both started here and ended by their process ids.
#
#   session.sh start <session folder> [folder of DLLs...]   starts them, writes <folder>/environment
#   session.sh stop <session folder>                         ends them
#
# The folders of DLLs (Qt's, the compiler's) go on the programs' search path.
set -euo pipefail
what=$1
session=$2
shift 2

stop() {
  if [ -f "$session/environment" ]; then
    # shellcheck source=/dev/null
    . "$session/environment"
    # Ends every Windows process of this prefix, then the server.
    wineserver -k 2>/dev/null || true
  fi
  for name in wineserver xvfb; do
    [ -f "$session/$name.pid" ] || continue
    pid=$(cat "$session/$name.pid")
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      [ "$name" = xvfb ] && kill "$pid" 2>/dev/null
      sleep 0.2
    done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$session/$name.pid"
  done
  # A Windows process still starting as the server went (a service the last test asked for) is
  # left waiting for a server that is gone: every Wine process that still runs in this prefix is
  # ended.
  local proc left=()
  for proc in /proc/[0-9]*; do
    [[ $(readlink "$proc/exe" 2>/dev/null) == /usr/lib/wine/* ]] || continue
    grep -qzxF "WINEPREFIX=$session/prefix" "$proc/environ" 2>/dev/null && left+=("${proc#/proc/}")
  done
  if [ "${#left[@]}" -gt 0 ]; then
    echo "session.sh: ending ${#left[@]} Wine processes left in $session/prefix: ${left[*]}"
    kill -9 "${left[@]}" 2>/dev/null || true
  fi
  rm -f "$session/environment"
}

case $what in
  start)
    stop
    rm -rf "$session"
    mkdir -p "$session/prefix"
    # Outputs go to files: the test that starts the session must not keep the caller waiting on them.
    # 96 dots per inch, as a Windows desktop at 100 %.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$session/display" >"$session/xvfb.log" 2>&1 &
    echo $! >"$session/xvfb.pid"
    for _ in $(seq 100); do
      [ -s "$session/display" ] && break
      sleep 0.1
    done
    if [ ! -s "$session/display" ]; then
      echo "session.sh: Xvfb did not start:" >&2
      cat "$session/xvfb.log" >&2
      stop
      exit 1
    fi
    path=
    for folder in "$@"; do
      path+="${path:+;}Z:${folder//\//\\}"
    done
    {
      printf 'export DISPLAY=:%s\n' "$(head -n 1 "$session/display")"
      printf 'export WINEPREFIX=%q\n' "$session/prefix"
      printf 'export WINEARCH=win64\n'
      printf 'export WINEPATH=%q\n' "$path"
      # No Mono or Gecko installers at the prefix's creation, and no menu entries or file
      # associations written outside the prefix.
      printf 'export WINEDLLOVERRIDES=%q\n' 'mscoree,mshtml=;winemenubuilder.exe=d'
      printf 'export WINEDEBUG=%q\n' 'fixme-all'
    } >"$session/environment"
    # shellcheck source=/dev/null
    . "$session/environment"
    wineserver --foreground --persistent >"$session/wineserver.log" 2>&1 &
    echo $! >"$session/wineserver.pid"
    started=$SECONDS
    : >"$session/wineboot.log"
    if ! "$(dirname "$0")/wine.sh" "$session/wineboot.log" wineboot --init; then
      echo "session.sh: the Wine prefix was not created:" >&2
      cat "$session/wineboot.log" >&2
      stop
      exit 1
    fi
    echo "Wine session on display $DISPLAY, prefix made in $((SECONDS - started)) s"
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: session.sh start|stop <session folder> [folder of DLLs...]" >&2
    exit 2
    ;;
esac
