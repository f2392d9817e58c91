# shellcheck shell=bash
# A private X server for a script. Sourced by the end-to-end tests, the benchmarks and
# the screenshot scripts of docs/ and tools/demo (bash, set -euo pipefail), with
# need_command and at_exit.
#
#   start_xvfb [XVFB_OPTION...]   starts Xvfb and exports DISPLAY; it is stopped when the
#                                 script exits
#   kill_xvfb                     kills the server started last now, as a crash would
#
# Xvfb picks a free display number itself and writes it once it serves (-displayfd), so
# scripts and test suites running side by side never guess a number another server holds.
source "$(dirname "${BASH_SOURCE[0]}")/needs.sh"

# Only a server still running: the number of one that has ended may be another
# process's by now.
stop_xvfb() { # PID FOLDER
    if jobs -pr | grep -qx "$1"; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
    rm -rf "$2"
}

kill_xvfb() {
    kill -KILL "$xvfb_server"
    wait "$xvfb_server" 2>/dev/null || true
}

start_xvfb() {
    need_command Xvfb xvfb
    local folder number=""
    folder=$(mktemp -d)
    mkfifo "$folder/display"
    # The server ends with this shell, even one that was killed.
    setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -nolisten tcp "$@" \
        3>"$folder/display" 2>"$folder/log" &
    local server=$!
    xvfb_server=$server
    at_exit stop_xvfb "$server" "$folder"
    # The read ends at the number's newline, or empty when the server ends first.
    read -r -t 30 number <"$folder/display" || true
    if [ -z "$number" ]; then
        echo "Xvfb did not start: $(cat "$folder/log")" >&2
        exit 1
    fi
    export DISPLAY=:$number
}
