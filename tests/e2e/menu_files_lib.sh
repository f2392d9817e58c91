# shellcheck shell=bash
# What the scripts that work the keypad's menus share: menu items chosen by their letters,
# Qt's file dialog answered, the files the program writes, the clipboard, and Off. Sourced
# after e2e_lib.sh, once start has set keypad and running.

# Opens a menu of the keypad's menu bar by clicking its title and chooses the item with
# the underlined letter. Edit's title is at the left, Configure's after it.
menu_item() {
    local title_x
    case $1 in
    edit) title_x=20 ;;
    configure) title_x=75 ;;
    esac
    eval "$(xdotool getwindowgeometry --shell "$keypad")"
    # From elsewhere: a move to where the pointer already is never ends its --sync.
    xdotool mousemove 0 0 mousemove --sync $((X + title_x)) $((Y + 8)) click 1
    sleep 0.4
    xdotool key "$2"
    sleep 0.5
}
# Puts a path into the file dialog titled $1 and accepts it. The path is pasted whole:
# typed letter by letter, the name field's completion would take some of the keys. A
# Return that only closed the completion's list is followed by another.
answer_file_dialog() {
    local dialog
    dialog=$(window_named "$1")
    [ -n "$dialog" ] || fail "no file dialog \"$1\""
    sleep 0.7 # the dialog fills its name field once it has read the folder
    printf %s "$2" | xclip -i -selection clipboard >/dev/null 2>&1
    keys_to "$dialog" ctrl+a ctrl+v
    for _ in 1 2 3; do
        xdotool key Return
        for _ in $(seq 10); do
            [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)" ] && return
            sleep 0.1
        done
    done
    fail "the file dialog \"$1\" stayed open"
}
# The file $1 once it has been written: the program writes it after its dialog has gone.
written() {
    for _ in $(seq 50); do
        [ -s "$1" ] && break
        sleep 0.1
    done
    cat "$1" 2>/dev/null || true
}
clipboard() { xclip -o -selection clipboard; }
off() {
    keys_to "$keypad" F
    timeout 20 tail --pid="$running" -f /dev/null || fail "Off did not end the program"
}
