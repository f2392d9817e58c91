#!/usr/bin/env bash
# The tape and the program sets through the calculator's menus on a real X server: menu
# titles clicked, items chosen by their underlined letters, Qt's file dialog typed at, the
# clipboard read with xclip and the files read from disk.
# Usage: tape_e2e.sh QUORVANE SCENARIO, SCENARIO one of
#   copy      Copy tape puts the results below the display on the clipboard, oldest first
#   save      Save tape as writes text, or CSV for a .csv name; a failed save says so
#   keep      Keep tape saves the tape at Off and puts it back at the next start; off
#             removes the file
#   keys      under openbox, from the keyboard alone: Alt+Down drops the tape, Down moves
#             over it and picks nothing, Esc closes it; Enter picks as a click does and
#             runs no = (which would add an item to the tape)
#   programs  Export writes the keys, Import opens with an empty name field, asks and
#             replaces them, a faulty set changes nothing, and Import is greyed while the
#             Program-a-Key dialog is open
set -euo pipefail
program=$1
scenario=$2
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_files_lib.sh"
tape_file=$XDG_CONFIG_HOME/quorvane/QUORVANE.TAP

# What the name field of the file dialog titled $1 holds: "zz" is typed at its end, the
# whole field copied, and the "zz" taken off again.
name_field_of() {
    local dialog text
    dialog=$(window_named "$1")
    [ -n "$dialog" ] || fail "no file dialog \"$1\""
    mark_clipboard
    keys_to "$dialog" End z z ctrl+a ctrl+c
    text=$(clipboard_changed)
    [ "${text%zz}" != "$text" ] || fail "the name field of \"$1\" could not be read: '$text'"
    echo "${text%zz}"
}

case $scenario in
keys)
    start_openbox
    start
    keys_to "$keypad" 2 plus 3 equal 4 asterisk 5 equal
    copied=$(copied_after "$keypad" alt+Down Down Down Escape)
    [ "$copied" = 20.000000 ] || fail "moving over the tape picked '$copied'"
    copied=$(copied_after "$keypad" alt+Down Down Down Return)
    [ "$copied" = 5.0000000 ] || fail "Enter on the tape's 5 gave '$copied'"
    mark_clipboard
    keys_to "$keypad" alt+e t
    copied=$(clipboard_changed)
    [ "$copied" = "$(printf '5.\n20.\n20.')" ] || fail "the tape after the pick: '$copied'"
    off
    ;;
copy)
    start
    keys_to "$keypad" 2 plus 3 equal 4 asterisk 5 equal
    mark_clipboard
    menu_item edit t
    copied=$(clipboard_changed)
    [ "$copied" = "$(printf '5.\n20.')" ] || fail "Copy tape gave '$copied'"
    off
    ;;
save)
    start
    keys_to "$keypad" 1 period 5 slash 1 0 0 0 0 0 equal 4 2 equal
    menu_item edit a
    answer_file_dialog 'Save tape as' "$work/tape.txt"
    [ "$(written "$work/tape.txt")" = "$(printf '1.5 -005\n42.')" ] || fail "text: $(written "$work/tape.txt")"
    menu_item edit a
    answer_file_dialog 'Save tape as' "$work/tape.csv"
    [ "$(written "$work/tape.csv")" = "$(printf '1.5e-005\n42')" ] || fail "CSV: $(written "$work/tape.csv")"
    # A name the dialog takes but the folder cannot hold beside its temporary file: the
    # save fails, is told, and leaves nothing behind.
    long=$work/$(printf 'x%.0s' $(seq 250)).txt
    menu_item edit a
    answer_file_dialog 'Save tape as' "$long"
    box=$(window_named 'Quorvane')
    [ -n "$box" ] || fail "a failed save showed no message"
    keys_to "$box" Return
    [ "$(ls "$work")" = "$(printf 'config\ntape.csv\ntape.txt')" ] || fail "left behind: $(ls "$work")"
    off
    ;;
keep)
    start
    keys_to "$keypad" 2 plus 3 equal 4 asterisk 5 equal
    menu_item configure p
    off
    [ "$(cat "$tape_file")" = "$(printf '          20.\n           5.')" ] ||
        fail "kept tape: $(cat "$tape_file" 2>/dev/null)"
    grep -qx 'Keep tape=Yes' "$settings" || fail "no Keep tape in: $(cat "$settings")"
    start
    mark_clipboard
    menu_item edit t
    copied=$(clipboard_changed)
    [ "$copied" = "$(printf '5.\n20.')" ] || fail "the kept tape came back as '$copied'"
    menu_item configure p
    [ ! -e "$tape_file" ] || fail "turning Keep tape off left its file"
    off
    [ ! -e "$tape_file" ] || fail "the tape was saved with Keep tape off"
    grep -qx 'Keep tape=No' "$settings" || fail "no Keep tape=No in: $(cat "$settings")"
    ;;
programs)
    printf '; for the shop\n[Program keys]\nFn1 name=add VAT\nFn1=* 1.2 =\nFn2 name=net of VAT\nFn2=/ 1.2 =\n' \
        >"$work/vat.ini"
    printf '[Program keys]\nFn1=* 3 =\nFn12=1\n' >"$work/bad.ini"
    truncate -s 3G "$work/huge.ini" # sparse: no disk taken, and over the bound of 1 MiB
    start
    menu_item edit i
    # It opens on a folder, with nothing in its name field (no folder's name to clear).
    field=$(name_field_of 'Import programs')
    [ -z "$field" ] || fail "Import's name field starts with '$field'"
    answer_file_dialog 'Import programs' "$work/vat.ini"
    box=$(window_named 'Quorvane')
    [ -n "$box" ] || fail "Import asked nothing"
    keys_to "$box" Return # Yes, the default
    copied=$(copied_after "$keypad" 1 0 0 F1)
    [ "$copied" = "120.00000" ] || fail "100 and the imported Fn1 gave '$copied'"

    menu_item edit i
    answer_file_dialog 'Import programs' "$work/bad.ini"
    box=$(window_named 'Quorvane')
    [ -n "$box" ] || fail "a faulty set was not refused with a message"
    keys_to "$box" Return
    copied=$(copied_after "$keypad" c 1 0 0 F1)
    [ "$copied" = "120.00000" ] || fail "the refused set changed Fn1: '$copied'"

    # A file over the bound is refused at once, without being read.
    menu_item edit i
    answer_file_dialog 'Import programs' "$work/huge.ini"
    box=$(window_named 'Quorvane')
    [ -n "$box" ] || fail "a file of 3 GB was not refused with a message"
    keys_to "$box" Return
    keys_to "$keypad" c 1 0 0 F1 ctrl+c
    [ "$(clipboard)" = "120.00000" ] || fail "the refused file changed Fn1: '$(clipboard)'"

    menu_item edit x
    answer_file_dialog 'Export programs' "$work/out.ini"
    written "$work/out.ini" >/dev/null
    grep -qx 'Fn1 name=add VAT' "$work/out.ini" || fail "export: $(cat "$work/out.ini")"
    grep -qx 'Fn2=/ 1.2 =' "$work/out.ini" || fail "export: $(cat "$work/out.ini")"
    [ "$(grep -c = "$work/out.ini")" = 22 ] || fail "the export does not hold 22 keys"

    before=$(shown_windows)
    keys_to "$keypad" p
    dialog=$(window_named 'Program a Key')
    [ -n "$dialog" ] || fail "P opened no dialog"
    until_true "the dialog's key list to drop down" menu_dropped "$(printf '%s\n' "$before" "$dialog")"
    list=$(new_window "$(printf '%s\n' "$before" "$dialog")")
    xdotool key Escape # the dialog's dropped-down key list
    until_true "Esc to close the key list" hidden "$list"
    open_menu edit
    xdotool key i Escape # greyed: nothing opens, and Esc closes the menu
    until_true "Esc to close the Edit menu" hidden "$menu"
    # A dialog the i had opened would hold the keypad's keys: a copy shows it did not.
    copied_after "$keypad" >/dev/null
    window_gone 'Import programs' || fail "Import opened while the Program-a-Key dialog was open"
    off
    grep -qx 'Fn1 name=add VAT' "$settings" || fail "no imported Fn1 in: $(cat "$settings")"
    ;;
*)
    fail "no scenario $scenario"
    ;;
esac
echo "ok: $scenario"
