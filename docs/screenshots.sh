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
source "$docs/../scripts/lib/xvfb.sh"
need_command xdotool xdotool
need_command import imagemagick
need_command xprop x11-utils

start_xvfb -screen 0 1024x768x24 -dpi 96 -noreset
screen_1x=$DISPLAY
start_xvfb -screen 0 2048x1536x24 -dpi 192 -noreset
screen_2x=$DISPLAY
# Desktops announce their scale to X11 programs in the resource database on the root
# window, which Qt reads at start-up (what `xrdb -merge` would write).
xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t192\n')"

# shoot NAME DISPLAY KEYS...: starts the calculator with fresh settings, passes the
# banner, sends the keys to the keypad window and takes that window.
shoot() {
    local name=$1 work pid window
    export DISPLAY=$2
    shift 2
    work=$(mktemp -d)
    mkdir -m 700 "$work/runtime"
    env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
        "$calculator" &
    pid=$!
    timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane ver 1.3$' >/dev/null
    sleep 0.5
    xdotool key Return
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane ver. 1.3a$' | head -n 1)
    sleep 0.5
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.4
    done
    import -window "$window" "$docs/$name.png"
    kill -TERM "$pid"
    wait "$pid"
    rm -rf "$work"
}

shoot keypad-compact "$screen_1x" 1 2 period 5 plus 3 equal
shoot keypad-full "$screen_1x" ctrl+k 1 2 period 5 plus 3 equal
shoot keypad-compact-2x "$screen_2x" 1 2 period 5 plus 3 equal

# A calculator that missed the scale draws the 2x picture at 1x.
size() { identify -format '%w %h' "$docs/$1.png"; }
read -r width height <<<"$(size keypad-compact)"
[ "$(size keypad-compact-2x)" = "$((2 * width)) $((2 * height))" ] ||
    { echo "keypad-compact-2x.png is $(size keypad-compact-2x), not twice ${width}x${height}" >&2; exit 1; }
