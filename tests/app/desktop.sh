#!/usr/bin/env bash
# The program on a desktop as a school has it: a real X server (Xvfb) with a
# real window manager (openbox, metacity, xfwm4 or icewm), driven from outside
# with xdotool and read with xprop, xwininfo and inkcount (what a text box
# shows). A child opens an exercise from the first board, starts practising,
# minimises the exercise, clicks the main window beside it, tries the
# disabled main window's close box and minimise; the exercise must stay on
# top, keep the keyboard, and what the child types must arrive in its answer
# box. Then STOP on the exercise and on the board ends the program through
# the closing screen. In a second run the child starts a one-minute drill
# and clicks beside it, before and while a message box waits: the keyboard
# stays with the drill and the box.
#
#   tests/app/desktop.sh path/to/rekenbord path/to/inkcount [window manager]
set -euo pipefail

program=$1
inkcount=$2
wm=${3:-openbox}
case $wm in
  openbox) wm_command=(openbox --sm-disable) ;;
  metacity) wm_command=(metacity --replace) ;;
  xfwm4) wm_command=(dbus-run-session -- xfwm4 --replace --compositor=off) ;; # its settings come over D-Bus
  icewm) wm_command=(icewm) ;;
  *) echo "desktop: unknown window manager $wm"; exit 2 ;;
esac
for tool in Xvfb "$wm" "${wm_command[0]}" xdotool xprop xwininfo wmctrl; do
  command -v "$tool" >/dev/null ||
    { echo "desktop: $tool is missing (the test command installs it for openbox and metacity)"; exit 1; }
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

"${wm_command[@]}" >"$work/wm.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail_now "$wm did not start"
echo "desktop: under $wm"

start_program() {
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$program" >>"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=($program_pid)
}
start_program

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
# The visible window of the program with this client size (for the windows
# without a title bar).
window_sized() { # window_sized <width> <height>
  local id
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
      xwininfo -id "$id" | grep -q "^  Width: $1\$" && xwininfo -id "$id" | grep -q "^  Height: $2\$" &&
        { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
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
# Is this the window the window manager gives the keyboard to?
has_keyboard() { [ $(($(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//'))) -eq $(($1)) ]; }
# The ink in a text box (window, then x y width height in its client area),
# least and most over a blink of the cursor: see inkcount.
ink() { "$inkcount" "$@" 2>/dev/null; }
# remember_ink <box...>: the most ink the box shows now.
ink_before=0
remember_ink() { read -r _ ink_before < <(ink "$@") || fail_now "inkcount could not read the screen"; }
# Has something been written in the box since remember_ink?
more_ink() { local least; read -r least _ < <(ink "$@") && [ "$least" -gt "$ink_before" ]; }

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
# icewm lists resize for every window, whatever its size hints say.
[ "$wm" = icewm ] || check "the exercise offers no resize" offers_not "$exercise" _NET_WM_ACTION_RESIZE
check "the exercise asks for no minimise box" motif_without_minimise "$exercise"

# Oefenen, START, then 5: the first answer box of the practice rows has the
# focus.
click_in "$exercise" 280 468
click_in "$exercise" 748 491
click_in "$exercise" 768 200
answer=("$exercise" 699 27 36 28)
check "the exercise has the keyboard" has_keyboard "$exercise"
remember_ink "${answer[@]}"

# openbox offers minimise for every framed window, whatever the frame asks
# for: a minimised exercise comes straight back, with the keyboard (the
# window manager gives it to the main window meanwhile).
xdotool windowminimize "$exercise" 2>/dev/null || true
settle
check "a minimised exercise comes straight back" viewable "$exercise"
check "... above the main window" above "$main" "$exercise"
check "... with the keyboard" has_keyboard "$exercise"
xdotool key 4
check "... and a digit typed then arrives in its answer box" more_ink "${answer[@]}"
remember_ink "${answer[@]}"

# A click on the yellow main window beside the exercise: the window manager
# activates the disabled main window, which hands the keyboard back.
xdotool mousemove 40 740 click 1
settle
check "a click beside the exercise leaves it above the main window" above "$main" "$exercise"
check "... with the keyboard" has_keyboard "$exercise"
xdotool key 2
check "... and a digit typed then arrives in its answer box" more_ink "${answer[@]}"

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
check "... with the keyboard" has_keyboard "$exercise"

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

# A second run: a one-minute drill. Board 1's target (2040, 6705 twips)
# opens board 2, its stopwatch (9840, 6960) the drill chooser, "plus" the
# addition menu, TOT 20 the drill; START gives its answer box the focus.
start_program
main=$(wait_window " Alle kinderen moeten alle kansen krijgen.") || fail_now "the main window did not come up again"
sleep 1
xdotool windowactivate --sync "$main" key ctrl+s
board=$(wait_window "KEUZEBORD") || fail_now "the first board did not open"
sleep 0.5
click_in "$board" 167 467
sleep 0.5
board=$(wait_window "KEUZEBORD") || fail_now "the second board did not open"
click_in "$board" 688 486
chooser=$(window_sized 539 313) || fail_now "the drill chooser did not open"
click_in "$chooser" 105 152
wait_window "KIES OM DE OPTELLING TE OEFENEN" >/dev/null || fail_now "the addition menu did not open"
click_in "$(window "KIES OM DE OPTELLING TE OEFENEN")" 172 104
drill=$(window_sized 679 419) || fail_now "the drill did not open"
click_in "$drill" 352 357
answer=("$drill" 140 336 97 45)
check "the drill has the keyboard after START" has_keyboard "$drill"
remember_ink "${answer[@]}"

xdotool mousemove 40 740 click 1
settle
check "a click beside the drill leaves it above the main window" above "$main" "$drill"
check "... with the keyboard" has_keyboard "$drill"
# No problem of TOT 20 has the answer 0: the 0 stays in the box.
xdotool key 0
check "... and a digit typed then arrives in its answer box" more_ink "${answer[@]}"

# A letter brings the message box; a click beside it leaves the keyboard
# with the box, and Enter answers it.
xdotool key a
warning=$(wait_window "Let eens op !!") || fail_now "a letter in the drill brought no message box"
xdotool mousemove 40 740 click 1
settle
check "a click beside the message box leaves it the keyboard" has_keyboard "$warning"
xdotool key Return
check "... so that Enter answers it" gone "Let eens op !!"
check "... and the drill has the keyboard again" has_keyboard "$drill"
kill "$program_pid" 2>/dev/null || true

if [ "$failures" -gt 0 ]; then
  echo "--- program output"; cat "$work/program.log"
  echo "desktop: $failures checks failed"
  exit 1
fi
echo "desktop: every check passed"
