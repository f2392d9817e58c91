#!/usr/bin/env bash
# The installer from dist/ on a real X server: drives C: and D: stand for two temporary
# folders; a second copy ends quietly; the test picks D: in the drive box, presses OK,
# checks what arrived in D:\QUORVANE and starts the installed calculator from there.
# Usage: install_e2e.sh DIST_DIR
set -euo pipefail
dist=$1
source "$(dirname "$0")/e2e_lib.sh"

for f in install QUORVANE.HLP; do
    [ -f "$dist/$f" ] || fail "dist/$f is missing"
done
calculator_built=1
[ -f "$dist/QUORVANE.EXE" ] || calculator_built=0
source_dir=$dist
if [ "$calculator_built" = 0 ]; then
    # Without the calculator the installer's own copy of dist/ gets a program to ship
    # that is known to run, so that the installation itself can still be checked.
    source_dir=$work/dist
    mkdir -p "$source_dir"
    cp "$dist/install" "$dist/QUORVANE.HLP" "$source_dir/"
    cp /bin/true "$source_dir/QUORVANE.EXE"
fi

mkdir -p "$work/one" "$work/two"
export QUORVANE_DRIVES="C=$work/one;D=$work/two" QUORVANE_BOOT_DRIVE=C

"$source_dir/install" &
installer=$!
pids+=("$installer")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Install Quorvane$' | head -n 1 || true)
[ -n "$window" ] || fail "the installer window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")" # X Y WIDTH HEIGHT

# A second copy ends at once with exit code 0 and shows nothing.
timeout 20 "$source_dir/install" || fail "the second copy did not end quietly"
[ "$(xdotool search --onlyvisible --name '^Install Quorvane$' | wc -l)" = 1 ] ||
    fail "the second copy showed a window"

# Dialog units of the 126 x 103 template to screen pixels.
px() { echo $(( X + $1 * WIDTH / 126 )); }
py() { echo $(( Y + $2 * HEIGHT / 103 )); }
click() {
    xdotool mousemove --sync "$(px "$1" "$2")" "$(py "$1" "$2")" click 1
    sleep 0.3
}

# The drive box's arrow (right end of the box at 5,50, 48 wide), then the second entry.
click 49 55
xdotool key --clearmodifiers Home Down Return
sleep 0.5
[ ! -d "$work/two/QUORVANE" ] || fail "picking a drive installed something"

# OK at 70,10, 50 x 14.
click 95 17
for _ in $(seq 1 50); do
    kill -0 "$installer" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$installer" 2>/dev/null && fail "the installer window stayed open after OK"
wait "$installer" || fail "the installer ended with an error"

installed=$work/two/QUORVANE
[ ! -e "$work/one/QUORVANE" ] || fail "the boot drive got a QUORVANE folder as well"
cmp -s "$source_dir/QUORVANE.EXE" "$installed/QUORVANE.EXE" || fail "QUORVANE.EXE not copied whole"
cmp -s "$source_dir/QUORVANE.HLP" "$installed/QUORVANE.HLP" || fail "QUORVANE.HLP not copied whole"
[ -x "$installed/QUORVANE.EXE" ] || fail "the installed program lost its run permission"

if [ "$calculator_built" = 0 ]; then
    echo "Installed into D:\\QUORVANE; starting the calculator is pending: dist/QUORVANE.EXE is not built"
    exit 77
fi

(cd "$installed" && exec ./QUORVANE.EXE) &
calculator=$!
pids+=("$calculator")
shown=$(timeout 20 xdotool search --sync --onlyvisible --pid "$calculator" | head -n 1 || true)
[ -n "$shown" ] || fail "the installed calculator showed no window"
kill -0 "$calculator" || fail "the installed calculator ended at once"
echo "Installed into D:\\QUORVANE and started the calculator from there"
