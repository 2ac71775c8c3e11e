#!/usr/bin/env bash
# The program on a desktop as a school has it: a real X server (Xvfb) with a
# real window manager (openbox), driven from outside with xdotool and read
# with xprop and xwininfo. A child opens an exercise from the first board,
# clicks the main window beside it, tries the disabled main window's close
# box and minimise; the exercise must stay on top and the program must keep
# running. Then STOP on the exercise and on the board ends the program
# through the closing screen.
#
#   tests/app/desktop.sh path/to/rekenbord
set -euo pipefail

program=$1
for tool in Xvfb openbox xdotool xprop xwininfo wmctrl; do
  command -v "$tool" >/dev/null || { echo "desktop: $tool is missing (the test command installs it)"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
# check <what> <command...>: the command holds, at once or within ten
# seconds (the program may be slow under a loaded machine).
check() {
  local what=$1; shift
  for _ in $(seq 50); do
    if "$@"; then echo "ok: $what"; return 0; fi
    sleep 0.2
  done
  echo "FAILED: $what"; failures=$((failures + 1))
}
# What must not happen is given two seconds to happen.
settle() { sleep 2; }
fail_now() { echo "FAILED: $*"; exit 1; }

# A display of our own.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail_now "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail_now "openbox did not start"

ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

# The visible client window with this exact title.
window() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}
wait_window() { # wait_window <title> [seconds]
  local id
  for _ in $(seq $((${2:-20} * 10))); do
    id=$(window "$1") && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
gone() { ! window "$1" >/dev/null; }
# Running, and not a zombie waiting to be reaped.
running() {
  local state
  state=$(awk '{print $3}' "/proc/$program_pid/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}
# Client area origin on the screen.
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'; }
# A click at (x, y) pixels within a window's client area.
click_in() {
  local x y
  read -r x y < <(origin "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
  sleep 0.5
}
# Is the window's frame centred on the screen (to the pixel)?
centred() {
  local x y w h l r t b
  read -r x y < <(origin "$1")
  w=$(xwininfo -id "$1" | awk '/^  Width:/{print $2}')
  h=$(xwininfo -id "$1" | awk '/^  Height:/{print $2}')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  local fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
  local dx=$((2 * fx - (1024 - fw))) dy=$((2 * fy - (768 - fh)))
  echo "   frame at $fx,$fy size ${fw}x$fh"
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
# Is window $2 stacked above window $1?
above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local i=0 lower=-1 upper=-1 id
  for id in $order; do
    [ $((id)) -eq $(($1)) ] && lower=$i
    [ $((id)) -eq $(($2)) ] && upper=$i
    i=$((i + 1))
  done
  [ "$lower" -ge 0 ] && [ "$upper" -gt "$lower" ]
}
owned_by() { xprop -id "$2" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$1")"; }
offers_not() { ! xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q "$2"; }
# _MOTIF_WM_HINTS: flags, functions, decorations; functions and decorations
# without "all" and the minimise and maximise bits.
motif_without_minimise() {
  local flags functions decorations
  read -r flags functions decorations _ < <(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
  [ $((flags & 3)) -eq 3 ] && [ $((functions & 0x19)) -eq 0 ] && [ $((decorations & 0x61)) -eq 0 ]
}
viewable() { xwininfo -id "$1" | grep -q "IsViewable"; }

main=$(wait_window " Alle kinderen moeten alle kansen krijgen.") || fail_now "the main window did not come up"
sleep 1
# OPENEN > Basis (Ctrl+S) opens the first board.
xdotool windowactivate --sync "$main" key ctrl+s
board=$(wait_window "KEUZEBORD") || fail_now "the first board did not open"
sleep 0.5
check "the board is owned by the main window" owned_by "$main" "$board"
check "the board's frame is centred" centred "$board"

# The split table (board button at 5880, 3840 twips; 975 x 645).
click_in "$board" 424 277
split="LEER EN OEFEN DE SPLITSING VAN DE GETALLEN"
exercise=$(wait_window "$split") || fail_now "the split table did not open"
sleep 0.5
check "the board hid" gone "KEUZEBORD"
check "the exercise is owned by the main window" owned_by "$main" "$exercise"
check "the exercise's frame is centred" centred "$exercise"
check "the exercise offers no maximise" offers_not "$exercise" _NET_WM_ACTION_MAXIMIZE
check "the exercise offers no resize" offers_not "$exercise" _NET_WM_ACTION_RESIZE
check "the exercise asks for no minimise box" motif_without_minimise "$exercise"
# openbox offers minimise for every framed window, whatever the frame asks
# for: a minimised exercise comes straight back.
xdotool windowminimize "$exercise" 2>/dev/null || true
check "a minimised exercise comes straight back" viewable "$exercise"
check "... above the main window" above "$main" "$exercise"

# A click on the yellow main window beside the exercise.
xdotool mousemove 40 740 click 1
settle
check "a click beside the exercise leaves it above the main window" above "$main" "$exercise"

# The disabled main window's close box (as the window manager sends it).
wmctrl -i -c "$main"
settle
check "closing the disabled main window leaves the program running" running
check "... and the exercise on the screen" viewable "$exercise"

# Its minimise (as a taskbar or the window menu asks for it).
xdotool windowminimize "$main" 2>/dev/null || true
settle
check "minimising the disabled main window leaves it on the screen" viewable "$main"
check "... and the exercise above it" above "$main" "$exercise"

# STOP on the exercise (840, 6600 twips; 1455 x 855): back to the board.
click_in "$exercise" 104 468
board=$(wait_window "KEUZEBORD") || fail_now "STOP did not bring back the board"
sleep 0.5
check "the exercise hid" gone "$split"
check "the board's frame is centred at its second showing" centred "$board"

# The same exercise again: centred where it was the first time.
click_in "$board" 424 277
exercise=$(wait_window "$split") || fail_now "the split table did not open again"
sleep 0.5
check "the exercise's frame is centred at its second showing" centred "$exercise"
click_in "$exercise" 104 468
board=$(wait_window "KEUZEBORD") || fail_now "STOP did not bring back the board"
sleep 0.5

# STOP on the board (360, 6600 twips; 1215 x 855): the closing screen, then
# the end of the program.
click_in "$board" 64 468
check "the board hid" gone "KEUZEBORD"
ended=no
for _ in $(seq 300); do
  running || { ended=yes; break; }
  sleep 0.1
done
check "the closing screen ended the program" [ "$ended" = yes ]
if [ "$ended" = yes ]; then
  status=0
  wait "$program_pid" || status=$?
  check "the program ended cleanly" [ "$status" -eq 0 ]
fi

if [ "$failures" -gt 0 ]; then
  echo "--- program output"; cat "$work/program.log"
  echo "desktop: $failures checks failed"
  exit 1
fi
echo "desktop: every check passed"
