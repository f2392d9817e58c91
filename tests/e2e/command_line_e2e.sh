#!/usr/bin/env bash
# Both programs started from a shell that has no desktop, as from a text console or an
# SSH session, or whose DISPLAY names an X server that is not there: one line that says
# what is missing and exit code 1, never an abort; --help and --version answered either way.
# Usage: command_line_e2e.sh QUORVANE QUORVANE_KEYS VERSION
set -euo pipefail
quorvane=$1
quorvane_keys=$2
version=$3
source "$(dirname "$0")/../../scripts/lib/needs.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"
dead=:59000 # no X server serves it: Xvfb -displayfd takes the lowest free numbers
[ ! -e /tmp/.X11-unix/X${dead#:} ] || { echo "an X server holds $dead" >&2; exit 77; }

failures=0
# One case: the program, its desktop (- for none, else DISPLAY=... or WAYLAND_DISPLAY=...),
# the arguments (one word, "," for a blank), the exit code, which stream speaks and its
# first line, the only one on standard error; the other stream stays empty. A first line
# of * is Qt's own, on as many lines as it takes.
while IFS='|' read -r program desktop args code stream first; do
    [ -n "$program" ] || continue
    path=$quorvane
    [ "$program" = quorvane-keys ] && path=$quorvane_keys
    environment=(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY XDG_CONFIG_HOME="$work")
    [ "$desktop" = - ] || environment+=("$desktop")
    IFS=, read -r -a words <<<"$args"
    status=0
    timeout 20 "${environment[@]}" "$path" "${words[@]}" >"$work/out" 2>"$work/err" </dev/null ||
        status=$?
    quiet=err
    [ "$stream" = out ] || quiet=out
    line=$(head -n 1 "$work/$stream")
    lines=$(wc -l <"$work/$stream")
    if [ "$first" = '*' ]; then
        line='*'
    elif [ "$stream" = out ]; then
        lines=1 # the help takes many
    fi
    what="$program ${args//,/ } with desktop $desktop"
    if [ "$status" != "$code" ] || [ "$line" != "$first" ] || [ -s "$work/$quiet" ] ||
        { [ "$first" != '*' ] && [ "$lines" != 1 ]; }; then
        echo "FAIL: $what: exit code $status (not $code), $stream '$line'" >&2
        echo "  wanted '$first'; standard error: $(cat "$work/err")" >&2
        failures=$((failures + 1))
    fi
done <<EOF_CASES
quorvane|-||1|err|quorvane: cannot open a window: no desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).
quorvane|DISPLAY=$dead||1|err|quorvane: cannot open a window: the X display "$dead" (DISPLAY) cannot be reached.
quorvane|-|-display,$dead|1|err|quorvane: cannot open a window: the X display "$dead" (-display) cannot be reached.
quorvane|-|-iconic,--no-such-option|1|err|quorvane: cannot open a window: no desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).
quorvane|WAYLAND_DISPLAY=$work/no-compositor||1|err|*
quorvane|-|--version|0|out|quorvane $version
quorvane|DISPLAY=$dead|--version|0|out|quorvane $version
quorvane|-|--help|0|out|Usage: quorvane [-iconic] [Qt options]
quorvane|DISPLAY=$dead|-iconic,--help|0|out|Usage: quorvane [-iconic] [Qt options]
quorvane-keys|-|--version|0|out|quorvane-keys $version
quorvane-keys|DISPLAY=$dead|--version|0|out|quorvane-keys $version
quorvane-keys|-|--help|0|out|usage: quorvane-keys [--precision N] [--clipboard TEXT] [--settings FILE] [--programs FILE] [--save FILE] [--key N=PROGRAM]... [--format text|json|strip] [--] [SCRIPT...|-]
quorvane-keys|-|--format,text,2+3=|0|out|5.
EOF_CASES
[ "$failures" = 0 ] || exit 1
echo "ok"
