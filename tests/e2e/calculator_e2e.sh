#!/usr/bin/env bash
# The calculator on a real X server, typed at with xdotool, its clipboard read with xclip
# and its settings file read from a temporary XDG_CONFIG_HOME.
# Usage: calculator_e2e.sh QUORVANE SCENARIO, SCENARIO one of
#   keys     2+3*4= and Ctrl+C give "20.000000"; Ctrl+V of "21" then +21= gives 42
#   memory   a number, O (memory 1 add) and F (Off): "Mem 1" in the settings file
#   second   a second copy shows the banner, then its message, and ends with 0
#   sigterm  SIGTERM saves the memories
#   menus    the menus from the keyboard: Alt+C then K, Alt alone, F10 and the arrows
#            switch the layout; F10 is Fn10 in the full layout; Alt+O and Alt+M stay
#            the memory keys; Alt+H then A opens the About box
#   ontop    under a window manager (openbox): Always on Top on and off by Ctrl+T, the
#            window minimised by the desktop, and a double click on the icon brings the
#            keypad back (the window made anew on the way must not end the calculator)
#   banner   on a 640 x 480 screen under openbox, the banner's frame is centred on the
#            screen, its size unchanged
#   banner-bare  the same screen without a window manager: no frame, the banner's own
#            window is centred
#   help     under openbox, the keypad low on the screen: Alt+H, U opens the help viewer
#            whole on the screen, and Esc closes it
set -euo pipefail
program=$1
scenario=$2
# shellcheck disable=SC2034 # the screen size e2e_lib.sh starts its X server with
case $scenario in banner*) screen=640x480x24 ;; esac
source "$(dirname "$0")/e2e_lib.sh"

# Starts openbox and waits until it has named itself on the root window.
# It is ended with the programs the script started, and only while it runs.
start_openbox() {
    need_command openbox openbox
    openbox >/dev/null 2>&1 &
    pids+=($!)
    until_true "openbox to start" wm_ready
}
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
# Fails unless the banner's window, with the frame sides left right top bottom around
# it, stands centred on the 640 x 480 screen.
banner_centred() {
    local banner=$1 left=$2 right=$3 top=$4 bottom=$5
    eval "$(xdotool getwindowgeometry --shell "$banner")"
    local info x y
    info=$(xwininfo -id "$banner")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    local frame_width=$((WIDTH + left + right)) frame_height=$((HEIGHT + top + bottom))
    local want_x=$(((640 - frame_width) / 2)) want_y=$(((480 - frame_height) / 2))
    [ "$((x - left)),$((y - top))" = "$want_x,$want_y" ] ||
        fail "the banner's frame (${frame_width}x$frame_height) stands at $((x - left)),$((y - top)), not $want_x,$want_y"
}


case $scenario in
help)
    mkdir -p "$(dirname "$settings")"
    printf '[Initial position]\nX pos=300\nY pos=560\n' >"$settings"
    start_openbox
    start
    keys_to "$keypad" alt+h u
    viewer=$(window_named 'Using Help')
    [ -n "$viewer" ] || fail "Using help showed no viewer"
    eval "$(xdotool getwindowgeometry --shell "$viewer")"
    # The client area, with room for openbox's frame around it (its title above).
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1024 ] && [ $((Y + HEIGHT)) -le 768 ] ||
        fail "the viewer stands at $X,$Y ${WIDTH}x$HEIGHT, off the 1024x768 screen"
    keys_to "$viewer" Escape
    until_true "Esc to close the viewer" window_gone 'Using Help'
    kill -0 "$running" || fail "the calculator ended with its help"
    keys_to "$keypad" F
    ends_with "$running" 0
    ;;
keys)
    start
    copied=$(copied_after "$keypad" 2 plus 3 asterisk 4 equal)
    [ "$copied" = "20.000000" ] || fail "copied '$copied'"
    printf 21 | xclip -i -selection clipboard
    keys_to "$keypad" c ctrl+v plus 2 1 equal ctrl+c
    copied=$(clipboard_other_than 21)
    [ "$copied" = "42.000000" ] || fail "pasted 21 + 21 gave '$copied'"
    keys_to "$keypad" F
    ends_with "$running" 0
    ;;
memory)
    start
    [ ! -e "$settings" ] || fail "the settings file was written before the end"
    keys_to "$keypad" 1 2 period 5 o F
    ends_with "$running" 0
    grep -qx 'Mem 1=12.5000000000000' "$settings" || fail "no Mem 1 in: $(cat "$settings")"
    [ "$(grep -c = "$settings")" = 36 ] || fail "not 36 keys"
    ;;
second)
    start
    first=$running
    "$program" &
    second=$!
    pids+=("$second")
    banner=$(window_named 'Quorvane Ver 1.3')
    [ -n "$banner" ] || fail "the second copy showed no banner"
    keys_to "$banner" Return
    box=$(window_named 'Quorvane')
    [ -n "$box" ] || fail "the second copy showed no message"
    import -window "$box" "$work/box.png" 2>/dev/null || true
    keys_to "$box" Return
    ends_with "$second" 0
    [ ! -e "$settings" ] || fail "the second copy wrote the settings file"
    kill -0 "$first" || fail "the first copy ended"
    keys_to "$keypad" F
    ends_with "$first" 0
    ;;
sigterm)
    start
    copied_after "$keypad" 7 o >/dev/null # the memory key handled
    kill -TERM "$running"
    timeout 20 tail --pid="$running" -f /dev/null || fail "SIGTERM did not end the program"
    grep -qx 'Mem 1=7.00000000000000' "$settings" || fail "SIGTERM did not save: $(cat "$settings" 2>/dev/null)"
    ;;
menus)
    start
    width() { xdotool getwindowgeometry --shell "$keypad" | sed -n 's/^WIDTH=//p'; }
    wider() { [ "$(width)" -gt "$1" ]; }
    narrower() { [ "$(width)" -lt "$1" ]; }
    compact=$(width)
    keys_to "$keypad" alt+c k # Configure, Extra function Keys
    until_true "Alt+C, K to widen the window from $compact" wider "$compact"
    full=$(width)
    keys_to "$keypad" F10 Right Down Up Return # in the full layout F10 is Fn10: no menu
    copied_after "$keypad" >/dev/null          # the keys handled, no menu open
    [ "$(width)" = "$full" ] || fail "F10 selected the menu bar in the full layout"
    keys_to "$keypad" alt Right Down Up Up Return # the bar, Configure, its last item but one
    until_true "Alt alone, Right, Down, Up, Up, Enter to narrow the window" narrower "$full"
    [ "$(width)" = "$compact" ] || fail "Alt alone, Right, Down, Up, Up, Enter made it $(width)"
    keys_to "$keypad" F10 Right Down Up Up Return
    until_true "F10 to select the bar in the compact layout" wider "$compact"
    [ "$(width)" = "$full" ] || fail "F10, Right, Down, Up, Up, Enter made it $(width)"
    copied=$(copied_after "$keypad" c 5 alt+o c alt+m) # Mem 2 +, then Mem 2 Recall
    [ "$copied" = "5.0000000" ] || fail "Alt+O, Alt+M gave '$copied'"
    keys_to "$keypad" alt+h a
    about=$(window_named 'About Quorvane')
    [ -n "$about" ] || fail "Alt+H, A opened no About box"
    keys_to "$about" Return
    until_true "Enter to close the About box" window_gone 'About Quorvane'
    keys_to "$keypad" F
    ends_with "$running" 0
    ;;
ontop)
    start_openbox
    above() { xprop -id "$keypad" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
    not_above() { ! above; }
    start
    keys_to "$keypad" ctrl+t
    until_true "Ctrl+T to keep it on top" above
    keys_to "$keypad" ctrl+t
    until_true "a second Ctrl+T to take it off the top" not_above
    xdotool windowminimize --sync "$keypad"
    # The icon stands at the bottom left of the screen, 36 pixels square, 4 from the edges.
    icon_shown() { [ -n "$(xdotool search --onlyvisible --pid "$running" 2>/dev/null |
        while read -r w; do xdotool getwindowgeometry "$w"; done | grep -x '  Geometry: 36x36')" ]; }
    until_true "the icon window" icon_shown
    xdotool mousemove 22 746 click --repeat 2 --delay 80 1
    keypad=$(window_named 'Quorvane ver. 1.3a')
    [ -n "$keypad" ] || fail "the double click on the icon did not bring the keypad back"
    kill -0 "$running" || fail "the calculator ended when its icon was double-clicked"
    copied=$(copied_after "$keypad" c 6 asterisk 7 equal)
    [ "$copied" = "42.000000" ] || fail "6*7= gave '$copied'"
    keys_to "$keypad" F
    ends_with "$running" 0
    ;;
banner)
    start_openbox
    "$program" &
    pids+=($!)
    running=$!
    banner=$(window_named 'Quorvane Ver 1.3')
    [ -n "$banner" ] || fail "the banner did not appear"
    extents() { xprop -id "$banner" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,; }
    framed() { [ -n "$(extents)" ]; }
    until_true "openbox to put a frame around the banner" framed
    # shellcheck disable=SC2046 # the four sides, left right top bottom
    banner_centred "$banner" $(extents)
    keys_to "$banner" Return
    keypad=$(window_named 'Quorvane ver. 1.3a')
    [ -n "$keypad" ] || fail "the keypad window did not appear after the banner"
    keys_to "$keypad" F
    ends_with "$running" 0
    ;;
banner-bare)
    "$program" &
    pids+=($!)
    running=$!
    banner=$(window_named 'Quorvane Ver 1.3')
    [ -n "$banner" ] || fail "the banner did not appear"
    banner_centred "$banner" 0 0 0 0
    keys_to "$banner" Return
    keypad=$(window_named 'Quorvane ver. 1.3a')
    [ -n "$keypad" ] || fail "the keypad window did not appear after the banner"
    keys_to "$keypad" F
    ends_with "$running" 0
    ;;
*)
    fail "no scenario $scenario"
    ;;
esac
echo "ok: $scenario"
