# shellcheck shell=bash
# What every script of ours may need: a check that names the missing package, and work
# to do when the script exits. Sourced (bash, set -euo pipefail).
#
#   need_command COMMAND PACKAGE  stops the script, naming the Debian package, when
#                                 COMMAND is not installed (exit status $missing_status,
#                                 default 1; tests set 77, "skipped")
#   at_exit COMMAND [ARG...]      runs the command when the script exits, the last
#                                 registered first

need_command() {
    command -v "$1" >/dev/null 2>&1 && return 0
    echo "$1 is missing: install the Debian package $2 (scripts/install-deps.sh --test installs it)" >&2
    exit "${missing_status:-1}"
}

# Sourced a second time, it keeps what was registered.
declare -p at_exit_commands >/dev/null 2>&1 || at_exit_commands=()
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
