#!/usr/bin/env bash
# Takes the README's screenshots of the calculator under Xvfb, without a window manager:
# the compact layout, the full layout (Ctrl+K) and the compact layout on a screen of 2x
# scale (Xft.dpi 192, as desktops announce it). Writes docs/*.png.
# Usage: docs/screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=${1:-build}
calculator=$(realpath "$build/shell/quorvane")
docs=$(realpath "$(dirname "$0")")
[ -x "$calculator" ] || { echo "missing $calculator: build it first" >&2; exit 1; }

# shoot NAME SCREEN DPI KEYS...: starts the calculator with fresh settings, passes the
# banner, sends the keys to the keypad window and takes that window.
shoot() {
    local name=$1 screen=$2 dpi=$3
    shift 3
    local work
    work=$(mktemp -d)
    mkdir -m 700 "$work/runtime"
    xvfb-run -a -s "-screen 0 $screen -dpi $dpi -noreset" env -u QT_QPA_PLATFORM \
        XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
        bash -c '
        echo "Xft.dpi: $2" | xrdb -nocpp -merge
        "$1" & pid=$!
        xdotool search --sync --onlyvisible --name "^Quorvane ver 1.3$" >/dev/null
        sleep 0.5; xdotool key Return
        w=$(xdotool search --sync --onlyvisible --name "^Quorvane ver. 1.3a$" | head -1)
        sleep 0.5
        for key in "${@:4}"; do xdotool key "$key"; sleep 0.4; done
        import -window "$w" "$3"
        kill -TERM $pid; wait $pid' _ "$calculator" "$dpi" "$docs/$name.png" "$@"
    rm -rf "$work"
}

shoot keypad-compact 1024x768x24 96 1 2 period 5 plus 3 equal
shoot keypad-full 1024x768x24 96 ctrl+k 1 2 period 5 plus 3 equal
shoot keypad-compact-2x 2048x1536x24 192 1 2 period 5 plus 3 equal
