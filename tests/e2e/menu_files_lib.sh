# shellcheck shell=bash
# What the scripts that work the keypad's menus share: menus dropped down and items chosen
# by their letters, Qt's file dialog answered, and Off. Sourced after e2e_lib.sh, once
# start has set keypad and running.

# The calculator's visible windows, one a line.
shown_windows() { xdotool search --onlyvisible --class quorvane 2>/dev/null | sort || true; }
# The window shown beyond those listed in $1 (a menu dropped down), if any.
new_window() { comm -13 <(printf '%s\n' "$1") <(shown_windows) | head -n 1; }
menu_dropped() { [ -n "$(new_window "$1")" ]; }
hidden() { ! shown_windows | grep -qx "$1"; }
# Opens a menu of the keypad's menu bar by clicking its title; sets menu to its window.
# Edit's title is at the left, Configure's after it.
open_menu() {
    local title_x before
    case $1 in
    edit) title_x=20 ;;
    configure) title_x=75 ;;
    esac
    eval "$(xdotool getwindowgeometry --shell "$keypad")"
    before=$(shown_windows)
    # From elsewhere: a move to where the pointer already is never ends its --sync.
    xdotool mousemove 0 0 mousemove --sync $((X + title_x)) $((Y + 8)) click 1
    until_true "the $1 menu to drop down" menu_dropped "$before"
    menu=$(new_window "$before")
}
# Chooses the item of menu $1 with the underlined letter $2; the menu has closed when
# this returns, so the keys that follow go to the window again.
menu_item() {
    open_menu "$1"
    xdotool key "$2"
    until_true "the $1 menu to close after $2" hidden "$menu"
}
# Puts a path into the file dialog titled $1 and accepts it. The path is pasted whole:
# typed letter by letter, the name field's completion would take some of the keys. A
# Return that only closed the completion's list is followed by another.
answer_file_dialog() {
    local dialog
    dialog=$(window_named "$1")
    [ -n "$dialog" ] || fail "no file dialog \"$1\""
    until_true "the name field of \"$1\" to take $2" field_takes "$dialog" "$2"
    for _ in 1 2 3; do
        xdotool key Return
        for _ in $(seq 10); do
            [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)" ] && return
            sleep 0.1
        done
    done
    fail "the file dialog \"$1\" stayed open"
}
# Pastes $2 into the focused field of window $1 and copies it back: true when the field
# holds $2 (the dialog's field has the focus and took the paste).
field_takes() {
    printf %s "$2" | xclip -i -selection clipboard >/dev/null 2>&1
    keys_to "$1" ctrl+a ctrl+v
    mark_clipboard
    xdotool key ctrl+a ctrl+c
    for _ in $(seq 20); do
        clipboard_is_not 'no copy yet' && break
        sleep 0.05
    done
    [ "$(clipboard)" = "$2" ]
}
off() {
    keys_to "$keypad" F
    timeout 20 tail --pid="$running" -f /dev/null || fail "Off did not end the program"
}
