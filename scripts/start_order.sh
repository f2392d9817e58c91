#!/usr/bin/env bash
# Writes cmake/start_order.ld anew: the functions the calculator runs from its start to its
# keypad shown, and through its first keys, which the linker puts together at the head of
# its code. The kernel maps a program's code in windows of 64 kB around each page first
# touched, so start-up code strewn over the whole program makes all of it resident; kept
# together it costs only its own pages. Run it after a change to what the start does:
#
#   scripts/start_order.sh [BUILD_DIR]   (default: build; then rebuild)
#
# It runs BUILD_DIR/shell/quorvane under callgrind in a private Xvfb, presses OK on the
# banner and types a few keys, and lists every function of the program that ran.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program=$build/shell/quorvane
[ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
source scripts/lib/xvfb.sh
need_command valgrind valgrind
need_command callgrind_control valgrind
need_command xdotool xdotool
need_command nm binutils
need_command addr2line binutils

start_xvfb -screen 0 1024x768x24
work=$(mktemp -d)
at_exit rm -rf "$work"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Waits (at most 120 s: callgrind is slow) for a window of that exact title to show.
wait_for_window() {
    local i
    for ((i = 0; i < 1200; i++)); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "no window \"$1\" appeared" >&2
    exit 1
}

valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/calls" "$program" \
    >"$work/log" 2>&1 &
calculator=$!
stop_calculator() { kill "$calculator" 2>/dev/null || true; }
at_exit stop_calculator
wait_for_window "Quorvane Ver 1.3"
xdotool key Return
wait_for_window "Quorvane ver. 1.3a"
# The usual first keys: numbers, the four operators, parentheses, percent, the memory and
# value keys (F is Off and P opens a dialog: neither is typed).
xdotool type --delay 100 "12+3=4*5.5=/7-1=(2+3)*4=e9%rstcomlc"
# Everything the program has run so far goes into a file of its own; then it ends.
callgrind_control --dump "$calculator" >/dev/null 2>&1
for ((i = 0; i < 100; i++)); do
    [ -s "$work/calls.1" ] && break
    sleep 0.1
done
stop_calculator
wait "$calculator" || true

# The program's own functions: each is in a section of its own, named after its symbol
# (-ffunction-sections; a constructor's or destructor's complete-object name is an alias
# of its base-object body, in the section of that name). main and the static
# initialisers are in .text.startup, taken whole. They are listed in the order of their
# sources (file, then line), as the linker would lay them out by object file: callers and
# callees of one file stay near each other. (An order by name made a key's longest
# presses slower.)
export LC_ALL=C
nm --defined-only "$program" | awk '$2 ~ /^[tTwW]$/ { print $3, $1 }' | sort -u -k1,1 \
    >"$work/symbols"
sed -n 's/^c\{0,1\}fn=([0-9]*) \(.*\)$/\1/p' "$work/calls.1" | sed "s/'[0-9]*$//" |
    grep -v -e '\.cold$' -e '^main$' -e '^_GLOBAL__sub_I_' |
    sed 's/^\(.*\)C1\(E.*\)$/\1C1\2\n\1C2\2/; s/^\(.*\)D1\(E.*\)$/\1D1\2\n\1D2\2/' |
    sort -u | join - "$work/symbols" >"$work/started"
cut -d' ' -f2 "$work/started" | addr2line -e "$program" | sed 's/ (discriminator [0-9]*)$//' |
    sed 's/^\(.*\):\([0-9?]*\)$/\1 \2/' | paste -d' ' - "$work/started" |
    sort -k1,1 -k2,2n -k3,3 | cut -d' ' -f3 >"$work/ordered"

{
    echo "/* The calculator's start: the functions it runs from its start to its keypad shown"
    echo "   and through its first keys, together at the head of its code, so that the pages"
    echo "   the start touches are only these. Written by scripts/start_order.sh from a run of"
    echo "   the program; a function missing here only stays where it would be. */"
    echo "SECTIONS"
    echo "{"
    echo "  .text.start :"
    echo "  {"
    echo "    *crt1.o(.text .text.*)"
    echo "    *crti.o(.text .text.*)"
    echo "    *crtbeginS.o(.text .text.*)"
    echo "    *libc_nonshared.a:*(.text .text.*)"
    echo "    *(.text.startup .text.startup.*)"
    sed 's/^.*$/    *(.text.&)/' "$work/ordered"
    echo "  }"
    echo "}"
    echo "INSERT BEFORE .text;"
} >cmake/start_order.ld
echo "cmake/start_order.ld: $(wc -l <"$work/ordered") functions"
