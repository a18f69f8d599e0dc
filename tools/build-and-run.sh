#!/usr/bin/env bash
# Installs what is missing, builds the editor and the sample project (the tests and
# benchmarks are built by tools/run-tests.sh), and runs the editor with the arguments
# given (none: the editor window opens; --help answers without a display).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/install-deps.sh"
FW_BUILD_TARGETS="framewright fw_sample_project" bash "$here/tools/build.sh" "$here/build"
bash "$here/tools/install-desktop-files.sh" "$here/build"
"$here/build/app/framewright" "$@"
