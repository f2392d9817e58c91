#!/usr/bin/env bash
# Screenshots of the keypad window under Xvfb: the compact and the full layout at
# precisions 8 and 15, and both layouts with a 20-point font, each from a settings
# file of its own. Not a test: the pictures are for looking at.
# Usage: docs/calculator_screenshots.sh QUORVANE OUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/../scripts/lib/xvfb.sh"
need_command xdotool xdotool
need_command import imagemagick
start_xvfb -screen 0 1600x1200x24 # the 20-point windows are about 1400 pixels wide
work=$(mktemp -d)
at_exit rm -rf "$work"

shoot() { # name precision extra-keys font-size
    local name=$1
    export XDG_CONFIG_HOME=$work/$name
    mkdir -p "$XDG_CONFIG_HOME/quorvane"
    printf '[Precision]\nNo. of significant figures=%s\n[Extra function keys]\nShow extra function keys=%s\n[Font]\nFont size=%s\n[Program keys]\nFn1 name=Tax 17.5%%\nFn5 name=Five\n[Memory]\nMem 1=1234.5\n[Initial position]\nX pos=10\nY pos=10\n' \
        "$2" "$3" "$4" >"$XDG_CONFIG_HOME/quorvane/QUORVANE.INI"
    "$program" &
    local pid=$!
    local banner keypad
    banner=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane Ver 1.3$' | head -n 1)
    xdotool windowfocus --sync "$banner" key Return
    keypad=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane ver. 1.3a$' | head -n 1)
    xdotool windowfocus --sync "$keypad" key --delay 40 2 slash 3 equal
    sleep 0.5
    import -window root "$out/$name.png"
    xdotool key F
    wait "$pid" || true
}

shoot compact-8 8 No 8
shoot compact-15 15 No 8
shoot full-8 8 Yes 8
shoot full-15 15 Yes 8
shoot full-8-font20 8 Yes 20
shoot compact-15-font20 15 No 20
