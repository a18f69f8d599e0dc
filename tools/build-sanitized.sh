#!/usr/bin/env bash
# Configures and builds, into the folder given (default: build-sanitized), the headless
# targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer: every
# headless test suite and the libFuzzer targets, instrumented for fuzzing. One build
# serves both the sanitizer test run and the fuzz run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-sanitized}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/framewright-ccache}
coverage="-fsanitize=fuzzer-no-link"
CC=clang CXX=clang++ cmake -S "$here" -G Ninja -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFW_HEADLESS_ONLY=ON -DFW_SANITIZE=ON -DFW_BUILD_FUZZ=ON -DFW_BUILD_BENCH=OFF -DFW_WERROR=ON \
  "-DCMAKE_C_FLAGS=$coverage" "-DCMAKE_CXX_FLAGS=$coverage" >/dev/null
cmake --build "$build" -j "${FW_JOBS:-$(nproc)}"
