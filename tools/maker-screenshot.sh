#!/usr/bin/env bash
# Screenshot of the timing editor under Xvfb: a song opened, a line
# selected, the music position advancing and the preview running.
# Usage: tools/maker-screenshot.sh OUTPUT.png [BUILD_DIR] [edit|about]
# Needs the targets maker_screenshot_harness and assets built in BUILD_DIR
# (default: build). "edit" opens the edit-line dialog, "about" the About
# window.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 OUTPUT.png [BUILD_DIR] [edit|about]" >&2
  exit 2
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "$1")
build=$(realpath -m "${2:-$repo/build}")
mode=${3:-}
harness=$build/tests/maker_screenshot_harness
if [ ! -x "$harness" ]; then
  echo "$harness is missing: build the target maker_screenshot_harness first" >&2
  exit 1
fi
mkdir -p "$(dirname "$out")"

export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 840x460x24" bash -c '
  harness=$1 bin=$2 out=$3 mode=$4
  "$harness" "$bin" 60 $mode &
  pid=$!
  # Wait for the window, then let the preview run for a moment.
  for _ in $(seq 100); do
    xwininfo -root -tree 2>/dev/null | grep -q "Sonvela File Maker" && break
    sleep 0.1
  done
  sleep 2
  import -window root "$out"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
' screenshot "$harness" "$build/bin" "$out" "$mode"
echo "$out"
