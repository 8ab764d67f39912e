#!/usr/bin/env bash
# Sets up, builds and starts the player with the demo song in its drop file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
bin=build/bin
if [ ! -x "$bin/Sonvela" ]; then
  echo "The player is not part of this build yet; everything else was built into $bin."
  exit 0
fi
build/tools/demo-drop-file assets/demo/demo-song.txt "$(cd "$bin" && pwd)/demo.mid" "$bin"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the player on a virtual screen (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/Sonvela"
fi
exec "$bin/Sonvela"
