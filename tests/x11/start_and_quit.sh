#!/usr/bin/env bash
# Starts the built game on a private X server in an empty working folder, reads what its window tells a window
# manager through xprop, checks the seed record it writes, and ends it with a click on "Avsluta".
# Usage: start_and_quit.sh <dunkospelet>
set -euo pipefail
# shellcheck source-path=SCRIPTDIR/../..
# shellcheck source=tools/privatedisplay.bash
source "$(dirname "$(realpath "$0")")/../../tools/privatedisplay.bash"

game="$(realpath "$1")"

open_private_display
# A fresh machine's locale, whose own short date is too long for the record.
export LC_ALL=C.UTF-8
day_before="$(date +%F)"
start_game "$game"
wait_for_window

# A Qt top-level's X window is its client area (a window manager would put a frame around it).
geometry="$(xdotool getwindowgeometry --shell "$window")"
if ! grep -qx 'WIDTH=632' <<<"$geometry" || ! grep -qx 'HEIGHT=456' <<<"$geometry"; then
    fail "the window is not 632 x 456 pixels: $geometry"
fi

size_hints="$(xprop -id "$window" WM_NORMAL_HINTS)"
if ! grep -q 'program specified minimum size: 632 by 456$' <<<"$size_hints" ||
    ! grep -q 'program specified maximum size: 632 by 456$' <<<"$size_hints"; then
    fail "the size is not fixed at 632 x 456: $size_hints"
fi

# Motif hints: flags bit 0 says the functions field counts; in it, bit 0 (all) turns the rest of the bits
# into the functions taken away, and 0x20 is close. Without the hint a window manager offers everything.
motif="$(xprop -id "$window" _MOTIF_WM_HINTS)"
[[ "$motif" == *" = "* ]] || fail "no _MOTIF_WM_HINTS, so the close function is offered: $motif"
IFS=', ' read -r flags functions _ <<<"${motif#* = }"
close_offered=$(((flags & 0x1) == 0 || ((functions & 0x1) != 0) != ((functions & 0x20) != 0)))
[ "$close_offered" -eq 0 ] || fail "the window offers the close function: $motif"

# On X11 a desktop matches the window to its entry, and so to its icon, by the window's class.
class="$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")"/../../data/*.desktop)"
xprop -id "$window" WM_CLASS | grep -q "\"$class\"" || fail "the window's class is not the entry's, $class"

seed_record() { printf '3\r\n48\r\n59:59\r\n%s\r\nDunko\r\n' "$1"; }
results="$work/toppfil.txt"
[ -f "$results" ] || fail "no toppfil.txt in the working folder"
# A test that runs over midnight may see the date of either day.
day_after="$(date +%F)"
cmp -s "$results" <(seed_record "$day_before") || cmp -s "$results" <(seed_record "$day_after") ||
    fail "toppfil.txt does not hold the seed record for $day_before:$(echo; od -c "$results")"
cp "$results" "$scratch/seed"

click_in "$window" "${avsluta[@]}"
wait_for_game_end
[ "$status" -eq 0 ] || fail "the game ended with status $status after the click on \"Avsluta\""

cmp -s "$results" "$scratch/seed" ||
    fail "toppfil.txt changed on \"Avsluta\" in round 1:$(echo; od -c "$results")"
left="$(ls -A "$work")"
[ "$left" = "toppfil.txt" ] || fail "the game left more than toppfil.txt in its working folder: $left"
echo "PASS"
