#!/usr/bin/env bash
# Builds the sanitized clang build of the headless targets in the folder given
# (default: build-sanitized; tools/build-sanitized.sh) and runs each fuzz target for
# FW_FUZZ_SECONDS seconds (default 60), FW_FUZZ_JOBS of them at once (default: one per
# core), starting from its seed corpus in fuzz/corpus/<target>/ and with the dictionary
# fuzz/<target>.dict when there is one. Exits non-zero when a target finds a crash.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-sanitized}
seconds=${FW_FUZZ_SECONDS:-60}

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; skipping the fuzz targets" >&2
  exit 0
fi

bash "$here/tools/build-sanitized.sh" "$build"

jobs=${FW_FUZZ_JOBS:-$(nproc)}

# Runs one target for its seconds from its corpus; its output goes to a log of its own,
# shown when it fails.
fuzz_one() {
  local target=$1 name corpus log
  name=$(basename "$target")
  corpus="$build/fuzz/corpus/$name"
  log="$build/fuzz/$name.log"
  mkdir -p "$corpus" "$build/fuzz/crashes/$name"
  if [ -d "$here/fuzz/corpus/$name" ]; then
    cp -n "$here/fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true
  fi
  local dictionary=()
  if [ -f "$here/fuzz/$name.dict" ]; then
    dictionary=(-dict="$here/fuzz/$name.dict")
  fi
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$target" "${dictionary[@]}" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
       -artifact_prefix="$build/fuzz/crashes/$name/" "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $name failed; inputs in $build/fuzz/crashes/$name/, its whole output in $log" >&2
    return 1
  fi
  echo "== fuzzed $name for $seconds s: $(grep -E '^Done [0-9]+ runs' "$log" || echo 'no summary')"
}

# The targets run side by side, one per core: each still gets its full time, and the
# whole run takes the time of one target per round rather than of all of them in a row.
status=0
running=0
for target in "$build"/fuzz/fw_fuzz_*; do
  [ -x "$target" ] || continue
  if (( running >= jobs )); then
    wait -n || status=1
    running=$((running - 1))
  fi
  fuzz_one "$target" &
  running=$((running + 1))
done
while (( running > 0 )); do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
