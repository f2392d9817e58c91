#!/usr/bin/env bash
# Quorvane beside the desktop calculators Debian users would pick instead: time from exec
# to the first window mapped (for Quorvane, its start-up banner) and resident memory one
# second later. One Xvfb started with -noreset, no window manager, one D-Bus session for
# all; 2 warm-up rounds, then 10 rounds, each program once a round in turn. The map is
# seen by bench/shell's map_timer, an X client listening on the root window before exec.
# Prints each run and a table of medians with each peer's ratio to Quorvane.
# Usage: bench/peers/peers_bench.sh [BUILD_DIR] [ROUNDS]   (default: build 10)
set -euo pipefail
build=${1:-build}
rounds=${2:-10}
timer=$build/bench/shell/shell_map_timer
calculator=$build/shell/quorvane
for f in "$timer" "$calculator"; do
    [ -x "$f" ] || { echo "missing $f: build it first" >&2; exit 1; }
done

# name, toolkit, package, command
peers=(
    "gnome-calculator|GTK 4|gnome-calculator|gnome-calculator"
    "galculator|GTK 3|galculator|galculator"
    "qalculate-gtk|GTK 3|qalculate-gtk|qalculate-gtk"
    "speedcrunch|Qt 5|speedcrunch|speedcrunch"
    "xcalc|Xaw|x11-apps|xcalc"
)
missing=()
for p in "${peers[@]}"; do
    IFS='|' read -r _ _ package _ <<<"$p"
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
programs=("quorvane|Qt 6 (ours)|-|$calculator" "${peers[@]}")

source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
if [ -z "${QUORVANE_PEERS_IN_SESSION:-}" ]; then
    need_command dbus-run-session dbus
    export QUORVANE_PEERS_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

start_xvfb -screen 0 1024x768x24 -noreset
work=$(mktemp -d)
at_exit rm -rf "$work"
export HOME=$work/home XDG_CONFIG_HOME=$work/config \
    XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

field() { sed -n "s/.*$1=\([0-9.-]*\).*/\1/p"; }
for round in $(seq -1 "$rounds"); do
    for p in "${programs[@]}"; do
        IFS='|' read -r name _ _ command <<<"$p"
        out=$("$timer" $command 2>/dev/null)
        [ "$round" -le 0 ] && continue # warm-ups
        echo "round $round $name: $out"
        echo "$out" | field first_map_ms >>"$work/$name.map"
        echo "$out" | field rss_kb >>"$work/$name.rss"
    done
done

median() { sort -n "$1" | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
q_map=$(median "$work/quorvane.map")
q_rss=$(median "$work/quorvane.rss")
echo
echo "Medians of $rounds runs (Xvfb 1024x768, no window manager):"
echo
echo "| Program | Toolkit | Start to first window (ms) | x Quorvane | Resident memory (MB) | x Quorvane |"
echo "|---|---|---:|---:|---:|---:|"
fastest=""
smallest=""
for p in "${programs[@]}"; do
    IFS='|' read -r name toolkit _ _ <<<"$p"
    m=$(median "$work/$name.map")
    r=$(median "$work/$name.rss")
    awk -v n="$name" -v t="$toolkit" -v m="$m" -v r="$r" -v qm="$q_map" -v qr="$q_rss" \
        'BEGIN {printf "| %s | %s | %.1f | %.2f | %.1f | %.2f |\n", n, t, m, m/qm, r/1024, r/qr}'
    case "$toolkit" in
    Qt\ [0-9] | GTK*)
        if [ -z "$fastest" ] || awk -v a="$m" -v b="${fastest#*=}" 'BEGIN{exit !(a<b)}'; then fastest="$name=$m"; fi
        if [ -z "$smallest" ] || awk -v a="$r" -v b="${smallest#*=}" 'BEGIN{exit !(a<b)}'; then smallest="$name=$r"; fi
        ;;
    esac
done
echo
awk -v f="$fastest" -v s="$smallest" -v qm="$q_map" -v qr="$q_rss" 'BEGIN {
    split(f, a, "="); split(s, b, "=");
    printf "Start: Quorvane %.1f ms, fastest Qt or GTK peer %s %.1f ms: %.2fx (target at most 0.50x): %s\n",
        qm, a[1], a[2], qm / a[2], (qm <= a[2] / 2 ? "met" : "not met");
    printf "Memory: Quorvane %.1f MB, smallest Qt or GTK peer %s %.1f MB: %.2fx (target at most 1.10x): %s\n",
        qr / 1024, b[1], b[2] / 1024, qr / b[2], (qr <= b[2] * 1.1 ? "met" : "not met") }'
