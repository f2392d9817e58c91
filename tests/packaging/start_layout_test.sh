#!/usr/bin/env bash
# The calculator laid out for its start (cmake/start_layout.cmake). Its code starts with its
# start-up functions (cmake/start_order.ld): every function the list names lies in the
# program's .text.start section, the start itself (main, the keypad's start) among them,
# and code that only a menu item runs (the font dialog, Save tape as) after it. Fails too
# when the list has gone stale, naming more than a tenth of functions the program no longer
# has: scripts/start_order.sh writes it anew. Its read-only data lies before its code, in
# the segment of the dynamic symbols, which the loader reads at every start.
# Usage: start_layout_test.sh PROGRAM ORDER_FILE
set -euo pipefail
program=$1
order=$2

read -r start size < <(readelf -SW "$program" |
    sed -n 's/.* \.text\.start  *PROGBITS  *[0-9a-f]*  *\([0-9a-f]*\)  *\([0-9a-f]*\) .*/\1 \2/p') || true
[ -n "${start:-}" ] || { echo "$program has no .text.start section" >&2; exit 1; }
first=$((16#$start))
section_address() {
    readelf -SW "$program" | sed -n "s/.* \\$1  *[A-Z]*  *\\([0-9a-f]*\\) .*/\\1/p"
}
end=$((first + 16#$size))

declare -A address
while read -r value type name; do
    case $type in t | T | w | W) address[$name]=$((16#$value)) ;; esac
done < <(nm --defined-only "$program")

inside() {
    [ -n "$1" ] && [ -n "${address[$1]+set}" ] &&
        [ "${address[$1]}" -ge "$first" ] && [ "${address[$1]}" -lt "$end" ]
}
fail=0
listed=0
gone=0
while read -r name; do
    listed=$((listed + 1))
    if [ -z "${address[$name]+set}" ]; then
        gone=$((gone + 1))
    elif ! inside "$name"; then
        echo "listed but not at the head of the code: $name" >&2
        fail=1
    fi
done < <(sed -n 's/^ *\*(\.text\.\([^ )]*\))$/\1/p' "$order")

symbol() { nm --defined-only "$program" | awk -v n="$1" '$3 ~ n { print $3; exit }'; }
for name in main "$(symbol '^_ZN5shell11StartKeypad')"; do
    inside "$name" || { echo "start-up function $name is not at the head of the code" >&2; fail=1; }
done
for name in "$(symbol '^_ZN8platform10ChooseFont')" "$(symbol '^_ZN5shell17SaveTapeAsCommand')"; do
    if inside "$name"; then
        echo "$name, run only from its menu item, is among the start-up functions" >&2
        fail=1
    fi
done
if [ "$listed" -eq 0 ] || [ $((gone * 10)) -gt "$listed" ]; then
    echo "$gone of the $listed functions of $order are gone: run scripts/start_order.sh" >&2
    fail=1
fi
rodata=$(section_address .rodata)
dynsym=$(section_address .dynsym)
init=$(section_address .init)
if [ -z "$rodata" ] || [ -z "$init" ] || [ $((16#$rodata)) -gt $((16#$init)) ] ||
    [ $((16#$rodata)) -lt $((16#$dynsym)) ]; then
    echo "the read-only data (.rodata at ${rodata:-none}) is not between the dynamic symbols and the code" >&2
    fail=1
fi
exit "$fail"
