#!/usr/bin/env bash
# Configures and builds into the folder given first (default: build); further
# arguments go to cmake's configure step. FW_BUILD_TARGETS, when set, names the only
# targets built (default: all, tests and benchmarks included).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
shift || true
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/framewright-ccache}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${FW_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build" -j "$(nproc)" ${FW_BUILD_TARGETS:+--target $FW_BUILD_TARGETS}
