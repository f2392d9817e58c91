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

# Every wait is for something the test expects, bounded: `until_true WHAT COMMAND...` runs
# the command every twentieth of a second until it succeeds, and fails naming WHAT after
# 20 seconds. A program handles the keys and clicks sent to it in their order, so a test
# waits only where it reads what they did.
until_true() {
    local what=$1
    shift
    for _ in $(seq 400); do
        "$@" 2>/dev/null && return 0
        sleep 0.05
    done
    fail "waited 20 s for $what"
}
# Whether a visible window is titled exactly $1.
window_shown() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)" ]; }
window_gone() { ! window_shown "$1"; }
# The first visible window whose title is exactly $1, waited for up to 20 seconds.
window_named() {
    local found=""
    for _ in $(seq 400); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && break
        sleep 0.05
    done
    echo "$found"
}
# Focuses window $1 and presses the keys that follow.
keys_to() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --delay 50 "$@"
}
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
# What the clipboard holds once it holds something other than $1, waited for.
clipboard_is_not() { [ "$(clipboard)" != "$1" ]; }
clipboard_other_than() {
    until_true "the clipboard to change from '$1'" clipboard_is_not "$1"
    clipboard
}
# Puts a mark on the clipboard that no program writes, for clipboard_changed.
mark_clipboard() { printf 'no copy yet' | xclip -i -selection clipboard >/dev/null 2>&1; }
clipboard_changed() { clipboard_other_than 'no copy yet'; }
# What the keypad $1 copies (Ctrl+C) after the keys that follow.
copied_after() {
    local window=$1
    shift
    mark_clipboard
    keys_to "$window" "$@" ctrl+c
    clipboard_changed
}
# The file $1 once it has been written whole: a program saves by renaming a whole file
# into place, so the file is whole once it is there.
written() {
    until_true "$1 to be written" test -s "$1"
    cat "$1"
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
