#!/usr/bin/env bash
# The calculator and the installer with a real screen reader: orca speaking through
# speech-dispatcher and espeak-ng (into libao's null device), under openbox on an X server
# of its own, in a D-Bus session of its own. Keys are typed as a blind user would, and the
# speech server's log tells what the reader handed to espeak-ng: each result once and
# whole, the memories, the tape, the menus with their keys, the About box's lines, the
# font dialog's lists, Program a Key's name field, the installer's fields and its error
# box. Built only with -DQUORVANE_SCREEN_READER_TEST=ON, as a reader takes seconds to
# settle and is not in the test set-up: then
#   ctest --test-dir build -R e2e_screen_reader --output-on-failure
# The reader started is the test's own and only it is ended: when this user runs a reader
# already, the test's runs in a process namespace of its own (where a reader sees no other
# reader to refuse to start beside), or the test is skipped if that cannot be made.
# Usage: screen_reader_e2e.sh QUORVANE DIST_DIR
set -euo pipefail
program=$1
dist=$2
for tool in orca speech-dispatcher spd-say espeak-ng dbus-run-session xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing" >&2; exit 77; }
done
if [ -z "${QUORVANE_IN_SESSION:-}" ]; then
    exec env QUORVANE_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

# A reader of this user's that runs already (in the user's desktop, say) is left alone.
own_reader=()
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    if unshare --user --map-root-user --pid --fork --mount-proc --kill-child true 2>/dev/null; then
        own_reader=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
    else
        echo "skipped: this user runs a screen reader already, and no process namespace" \
            "can be made for the test's own" >&2
        exit 77
    fi
fi

source "$(dirname "$0")/e2e_lib.sh"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher"
chmod 700 "$XDG_RUNTIME_DIR"
settings=$XDG_CONFIG_HOME/quorvane/QUORVANE.INI
# Speech is synthesised for real and played to nowhere: this machine may have no sound.
echo default_driver=null >"$HOME/.libao"
# Its log, written as it goes, holds every message the reader hands it.
speech_log=$work/speech
mkdir -p "$speech_log"
{
    grep -v -E '^(AudioOutputMethod|DefaultModule|LogLevel|LogDir)' /etc/speech-dispatcher/speechd.conf
    printf 'AudioOutputMethod "libao"\nDefaultModule espeak-ng\nLogLevel 5\nLogDir "%s"\n' "$speech_log"
} >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# What the speech server was given to say, one message a line (a message of several
# lines joined with blanks), without its markup.
spoken() {
    awk '/Queueing message \|/ { taking = 1; text = ""; sub(/.*Queueing message \|/, "") }
        taking {
            text = text == "" ? $0 : text " " $0
            if (/\| with priority/) { sub(/\| with priority.*/, "", text); print text; taking = 0 }
        }' "$speech_log"/speech-dispatcher.log 2>/dev/null | sed -e 's/<[^>]*>//g'
}
stop_speech() {
    local pid
    pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
}
at_exit stop_speech

# The speech server started and its espeak-ng module warmed up before the reader asks.
spd-say -w "ready" || fail "speech-dispatcher did not speak"
start_openbox
"${own_reader[@]}" orca --disable braille --disable braille-monitor -u "$work/orca" &
pids+=($!)
for _ in $(seq 100); do
    spoken | grep -q -x -F "Screen reader on." && break
    sleep 0.1
done
spoken | grep -q -x -F "Screen reader on." || fail "the reader did not start"

# Waits until a line said since the last step matches: said -x LINE STEP for exactly the
# line, said -E REGEX STEP for a line it matches. Prints what the step made heard, fails
# unless exactly one line matched (each thing is said once), and begins the next step.
heard_lines=0
said() {
    local what=$2 step=$3 all new count how=(-E)
    [ "$1" = -x ] && how=(-x -F)
    for _ in $(seq 100); do
        all=$(spoken)
        new=$(tail -n "+$((heard_lines + 1))" <<<"$all")
        grep -q "${how[@]}" -e "$what" <<<"$new" && break
        sleep 0.1
    done
    echo "--- $step:"
    sed 's/^/    /' <<<"$new"
    heard_lines=$(wc -l <<<"$all")
    count=$(grep -c "${how[@]}" -e "$what" <<<"$new" || true)
    [ "$count" = 1 ] || fail "the reader said \"$what\" $count times ($step)"
}
type_keys() {
    xdotool key --delay 400 "$@"
}

start
xdotool windowfocus --sync "$keypad"
said -x "Quorvane ver. 1.3a frame." "the keypad"

# Results once and whole: a label said by its name, never cut.
for keys in "2 plus 3 equal:5 label." "asterisk 4 equal:20 label." \
    "ctrl+y 2 slash 3 equal:0.67 label." "ctrl+8 c:0 label." "2 slash 3 equal:6.66666667 -001 label." \
    "1 period 5 slash 1 0 0 0 0 0 0 equal:1.5 -006 label."; do
    # shellcheck disable=SC2086
    type_keys ${keys%%:*}
    said -x "${keys#*:}" "result ${keys#*:}"
done
type_keys c

# The memories after their add and clear keys.
type_keys 7 o
said -x "Memory 1, 7 label." "Mem One + after 7"
type_keys alt+o
said -x "Memory 2, 7 label." "Mem 2 + after 7"
type_keys o
said -x "Memory 1, 14 label." "Mem One + again"
type_keys l
said -x "Memory 1, 0 label." "Mem 1 clear"
type_keys alt+l
said -x "Memory 2, 0 label." "Mem 2 clear"

# The tape: 9 = and 3 = leave 3, 3, 9, 9 below the display; Alt+Down drops it, Down
# says each item and picks nothing, Esc closes it, Enter picks.
type_keys c 9 equal 3 equal
said -x "3 label." "the tape filled"
type_keys alt+Down Down Down
said -x "9." "the tape dropped and moved over"
type_keys Escape
type_keys alt+Down Down Down Return
said -x "9 label." "Enter on the tape's 9"

# The menus, moved over from the keyboard: the marked item, with its key, as the bar and
# the submenus are crossed.
type_keys alt+e
said -x "Copy Ctrl+C." "Alt+E"
type_keys Right
said -x "No. of significant figures." "Right to Configure"
type_keys Right
said -x "Currency Ctrl+Y." "Right into the submenu"
type_keys Left
said -x "No. of significant figures." "Left out of the submenu"
type_keys Down
said -x "Font Ctrl+F." "Down in Configure"
type_keys Left
said -x "Copy Ctrl+C." "Left back to Edit"
type_keys Escape Escape

# The About box: each line with its name.
type_keys alt+h a
said -E "Available Memory: [0-9]+ k free Math Co-processor: (Not )?[Pp]resent Disk Space: [A-Z]: [0-9]+ k free, [0-9]+% free\." \
    "the About box"
type_keys Return

# The font dialog's lists, reached with Tab.
type_keys ctrl+f
font=$(window_named 'Select Font')
[ -n "$font" ] || fail "no font dialog"
type_keys Tab
said -x "Font style." "Tab in the font dialog"
type_keys Escape

# Program a Key: a key chosen from the dropped list puts the reader in its name field.
type_keys p
said -x "Program a Key dialog." "Program a Key opened"
type_keys Down Down Return
said -x "Function Name editable combo box." "Fn2 chosen"
type_keys Escape

# The installer: Tab reaches the drive list and the directory field; its error box is
# said. The source lacks QUORVANE.HLP, so the second copy fails.
mkdir -p "$work/dist" "$work/one" "$work/two"
cp "$dist/install" "$work/dist/"
cp /bin/true "$work/dist/QUORVANE.EXE"
QUORVANE_DRIVES="C=$work/one;D=$work/two" QUORVANE_BOOT_DRIVE=C "$work/dist/install" &
pids+=($!)
installer=$(window_named 'Install Quorvane')
[ -n "$installer" ] || fail "no installer window"
xdotool windowactivate --sync "$installer"
said -x "OK push button." "the installer"
type_keys Tab Tab
said -x "Drive editable combo box." "Tab to the drive list"
type_keys Down Down
said -x "[-D-]" "Down in the drive list"
type_keys Tab
# Read whole, its text and its selection to the last letter.
said -x "D:\\QUORVANE selected." "Tab to the directory field"
type_keys Return
said -x "Error in copying files." "the copy error box"
type_keys Return
echo "all spoken:"
spoken
