#!/usr/bin/env bash
# Configures and builds, into the folder given (default: build-tsan), the threaded
# headless test suites with clang under ThreadSanitizer, and runs them: the thread
# helpers, the render engine, playback, the toolkit core (progress tasks and workers),
# the model, the project documents (a package and a project open on a worker), the
# hand-off server, the panes' core (the media library's facts reader and the import
# conversion) and the capture recorder. Only those suites are built, so the step stays
# short on CI. A second argument, "build" or "test", does only that step.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-tsan}
step=${2:-both}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/framewright-ccache}
suites=(fw_platform_thread_tests fw_platform_media_render_tests fw_playback_tests fw_toolkit_core_tests fw_model_tests
        fw_document_tests fw_document_project_tests fw_platform_handoff_tests fw_panes_core_tests
        fw_platform_capture_tests)

if [ "$step" != test ]; then
  CC=clang CXX=clang++ cmake -S "$here" -G Ninja -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFW_HEADLESS_ONLY=ON -DFW_SANITIZE_THREAD=ON -DFW_BUILD_BENCH=OFF -DFW_WERROR=ON >/dev/null
  cmake --build "$build" -j "${FW_JOBS:-$(nproc)}" --target "${suites[@]}"
fi
[ "$step" = build ] && exit 0

pattern=$(IFS='|'; echo "^(${suites[*]})\$")
(cd "$build" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$here/tools/tsan-suppressions.txt" \
   ctest --output-on-failure -j "${FW_TEST_JOBS:-$(nproc)}" -R "$pattern")
