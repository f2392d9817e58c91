#!/usr/bin/env bash
# Builds Quorvane and starts the calculator. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/shell/quorvane ]; then
  exec build/shell/quorvane "$@"
fi
# Until the calculator window exists, the headless keypad reads keys from the terminal.
echo "Type keys (for example 2+3*4=), then Ctrl+D:" >&2
exec build/tools/quorvane-keys "$@"
