#!/usr/bin/env bash
# The Program-a-Key dialog on a real X server: the Program button clicked, Fn1 chosen in
# the key list dropped at opening (which stands below its field), the name field clicked
# and typed in and copied from with the dialog's Edit menu, a program recorded by clicking
# keypad buttons and extended by hand in the clicked program field, the list dropped again
# with its arrow, End Programming; then F1 runs the program on a typed number, the result
# is read from the clipboard, and the settings file holds the name and the program.
# Usage: program_key_e2e.sh QUORVANE
set -euo pipefail
program=$1
source "$(dirname "$0")/e2e_lib.sh"

start
copied_after "$keypad" >/dev/null # laid out and answering keys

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
}

# Where the dropped-down key list stands: a window of its own, below the name field and
# as wide as the key list, so the field is just above it and the list's arrow at its
# right end.
dropped_list() {
    local w
    for w in $(xdotool search --onlyvisible --class quorvane 2>/dev/null); do
        [ "$w" = "$keypad" ] || [ "$w" = "$dialog" ] || { echo "$w"; return; }
    done
}
list_dropped() { [ -n "$(dropped_list)" ]; }
list_closed() { [ -z "$(dropped_list)" ]; }
list_geometry() {
    until_true "the dropped-down key list" list_dropped
    xdotool getwindowgeometry --shell "$(dropped_list)"
}

# 21 typed first: the "*" recorded next has a number to work on.
keys_to "$keypad" 2 1
click_button 40 125 30 # Program
dialog=$(window_named 'Program a Key')
[ -n "$dialog" ] || fail "the Program button opened no dialog"
eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/DIALOG_/')"
eval "$(list_geometry | sed 's/^/LIST_/')"
[ "$LIST_Y" -gt "$DIALOG_Y" ] && [ "$LIST_X" -ge "$DIALOG_X" ] ||
    fail "the list dropped at opening stands at $LIST_X,$LIST_Y, outside its dialog at $DIALOG_X,$DIALOG_Y"
xdotool key --delay 80 Down Return # Fn1: the first Down marks the first entry
until_true "Enter to choose Fn1 and close the list" list_closed
# Each field takes a click, then typing: the name field just above where the list dropped.
xdotool mousemove --sync $((LIST_X + 20)) $((LIST_Y - 5)) click 1
mark_clipboard
xdotool key --delay 60 ctrl+a
xdotool type --delay 60 Double
xdotool key --delay 60 shift+Home alt+e c # the dialog's Edit menu from the keyboard: Copy
copied=$(clipboard_changed)
[ "$copied" = "Double" ] || fail "Alt+E, C in the name field copied '$copied'"
click_button 180 105 30 # *
click_button 180 65 30  # 2
click_button 180 125 30 # =
# The program field: its bottom edge 8 dialog units and its top 20 above the dialog's
# bottom, so 25 pixels up lies inside it for units of 10 to 25 pixels a line.
xdotool mousemove --sync $((LIST_X + 20)) $((DIALOG_Y + DIALOG_HEIGHT - 25)) click 1
xdotool key --delay 60 End
xdotool type --delay 60 '+ 1 ='
# The list's arrow drops it again, where it dropped at opening.
first_list_y=$LIST_Y
xdotool mousemove --sync $((LIST_X + LIST_WIDTH - 6)) $((LIST_Y - 5)) click 1
eval "$(list_geometry | sed 's/^/LIST_/')"
[ "$LIST_Y" = "$first_list_y" ] ||
    fail "the list dropped at opening stood at y $first_list_y, dropped again at $LIST_Y"
xdotool key Escape
until_true "Esc to close the list" list_closed
keys_to "$dialog" Return # End Programming, the default button
until_true "End Programming to close the dialog" window_gone 'Program a Key'

copied=$(copied_after "$keypad" c 2 1 F1)
[ "$copied" = "43.000000" ] || fail "21 and F1 gave '$copied'"
keys_to "$keypad" F
timeout 20 tail --pid="$running" -f /dev/null || fail "Off did not end the program"
grep -qx 'Fn1 name=Double' "$settings" || fail "no Fn1 name in: $(cat "$settings")"
grep -Eq '^Fn1= ?\* 2 = \+ 1 = ?$' "$settings" || fail "no Fn1 program in: $(cat "$settings")"
echo "ok: program key"
