#!/usr/bin/env bash
# The game's window as a desktop sees it, on a virtual X server: its class is the app id (so
# the desktop groups it under the installed entry) and it carries its own icon. Skipped (77)
# when the machine has no Xvfb, xprop or xwininfo. Arguments: ZURBIKE APP_ID.
set -u
game=$1 app=$2
for tool in Xvfb xprop xwininfo; do
  command -v "$tool" > /dev/null || { echo "window test: no $tool, skipped"; exit 77; }
done
work=$(mktemp -d)
xpid='' gpid=''
cleanup() {
  [ -n "$gpid" ] && kill -9 "$gpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "window test: $*" >&2; exit 1; }

# Waits are generous: a loaded machine or a sanitizer build starts slowly, and a ready server,
# window or icon ends its wait at once.
# The server picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 800x1400x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xpid=$!
for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '\n' < "$work/display")"

# Its own data and config homes, no sound device: nothing of the user's is touched.
XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" \
  > "$work/game.log" 2>&1 &
gpid=$!
window=''
for _ in $(seq 600); do
  window=$(xwininfo -root -children 2> /dev/null | awk -v app="\"$app\"" '$0 ~ app {print $1; exit}')
  [ -n "$window" ] && break
  kill -0 "$gpid" 2> /dev/null || fail "the game ended before its window showed: $(cat "$work/game.log")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window of class $app"

class=$(xprop -id "$window" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"$app\", \"$app\"" ] || fail "window class: $class"
# The icon is set just after the window opens.
icon=''
for _ in $(seq 300); do
  xprop -id "$window" _NET_WM_ICON 2> /dev/null | grep -q 'Icon (64 x 64)' && { icon=yes; break; }
  sleep 0.1
done
[ -n "$icon" ] || fail "no 64 x 64 icon on the window"

# A terminate ends the game as a quit does, with status 0.
kill -TERM "$gpid"
wait "$gpid"
status=$?
gpid=''
[ "$status" -eq 0 ] || fail "the game ended with status $status after a terminate"
echo "window test: class $app and its icon on $DISPLAY"
