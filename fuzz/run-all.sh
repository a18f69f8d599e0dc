#!/usr/bin/env bash
# Configures a clang build of the headless targets with the fuzz targets in the folder
# given (default: build-fuzz), builds every fuzz target and runs each one for
# FW_FUZZ_SECONDS seconds (default 60), starting from its seed corpus in
# fuzz/corpus/<target>/. Exits non-zero as soon as a target finds a crash.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-fuzz}
seconds=${FW_FUZZ_SECONDS:-60}
jobs=${FW_FUZZ_JOBS:-4}

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; skipping the fuzz targets" >&2
  exit 0
fi

# The libraries get coverage instrumentation and the sanitizers; the fuzz targets add
# the fuzzer's main.
sanitize="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFW_HEADLESS_ONLY=ON -DFW_BUILD_FUZZ=ON -DFW_BUILD_BENCH=OFF -DFW_WERROR=ON \
  "-DCMAKE_C_FLAGS=$sanitize" "-DCMAKE_CXX_FLAGS=$sanitize" >/dev/null
cmake --build "$build" --target fw_fuzz_all -j "$jobs"

status=0
for target in "$build"/fuzz/fw_fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build/fuzz/corpus/$name"
  mkdir -p "$corpus" "$build/fuzz/crashes/$name"
  if [ -d "$here/fuzz/corpus/$name" ]; then
    cp -n "$here/fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true
  fi
  echo "== fuzzing $name for $seconds s"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
       -artifact_prefix="$build/fuzz/crashes/$name/" "$corpus"; then
    echo "fuzz: $name failed; inputs in $build/fuzz/crashes/$name/" >&2
    status=1
  fi
done
exit $status
