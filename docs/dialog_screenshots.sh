#!/usr/bin/env bash
# Screenshots of the Program-a-Key dialog (as opened, and recording into a named key) and
# of the About box under Xvfb. Not a test: the pictures are for looking at.
# Usage: docs/dialog_screenshots.sh QUORVANE OUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/../scripts/lib/xvfb.sh"
need_command xdotool xdotool
need_command import imagemagick
start_xvfb -screen 0 1024x768x24
work=$(mktemp -d)
at_exit rm -rf "$work"
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/quorvane"
printf '[Program keys]\nFn1 name=Tax 17.5%%\nFn1= * 1.175 = \n[Initial position]\nX pos=200\nY pos=300\n' \
    >"$XDG_CONFIG_HOME/quorvane/QUORVANE.INI"

"$program" &
pid=$!
banner=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane Ver 1.3$' | head -n 1)
xdotool windowfocus --sync "$banner" key Return
keypad=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane ver. 1.3a$' | head -n 1)
xdotool windowfocus --sync "$keypad" key --delay 60 4 0 p
sleep 0.5
import -window root "$out/program-dialog-open.png"
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Program a Key$' | head -n 1)
xdotool key --delay 80 Down Return # the key list opens dropped down: Fn1, then take it
xdotool windowfocus --sync "$dialog" key --delay 60 Tab Tab
xdotool type --delay 40 'VAT 17.5%'
xdotool windowfocus --sync "$keypad" key --delay 60 asterisk 1 period 1 7 5 equal
sleep 0.3
import -window root "$out/program-dialog-recording.png"
xdotool windowfocus --sync "$dialog" key Return
sleep 0.3

# Help, then its last item: About Quorvane...
xdotool windowfocus --sync "$keypad" key --delay 80 alt+h Up Return
sleep 0.5
import -window root "$out/about-box.png"
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^About Quorvane$' | head -n 1)
xdotool windowfocus --sync "$about" key Return
sleep 0.3
xdotool windowfocus --sync "$keypad" key F
wait "$pid" || true
