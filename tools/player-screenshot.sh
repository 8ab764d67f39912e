#!/usr/bin/env bash
# Starts the player for real on a virtual screen, with the real media back
# end and the demo song in its drop file, waits until the lyrics show and
# saves a screenshot.
#   tools/player-screenshot.sh [--panel] OUTPUT.png [BUILD_DIR] [SECONDS] [SONG]
# BUILD_DIR defaults to build; SECONDS (default 13) is how long the song
# plays before the picture is taken: the demo's first lyric line starts at 10 s.
# SONG is a lyric text in the demo song's form (default: the demo song).
# With --panel the control panel is opened first by a real mouse click on the
# bottom bar's "Open menu" image (needs xdotool).
set -euo pipefail

panel=
if [ "${1:-}" = --panel ]; then
  panel=1
  shift
fi
out=${1:?usage: player-screenshot.sh [--panel] OUTPUT.png [BUILD_DIR] [SECONDS]}
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$repo/build}
wait_s=${3:-13}
song=${4:-$repo/assets/demo/demo-song.txt}
case $out in /*) ;; *) out=$PWD/$out ;; esac

cmake --build "$build" --target Sonvela assets demo-drop-file >/dev/null

# Run from a copy of the program folder, so the archive, marker and settings
# the player writes stay out of the build.
folder=$(mktemp -d)
xvfb_pid=
player_pid=
cleanup() {
  [ -n "$player_pid" ] && kill "$player_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$folder"
}
trap cleanup EXIT
cp -r "$build/bin/." "$folder/"
"$build/tools/demo-drop-file" "$song" "$folder/demo.mid" "$folder"

. "$repo/tools/xvfb.sh"
start_xvfb 800x640x24

"$folder/Sonvela" >"$folder/player.log" 2>&1 &
player_pid=$!

# The drop file goes as soon as the player has taken the song.
for _ in $(seq 100); do
  [ ! -e "$folder/sonvela.dat" ] && break
  sleep 0.1
done
if [ -e "$folder/sonvela.dat" ]; then
  echo "player-screenshot: the player did not take the drop file" >&2
  cat "$folder/player.log" >&2
  exit 1
fi
sleep "$wait_s"
if ! kill -0 "$player_pid" 2>/dev/null; then
  echo "player-screenshot: the player stopped" >&2
  cat "$folder/player.log" >&2
  exit 1
fi
if [ -n "$panel" ]; then
  # Image25 ("Open menu") lies at 136, 544 in the window and is 41 x 17 pixels.
  window=$(xdotool search --sync --onlyvisible --name '^Sonvela$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 156)) $((Y + 552)) click 1
  # Away from the buttons again, so no tooltip covers the panel.
  xdotool mousemove 795 635
  sleep 1
fi
import -window root "$out"
echo "player-screenshot: $out"
