#!/usr/bin/env bash
# Makes the editor built in the given build folder (default: build/) open projects
# from the file manager: installs its desktop entry and the project file type for
# this user under $XDG_DATA_HOME (default ~/.local/share).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
data=${XDG_DATA_HOME:-$HOME/.local/share}
mkdir -p "$data/applications" "$data/mime/packages"
sed "s|^Exec=framewright|Exec=$build/app/framewright|" "$here/data/desktop/framewright.desktop" \
    > "$data/applications/framewright.desktop"
cp "$here/data/desktop/framewright-project.xml" "$data/mime/packages/"
if command -v update-mime-database > /dev/null; then update-mime-database "$data/mime"; fi
if command -v update-desktop-database > /dev/null; then update-desktop-database "$data/applications"; fi
