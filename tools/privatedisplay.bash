# shellcheck shell=bash disable=SC2034 # window, status and the buttons are read by the scripts that source this
# Sourced by the X11 tests and by scripts/screenshots: the game on a private Xvfb display in an empty working
# folder, waits with a bound, and clean-up of the display, the game and the scratch folder whatever happens.
# open_private_display sets scratch, work and DISPLAY; start_game sets game_pid; the waits for a window set
# window; wait_for_game_end sets status.

limit=20 # seconds for any one wait
scratch=""
xvfb_pid=""
game_pid=""
manager_pid=""

# The middles of the buttons, in pixels of their window's client area.
nasta=(176 296)
avsluta=(336 296)
hjalp=(496 296)
help_ok=(308 428)

click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

fail() {
    echo "$(basename "$0"): $*" >&2
    if [ -s "$scratch/game.log" ]; then
        echo "--- the game's output:" >&2
        cat "$scratch/game.log" >&2
    fi
    exit 1
}

close_private_display() {
    if [ -n "$game_pid" ]; then
        kill -KILL "$game_pid" 2>/dev/null || true
    fi
    if [ -n "$manager_pid" ]; then
        kill -KILL -- "-$manager_pid" 2>/dev/null || true
        wait "$manager_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [ -n "$scratch" ]; then
        rm -rf "$scratch"
    fi
}

# Runs the command until it succeeds; fails with the description when $limit seconds have passed.
wait_for() {
    local what="$1"
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $limit s"
        sleep 0.1
    done
}

display_ready() {
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$scratch/xvfb.log")"
    [ "$(wc -l <"$scratch/display")" -ge 1 ]
}

open_private_display() {
    local tool
    for tool in Xvfb xdotool xprop; do
        command -v "$tool" >/dev/null || fail "$tool is missing; scripts/test installs it"
    done
    trap close_private_display EXIT
    trap 'exit 1' INT TERM HUP
    scratch="$(mktemp -d)"
    work="$scratch/work"
    mkdir "$work" "$scratch/home" "$scratch/runtime"
    chmod 700 "$scratch/runtime"

    # -displayfd picks a display that no other server holds and writes its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb_pid=$!
    wait_for "X display" display_ready

    DISPLAY=":$(head -n1 "$scratch/display")"
    export DISPLAY QT_QPA_PLATFORM=xcb HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
    # A bus that is not there: without an address, libdbus tries to start a session bus for the display, and
    # leaks when it cannot.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI XAUTHORITY
}

manager_ready() {
    kill -0 "$manager_pid" 2>/dev/null || fail "the window manager ended: $(cat "$scratch/manager.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# The arguments are its command. It gets a session bus and a process group of its own, so that whatever it
# starts goes with it.
start_window_manager() {
    GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 setsid dbus-run-session -- "$@" >"$scratch/manager.log" 2>&1 &
    manager_pid=$!
    wait_for "window manager" manager_ready
}

# Starts the game in the empty working folder: the arguments are the command, after environment assignments
# for it alone, as env takes them.
start_game() {
    (cd "$work" && exec env "$@") >"$scratch/game.log" 2>&1 &
    game_pid=$!
}

# Any visible window "Dunkospelet" but the one given ("" for none).
find_window_other_than() {
    local found candidate
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while its window was awaited"
    found="$(xdotool search --onlyvisible --name '^Dunkospelet$' 2>/dev/null)" || return 1
    while read -r candidate; do
        if [ "$candidate" != "$1" ]; then
            window="$candidate"
            return 0
        fi
    done <<<"$found"
    return 1
}

wait_for_window() {
    wait_for "visible window \"Dunkospelet\"" find_window_other_than ""
}

# A window shown in the place of the one given, which is hidden or gone.
wait_for_new_window() {
    wait_for "visible window \"Dunkospelet\" but $1" find_window_other_than "$1"
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# Waits for the game to end and sets status to its exit status.
wait_for_game_end() {
    wait_for "end of the game" game_ended
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
}
