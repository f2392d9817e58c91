#!/usr/bin/env bash
# The worst single key press a hand-edited settings file can plant, timed in the real
# window under its own Xvfb: Fn1 to Fn8 each run the next key 25 times, Fn9 and Fn10 the
# next 21 times, and Fn11 is a refused "%" that beeps, so F1 runs the bound of 10 million
# commands, about half of them beeps. Prints the time from the key press to the map of
# the error box that ends the press, for 3 presses, as seen by an X client listening on
# the root window (build/bench/shell/shell_key_map_timer), and their median. With --strip
# the paper strip's window is open, so that the press's lines reach it too.
# Usage: bench/shell/press_storm_bench.sh [BUILD_DIR] [--strip]   (default: build)
set -euo pipefail
build=${1:-build}
strip=${2:-}
calculator=$build/shell/quorvane
timer=$build/bench/shell/shell_key_map_timer
for f in "$calculator" "$timer"; do
    [ -x "$f" ] || { echo "missing $f: build it first" >&2; exit 1; }
done

source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
start_xvfb -screen 0 1024x768x24
work=$(mktemp -d)
at_exit rm -rf "$work"
calculator_pid=
stop_calculator() {
    [ -n "$calculator_pid" ] || return 0
    kill "$calculator_pid" 2>/dev/null || true
    wait "$calculator_pid" 2>/dev/null || true
}
at_exit stop_calculator
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
export QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME/quorvane" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

repeat() { local text=""; for _ in $(seq "$2"); do text+=$1; done; echo "$text"; }
{
    echo "[Program keys]"
    for n in 1 2 3 4 5 6 7 8; do echo "Fn$n=$(repeat "<Fn$((n + 1))>" 25)"; done
    echo "Fn9=$(repeat "<Fn10>" 21)"
    echo "Fn10=$(repeat "<Fn11>" 21)"
    echo "Fn11=%"
    [ "$strip" = --strip ] && printf '[Strip]\nOpen=Yes\n'
} >"$XDG_CONFIG_HOME/quorvane/QUORVANE.INI"

# Finding the windows to start with may poll: only the presses are timed.
"$calculator" &
calculator_pid=$!
banner=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane Ver 1.3$' | head -n 1)
xdotool windowfocus --sync "$banner" key Return
keypad=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane ver. 1.3a$' | head -n 1)
for press in 1 2 3; do
    xdotool windowfocus --sync "$keypad"
    result=$("$timer" "$keypad" F1 120)
    box=$(echo "$result" | sed -n 's/.*window=\(0x[0-9a-f]*\).*/\1/p')
    name=$(xdotool getwindowname "$box")
    [ "$name" = "Error" ] || { echo "press $press mapped \"$name\", not the error box" >&2; exit 1; }
    ms=$(echo "$result" | sed -n 's/.*key_to_map_ms=\([0-9.]*\).*/\1/p')
    echo "press $press: $ms ms to the error box"
    echo "$ms" >>"$work/ms"
    xdotool windowfocus --sync "$box" key Return
    # The box gone, the keypad takes the focus back before the next press.
    timeout 20 bash -c "while xdotool getwindowname $box >/dev/null 2>&1 &&
        xwininfo -id $box | grep -q IsViewable; do sleep 0.05; done"
done
echo "median: $(sort -n "$work/ms" | sed -n 2p) ms from the key press to the error box"
