#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UBSan, libFuzzer),
# replays the kept regression inputs, then fuzzes each target for a while.
# usage: tools/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSONVELA_FUZZ=ON -DSONVELA_SANITIZE=ON >/dev/null
targets=$(sed -n 's/^ *sonvela_add_fuzzer(\([a-z_0-9]*\).*/\1/p' tools/fuzz/CMakeLists.txt tools/fuzz/*_fuzz.cmake 2>/dev/null || true)
cmake --build "$build" --target $targets
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
status=0
for t in $targets; do
  name=${t#fuzz_}
  seeds=tools/fuzz/corpus/$name
  kept=tools/fuzz/regressions/$name
  work=$build/corpus/$name
  mkdir -p "$work" "$build/artifacts/$name"
  if [ -d "$kept" ] && [ -n "$(ls -A "$kept")" ]; then
    echo "== $t: replaying kept inputs"
    "$build/fuzz/$t" "$kept"/* || status=1
  fi
  echo "== $t: fuzzing for ${seconds}s"
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/artifacts/$name/" -print_final_stats=1 "$work" "$seeds" \
      > "$build/artifacts/$name.log" 2>&1; then
    echo "!! $t failed; see $build/artifacts/$name.log"
    tail -n 40 "$build/artifacts/$name.log"
    status=1
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/artifacts/$name.log" | tail -n 2 || true
  fi
done
exit $status
