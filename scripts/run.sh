#!/usr/bin/env bash
# The main command: installs what is missing, builds, then starts the host program with the
# module: in a window when a display is present, otherwise the headless demonstration, which
# writes its screenshots to build/screenshots and prints the results record. Arguments go to the
# host (see build/bin/mirvel-host --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/bin/mirvel-host "$@"
fi
rm -rf build/screenshots
echo "No display: the headless demonstration, screenshots in build/screenshots"
exec build/bin/mirvel-host --headless --demo 3 --screenshots build/screenshots "$@"
