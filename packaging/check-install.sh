#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the installed tree:
# the programs in bin, the files they read in share/sonvela, and desktop
# entries, AppStream files and file types that validate.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
status=0
missing() {
  echo "check-install: missing $1" >&2
  status=1
}
for program in Sonvela Sonvex-maker SONVEX-SETUP sonvela-webcontrol sonvela-song; do
  [ -x "$prefix/usr/bin/$program" ] || missing "usr/bin/$program"
done
# Each file the programs look for beside themselves.
for file in sonvela.wav VNAVANB.ttf vknt.fon readme.htm demo.mid FONTS-LICENSE.txt; do
  [ -s "$prefix/usr/share/sonvela/$file" ] || missing "usr/share/sonvela/$file"
done
for id in org.sonvela.Sonvela org.sonvela.SonvexMaker; do
  for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
    png=$prefix/usr/share/icons/hicolor/$size/apps/$id.png
    file "$png" | grep -q "PNG image data, ${size/x/ x }," || missing "a $size PNG icon $id"
  done
  [ -s "$prefix/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || missing "the SVG icon $id"
  desktop-file-validate "$prefix/usr/share/applications/$id.desktop" || status=1
  appstreamcli validate --no-net "$prefix/usr/share/metainfo/$id.metainfo.xml" >/dev/null || {
    appstreamcli validate --no-net "$prefix/usr/share/metainfo/$id.metainfo.xml" >&2
    status=1
  }
done
desktop-file-validate "$prefix/usr/share/applications/org.sonvela.WebControl.desktop" || status=1
grep -qx 'Exec=Sonvela %F' "$prefix/usr/share/applications/org.sonvela.Sonvela.desktop" ||
  missing "the player's Exec line with %F"
grep -qx 'MimeType=x-scheme-handler/sonvela;' \
  "$prefix/usr/share/applications/org.sonvela.WebControl.desktop" || missing "the sonvela: handler"

# The file types: a MIME database built from ours and the system's names the
# song and LRC files, and every type the player's entry claims is known.
mime=$prefix/mime
mkdir -p "$mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/usr/share/mime/packages/sonvela.xml" \
  "$mime/packages/"
update-mime-database "$mime" >/dev/null
grep -q '^application/x-sonvela-song:\*\.svl$' "$mime/globs" || missing "the *.svl glob"
grep -q '^application/x-lrc:\*\.lrc$' "$mime/globs" || missing "the *.lrc glob"
grep -q '^text/x-lrc application/x-lrc$' "$mime/aliases" || missing "the text/x-lrc alias"
types=$(sed -n 's/^MimeType=//p' "$prefix/usr/share/applications/org.sonvela.Sonvela.desktop")
IFS=';' read -r -a claimed <<<"$types"
for type in "${claimed[@]}"; do
  [ -f "$mime/$type.xml" ] || missing "a MIME type $type the player's entry names"
done
exit $status
