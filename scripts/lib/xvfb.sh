# A private X server for a script, and the checks that name what is missing. Sourced by
# the end-to-end tests, the benchmarks and docs/screenshots.sh (bash, set -euo pipefail).
#
#   need_command COMMAND PACKAGE  stops the script, naming the Debian package, when
#                                 COMMAND is not installed (exit status $missing_status,
#                                 default 1; the end-to-end tests set 77, "skipped")
#   start_xvfb [XVFB_OPTION...]   starts Xvfb and exports DISPLAY; it is stopped when the
#                                 script exits
#   at_exit COMMAND [ARG...]      runs the command when the script exits, the last
#                                 registered first
#
# Xvfb picks a free display number itself and writes it once it serves (-displayfd), so
# scripts and test suites running side by side never guess a number another server holds.

at_exit_commands=()
at_exit() {
    at_exit_commands+=("$(printf '%q ' "$@")")
    trap run_at_exit EXIT
}
run_at_exit() {
    local i
    for ((i = ${#at_exit_commands[@]} - 1; i >= 0; i--)); do
        eval "${at_exit_commands[i]}" || true
    done
}

need_command() {
    command -v "$1" >/dev/null 2>&1 && return 0
    echo "$1 is missing: install the Debian package $2 (scripts/install-deps.sh --test installs it)" >&2
    exit "${missing_status:-1}"
}

stop_xvfb() { # PID FOLDER
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    rm -rf "$2"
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
    at_exit stop_xvfb "$server" "$folder"
    # The read ends at the number's newline, or empty when the server ends first.
    read -r -t 30 number <"$folder/display" || true
    if [ -z "$number" ]; then
        echo "Xvfb did not start: $(cat "$folder/log")" >&2
        exit 1
    fi
    export DISPLAY=:$number
}
