#!/usr/bin/env bash
# Installs what is missing, builds, and runs the editor with the arguments given
# (default: --help).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/install-deps.sh"
bash "$here/tools/build.sh" "$here/build"
[ $# -gt 0 ] || set -- --help
"$here/build/app/framewright" "$@"
