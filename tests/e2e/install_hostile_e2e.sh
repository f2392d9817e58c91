#!/usr/bin/env bash
# The installer against a target drive prepared by someone else, on a real X server. Drive
# C: is a folder every user may write to; the installer (run by this user, root in CI)
# must write nothing outside C:\QUORVANE and never give up the program installed before.
#   link-file    another user made QUORVANE and a QUORVANE.HLP that links to a private file
#   link-folder  another user made QUORVANE a link to a folder of theirs
#   full-disk    C: is a small volume: a new program that does not fit keeps the old one
# Each refusal shows "Error in copying files"; OK in it ends the installer.
# Usage: install_hostile_e2e.sh DIST_DIR SCENARIO.
set -euo pipefail
dist=$1
scenario=$2
. "$(dirname "$0")/install_lib.sh"

# Runs a command as another user than the installer's: nobody when this is root.
as_other_user() {
    if [ "$(id -u)" = 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
    else
        "$@"
    fi
}

source_dir=$work/dist
drive=$work/c
mkdir -p "$source_dir" "$drive"
cp "$dist/install" "$dist/QUORVANE.HLP" "$source_dir/"
cp /bin/true "$source_dir/QUORVANE.EXE"
chmod 0755 "$work"
chmod 1777 "$drive"
export QUORVANE_DRIVES="C=$drive" QUORVANE_BOOT_DRIVE=C

private=$work/private
echo "nobody else's" >"$private"
chmod 0600 "$private"

# Presses OK and answers the error box that must follow.
install_expecting_refusal() {
    start_installer "$source_dir/install"
    click_ok
    local box
    box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1 || true)
    [ -n "$box" ] || fail "no error box after OK"
    xdotool windowfocus --sync "$box" key Return
    installer_ends
}

case $scenario in
link-file)
    as_other_user mkdir "$drive/QUORVANE"
    as_other_user ln -s "$private" "$drive/QUORVANE/QUORVANE.HLP"
    install_expecting_refusal
    [ "$(cat "$private")" = "nobody else's" ] || fail "the private file was overwritten"
    [ "$(stat -c %a "$private")" = 600 ] || fail "the private file's mode changed"
    [ -L "$drive/QUORVANE/QUORVANE.HLP" ] || fail "the link was replaced"
    cmp -s "$source_dir/QUORVANE.EXE" "$drive/QUORVANE/QUORVANE.EXE" ||
        fail "the program was not installed before the help file"
    ;;
link-folder)
    theirs=$work/theirs
    mkdir -p "$theirs"
    chmod 0777 "$theirs"
    as_other_user ln -s "$theirs" "$drive/QUORVANE"
    install_expecting_refusal
    [ -z "$(ls -A "$theirs")" ] || fail "files were sent into the link's folder: $(ls "$theirs")"
    ;;
full-disk)
    if [ "$(id -u)" != 0 ] || ! mount -t tmpfs -o size=256k tmpfs "$drive" 2>/dev/null; then
        echo "mounting a small volume needs root: skipped"
        exit 77
    fi
    at_exit umount -l "$drive"
    start_installer "$source_dir/install"
    click_ok
    installer_ends
    cmp -s /bin/true "$drive/QUORVANE/QUORVANE.EXE" || fail "the first installation failed"
    head -c 400000 /dev/urandom >"$source_dir/QUORVANE.EXE" # does not fit
    install_expecting_refusal
    cmp -s /bin/true "$drive/QUORVANE/QUORVANE.EXE" || fail "the installed program was lost"
    "$drive/QUORVANE/QUORVANE.EXE" || fail "the installed program no longer runs"
    [ "$(ls -A "$drive/QUORVANE" | wc -l)" = 2 ] || fail "left behind: $(ls -A "$drive/QUORVANE")"
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac
echo "installer: $scenario refused as it should be"
