#!/usr/bin/env bash
# The calculator's connection to its X server lost under it, on a real X server: the
# memories and the kept tape of the session are saved all the same, and the exit code says
# whether they were.
# Usage: display_lost_e2e.sh QUORVANE SCENARIO, SCENARIO one of
#   server-gone  the X server is killed, as in a crashed session: saved, exit code 0
#   xkill        the keypad's client is killed from outside (xkill -id): saved, exit code 0
#   quiet        the server is killed while logging rules silence all of Qt's messages,
#                its word of the broken connection too: saved, exit code 0, nothing said
#   save-fails   the server is killed and the settings file's place is a folder: the
#                reason on standard error, exit code 1
set -euo pipefail
program=$1
scenario=$2
source "$(dirname "$0")/e2e_lib.sh"
tape_file=$XDG_CONFIG_HOME/quorvane/QUORVANE.TAP
# The program ends from inside the lost connection's warning, where no window can be torn
# down any more: what it still holds then is no leak of a run that goes on.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# Starts a copy with its standard error kept, types 2+3= and adds it to memory 1.
start_and_type() {
    "$program" 2>"$work/stderr" &
    running=$!
    pids+=("$running")
    keys_to "$(window_named 'Quorvane Ver 1.3')" Return
    keypad=$(window_named 'Quorvane ver. 1.3a')
    [ -n "$keypad" ] || fail "no keypad"
    copied_after "$keypad" 2 plus 3 equal o >/dev/null # the keys handled before the end
}

case $scenario in
server-gone | xkill | quiet)
    mkdir -p "$(dirname "$settings")"
    printf '[Tape]\nKeep tape=Yes\n' >"$settings"
    [ "$scenario" != quiet ] || export QT_LOGGING_RULES='*=false'
    start_and_type
    if [ "$scenario" = xkill ]; then
        need_command xkill x11-utils
        xkill -id "$keypad" >/dev/null
    else
        kill_xvfb
    fi
    ends_with "$running" 0
    grep -qx 'Mem 1=5.00000000000000' "$settings" || fail "not saved: $(cat "$settings")"
    grep -qx 'Keep tape=Yes' "$settings" || fail "Keep tape lost: $(cat "$settings")"
    [ "$(cat "$tape_file" 2>/dev/null)" = '           5.' ] ||
        fail "kept tape: $(cat "$tape_file" 2>/dev/null)"
    [ "$scenario" != quiet ] || [ ! -s "$work/stderr" ] || fail "said: $(cat "$work/stderr")"
    ;;
save-fails)
    mkdir -p "$settings"
    start_and_type
    kill_xvfb
    ends_with "$running" 1
    grep -qxF "The settings could not be saved to $settings: Is a directory." "$work/stderr" ||
        fail "standard error: $(cat "$work/stderr")"
    ;;
*)
    fail "no scenario $scenario"
    ;;
esac
echo "ok: $scenario"
