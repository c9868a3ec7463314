#!/usr/bin/env bash
# Makes docs/screenshots/ from the built game under Xvfb: the game in play, the records window, practice.
# The rows' numbers are read over AT-SPI (a private session bus), so that the keys can spell them.
# Usage: scripts/screenshots.sh [build folder] [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$root/docs/screenshots}
if [ -z "${ZELMAR_SCREENSHOT_BUS:-}" ]; then
  ZELMAR_SCREENSHOT_BUS=1 exec dbus-run-session -- "$0" "$build" "$out"
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
game=""
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
finish() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")" LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
cp "$build/zelmar" "$work/zelmar" # its record table lands beside the copy

start() {
  (cd "$work" && exec ./zelmar "$@") >/dev/null 2>&1 &
  game=$!
  main=$(xdotool search --sync --onlyvisible --name '^Zelmar\. Версия')
  xdotool windowfocus --sync "$main"
}
stop() { kill "$game"; wait "$game" 2>/dev/null || true; game=""; }
# The target of board row N (1 at the bottom), once that row has come.
target() {
  /usr/bin/python3 "$root/tests/e2e/accessibility_tree.py" "^Строка $1: [0-9]+, биты" 60 |
    sed -n "s/^list item\tСтрока $1: \([0-9]*\), .*/\1/p"
}
# Presses the digit keys of the selected row for the one-bits of NUMBER, from the left; with "all but one"
# it stops before the last, so the row stays half spelt.
spell() {
  local number=$1 keys="" bit
  for bit in 7 6 5 4 3 2 1 0; do
    [ $(( number >> bit & 1 )) -eq 1 ] && keys="$keys $(( 8 - bit ))"
  done
  [ "${2:-}" = "all but one" ] && keys=${keys% *}
  [ -n "${keys// }" ] && xdotool key $keys
  return 0
}
shot() { import -window "$1" "png:$out/$2"; }

# The game in play at a level whose numbers have three one-bits: three rows, the middle one half spelt,
# the bottom one just solved.
start --level 6
target 3 >/dev/null
first=$(target 1)
second=$(target 2)
xdotool key Up
spell "$second" "all but one"
xdotool key Down
spell "$first"
sleep 0.2
shot "$main" game.png
# The records window beside it.
xdotool key ctrl+h
records=$(xdotool search --sync --onlyvisible --name '^Zelmar$')
shot "$records" records.png
stop

# Practice: a full board, which in practice waits for the player instead of ending the game.
start --practice
target 6 >/dev/null
xdotool key Up
shot "$main" practice.png
stop
echo "screenshots in $out"
