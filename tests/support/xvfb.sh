# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# A private Xvfb for one test, stopped when the test's shell exits, and the
# steps a real-window test shares. Source it from a bash test script, before
# the script changes its working folder; add clean-up steps with at_exit
# rather than a trap of your own.

# A desktop gives its programs a session bus and a runtime folder; so does
# every real-window test, a private pair that no other test or desktop sees:
# the script starts again under dbus-run-session, which ends the bus with it.
# (Without any session bus, Qt's desktop services keep an allocation that
# they never free.)
if [ -z "${FRETLOOM_TEST_BUS:-}" ]; then
    FRETLOOM_TEST_RUNTIME=$(mktemp -d) # 0700, as a runtime folder must be
    trap 'rm -rf "$FRETLOOM_TEST_RUNTIME"' EXIT
    FRETLOOM_TEST_STATUS=0
    XDG_RUNTIME_DIR=$FRETLOOM_TEST_RUNTIME FRETLOOM_TEST_BUS=1 \
        dbus-run-session -- "$BASH" "$0" "$@" || FRETLOOM_TEST_STATUS=$?
    exit "$FRETLOOM_TEST_STATUS"
fi

# The main window's title, with the version the build gives the program, as
# CTest tells every test.
FRETLOOM_MAIN_TITLE="Fretloom ${FRETLOOM_SHORT_VERSION:?the version the build gives the program}"

# This folder, found before any test changes its working folder.
XVFB_SUPPORT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Steps run when the test's shell exits, the latest first: the program is
# ended before its X server, and the server before its files go.
EXIT_STEPS=()
at_exit() {
    EXIT_STEPS=("$1" "${EXIT_STEPS[@]}")
}
run_exit_steps() {
    local step
    for step in "${EXIT_STEPS[@]}"; do
        eval "$step" || true
    done
}
trap run_exit_steps EXIT

# Starts Xvfb on a display of its own and checks that a client can connect
# before handing it over. The number is chosen here, not by Xvfb's
# -displayfd: servers that probe numbers at the same moment can take each
# other's sockets away. A number is tried only while this test holds its lock
# file and no X server has its lock; the lock stays held, by the test and by
# its server, until both have ended. The lock files are the user's own: X
# servers of other users show by their lock and socket alone.
start_xvfb() {
    local n log lockdir
    lockdir=${TMPDIR:-/tmp}/fretloom-xvfb-$(id -u)
    mkdir -p -m 0700 "$lockdir"
    if [ -L "$lockdir" ] || [ ! -O "$lockdir" ]; then
        echo "$lockdir is not this user's own folder" >&2
        return 1
    fi
    log=$(mktemp)
    for n in $(seq 20 199); do
        exec {XVFB_LOCK_FD}>"$lockdir/$n.lock"
        if ! flock -n "$XVFB_LOCK_FD" || [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
            exec {XVFB_LOCK_FD}>&-
            continue
        fi
        # -noreset: a server resets when its last client leaves and refuses
        # clients meanwhile; the check below is such a client.
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$log" &
        XVFB_PID=$!
        # On a busy machine the server can take several seconds to take clients.
        for _ in $(seq 300); do
            # The server must be this one: another test's server, started on
            # the same number a moment earlier, would take the client too. An
            # X server writes its process id into the display's lock file.
            if xdpyinfo -display ":$n" >/dev/null 2>&1 &&
                [ "$(tr -d ' ' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ]; then
                DISPLAY=:$n
                export DISPLAY
                unset QT_QPA_PLATFORM
                rm -f "$log"
                at_exit stop_xvfb
                return 0
            fi
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.05
        done
        echo "Xvfb on :$n took no client; its log:" >&2
        cat "$log" >&2
        stop_xvfb
    done
    rm -f "$log"
    echo "Xvfb did not start" >&2
    return 1
}

# Starts a headless Weston on BACKEND ("headless", or "x11" on the Xvfb)
# with the pixman renderer, listening on SOCKET in the runtime folder, further
# options added, its output in LOG; sets WESTON_PID and waits until the socket
# is there. The test stops it with an at_exit step of its own.
start_weston() { # backend socket log [weston options...]
    local backend=$1 socket=$2 log=$3 options
    shift 3
    # Weston 10 names its backends by module and its renderer by a switch of
    # each; later releases name them by word.
    if weston --help 2>&1 | grep -q -- '--renderer'; then
        options=(--backend="$backend" --renderer=pixman)
    else
        options=(--backend="$backend-backend.so" --use-pixman)
    fi
    weston "${options[@]}" --socket="$socket" --idle-time=0 "$@" >"$log" 2>&1 &
    WESTON_PID=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0
        kill -0 "$WESTON_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: Weston did not start"
    cat "$log"
    return 1
}

# Stops the server and waits until it has gone, so that its ending never
# overlaps the next test's server on the same display number.
stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    exec {XVFB_LOCK_FD}>&-
}

# Waits for a visible window with exactly this title and prints its id. Gives
# up at once when the program started as APP_PID has ended. Looks up to POLLS
# times (300), PAUSE seconds apart (0.1): a benchmark looks more often.
wait_for_window() {
    local title=$1 polls=${2:-300} pause=${3:-0.1} wid=""
    for _ in $(seq "$polls"); do
        wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
        [ -n "$wid" ] && { echo "$wid"; return 0; }
        if [ -n "${APP_PID:-}" ] && ! kill -0 "$APP_PID" 2>/dev/null; then
            echo "the program ended before window '$title' appeared" >&2
            return 1
        fi
        sleep "$pause"
    done
    echo "window '$title' did not appear" >&2
    return 1
}

# Waits until no visible window has exactly this title; fails, saying so,
# when one is still open after POLLS looks (150), PAUSE seconds apart (0.1).
wait_for_window_gone() {
    local title=$1 polls=${2:-150} pause=${3:-0.1}
    for _ in $(seq "$polls"); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
        sleep "$pause"
    done
    echo "window '$title' stayed open" >&2
    return 1
}

# Prints the colour of one screen pixel as "r,g,b".
pixel_at() {
    local shot=$1 x=$2 y=$3
    convert "$shot" -crop "1x1+$x+$y" -depth 8 \
        -format '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info:
}

# Starts the built program in a fresh working folder and waits for its main
# window. Sets work (the folder, removed at exit), APP_PID, main (the window
# id) and MX, MY (the top-left corner of its client area on the screen). The
# test ends it with exit_fretloom; the exit trap kills it only when the test
# failed before that.
start_fretloom() {
    work=$(mktemp -d)
    at_exit 'rm -rf "$work"'
    at_exit 'kill $APP_PID 2>/dev/null'
    cd "$work"
    "$1/fretloom" &
    APP_PID=$!
    main=$(wait_for_window "$FRETLOOM_MAIN_TITLE")
    eval "$(xdotool getwindowgeometry --shell "$main")"
    MX=$X MY=$Y
}

# Takes screenshots into a file until the pixel at (x, y) shows the colour, or
# ten seconds have passed: a busy machine may repaint late. Stops early when
# the program has ended.
shoot_until() {
    local shot=$1 x=$2 y=$3 colour=$4
    for _ in $(seq 50); do
        import -window root "$shot"
        [ "$(pixel_at "$shot" "$x" "$y")" = "$colour" ] && return 0
        fretloom_running || return 0
        sleep 0.2
    done
    return 0
}

fretloom_running() {
    [ -n "${APP_PID:-}" ] && kill -0 "$APP_PID" 2>/dev/null
}

# Waits for the program started as APP_PID to end by itself and checks that it
# ended with status 0: a crash, or a sanitizer's report on the way out, fails.
wait_for_exit() {
    local status=0
    for _ in $(seq 300); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$APP_PID" 2>/dev/null; then
        echo "the program did not end"
        return 1
    fi
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq 0 ] || { echo "the program ended with status $status"; return 1; }
}

# Ends the program as a user does: Alt+X presses Exit on the main window.
# A program that has already ended is not waited for, only its status checked.
exit_fretloom() {
    if fretloom_running; then
        timeout 10 xdotool windowfocus --sync "$main" key alt+x || true
    fi
    wait_for_exit
}

# Closes a window with its close box, as a window manager does when it is
# clicked (there is none under Xvfb).
close_window() {
    /usr/bin/python3 "$XVFB_SUPPORT/close_window.py" "$1"
}

# Chooses key C in the main window started by start_fretloom, presses View,
# and takes a screenshot into a file once the root ring on string 1, fret 8,
# has been drawn.
view_in_c() {
    local shot=$1
    xdotool windowfocus --sync "$main"
    xdotool mousemove $((MX + 90)) $((MY + 186)) click 1        # the key box's text
    xdotool type --delay 20 "C"
    xdotool mousemove $((MX + 136)) $((MY + 264)) click 1       # View
    shoot_until "$shot" $((MX + 40 + 24 * 7 + 11)) $((MY + 16)) "255,255,255"
}
