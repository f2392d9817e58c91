# What the installer's end-to-end scripts share, beside e2e_lib.sh (the X server, the work
# folder, the programs started): the installer's window found, and clicks at dialog units
# of its 126 x 103 template. Sourced; sets the helpers below.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# Starts the installer $1 and waits for its window; sets installer, X, Y, WIDTH, HEIGHT.
start_installer() {
    "$1" &
    installer=$!
    pids+=("$installer")
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Install Quorvane$' | head -n 1 || true)
    [ -n "$window" ] || fail "the installer window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

# Dialog units of the template to screen pixels.
px() { echo $(( X + $1 * WIDTH / 126 )); }
py() { echo $(( Y + $2 * HEIGHT / 103 )); }
click() {
    xdotool mousemove --sync "$(px "$1" "$2")" "$(py "$1" "$2")" click 1
}
# OK at 70,10, 50 x 14.
click_ok() { click 95 17; }

# Waits up to 20 seconds for the installer to end; fails if it stays or ends with an error.
installer_ends() {
    timeout 20 tail --pid="$installer" -f /dev/null || fail "the installer window stayed open after OK"
    wait "$installer" || fail "the installer ended with an error"
}
