#!/usr/bin/env bash
# The calculator with a real screen reader: orca speaking through speech-dispatcher and
# espeak-ng (into libao's null device), on an X server of its own, in a D-Bus
# session of its own. Types 2+3= and *4= and C at the keypad and reads from the speech
# server's log that each result was handed to espeak-ng to be spoken. Built only with
# -DQUORVANE_SCREEN_READER_TEST=ON, as a reader takes seconds to settle and is not in the
# test set-up: then ctest --test-dir build -R e2e_screen_reader --output-on-failure
# Usage: screen_reader_e2e.sh PROGRAM
set -euo pipefail
program=$1
for tool in orca speech-dispatcher spd-say espeak-ng dbus-run-session xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing" >&2; exit 77; }
done
if [ -z "${QUORVANE_IN_SESSION:-}" ]; then
    exec env QUORVANE_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/e2e_lib.sh"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher"
chmod 700 "$XDG_RUNTIME_DIR"
# Speech is synthesised for real and played to nowhere: this machine may have no sound.
echo default_driver=null >"$HOME/.libao"
# Its log, written as it goes, holds every message the reader hands it.
speech_log=$work/speech
mkdir -p "$speech_log"
{
    grep -v -E '^(AudioOutputMethod|DefaultModule|LogLevel|LogDir)' /etc/speech-dispatcher/speechd.conf
    printf 'AudioOutputMethod "libao"\nDefaultModule espeak-ng\nLogLevel 5\nLogDir "%s"\n' "$speech_log"
} >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# What the speech server was given to say, one message a line, without its markup.
spoken() {
    grep -h "Queueing message |" "$speech_log"/speech-dispatcher.log 2>/dev/null |
        sed -e 's/.*Queueing message |//' -e 's/| with priority.*//' -e 's/<[^>]*>//g'
}
stop_speech() {
    local pid
    pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
}
at_exit stop_speech

# The speech server started and its espeak-ng module warmed up before the reader asks.
spd-say -w "ready" || fail "speech-dispatcher did not speak"
command -v openbox >/dev/null && { openbox & pids+=($!); }
orca --replace --disable braille --disable braille-monitor -u "$work/orca" &
pids+=($!)
said() { spoken | grep -q -x -F "$1"; }
until_true "the reader to start" said "Screen reader on."
start
xdotool windowfocus --sync "$keypad"
until_true "the reader to announce the keypad" said "Quorvane ver. 1.3a frame."
expect_spoken() {
    for _ in $(seq 400); do
        said "$1 read only text." && return 0
        sleep 0.05
    done
    spoken >&2
    fail "the reader did not speak the result $1"
}
xdotool type --delay 500 '2+3='
expect_spoken 5
xdotool type --delay 500 '*4='
expect_spoken 20
xdotool key c
expect_spoken 0
echo "spoken:"
spoken
