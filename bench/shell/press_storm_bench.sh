#!/usr/bin/env bash
# The worst single key press a hand-edited settings file can plant, timed in the real
# window under its own Xvfb: Fn1 to Fn8 each run the next key 25 times, Fn9 and Fn10 the
# next 21 times, and Fn11 is a refused "%" that beeps, so F1 runs the bound of 10 million
# commands, about half of them beeps. Prints the time from the key press to the error box
# that ends the press, for 3 presses.
# With --strip the paper strip's window is open, so that the press's lines reach it too.
# Usage: bench/shell/press_storm_bench.sh [QUORVANE] [--strip]   (default: build/shell/quorvane)
set -euo pipefail
calculator=${1:-build/shell/quorvane}
strip=${2:-}
[ -x "$calculator" ] || { echo "missing $calculator: build it first" >&2; exit 1; }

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

"$calculator" &
calculator_pid=$!
banner=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane Ver 1.3$' | head -n 1)
xdotool windowfocus --sync "$banner" key Return
keypad=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane ver. 1.3a$' | head -n 1)
for press in 1 2 3; do
    xdotool windowfocus --sync "$keypad"
    start=$(date +%s.%N)
    xdotool key F1
    box=$(timeout 120 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1)
    end=$(date +%s.%N)
    echo "press $press: $(echo "$end - $start" | bc) s to the error box"
    xdotool windowfocus --sync "$box" key Return
    sleep 0.5
done
