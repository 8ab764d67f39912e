#!/usr/bin/env bash
# Installs every Debian package the build, the programs and the tests need.
# Safe to run again: apt-get is only called when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  libqt6svg6 qt6-qpa-plugins qt6-image-formats-plugins
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-tools timgm6mb-soundfont
  mpv  # only the benchmarks run it, side by side with the player
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-fonttools fonts-dejavu-core
  xvfb xauth x11-utils xdotool imagemagick libxcb1-dev
  clang libclang-rt-14-dev
  desktop-file-utils appstream lintian dpkg-dev file  # the installation checks
  chromium  # the web page tests run it headless
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages (${missing[*]}); run this script as root" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
