#!/usr/bin/env bash
# Sets up, builds and runs every test: the fuzz targets (a minute each),
# the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the whole suite as shipped. With --quick, only the last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
if [ "${1:-}" != "--quick" ]; then
  bash tools/fuzz.sh "${SONVELA_FUZZ_SECONDS:-60}"
  bash tools/sanitize.sh
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
cd build
ctest --output-on-failure --timeout 600 -j2
# The Debian package, installed, used and purged (it needs root).
if [ "${1:-}" != "--quick" ] && [ "$(id -u)" -eq 0 ]; then
  bash ../tools/check-package.sh "$PWD"
fi
