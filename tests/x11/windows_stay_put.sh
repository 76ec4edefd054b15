#!/usr/bin/env bash
# Goes to the help window and back under Metacity, which puts the frame of a window that is shown again where
# its client area was, or the other way round, unless it is told the place anew.
# Usage: windows_stay_put.sh <dunkospelet>
set -euo pipefail
# shellcheck source-path=SCRIPTDIR/../..
# shellcheck source=tools/privatedisplay.bash
source "$(dirname "$(realpath "$0")")/../../tools/privatedisplay.bash"

# The top-left corner of the client area on the screen.
place_of() { xwininfo -id "$1" | awk '/Absolute upper-left/ { printf "%s%s", comma, $NF; comma = "," }'; }
is_framed() { xprop -id "$1" WM_STATE | grep -q Normal; }
stands_at() { is_framed "$1" && [ "$(place_of "$1")" = "$2" ]; }
has_left() { ! stands_at "$@"; }

go_to_help_and_back() {
    local left_at
    left_at="$(place_of "$table")"
    click_in "$table" "${hjalp[@]}"
    wait_for_new_window "$table"
    local help="$window"
    wait_for "help window at 75,70" stands_at "$help" 75,70
    "$@" "$help"
    click_in "$help" "${help_ok[@]}"
    wait_for_new_window "$help"
    wait_for "table back at $left_at" stands_at "$table" "$left_at"
}

move_away() {
    local from
    from="$(place_of "$1")"
    xdotool windowmove "$1" 300 200
    wait_for "move of window $1" has_left "$1" "$from"
}

open_private_display
start_window_manager metacity --no-composite
start_game "$(realpath "$1")"
wait_for_window
table="$window"
wait_for "table in the middle of the screen" stands_at "$table" 196,156

go_to_help_and_back true
move_away "$table"
go_to_help_and_back move_away
go_to_help_and_back true

click_in "$table" "${avsluta[@]}"
wait_for_game_end
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "PASS"
