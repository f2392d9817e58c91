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
start_openbox() {
    need_command openbox openbox
    openbox >/dev/null 2>&1 &
    at_exit kill $!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        sleep 0.1
    done
    fail "openbox did not start"
}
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
    for _ in $(seq 50); do
        [ -z "$(xdotool search --onlyvisible --name '^Using Help$' 2>/dev/null || true)" ] && break
        sleep 0.1
    done
    [ -z "$(xdotool search --onlyvisible --name '^Using Help$' 2>/dev/null || true)" ] ||
        fail "Esc did not close the viewer"
    kill -0 "$running" || fail "the calculator ended with its help"
    keys_to "$keypad" F
    ends_with "$running" 0
    ;;
keys)
    start
    keys_to "$keypad" 2 plus 3 asterisk 4 equal ctrl+c
    [ "$(xclip -o -selection clipboard)" = "20.000000" ] || fail "copied '$(xclip -o -selection clipboard)'"
    printf 21 | xclip -i -selection clipboard
    keys_to "$keypad" c ctrl+v plus 2 1 equal ctrl+c
    [ "$(xclip -o -selection clipboard)" = "42.000000" ] || fail "pasted 21 + 21 gave '$(xclip -o -selection clipboard)'"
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
    keys_to "$keypad" 7 o
    kill -TERM "$running"
    timeout 20 tail --pid="$running" -f /dev/null || fail "SIGTERM did not end the program"
    grep -qx 'Mem 1=7.00000000000000' "$settings" || fail "SIGTERM did not save: $(cat "$settings" 2>/dev/null)"
    ;;
menus)
    start
    width() { xdotool getwindowgeometry --shell "$keypad" | sed -n 's/^WIDTH=//p'; }
    compact=$(width)
    keys_to "$keypad" alt+c k # Configure, Extra function Keys
    full=$(width)
    [ "$full" -gt "$compact" ] || fail "Alt+C, K left the window $full wide (was $compact)"
    keys_to "$keypad" F10 Right Down Up Return # in the full layout F10 is Fn10: no menu
    [ "$(width)" = "$full" ] || fail "F10 selected the menu bar in the full layout"
    keys_to "$keypad" alt Right Down Up Up Return # the bar, Configure, its last item but one
    [ "$(width)" = "$compact" ] || fail "Alt alone, Right, Down, Up, Up, Enter kept $(width)"
    keys_to "$keypad" F10 Right Down Up Up Return
    [ "$(width)" = "$full" ] || fail "F10 did not select the bar in the compact layout"
    keys_to "$keypad" c 5 alt+o c alt+m ctrl+c # Mem 2 +, then Mem 2 Recall
    [ "$(xclip -o -selection clipboard)" = "5.0000000" ] ||
        fail "Alt+O, Alt+M gave '$(xclip -o -selection clipboard)'"
    keys_to "$keypad" alt+h a
    about=$(window_named 'About Quorvane')
    [ -n "$about" ] || fail "Alt+H, A opened no About box"
    keys_to "$about" Return
    keys_to "$keypad" F
    ends_with "$running" 0
    ;;
ontop)
    start_openbox
    start
    keys_to "$keypad" ctrl+t
    xprop -id "$keypad" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "Ctrl+T did not keep it on top"
    keys_to "$keypad" ctrl+t
    xprop -id "$keypad" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && fail "a second Ctrl+T left it on top"
    xdotool windowminimize --sync "$keypad"
    sleep 0.5
    # The icon stands at the bottom left of the screen, 36 pixels square, 4 from the edges.
    xdotool mousemove 22 746 click --repeat 2 --delay 80 1
    sleep 1
    kill -0 "$running" || fail "the calculator ended when its icon was double-clicked"
    keypad=$(window_named 'Quorvane ver. 1.3a')
    [ -n "$keypad" ] || fail "the double click on the icon did not bring the keypad back"
    keys_to "$keypad" c 6 asterisk 7 equal ctrl+c
    [ "$(xclip -o -selection clipboard)" = "42.000000" ] || fail "6*7= gave '$(xclip -o -selection clipboard)'"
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
    extents=""
    for _ in $(seq 100); do
        extents=$(xprop -id "$banner" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
        [ -n "$extents" ] && break
        sleep 0.1
    done
    [ -n "$extents" ] || fail "openbox put no frame around the banner"
    # shellcheck disable=SC2086 # the four sides, left right top bottom
    banner_centred "$banner" $extents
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
