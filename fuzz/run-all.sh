#!/usr/bin/env bash
# Builds the sanitized clang build of the headless targets in the folder given
# (default: build-sanitized; tools/build-sanitized.sh) and runs each fuzz target for
# FW_FUZZ_SECONDS seconds (default 60), starting from its seed corpus in
# fuzz/corpus/<target>/ and with the dictionary fuzz/<target>.dict when there is one. Exits non-zero as soon as a target finds a crash.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-sanitized}
seconds=${FW_FUZZ_SECONDS:-60}

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; skipping the fuzz targets" >&2
  exit 0
fi

bash "$here/tools/build-sanitized.sh" "$build"

status=0
for target in "$build"/fuzz/fw_fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build/fuzz/corpus/$name"
  mkdir -p "$corpus" "$build/fuzz/crashes/$name"
  if [ -d "$here/fuzz/corpus/$name" ]; then
    cp -n "$here/fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true
  fi
  dictionary=()
  if [ -f "$here/fuzz/$name.dict" ]; then
    dictionary=(-dict="$here/fuzz/$name.dict")
  fi
  echo "== fuzzing $name for $seconds s"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$target" "${dictionary[@]}" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
       -artifact_prefix="$build/fuzz/crashes/$name/" "$corpus"; then
    echo "fuzz: $name failed; inputs in $build/fuzz/crashes/$name/" >&2
    status=1
  fi
done
exit $status
