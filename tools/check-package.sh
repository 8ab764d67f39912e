#!/usr/bin/env bash
# Checks the Debian package end to end, as root (it installs and purges it):
# builds it with cpack, runs lintian (no errors), installs it, validates the
# installed desktop entries and AppStream files, starts the player through
# its desktop entry's Exec line with a song file on a virtual screen, checks
# that it started and sang (the song reached the archive in the user's data
# folder) and wrote nothing outside the user's data folder, then purges the
# package and checks that nothing of it is left in /usr, /etc or /opt.
#   tools/check-package.sh [BUILD_DIR]
# BUILD_DIR is a configured build (default: build-package beside the sources,
# configured and built here when missing).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build-package}
case $build in /*) ;; *) build=$PWD/$build ;; esac
package=sonvela
started=$SECONDS

step() { printf '\n== %s\n' "$*"; }
fail() {
  printf 'check-package: FAILED: %s\n' "$*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "run as root: the package is installed and purged"
for tool in cpack lintian dpkg dpkg-deb desktop-file-validate appstreamcli Xvfb; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash tools/setup.sh installs it)"
done

work=$(mktemp -d)
xvfb_pid=
player_pid=
installed=
cleanup() {
  [ -n "$player_pid" ] && kill "$player_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ -n "$installed" ]; then
    echo "check-package: purging $package after a failure" >&2
    dpkg --purge "$package" >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Every path under /usr, /etc and /opt (names only, on this file system).
system_files() { { find /usr /etc /opt -xdev 2>/dev/null || true; } | LC_ALL=C sort; }

step "Build ($build)"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "${CHECK_PACKAGE_JOBS:-2}" --target package_files

step "Package"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package") || fail "cpack -G DEB"
deb=$(find "$build/package" -maxdepth 1 -name "${package}_*.deb" | head -n 1)
[ -n "$deb" ] || fail "cpack wrote no ${package}_*.deb"
echo "$deb"
dpkg-deb --field "$deb" Depends
dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents.txt"
grep -qx './usr/share/sonvela/sonvela.wav' "$work/contents.txt" ||
  fail "the package lacks usr/share/sonvela/sonvela.wav"

step "lintian"
lintian --allow-root --fail-on error "$deb" | tee "$work/lintian.txt" ||
  fail "lintian reports errors"
echo "lintian: $(grep -c '^E:' "$work/lintian.txt" || true) errors," \
  "$(grep -c '^W:' "$work/lintian.txt" || true) warnings"

step "Install"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -Eq 'ok (installed|config-files)'; then
  echo "an earlier $package is installed: purging it first"
  dpkg --purge "$package" >/dev/null
fi
system_files >"$work/before-install.txt"
installed=1
dpkg -i "$deb" || fail "dpkg -i (missing dependencies? bash tools/setup.sh installs them)"
for program in Sonvela Sonvex-maker SONVEX-SETUP sonvela-webcontrol sonvela-song; do
  [ -x "/usr/bin/$program" ] || fail "/usr/bin/$program was not installed"
done

step "Installed files"
desktop=/usr/share/applications/org.sonvela.Sonvela.desktop
for entry in "$desktop" /usr/share/applications/org.sonvela.SonvexMaker.desktop \
  /usr/share/applications/org.sonvela.WebControl.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
done
for info in /usr/share/metainfo/org.sonvela.Sonvela.metainfo.xml \
  /usr/share/metainfo/org.sonvela.SonvexMaker.metainfo.xml; do
  appstreamcli validate --no-net "$info" || fail "appstreamcli validate $info"
done
# The file types reached the desktop's database through its triggers.
[ -f /usr/share/mime/application/x-sonvela-song.xml ] || fail "the song type is not in the MIME database"
grep -q 'x-scheme-handler/sonvela=org.sonvela.WebControl.desktop' \
  /usr/share/applications/mimeinfo.cache || fail "the sonvela: link handler is not registered"
for size in 16x16 48x48 256x256 scalable; do
  ls /usr/share/icons/hicolor/$size/apps/org.sonvela.Sonvela.* >/dev/null ||
    fail "no $size icon of the player"
done

step "Sing a song from the desktop entry"
home=$work/home
data_home=$home/.local/share
data=$data_home/sonvela
songs=$work/songs
mkdir -p "$data_home" "$songs" "$work/cache" "$work/tmp" "$work/runtime"
chmod 700 "$work/runtime"
# A name with wildcards, brackets, quotes and Vietnamese letters; the music
# is the file of the same base name beside the lyrics.
base="$songs/Bài ca [thử] *?' \"1\""
cp /usr/share/sonvela/demo.mid "$base.mid"
cat >"$base.lrc" <<'LRC'
[ti:Kiểm tra gói]
[ar:Sonvela]
[00:01.00]Một dòng đầu tiên
[00:03.00]Dòng thứ hai
[00:05.00]Dòng cuối cùng
LRC
/usr/bin/sonvela-song info "$base.lrc" || fail "sonvela-song cannot read the test song"

exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
read -r -a command <<<"$exec_line"
args=()
for word in "${command[@]}"; do
  case $word in
    %F | %f | %U | %u) args+=("$base.lrc") ;;
    %*) ;;
    *) args+=("$word") ;;
  esac
done
echo "Exec=$exec_line"

# Everything but the user's data folder must stay as it is; the session's
# cache and runtime folders (GStreamer's registry, fontconfig, the sound
# server's socket) are the desktop's, not the player's.
outside() {
  system_files
  find /usr/share/sonvela /usr/bin -xdev -type f -newer "$work/stamp" 2>/dev/null | sed 's/^/changed: /'
  (cd "$work" && find . -path ./home/.local/share/sonvela -prune -o -path ./cache -prune \
    -o -path ./runtime -prune \
    -o -path './*.txt' -prune -o -path ./stamp -prune \
    -o ! -type s -print) | LC_ALL=C sort
}
touch "$work/stamp" "$work/player.log"
outside >"$work/before-run.txt"

. "$repo/tools/xvfb.sh"
start_xvfb 1024x768x24
env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$home" XDG_DATA_HOME="$data_home" \
  XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
  TMPDIR="$work/tmp" LANG=C.UTF-8 "${args[@]}" >"$work/player.log" 2>&1 &
player_pid=$!

sang=
for _ in $(seq 100); do
  kill -0 "$player_pid" 2>/dev/null || break
  if [ -d "$data/sonvex" ] && [ -n "$(find "$data/sonvex" -name '*.dat' -print -quit)" ]; then
    sang=1
    break
  fi
  sleep 0.2
done
running=
kill -0 "$player_pid" 2>/dev/null && running=1
live_sign=
[ -e "$data/sonvela.lock" ] && live_sign=1
[ -n "$sang" ] && sleep 2 # let it play on a little before it stops
kill "$player_pid" 2>/dev/null || true
wait "$player_pid" 2>/dev/null || true
player_pid=
kill "$xvfb_pid" 2>/dev/null || true
xvfb_pid=

outside >"$work/after-run.txt"
if ! diff -u "$work/before-run.txt" "$work/after-run.txt" >"$work/outside.diff"; then
  cat "$work/outside.diff" >&2
  # Take away what the player put beside its programs, so the purge below
  # and the next run start clean.
  sed -n 's,^+\(/usr/bin/sonv.*\|/usr/share/sonvela/.*\)$,\1,p' "$work/outside.diff" |
    sort -r | while IFS= read -r left; do rm -rf -- "$left"; done
  fail "the player wrote outside the user's data folder $data (see above)"
fi
if [ -z "$running" ] || [ -z "$sang" ]; then
  echo "--- player output" >&2
  cat "$work/player.log" >&2
  echo "--- user's data folder" >&2
  ls -laR "$data" >&2 || true
  [ -n "$running" ] || fail "the player did not keep running"
  fail "the song did not reach the archive in $data/sonvex"
fi
[ -n "$live_sign" ] || fail "no live sign sonvela.lock in $data while the player ran"
archived=$(find "$data/sonvex" -name '*.dat')
echo "archived: $archived"
[ "$(echo "$archived" | wc -l)" -eq 1 ] || fail "more than one song archived"
grep -q "Sonvela" "$archived" || fail "the archived song is not the one sung"
[ "$(stat -c %a "$data")" = 700 ] || fail "the user's data folder is open to others"

step "Purge"
dpkg --purge "$package" || fail "dpkg --purge"
installed=
system_files >"$work/after-purge.txt"
diff -u "$work/before-install.txt" "$work/after-purge.txt" ||
  fail "the package left files behind (or removed others)"

echo
echo "check-package: OK in $((SECONDS - started)) s"
