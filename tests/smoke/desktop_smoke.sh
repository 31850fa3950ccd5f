#!/usr/bin/env bash
# The desktop host in a real X server (Xvfb): the window appears, the picture is crisp, real
# key presses reach the program, F12 writes a screenshot, a waiting program costs little
# processor time, closing the window ends the program with exit code 0, and the recording
# of the run, replayed by the headless host, gives the same screenshots.
#
# Every step waits for what it needs (a window, a file, a line of the recording, a picture)
# rather than for a fixed time, up to a generous limit, so that a loaded machine only makes it
# slower. The processor time is measured over fixed periods.
#
# usage: desktop_smoke.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

# The host demo is the hosts' test program: it shows the codes it reads on screen.
program=$build/host_demo
[ -x "$program" ] || { echo "FAIL: $program was not built"; exit 1; }

# Without any display the first drawing ends the program, saying what to do instead.
status=0
message=$(cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \
          ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$program" 2>&1 </dev/null) || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: without a display the exit code is $status, not 1"; exit 1; }
case "$message" in
*display*--headless*) echo "no display: exit code 1 and the message names --headless" ;;
*) echo "FAIL: without a display the message was: $message"; exit 1 ;;
esac

if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (tools/install-deps.sh installs it)"
    exit 0
fi
for tool in xdotool; do
    command -v $tool >/dev/null || { echo "FAIL: $tool is missing (tools/install-deps.sh installs it)"; exit 1; }
done
# The Debian interpreter: it has python3-xlib whatever python3 comes first on the PATH.
python=/usr/bin/python3
[ -x $python ] || python=python3
# The X11 services of desktop_x11.py.
x11() { $python "$source/tests/smoke/desktop_x11.py" "$@"; }

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    for f in "$work"/*/stderr.txt "$work"/*/run.txt; do
        [ -s "$f" ] && { echo "--- $f"; cat "$f"; }
    done
    exit 1
}
# Waits until COMMAND succeeds, for at most 20 seconds: wait_for COMMAND...
wait_for() {
    local end=$((SECONDS + 20))
    until "$@" 2>/dev/null; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.05
    done
}
# Whether a window titled kmity is shown; it is then $window.
found_window() {
    window=$(xdotool search --onlyvisible --name '^kmity' | head -1) && [ -n "$window" ]
}
# Whether the program has ended.
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# Whether the recording FILE has the line LINE: the program has been given that input.
recorded() { grep -qx -- "$2" "$1"; }

# A display of its own: Xvfb picks a free number and writes it to the pipe.
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for test -s "$work/display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -1 "$work/display")"
# The Slovak letter gets its own key before the program starts: no keymap change while it runs.
x11 bind ccaron || fail "cannot set up the keymap"

mkdir -p "$work/desktop" "$work/replay" "$work/reference"
cd "$work/desktop"
# The desktop libraries (D-Bus, the X connection) keep a little memory to the end; our own
# leaks are caught by the other tests.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$program" --mouse captured --record run.txt \
    >stdout.txt 2>stderr.txt &
program_pid=$!

wait_for found_window || window=""
[ -n "$window" ] || fail "no window titled kmity appeared"
echo "window $window: $(xdotool getwindowname "$window")"

# Processor time of the program (user + system, in clock ticks) over a period.
ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
hz=$(getconf CLK_TCK)
# Started up once the first picture is shown; from then on it only polls.
x11 shown "$window" || fail "the window shows no picture"
t0=$(ticks)
sleep 3
t1=$(ticks)
idle_percent=$(( (t1 - t0) * 100 / (3 * hz) ))
echo "processor time while the program polls without drawing: $(( (t1 - t0) * 1000 / hz )) ms in 3 s" \
     "($(awk "BEGIN { printf \"%.1f\", ($t1 - $t0) * 100 / (3 * $hz) }") % of one core)"
# The goal is far lower (under 5 %); the bound only catches a host that spins.
[ "$idle_percent" -lt 40 ] || fail "a waiting program costs ${idle_percent} % of a core"

# Crisp pixels: every picture row the same whole number of window rows, no blended colours,
# in the window as it opens and once it is made larger (the picture then keeps 4:3 with
# black bars). Full screen is left out: without a window manager it is not carried out.
x11 crisp "$window" 933x700 || fail "the picture is not crisp"
xdotool windowsize "$window" 1100 760
x11 crisp "$window" 1100x760 || fail "the resized picture is not crisp"

xdotool windowfocus --sync "$window"
# Real key events: a letter, a Slovak letter (typed as its X key symbol), two arrows, and
# Alt-Enter twice (full screen and back: kept by the host, never seen by the program). The
# host hands keys and screenshots to the program in the order they came, so F12 follows at
# once.
xdotool key a ccaron Right Down alt+Return alt+Return F12
wait_for test -s kmity-001.png || fail "F12 wrote no screenshot"
[ "$(head -c 8 kmity-001.png | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the screenshot is no PNG"

# The captured mouse: a click captures the pointer (the program does not see that click), motion
# moves the cursor through the driver, the next click reaches the program (a dot).
xdotool mousemove --window "$window" 400 300 click 1
x11 grabbed || fail "the click did not capture the pointer"
xdotool mousemove_relative -- -40 30
xdotool click 1
xdotool key F12
wait_for test -s kmity-002.png || fail "the second F12 wrote no screenshot"

# Closing the window as a window manager asks for it; the program must end with exit code 0.
close_window() {
    x11 close "$window"
    local status=0
    wait_for ended || fail "the program did not end when its window was closed"
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "closing the window ended the program with exit code $status"
}
close_window
echo "closed: exit code 0"

# The keys reached the program: the screenshot equals a headless run given the same keys.
cd "$work/reference"
printf 'key a\nkey č\nkey Right\nkey Down\nshot keys.png\n' >keys.txt
"$program" --headless --script keys.txt >/dev/null 2>&1 || fail "the headless reference run failed"
cmp -s keys.png "$work/desktop/kmity-001.png" ||
    fail "the desktop screenshot differs from a headless run with the keys a, č, Right, Down"

# The recording replayed without a window gives the same screenshots.
grep -q '^quit$' "$work/desktop/run.txt" || fail "the recording does not end with the window's close"
cd "$work/replay"
"$program" --headless --script "$work/desktop/run.txt" >/dev/null 2>replay-stderr.txt ||
    { cat replay-stderr.txt; fail "the replay of the recording failed"; }
for shot in kmity-001.png kmity-002.png; do
    cmp -s "$shot" "$work/desktop/$shot" || fail "the replay's $shot differs from the desktop's"
done
cmp -s kmity-001.png kmity-002.png && fail "the click made no difference to the picture"
echo "replay: the recorded run gives the same screenshots"

# The window's default mouse: the cursor stands where the pointer points. The window is 933 x 700
# with the picture filling it, so window point (700, 100) is screen pixel (480, 50).
mkdir -p "$work/absolute"
cd "$work/absolute"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$program" >stdout.txt 2>stderr.txt &
program_pid=$!
wait_for found_window || window=""
[ -n "$window" ] || fail "no window with --mouse absolute"
# A click that comes before the first picture can get lost on the way in.
x11 shown "$window" || fail "--mouse absolute: no picture"
[ "$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$')" = "933x700" ] ||
    fail "the window is not 933 x 700: $(xdotool getwindowgeometry "$window")"
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 700 100 click 1
xdotool key F12
wait_for test -s kmity-001.png || fail "--mouse absolute: F12 wrote no screenshot"
close_window
printf 'move 480 50\ndown\nwait 2\nup\nshot click.png\n' >click.txt
"$program" --headless --script click.txt >/dev/null 2>&1 || fail "the headless click run failed"
cmp -s click.png kmity-001.png || fail "--mouse absolute: the click did not land on screen pixel (480, 50)"
echo "absolute mouse: a click at window point (700, 100) lands on screen pixel (480, 50)"
# The program itself, once it is built with its data: what its animated main menu and a
# running demonstration cost, and a recorded run through an animation replayed to the same
# screenshots.
if [ -x "$build/kmity" ] && [ -s "$build/data/help.hlp" ]; then
    mkdir -p "$work/program" "$work/program-replay"
    cd "$work/program"
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$build/kmity" --data-dir "$build/data" \
        --record run.txt >stdout.txt 2>stderr.txt &
    program_pid=$!
    wait_for found_window || window=""
    [ -n "$window" ] || fail "the program showed no window"
    x11 shown "$window" || fail "the program shows no picture"
    t0=$(ticks)
    sleep 3
    t1=$(ticks)
    menu_percent=$(awk "BEGIN { printf \"%.1f\", ($t1 - $t0) * 100 / (3 * $hz) }")
    echo "processor time of the animated main menu at 30 frames per second: ${menu_percent} % of one core"
    xdotool windowfocus --sync "$window"
    # A screenshot of the menu, the first demonstration, its graph y(t) (F2), and a run (F8).
    # A key counts only once the program waits for keys again, so each waits for its answer.
    xdotool key F12
    x11 after "$window" Return || fail "the demonstration did not open"
    x11 after "$window" F2 || fail "F2 showed no graph"
    xdotool key F8
    wait_for recorded run.txt "key F8" || fail "the program was not given F8"
    t0=$(ticks)
    sleep 2
    t1=$(ticks)
    run_percent=$(awk "BEGIN { printf \"%.1f\", ($t1 - $t0) * 100 / (2 * $hz) }")
    echo "processor time of a running demonstration: ${run_percent} % of one core"
    xdotool key F12
    wait_for test -s kmity-002.png || fail "the program's screenshots were not written"
    close_window
    # Generous bounds: the goal is under 15 %; these catch only a host that never sleeps.
    awk "BEGIN { exit !($menu_percent < 60 && $run_percent < 60) }" || fail "the animation costs too much"
    cd "$work/program-replay"
    "$build/kmity" --data-dir "$build/data" --headless --script "$work/program/run.txt" \
        >/dev/null 2>replay-stderr.txt || { cat replay-stderr.txt; fail "the program's replay failed"; }
    for shot in kmity-001.png kmity-002.png; do
        cmp -s "$shot" "$work/program/$shot" || fail "the program's replay: $shot differs from the desktop's"
    done
    echo "program: the recorded run through a running animation replays to the same screenshots"

    # Every picture carries the cursor, also right after a change that switches the shown
    # page (each slider step of the perpendicular composition does).
    mkdir -p "$work/cursor"
    cd "$work/cursor"
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$build/kmity" --data-dir "$build/data" \
        >stdout.txt 2>stderr.txt &
    program_pid=$!
    wait_for found_window || window=""
    [ -n "$window" ] || fail "the program showed no window for the cursor check"
    x11 shown "$window" || fail "the program shows no picture"
    xdotool windowfocus --sync "$window"
    # The menu moves all the time; the demonstration's set-up stands still once drawn.
    x11 after "$window" Down Down Down Return || fail "the demonstration did not open"
    xdotool mousemove --window "$window" 466 400
    x11 cursor "$window" 466 400 20 || fail "a picture was shown without the cursor"
    close_window
fi
echo "desktop smoke test passed"
