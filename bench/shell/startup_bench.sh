#!/usr/bin/env bash
# Start-up and memory of the calculator against the reference Qt program, under one Xvfb
# started with -noreset and no window manager: 2 warm-ups, then 10 runs of each, taken
# in turn. Prints each run and the medians with their ratios.
# Usage: bench/shell/startup_bench.sh [BUILD_DIR] [KEPT_ITEMS]   (default: build, none)
# With KEPT_ITEMS the calculator starts with Keep tape on and a kept tape of that many
# items, which it puts back before its keypad window is shown.
set -euo pipefail
build=${1:-build}
kept_items=${2:-0}
timer=$build/bench/shell/shell_map_timer
reference=$build/bench/shell/shell_reference_window
calculator=$build/shell/quorvane
for f in "$timer" "$reference" "$calculator"; do
    [ -x "$f" ] || { echo "missing $f: build it first" >&2; exit 1; }
done

source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
start_xvfb -screen 0 1024x768x24 -noreset
work=$(mktemp -d)
at_exit rm -rf "$work"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
if [ "$kept_items" -gt 0 ]; then
    mkdir -p "$XDG_CONFIG_HOME/quorvane"
    printf '[Tape]\nKeep tape=Yes\n' >"$XDG_CONFIG_HOME/quorvane/QUORVANE.INI"
    awk -v n="$kept_items" 'BEGIN { for (i = 0; i < n; i++) printf "%13s\n", (i * 7919 % 100000) "." }' \
        >"$work/kept.tap"
fi

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }
for run in $(seq -2 10); do
    r=$("$timer" "$reference" 2>/dev/null)
    # Every run starts from the same kept tape (a run saves the tape it ends with). The copy
    # is put on the disk first: its write-back would otherwise fall into the start timed.
    if [ "$kept_items" -gt 0 ]; then
        cp "$work/kept.tap" "$XDG_CONFIG_HOME/quorvane/QUORVANE.TAP"
        sync "$XDG_CONFIG_HOME/quorvane/QUORVANE.TAP"
    fi
    q=$("$timer" --ok "$calculator" 2>/dev/null)
    [ "$run" -le 0 ] && continue # warm-ups
    echo "run $run reference: $r | quorvane: $q"
    echo "$r" | field first_map_ms >>"$work/ref_map"
    echo "$r" | field rss_kb >>"$work/ref_rss"
    echo "$q" | field first_map_ms >>"$work/q_map"
    echo "$q" | field ok_to_map_ms >>"$work/q_ok"
    echo "$q" | field rss_kb >>"$work/q_rss"
done

median() { sort -n "$1" | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
ref_map=$(median "$work/ref_map")
ref_rss=$(median "$work/ref_rss")
q_map=$(median "$work/q_map")
q_ok=$(median "$work/q_ok")
q_rss=$(median "$work/q_rss")
echo "median reference: map ${ref_map} ms, resident $((${ref_rss%.*} / 1024)) MB (${ref_rss} kB)"
echo "median quorvane: exec to banner mapped ${q_map} ms ($(awk "BEGIN{printf \"%.2f\", $q_map/$ref_map}")x the reference, at most 1.4x)"
echo "median quorvane: OK to keypad window mapped ${q_ok} ms (at most 30 ms)"
echo "median quorvane: resident ${q_rss} kB ($(awk "BEGIN{printf \"%.2f\", $q_rss/$ref_rss}")x the reference, at most 1.05x)"
