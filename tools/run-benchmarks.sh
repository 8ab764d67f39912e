#!/usr/bin/env bash
# Builds and runs the whole-program benchmarks on a virtual screen (Xvfb),
# with a home, cache and runtime folder of their own, so nothing of the
# user's is touched. Takes about seven minutes.
#   tools/run-benchmarks.sh [playlist] [startup] [latency] [mpv]
# With no names every benchmark runs. SONVELA_BENCH_BUILD names the build
# folder (default build-bench); CPU_SECONDS the CPU measurements (default 60).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${SONVELA_BENCH_BUILD:-$repo/build-bench}
benches=("$@")
[ ${#benches[@]} -eq 0 ] && benches=(playlist startup latency mpv)

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target Sonvela Sonvex-maker SONVEX-SETUP assets \
  trivial_window lyric_latency_bench playlist_load_bench \
  startup_bench mpv_ratio_bench >/dev/null

session=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$session"
}
trap cleanup EXIT
mkdir -p "$session/home/.config" "$session/home/.local/share" "$session/cache" "$session/run"
chmod 700 "$session/run"
export HOME=$session/home XDG_CONFIG_HOME=$session/home/.config
export XDG_DATA_HOME=$session/home/.local/share XDG_CACHE_HOME=$session/cache
export XDG_RUNTIME_DIR=$session/run

. "$repo/tools/xvfb.sh"
start_xvfb 1280x1024x24

# Each benchmark prints its figures; the programs' own chatter (no sound
# card, no audio server) goes to a log shown only when a benchmark fails.
run() {
  local name=$1
  shift
  if ! "$@" 2>"$session/$name.log"; then
    echo "$name failed; its messages:" >&2
    tail -n 40 "$session/$name.log" >&2
    status=1
  fi
  echo
}

status=0
started=$SECONDS
for bench in "${benches[@]}"; do
  case $bench in
    playlist) run playlist "$build/bench/playlist_load_bench" ;;
    startup) run startup "$build/bench/startup_bench" 10 ;;
    latency) run latency "$build/bench/lyric_latency_bench" ;;
    mpv) run mpv "$build/bench/mpv_ratio_bench" "${CPU_SECONDS:-60}" ;;
    *)
      echo "unknown benchmark: $bench (playlist, startup, latency, mpv)" >&2
      exit 2
      ;;
  esac
done
echo "All done in $((SECONDS - started)) s ($(nproc) cores)."
exit $status
