#!/usr/bin/env bash
# The paper strip's window on a real X server: opened from the Edit menu by its letter,
# its Copy button read back with xclip, the saved file read from disk, a print to a PDF
# file and one through a CUPS-PDF queue read back with pdftotext.
# Usage: strip_e2e.sh QUORVANE SCENARIO, SCENARIO one of
#   window  Paper strip opens the window, Copy strip puts its lines on the clipboard; it
#           opens again where it stood at the next start, and closes from the menu
#   save    Save strip as writes the strip's lines into the file chosen
#   print   Print strip to a PDF file: a header with the name, the date and the page on
#           each of its pages, and the strip's lines in their columns; Qt's print support
#           is mapped by the program only once it prints
#   cups    Print strip through a CUPS-PDF queue of a cupsd of the test's own (its own
#           configuration, spool and socket; no network)
set -euo pipefail
program=$1
scenario=$2
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/menu_files_lib.sh"

# The strip of the keys typed in each scenario: 12 + 3 = 4 * 2 =.
strip_lines=$(printf '%22s  %s\n' 12. + 3. = 15. '*' 4. × 2. = 8. '*')

type_sums() { keys_to "$keypad" 1 2 plus 3 equal 4 asterisk 2 equal; }
gone() { until_true "the window \"$1\" to close" window_gone "$1"; }
corner() { xdotool getwindowgeometry --shell "$1" | grep -E '^[XY]=' | tr '\n' ' '; }
# Fails unless PDF $1 holds the lines $2 in their order, the values right-aligned in one
# column and the keys in another (as pdftotext lays the page out), on one page or, with
# $3 "pages", on two or more (the paper's size decides), each with its header.
check_pdf() {
    local text body pages=1 page
    text=$(pdftotext -layout "$1" - | tr -d '\f' | grep -v '^ *$')
    if [ "${3:-}" = pages ]; then
        pages=$(grep -Eo 'Page 1 of [0-9]+$' <<<"$text" | grep -Eo '[0-9]+$' || echo 0)
        [ "$pages" -ge 2 ] || fail "the long strip is not on two or more pages: $text"
    fi
    for page in $(seq "$pages"); do
        grep -Eq "^ *Paper strip +$(date +%Y-%m-%d) [0-9]{2}:[0-9]{2} +Page $page of $pages\$" \
            <<<"$text" || fail "no header of page $page of $pages in: $text"
    done
    body=$(grep -v 'Paper strip' <<<"$text")
    [ "$(tr -s ' ' <<<"$body" | sed 's/^ //')" = "$(tr -s ' ' <<<"$2" | sed 's/^ //')" ] ||
        fail "the printed lines: $text"
    [ "$(awk 'NF == 2 { print index($0, $1) + length($1) }' <<<"$body" | sort -u | wc -l)" = 1 ] ||
        fail "the values are not right-aligned in one column: $body"
    [ "$(awk '{ print index($0, " " $NF) }' <<<"$body" | sort -u | wc -l)" = 1 ] ||
        fail "the keys are not in one column: $body"
}
# Prints the strip from the Edit menu, accepting the print dialog as it stands.
print_strip() {
    menu_item edit n
    local dialog
    dialog=$(window_named 'Print strip')
    [ -n "$dialog" ] || fail "Print strip showed no print dialog"
    if [ -n "${1:-}" ]; then
        keys_to "$dialog" alt+f # the output file's field
        until_true "the output file field to take $1" field_takes "$dialog" "$1"
    fi
    keys_to "$dialog" Return
    gone 'Print strip'
}

print_support_mapped() { grep -q 'libQt6PrintSupport' "/proc/$running/maps"; }

job_completed() { [ -n "$(lpstat -W completed -o StripPDF 2>/dev/null)" ]; }
stop_cupsd() {
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
}

case $scenario in
window)
    start
    type_sums
    menu_item edit s
    strip=$(window_named 'Paper strip')
    [ -n "$strip" ] || fail "Paper strip opened no window"
    mark_clipboard
    keys_to "$strip" Tab space # from the lines to Copy strip
    copied=$(clipboard_changed)
    [ "$copied" = "$strip_lines" ] || fail "Copy strip gave '$copied'"
    xdotool windowmove --sync "$strip" 40 500
    was=$(corner "$strip")
    off
    grep -qx 'Open=Yes' "$settings" || fail "no [Strip] Open=Yes in: $(cat "$settings")"
    start
    strip=$(window_named 'Paper strip')
    [ -n "$strip" ] || fail "the strip did not open again at the start"
    [ "$(corner "$strip")" = "$was" ] || fail "the strip opened at $(corner "$strip"), not $was"
    menu_item edit s
    gone 'Paper strip'
    off
    grep -qx 'Open=No' "$settings" || fail "no [Strip] Open=No in: $(cat "$settings")"
    ;;
save)
    start
    type_sums
    menu_item edit v
    answer_file_dialog 'Save strip as' "$work/strip.txt"
    [ "$(written "$work/strip.txt")" = "$strip_lines" ] || fail "saved: $(cat "$work/strip.txt")"
    off
    ;;
print)
    need_command pdftotext poppler-utils
    export CUPS_SERVER=$work/no-cups.sock # no print system: Print to File alone
    start
    type_sums
    ! print_support_mapped || fail "Qt's print support was mapped before printing"
    print_strip "$work/strip.pdf"
    print_support_mapped || fail "printing went through no print module"
    written "$work/strip.pdf" >/dev/null
    check_pdf "$work/strip.pdf" "$strip_lines"
    off
    # Fn1 adds 1 sixty-four times: two presses fill more than a page.
    mkdir -p "$(dirname "$settings")"
    printf '[Program keys]\nFn1=%s\n' "$(printf '1+%.0s' $(seq 64))" >"$settings"
    start
    keys_to "$keypad" F1 F1
    print_strip "$work/long.pdf"
    written "$work/long.pdf" >/dev/null
    long_lines=$(for _ in 1 2; do
        printf '%22s  %s\n' '' Fn1
        printf '%22s  %s\n' $(printf '1. + %.0s' $(seq 64))
    done)
    check_pdf "$work/long.pdf" "$long_lines" pages
    off
    ;;
cups)
    need_command pdftotext poppler-utils
    need_command cupsd cups-daemon
    need_command lpadmin cups-client
    [ -x /usr/lib/cups/backend/cups-pdf ] || { echo "SKIP: install printer-driver-cups-pdf"; exit 77; }
    # The CUPS-PDF backend runs only for a cupsd that runs as root.
    [ "$(id -u)" = 0 ] || { echo "SKIP: the CUPS-PDF backend needs a cupsd run as root"; exit 77; }
    cups=$work/cups
    mkdir -p "$cups"/{spool,tmp,cache,state,log,ppd}
    # The filters run as the print system's own user: they pass through to the spool and
    # write their temporary files.
    chmod 711 "$work" "$cups"
    chmod 1777 "$cups/tmp"
    printf '%s\n' "ServerRoot $cups" "RequestRoot $cups/spool" "TempDir $cups/tmp" \
        "CacheDir $cups/cache" "StateDir $cups/state" "AccessLog $cups/log/access_log" \
        "ErrorLog $cups/log/error_log" "PageLog $cups/log/page_log" "SystemGroup root" \
        "FileDevice No" >"$cups/cups-files.conf"
    # A socket of its own and nothing on the network.
    printf '%s\n' "Listen $cups/cups.sock" "Browsing Off" "WebInterface No" "LogLevel warn" \
        "DefaultAuthType None" "<Location />" "Order allow,deny" "Allow all" "</Location>" \
        "<Policy default>" "<Limit All>" "Order deny,allow" "</Limit>" "</Policy>" \
        >"$cups/cupsd.conf"
    setpriv --pdeathsig TERM -- cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" \
        >"$cups/log/out" 2>&1 &
    cupsd_pid=$!
    at_exit stop_cupsd
    until_true "cupsd to serve its socket" test -S "$cups/cups.sock"
    export CUPS_SERVER=$cups/cups.sock
    lpadmin -p StripPDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd 2>/dev/null
    lpadmin -d StripPDF
    # The PostScript that CUPS-PDF takes keeps the text readable when cairo writes it.
    lpadmin -p StripPDF -o pdftops-renderer-default=pdftocairo
    # CUPS-PDF writes into the PDF folder of the job's user.
    out=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
    [ -d "$out" ] || at_exit rm -rf "$out"
    before=$(ls "$out" 2>/dev/null || true)
    start
    type_sums
    print_strip # the default printer, the queue
    until_true "the queue to complete the job" job_completed
    pdf=$(comm -13 <(echo "$before") <(ls "$out" 2>/dev/null || true) | grep '\.pdf$' | head -n 1 || true)
    [ -n "$pdf" ] || fail "the queue wrote no PDF: $(lpstat -o; tail -20 "$cups/log/error_log")"
    at_exit rm -f "$out/$pdf"
    check_pdf "$out/$pdf" "$strip_lines"
    off
    ;;
*)
    fail "no scenario $scenario"
    ;;
esac
echo "ok: $scenario"
