#!/usr/bin/env bash
# The installer from dist/ on a real X server: drives C: and D: stand for two temporary
# folders; a second copy ends quietly; the test picks D: in the drive box, presses OK,
# checks what arrived in D:\QUORVANE and starts the installed calculator from there.
# Usage: install_e2e.sh DIST_DIR
set -euo pipefail
dist=$1
. "$(dirname "$0")/install_lib.sh"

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

start_installer "$source_dir/install"

# A second copy ends at once with exit code 0 and shows nothing.
timeout 20 "$source_dir/install" || fail "the second copy did not end quietly"
[ "$(xdotool search --onlyvisible --name '^Install Quorvane$' | wc -l)" = 1 ] ||
    fail "the second copy showed a window"

# The drive box's arrow (right end of the box at 5,50, 48 wide), then the second entry.
windows() { xdotool search --onlyvisible --pid "$installer" 2>/dev/null | wc -l; }
list_dropped() { [ "$(windows)" -gt 1 ]; }
list_closed() { [ "$(windows)" = 1 ]; }
click 49 55
until_true "the drive list to drop down" list_dropped
xdotool key --clearmodifiers Home Down Return
until_true "Enter to choose a drive and close the list" list_closed
[ ! -d "$work/two/QUORVANE" ] || fail "picking a drive installed something"

click_ok
installer_ends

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
