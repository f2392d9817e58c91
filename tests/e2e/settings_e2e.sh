#!/usr/bin/env bash
# The calculator's settings file and its end under hostile conditions, on a real X server.
# Usage: settings_e2e.sh QUORVANE SCENARIO, SCENARIO one of
#   windowclose   another program destroys the keypad's X window: the calculator saves,
#                 ends with 0, and the next copy starts as the only one
#   unreadable    a settings file its user may not read (run as nobody when this is root):
#                 one box at start, the file never written, exit code 0
#   readonly      a read-only settings file: one box at start, the file never written
#   folder-off    the file's place is a folder: Off shows why the save failed, exit code 1
#   folder-term   the same ended by SIGTERM: no box, the reason on standard error, exit 1
set -euo pipefail
program=$1
scenario=$2
source "$(dirname "$0")/e2e_lib.sh"

# Answers the box titled "Quorvane" that must come up now.
answer_box() {
    local box
    box=$(window_named 'Quorvane')
    [ -n "$box" ] || fail "no message box came up"
    keys_to "$box" Return
}
# Runs the calculator as nobody from now on, when this is root: the X server's cookie, a
# settings folder and a runtime folder of nobody's own.
become_nobody() {
    [ "$(id -u)" = 0 ] || return 0
    chmod 0755 "$work"
    # The test's Xvfb takes any local client, so nobody needs no cookie for it.
    local real=$program
    mkdir -p "$work/run" "$XDG_CONFIG_HOME/quorvane"
    chown nobody:nogroup "$work/run" "$XDG_CONFIG_HOME" "$XDG_CONFIG_HOME/quorvane"
    chmod 0700 "$work/run"
    program=$work/as-nobody
    printf '#!/bin/sh\nexec setpriv --reuid=nobody --regid=nogroup --clear-groups env XDG_RUNTIME_DIR=%s "%s" "$@"\n' \
        "$work/run" "$real" >"$program"
    chmod 0755 "$program"
}

old_text='; my programs, kept
[Memory]
Mem 1=3'

case $scenario in
windowclose)
    start
    copied_after "$keypad" 7 o >/dev/null # the memory key handled
    xdotool windowclose "$keypad"
    ends_with "$running" 0
    grep -qx 'Mem 1=7.00000000000000' "$settings" || fail "not saved: $(cat "$settings" 2>/dev/null)"
    start # the banner, then the keypad of a copy that runs alone
    keys_to "$keypad" F
    ends_with "$running" 0
    ;;
unreadable | readonly)
    [ "$scenario" = readonly ] || become_nobody
    mkdir -p "$(dirname "$settings")"
    printf '%s\n' "$old_text" >"$settings"
    [ "$(id -u)" != 0 ] || [ "$scenario" = readonly ] || chown nobody:nogroup "$settings"
    mode=0444
    [ "$scenario" = readonly ] || mode=0200
    chmod "$mode" "$settings"
    start
    answer_box
    keys_to "$keypad" 5 o F
    ends_with "$running" 0
    [ "$(stat -c %a "$settings")" = "${mode#0}" ] || fail "mode now $(stat -c %a "$settings")"
    [ "$(cat "$settings")" = "$old_text" ] || fail "the file was written: $(cat "$settings")"
    [ "$(ls -A "$(dirname "$settings")" | wc -l)" = 1 ] || fail "other files beside it"
    [ -z "$(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null)" ] || fail "a box at the end"
    ;;
folder-off)
    mkdir -p "$settings"
    start
    keys_to "$keypad" F
    answer_box
    ends_with "$running" 1
    [ -d "$settings" ] || fail "the folder was replaced"
    ;;
folder-term)
    mkdir -p "$settings"
    "$program" 2>"$work/stderr" &
    running=$!
    pids+=("$running")
    banner=$(window_named 'Quorvane Ver 1.3')
    keys_to "$banner" Return
    [ -n "$(window_named 'Quorvane ver. 1.3a')" ] || fail "no keypad"
    kill -TERM "$running"
    ends_with "$running" 1
    grep -qxF "The settings could not be saved to $settings: Is a directory." "$work/stderr" ||
        fail "standard error: $(cat "$work/stderr")"
    ;;
*)
    fail "no scenario $scenario"
    ;;
esac
echo "ok: $scenario"
