#!/usr/bin/env bash
# The Program-a-Key dialog on a real X server: the Program button clicked, Fn2 chosen in
# the dropped-down key list, named, a program recorded by clicking keypad buttons, End
# Programming; then F2 runs the program on a typed number, the result is read from the
# clipboard, and the settings file written at the end holds the name and the program.
# Usage: program_key_e2e.sh QUORVANE
set -euo pipefail
program=$1
source "$(dirname "$0")/e2e_lib.sh"

start
sleep 0.3

# Where the buttons are: the compact layout at precision 8 spans 253 x 143 layout units
# below the menu bar, 4 units across and 8 down to a measure of pixels. The measures
# come from the window's size and the menu bar's height, the grey rows above the white
# client area.
eval "$(xdotool getwindowgeometry --shell "$keypad")"
unit_x=0
for u in $(seq 1 64); do [ $((253 * u / 4)) = "$WIDTH" ] && unit_x=$u; done
[ "$unit_x" != 0 ] || fail "no layout unit gives a window $WIDTH wide"
menu=$(import -window "$keypad" -crop 1x80+1+0 +repage txt:- |
    awk -F'[ ,:]+' 'NR > 1 && /#FFFFFF/ { print $2; exit }')
[ -n "$menu" ] || fail "no client area found below the menu bar"
unit_y=0
for u in $(seq 1 64); do [ $((143 * u / 8)) = $((HEIGHT - menu)) ] && unit_y=$u; done
[ "$unit_y" != 0 ] || fail "no layout unit gives a client area $((HEIGHT - menu)) high"
click_button() { # left, top and width in layout units, as the layout places the button
    local x=$((X + $1 * unit_x / 4 + $3 * unit_x / 4 / 2))
    local y=$((Y + menu + $2 * unit_y / 8 + 14 * unit_y / 8 / 2))
    xdotool mousemove --sync "$x" "$y" click 1
    sleep 0.3
}

# 21 typed first: the "*" recorded next has a number to work on.
keys_to "$keypad" 2 1
click_button 40 125 30 # Program
dialog=$(window_named 'Program a Key')
[ -n "$dialog" ] || fail "the Program button opened no dialog"
xdotool key --delay 80 Down Return # Fn2 in the dropped-down list
sleep 0.3
keys_to "$dialog" Tab Tab ctrl+a # from End Programming past Cancel to the name field
xdotool type --delay 60 Double
click_button 180 105 30 # *
click_button 180 65 30  # 2
click_button 180 125 30 # =
keys_to "$dialog" Return # End Programming, the default button
sleep 0.3
[ -z "$(xdotool search --onlyvisible --name '^Program a Key$' 2>/dev/null || true)" ] ||
    fail "End Programming left the dialog open"

keys_to "$keypad" c 2 1 F2 ctrl+c
[ "$(xclip -o -selection clipboard)" = "42.000000" ] ||
    fail "21 and F2 gave '$(xclip -o -selection clipboard)'"
keys_to "$keypad" F
timeout 20 tail --pid="$running" -f /dev/null || fail "Off did not end the program"
grep -qx 'Fn2 name=Double' "$settings" || fail "no Fn2 name in: $(cat "$settings")"
grep -Eq '^Fn2= ?\* 2 = ?$' "$settings" || fail "no Fn2 program in: $(cat "$settings")"
echo "ok: program key"
