#!/usr/bin/env bash
# Makes docs/screenshots/ from the built game under Xvfb: the game in play, the records window, practice, the game
# in the colour-blind and the high-contrast look, each in Russian (in the folder itself) and in English (in its en/). The rows' numbers are read over AT-SPI (a private
# session bus), so that the keys can spell them.
# Usage: scripts/screenshots.sh [build folder] [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$root/docs/screenshots}
if [ -z "${ZELMAR_SCREENSHOT_BUS:-}" ]; then
  ZELMAR_SCREENSHOT_BUS=1 exec dbus-run-session -- "$0" "$build" "$out"
fi
mkdir -p "$out/en"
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
unset QT_QPA_PLATFORM QT_SCALE_FACTOR LC_ALL LC_MESSAGES LANGUAGE
# A look the user chose for their own games stays out of the shots.
export XDG_CONFIG_HOME="$work/config"
cp "$build/zelmar" "$work/zelmar" # its record table lands beside the copy

# Starts the game in the language of $messages (the C locale is Russian), keeping the UTF-8 character set.
start() {
  (cd "$work" && LC_MESSAGES=$messages exec ./zelmar "$@") >/dev/null 2>&1 &
  game=$!
  main=$(xdotool search --sync --onlyvisible --name '^Zelmar\. ')
  xdotool windowfocus --sync "$main"
}
stop() { kill "$game"; wait "$game" 2>/dev/null || true; game=""; }
# The target of board row N (1 at the bottom), once that row has come: "<row> N: <target>, <bits> …" in
# either language.
target() {
  /usr/bin/python3 "$root/tests/e2e/accessibility_tree.py" "^[^0-9]* $1: [0-9]+, [^0-9]* [01] " 60 |
    sed -n "s/^list item\t[^0-9]* $1: \([0-9]*\), .*/\1/p"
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
# Presses the key of NUMBER's leftmost zero bit: a one where the target has none.
wrong() {
  local number=$1 bit
  for bit in 7 6 5 4 3 2 1 0; do
    if [ $(( number >> bit & 1 )) -eq 0 ]; then
      xdotool key $(( 8 - bit ))
      return 0
    fi
  done
}
shot() { import -window "$1" "png:$folder/$2"; }

# The game in the language of $messages, its shots in $folder.
take() {
  # In play at a level whose numbers have three one-bits: three rows, the middle one half spelt, the bottom
  # one just solved.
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

  # The other looks, as the game in play with a wrong one in the half-spelt row, which they mark in every game.
  for look in colour-blind high-contrast; do
    start --level 6 --look "$look"
    target 3 >/dev/null
    first=$(target 1)
    second=$(target 2)
    xdotool key Up
    spell "$second" "all but one"
    wrong "$second"
    xdotool key Down
    spell "$first"
    sleep 0.2
    shot "$main" "game-$look.png"
    stop
  done
}

messages=C.UTF-8 folder=$out take
messages=en_US.UTF-8 folder=$out/en take
echo "screenshots in $out and $out/en"
