#!/usr/bin/env bash
# Runs the command given on a virtual X display of its own, with a home, settings,
# data, cache, runtime and temporary folder of its own, and stops the display and
# removes those folders however the command ends. Window test suites run this way
# side by side: none moves another's pointer or focus, covers another's windows or
# reads another's settings. Exits with the command's status.
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments...]" >&2
  exit 2
fi

folder=$(mktemp -d "${TMPDIR:-/tmp}/fw-display.XXXXXX")
server=""
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Xvfb picks a free display number itself and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/server.log" &
server=$!
for _ in $(seq 1 200); do
  grep -q '^[0-9][0-9]*$' "$folder/display" 2>/dev/null && break
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$folder/server.log" >&2
    echo "$0: the virtual display did not start" >&2
    exit 1
  fi
  sleep 0.05
done
if ! grep -q '^[0-9][0-9]*$' "$folder/display"; then
  echo "$0: the virtual display gave no display number within 10 s" >&2
  exit 1
fi

export DISPLAY=":$(head -n 1 "$folder/display")"
export HOME="$folder/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$folder/runtime" TMPDIR="$folder/tmp"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$TMPDIR"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# No session bus of the caller's: it would be shared with the other suites.
unset DBUS_SESSION_BUS_ADDRESS

status=0
"$@" || status=$?
exit $status
