#!/usr/bin/env bash
# The installer and the installed program under Wine, with the real Windows platform, driven as a
# user drives them through the X server (xdotool):
#   smoke.sh <session folder> <installer> <velmora.exe of the build> <stand-in calc.exe>
# Installs silently (/S) and finds the Start-menu entry; starts the installed program; sees the
# introduction centred on the screen, closes it with Enter; sees the main window; types
# x² − 5x + 6 = 0 (the title follows the equation); presses Calcular (the resolution field's
# picture changes); presses "Calculadora do Windows" (Wine is asked to start calc.exe, here a
# stand-in that records it); ends with Sair and exit status 0; then uninstalls silently and finds
# nothing left of what the installer put there.
# VELMORA_SMOKE_SHOTS=<folder> also saves the screen at each step (xwd files).
set -euo pipefail
session=$1
installer=$2
program=$3
calc=$4

fail() {
  echo "FAIL: $*" >&2
  if [ -s "${wine_log:-}" ]; then
    echo "Wine's output:" >&2
    tail -n 40 "$wine_log" >&2
  fi
  shot failed
  exit 1
}
step() { echo "-- $*"; }
shot() {
  if [ -n "${VELMORA_SMOKE_SHOTS:-}" ]; then
    mkdir -p "$VELMORA_SMOKE_SHOTS"
    xwd -root -silent >"$VELMORA_SMOKE_SHOTS/$1.xwd" || true
  fi
}

[ -f "$session/environment" ] || fail "no Wine session in $session"
# Wine's desktop process, started again by whichever program needs it, keeps the standard output
# and error it was started with: Wine's own output goes to a file, so that the caller's pipes are
# not held open after the test.
wine_log=$session/smoke-wine.log
: >"$wine_log"
here=$(dirname "$0")
wine() { "$here/wine.sh" "$wine_log" "$@"; }
# shellcheck source=/dev/null
. "$session/environment"
# The real Windows platform, and only what the installed folder holds.
unset WINEQT_QPA_PLATFORM QT_QPA_PLATFORM WINEPATH
[ -f "$installer" ] || fail "no installer at $installer: make it with cpack in the build folder"
[ "$installer" -nt "$program" ] || fail "$installer is older than $program: make it again with cpack"

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Velmora"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Velmora"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'
vendor_key='HKLM\Software\Velmora developers'
cp "$calc" "$drive/windows/system32/calc.exe"
rm -f "$drive/calc-started.txt"

step "installing silently"
wine "Z:${installer//\//\\}" /S
[ -f "$folder/velmora.exe" ] || fail "velmora.exe is not under Program Files"
[ -f "$folder/platforms/qwindows.dll" ] || fail "platforms/qwindows.dll is not installed"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$menu/Velmora.lnk" ] || fail "no Start-menu entry Velmora: $(ls -R "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs")"
# The entry's target, as the shell link holds it: the program's name and its folder (UTF-16).
link=$(strings -a -el "$menu/Velmora.lnk")
grep -qixF 'velmora.exe' <<<"$link" && grep -qixF 'C:\Program Files\Velmora' <<<"$link" ||
  fail "the Start-menu entry does not start velmora.exe: $(tr '\n' ' ' <<<"$link")"
wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the installer did not register its uninstaller"
wine reg query "$vendor_key\Velmora" >/dev/null 2>&1 || fail "the installer did not record its folder"

# The X id of a visible window whose title matches, if there is one. xdotool walks the windows and
# ends with an X error when one goes away while it asks about it, as the introduction does when it
# closes: such a search is made again.
find_window() {
  local ids
  for _ in 1 2 3 4 5; do
    ids=$(xdotool search --onlyvisible --name "$1" 2>"$session/xdotool.err") || true
    if [ -n "$ids" ] || ! grep -q 'X Error' "$session/xdotool.err"; then
      head -n 1 <<<"$ids"
      return
    fi
  done
}
# Waits for a visible window whose title matches; prints its X id.
window() {
  local id= deadline=$((SECONDS + ${2:-60}))
  while [ -z "$id" ] && [ "$SECONDS" -lt "$deadline" ]; do
    id=$(find_window "$1")
    [ -n "$id" ] || sleep 0.1
  done
  [ -n "$id" ] || fail "no window \"$1\" appeared"
  echo "$id"
}
# Position and size of a window on the screen: x y width height.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                            /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
# Clicks at a point of a window's client area.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

step "starting the installed program"
# Started by Wine itself rather than through the Start-menu entry, whose "start" does not wait for
# the program and so could not give its exit status.
log=$session/velmora.log
: >"$log"
"$here/wine.sh" "$log" "C:\\Program Files\\Velmora\\velmora.exe" &
pid=$!
# If the test fails, the program is ended by its process id: the one running the installed
# velmora.exe in this test's prefix.
end_program() {
  local proc first
  for proc in /proc/[0-9]*; do
    first=
    IFS= read -r -d '' first <"$proc/cmdline" 2>/dev/null || true
    if [[ ${first,,} == 'c:\program files\velmora\velmora.exe' ]] &&
       grep -qzxF "WINEPREFIX=$WINEPREFIX" "$proc/environ" 2>/dev/null; then
      kill "${proc#/proc/}" 2>/dev/null || true
    fi
  done
  kill "$pid" 2>/dev/null || true
}
trap end_program EXIT

intro=$(window '^Introdu')
read -r x y w h < <(geometry "$intro")
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
echo "introduction at $x,$y, $w×$h on a $screen_w×$screen_h screen"
# The frame is centred; the X window is its client area, so allow for the title bar.
dx=$((x + w / 2 - screen_w / 2))
dy=$((y + h / 2 - screen_h / 2))
if [ "${dx#-}" -gt 8 ] || [ "${dy#-}" -gt 24 ]; then
  fail "the introduction is not centred: its centre is off by $dx,$dy"
fi
shot 1-introduction

step "closing the introduction with Enter"
xdotool windowactivate --sync "$intro" 2>/dev/null || xdotool windowfocus --sync "$intro"
xdotool key Return
main=$(window '^Velmora   -   \[')
for _ in $(seq 100); do
  [ -n "$(find_window '^Introdu')" ] || break
  sleep 0.1
done
[ -n "$(find_window '^Introdu')" ] && fail "the introduction did not close"
shot 2-main

step "typing x² − 5x + 6 = 0"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool type --delay 50 '1'
xdotool key Tab
xdotool type --delay 50 -- '-5'
xdotool key Tab
xdotool type --delay 50 '6'
for _ in $(seq 50); do
  title=$(xdotool getwindowname "$main")
  [[ $title == *"5x"*"6 = 0"* ]] && break
  sleep 0.1
done
echo "title: $title"
[[ $title == *"5x"*"6 = 0"* ]] || fail "the title did not follow the equation: \"$title\""
shot 3-typed

step "pressing Calcular (Alt+C)"
# The resolution field: the window's picture from 300 pixels down, past the fields and their caret
# (xwd writes the rows last, 4 bytes a pixel on this screen).
resolution_picture() {
  local _x _y w h
  read -r _x _y w h < <(geometry "$main")
  xwd -id "$main" -silent | tail -c $(((h - 300) * w * 4)) | md5sum
}
before=$(resolution_picture)
xdotool key alt+c
changed=
for _ in $(seq 50); do
  [ "$(resolution_picture)" != "$before" ] && changed=yes && break
  sleep 0.2
done
[ -n "$changed" ] || fail "the resolution field did not change after Calcular"
sleep 1
shot 4-calculated

step "pressing Calculadora do Windows"
# The button has no key; it is laid out at a fixed place under the menu bar (about 20 pixels high).
click "$main" 600 144
for _ in $(seq 100); do
  [ -f "$drive/calc-started.txt" ] && break
  sleep 0.2
done
[ -f "$drive/calc-started.txt" ] || fail "calc.exe was not started"
echo "calc.exe was started"

step "pressing Sair (Alt+I)"
kill -0 "$pid" 2>/dev/null || fail "the program ended before Sair"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key alt+i
status=0
for _ in $(seq 150); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after Sair"
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ended with status 0"

step "uninstalling silently"
# The uninstaller copies itself away and returns at once; the files go when it is done.
wine "C:\\Program Files\\Velmora\\Uninstall.exe" /S
for _ in $(seq 150); do
  [ -e "$folder" ] || [ -e "$menu" ] || break
  sleep 0.2
done
[ -e "$folder" ] && fail "left behind: $(cd "$folder" && find . -type f)"
[ -e "$menu" ] && fail "the Start-menu folder is left behind"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller's registry entry is left behind"
wine reg query "$vendor_key" >/dev/null 2>&1 && fail "the installer's registry key is left behind"
echo "everything installed was removed"
