#!/usr/bin/env bash
# Kills during saves: quorvane-keys reads a settings file of 4 MB (a long comment that
# must survive), adds 1 to memory 1 and saves, and is killed outright (SIGKILL) at a
# random moment of it, N times. After each kill the file must be whole: the comment
# intact and all 36 keys there, with memory 1 the old value or the new one. Prints the
# kills survived, the temporary files left after the kills, and those left after one
# more save (which clears them).
# Usage: bench/shell/settings_kill_bench.sh [N] [QUORVANE_KEYS]   (default: 300, build/...)
set -euo pipefail
runs=${1:-300}
keys=${2:-build/tools/quorvane-keys}
[ -x "$keys" ] || { echo "missing $keys: build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=$work/QUORVANE.INI
comment="; $(head -c 3000000 /dev/zero | tr '\0' 'k')"
printf '%s\n' "$comment" >"$work/comment"
printf '%s\n[Memory]\nMem 1=0\n' "$comment" >"$file"
"$keys" --settings "$file" --save "$file" '<M1R>' >/dev/null # a whole file of 36 keys
whole=0
value=0
for run in $(seq "$runs"); do
    "$keys" --settings "$file" --save "$file" '<M1R>+1=<M1C><M1+>' >/dev/null 2>&1 &
    pid=$!
    sleep "0.$(printf %03d $((RANDOM % 250)))" # the whole run takes some 200 ms
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    memory=$(sed -n 's/^Mem 1=\([0-9]*\).*/\1/p' "$file")
    if head -n 1 "$file" | cmp -s - "$work/comment" && [ "$(grep -c = "$file")" = 36 ] &&
        { [ "$memory" = "$value" ] || [ "$memory" = $((value + 1)) ]; }; then
        whole=$((whole + 1))
    else
        echo "run $run: the file is not whole" >&2
    fi
    value=${memory:-$value}
done
left=$(find "$work" -name 'QUORVANE.INI.tmp-*' | wc -l)
"$keys" --settings "$file" --save "$file" '' >/dev/null
after=$(find "$work" -name 'QUORVANE.INI.tmp-*' | wc -l)
echo "kills survived: $whole of $runs; memory 1 reached $value"
echo "temporary files left by the kills: $left; after the next save: $after"
