#!/usr/bin/env bash
# The installer from the keyboard alone, under openbox: drives C: (the boot drive) and D:
# stand for two temporary folders. Each scenario presses keys at the installer's window
# and reads from the folders where it installed:
#   tab     Tab, Tab to the drive list, Down to its first entry (C:), Down, Enter: into D:
#   alt     Alt+I, then Alt+D to the drive list, Down, Down, Up, Down, Enter: into D:
#   back    Shift+Tab from OK to the directory field, Shift+Tab to the drive list, Down,
#           Tab, Tab, Tab over the field and OK to Cancel, Enter there: nothing installed
#   typed   Alt+D, letters typed into the drive box's field, Enter: still into C:
#   escape  Esc: the installer ends and nothing is installed
#   error   a source without QUORVANE.HLP: "Error in copying files" stands in front of
#           the installer's window (it stays on top), and Enter closes it
# Usage: install_keys_e2e.sh DIST_DIR SCENARIO
set -euo pipefail
dist=$1
scenario=$2
. "$(dirname "$0")/install_lib.sh"

source_dir=$work/dist
mkdir -p "$source_dir" "$work/one" "$work/two"
cp "$dist/install" "$dist/QUORVANE.HLP" "$source_dir/"
cp /bin/true "$source_dir/QUORVANE.EXE"
[ "$scenario" = error ] && rm "$source_dir/QUORVANE.HLP"
export QUORVANE_DRIVES="C=$work/one;D=$work/two" QUORVANE_BOOT_DRIVE=C

start_openbox
start_installer "$source_dir/install"
window=$(xdotool search --onlyvisible --name '^Install Quorvane$' | head -n 1)
press() { keys_to "$window" "$@"; }
installed_into() {
    installer_ends
    for drive in one two; do
        if [ "$drive" = "$1" ]; then
            [ -f "$work/$drive/QUORVANE/QUORVANE.EXE" ] || fail "nothing installed into $drive"
        else
            [ ! -e "$work/$drive/QUORVANE" ] || fail "$drive got a QUORVANE folder"
        fi
    done
}

case $scenario in
tab)
    press Tab Tab Down Down
    [ ! -e "$work/two/QUORVANE" ] || fail "choosing a drive installed something"
    press Return
    installed_into two
    ;;
alt)
    press alt+i alt+d Down Down Up Down Return
    installed_into two
    ;;
back)
    press shift+Tab shift+Tab Down Tab Tab Tab Return
    installed_into none
    ;;
typed)
    press alt+d x y z Return
    installed_into one
    ;;
escape)
    press Escape
    installed_into none
    ;;
error)
    press Return
    box=$(window_named Error)
    [ -n "$box" ] || fail "no error box"
    # Openbox lists its windows bottom to top: the box must come after the installer.
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d , | cut -d'#' -f2)
    order=""
    for id in $stacking; do
        case $((id)) in
        "$window") order="${order}I" ;;
        "$box") order="${order}B" ;;
        esac
    done
    [ "$order" = IB ] || fail "the error box is not in front of the installer ($order)"
    kill -0 "$installer" || fail "the installer ended under its box"
    xdotool windowactivate --sync "$box" key Return
    installer_ends
    [ -f "$work/one/QUORVANE/QUORVANE.EXE" ] || fail "the program file was not copied"
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac
echo "$scenario: passed"
