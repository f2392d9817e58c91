# shellcheck shell=bash
# What the end-to-end scripts share: an X server of their own, a temporary settings
# folder, the programs they started killed at the end, and ways to find windows and type
# at them. Sourced (after `program` is set, for start); the screen is 1024 x 768 unless
# `screen` is set first. Sets work, settings and the helpers below. A tool that is not
# installed makes the test skipped (exit 77), with the package to install named.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
missing_status=77
for tool in xdotool:xdotool xclip:xclip import:imagemagick; do
    need_command "${tool%%:*}" "${tool#*:}"
done
start_xvfb -screen 0 "${screen:-1024x768x24}"
work=$(mktemp -d)
at_exit rm -rf "$work"
pids=()
# Only the copies still running: the number of one that has ended may be another
# process's by now (process numbers wrap quickly while tests run side by side).
kill_started() {
    local running_jobs
    running_jobs=$(jobs -pr)
    for p in "${pids[@]}"; do
        grep -qx "$p" <<<"$running_jobs" && kill -9 "$p" 2>/dev/null || true
    done
}
at_exit kill_started
fail() { echo "FAIL: $*" >&2; exit 1; }
# Fails unless process $1 ends (within 20 seconds) with exit code $2.
ends_with() {
    local status=0
    timeout 20 tail --pid="$1" -f /dev/null || fail "the program did not end"
    wait "$1" || status=$?
    [ "$status" = "$2" ] || fail "exit code $status, not $2"
}
export XDG_CONFIG_HOME=$work/config
settings=$XDG_CONFIG_HOME/quorvane/QUORVANE.INI

# The first visible window whose title is exactly $1, waited for up to 20 seconds.
window_named() {
    local found=""
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}
# Focuses window $1 and presses the keys that follow.
keys_to() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --delay 50 "$@"
    sleep 0.3
}
# Starts openbox (ended at the end) and waits until it has named itself on the root window.
start_openbox() {
    need_command openbox openbox
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}
# Starts a copy and presses Enter on its banner; sets running to its process and keypad
# to its window.
start() {
    "$program" &
    pids+=($!)
    running=$!
    local banner
    banner=$(window_named 'Quorvane Ver 1.3')
    [ -n "$banner" ] || fail "the banner did not appear"
    keys_to "$banner" Return
    keypad=$(window_named 'Quorvane ver. 1.3a')
    [ -n "$keypad" ] || fail "the keypad window did not appear after the banner"
}
