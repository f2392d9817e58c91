#!/usr/bin/env bash
# A program as a screen reader meets it: accessibility_e2e.py in a D-Bus session of its
# own, with the AT-SPI bus and registry it starts, on an X server of its own.
# Usage: accessibility_e2e.sh calculator|installer PROGRAM
set -euo pipefail
# Debian's Python, which python3-pyatspi is built for.
python=/usr/bin/python3
if ! command -v dbus-run-session >/dev/null || ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "dbus-run-session or python3-pyatspi is missing (scripts/install-deps.sh --test)" >&2
    exit 77
fi
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
start_xvfb -screen 0 1024x768x24
runtime=$(mktemp -d)
at_exit rm -rf "$runtime"
export XDG_RUNTIME_DIR=$runtime
dbus-run-session -- "$python" "$(dirname "$0")/accessibility_e2e.py" "$@"
