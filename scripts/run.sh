#!/usr/bin/env bash
# Builds Quorvane and starts the calculator. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "built build/shell/quorvane, but there is no display to show it on (neither DISPLAY" \
    "nor WAYLAND_DISPLAY is set): run this in a desktop session" >&2
  exit 1
fi
exec build/shell/quorvane "$@"
