#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop host in a real X server (Xvfb), driven by real X events, once on the bare
# server and once under a window manager (openbox): the window appears, the picture is
# crisp, real key presses and clicks reach the program, the window's messages show over the
# picture (never in a screenshot), F12 writes 4:3 pictures into the pictures folder and
# Shift-F12 the data export into the documents folder (or says there is nothing to export), the
# frame-rate keys come back to 30, full screen keeps the picture centred with whole rows
# both ways, a waiting program costs little processor time, closing the window ends the
# program with exit code 0, recordings replay headless to the same pictures, lessons play in
# the window and hand over at the first key or click, and the program finds its data from
# another folder. Without a display the program says so and ends with exit code 69.
#
# Every step waits for what it needs (a window, a file, a message, a picture) rather than
# for a fixed time, up to a generous limit, so that a loaded machine only makes it slower.
# The processor time is measured over fixed periods.
#
# usage: desktop_smoke.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

# The host demo is the hosts' test program: it shows the codes it reads on screen.
program=$build/host_demo
[ -x "$program" ] || { echo "FAIL: $program was not built"; exit 1; }
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# The window speaks Slovak under a locale that is neither Czech nor English, whatever the
# machine's is; the other languages are asked for with --lang.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# A text of the window in a language, as data/texts/ has it: text_of LANG ID [VALUE].
text_of() {
    local text
    text=$(sed -n "s/^$2 = //p" "$source/data/texts/$1.txt")
    [ -n "$text" ] || { echo "FAIL: no text $2 in $1.txt" >&2; exit 1; }
    printf '%s' "${text/\{\}/${3:-}}"
}

# Without a display the program says so at once and how to run headless, in the run's
# language, with exit code 69; only an offscreen driver asked for by name runs it without a
# window.
for lang in sk cs en; do
    for environment in "-u SDL_VIDEODRIVER" "SDL_VIDEODRIVER=x11" "-u SDL_VIDEODRIVER DISPLAY=:999"; do
        status=0
        # shellcheck disable=SC2086
        message=$(cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY $environment "$program" --lang $lang 2>&1 </dev/null) ||
            status=$?
        [ "$status" -eq 69 ] || { echo "FAIL: no display ($environment, $lang): exit code $status, not 69"; exit 1; }
        # (SDL may add lines of its own.)
        expected="kmity: $(text_of $lang WindowNoDisplay)"$'\n'"kmity: $(text_of $lang WindowNoDisplayHeadless)"
        [[ "$message" == *"$expected"* && "$message" == *--headless* ]] ||
            { echo "FAIL: no display ($environment, $lang): the message was: $message"; exit 1; }
    done
done
status=0
(cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen timeout 3 "$program" \
    >/dev/null 2>&1 </dev/null) || status=$?
[ "$status" -eq 124 ] || { echo "FAIL: the offscreen driver asked for ended with $status"; exit 1; }
echo "no display: exit code 69 and the message, in each language, names --headless; an offscreen run asked for runs on"

if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (tools/install-deps.sh installs it)"
    exit 0
fi
for tool in xdotool openbox; do
    command -v $tool >/dev/null || { echo "FAIL: $tool is missing (tools/install-deps.sh installs it)"; exit 1; }
done
# The Debian interpreter: it has python3-xlib whatever python3 comes first on the PATH.
python=/usr/bin/python3
[ -x $python ] || python=python3
# The X11 services of desktop_x11.py.
x11() { $python "$source/tests/smoke/desktop_x11.py" "$@"; }

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL ($suite): $*"
    for f in "$work"/*/*/stderr.txt "$work"/*/*/run.txt; do
        [ -s "$f" ] && { echo "--- $f"; cat "$f"; }
    done
    # Whether the X server is still there, and what it said.
    if [ -n "$xvfb_pid" ]; then
        kill -0 "$xvfb_pid" 2>/dev/null && echo "--- Xvfb still runs" || echo "--- Xvfb has ended"
        [ -s "$work/xvfb.log" ] && { echo "--- xvfb.log"; tail -20 "$work/xvfb.log"; }
    fi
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
# Whether the program's window is shown; it is then $window.
found_window() {
    window=$(xdotool search --onlyvisible --pid "$program_pid" | head -1) && [ -n "$window" ]
}
# Whether the program has ended.
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# Whether the recording FILE has the line LINE: the program has been given that input.
recorded() { grep -qx -- "$2" "$1"; }
# Whether the window is shown or the program has ended without one.
shown_or_ended() { found_window || ended; }
# Starts COMMAND... and waits for its window's first picture; its output goes to $logs, the
# time of the start that showed the window to $started.
start() {
    started=$(date +%s.%N)
    "$@" >"$logs/stdout.txt" 2>"$logs/stderr.txt" &
    program_pid=$!
    window=""
    wait_for shown_or_ended || fail "no window appeared for: $*"
    if ! found_window; then
        # Now and then (a loaded machine) the X server refuses a connection though it runs:
        # the program then says it found no display. That is the server's, not the
        # program's: one more start, said so in the log.
        local status=0
        wait "$program_pid" || status=$?
        [ "$status" -eq 69 ] && kill -0 "$xvfb_pid" 2>/dev/null ||
            fail "no window appeared for: $*"
        echo "note: the display refused the program's connection (exit code 69); started again"
        cat "$logs/stderr.txt"
        started=$(date +%s.%N)
        "$@" >"$logs/stdout.txt" 2>"$logs/stderr.txt" &
        program_pid=$!
        wait_for found_window || fail "no window appeared for: $*"
    fi
    x11 shown "$window" || fail "no picture in the window of: $*"
    xdotool windowfocus --sync "$window"
}
# Closing the window as a window manager asks for it; the program must end with exit code 0.
close_window() {
    x11 close "$window"
    local status=0
    wait_for ended || fail "the program did not end when its window was closed"
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "closing the window ended the program with exit code $status"
}
# Processor time of the program over SECONDS, in per cent of one core.
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
cpu_percent() {
    local t0 t1
    t0=$(ticks)
    sleep "$1"
    t1=$(ticks)
    awk "BEGIN { printf \"%.1f\", ($t1 - $t0) * 100 / ($1 * $hz) }"
}
# The digest that `x11 message` prints for the message box it found.
digest() { x11 message "$@" | awk '{print $NF}'; }
# Whether a PNG of the window (F12) is a headless shot at 4:3: same_picture SHOT PICTURE.
same_picture() { x11 scaled "$1" "$2" >/dev/null; }
# A headless run with the script TEXT in the current folder: headless TEXT COMMAND...
headless() {
    printf "%b" "$1" >headless.txt
    shift
    "$@" --headless --script headless.txt >/dev/null 2>&1
}

# The window's messages, as it shows them.
hint=$'Klávesy okna: F11 alebo Alt-Enter celá obrazovka, F12 uloží obrázok,\nCtrl-F11 a Ctrl-F12 menej a viac snímok za sekundu\nShift-F12 uloží údaje grafov (CSV) do priečinka dokumentov'
capture_hint=$'\nKliknutie do okna zachytí myš, Ctrl-F10 ju uvoľní.'
lesson_hint=$'\nHrá sa lekcia: prvý kláves alebo kliknutie vám program odovzdá.'

# A home of its own, whose desktop calls the pictures folder Obrázky and the documents folder
# Dokumenty.
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_PICTURES_DIR XDG_DOCUMENTS_DIR
mkdir -p "$HOME/.config"
printf 'XDG_PICTURES_DIR="$HOME/Obrázky"\nXDG_DOCUMENTS_DIR="$HOME/Dokumenty"\n' >"$HOME/.config/user-dirs.dirs"
pictures=$HOME/Obrázky
documents=$HOME/Dokumenty

# A display of its own: Xvfb picks a free number and writes it to the pipe.
suite="start"
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp -noreset 4>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for test -s "$work/display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -1 "$work/display")"
# The Slovak letter gets its own key before the program starts: no keymap change while it runs.
x11 bind ccaron || fail "cannot set up the keymap"

# --- The hosts' demo, the mouse captured: keys, messages, F12, the recording -------------------
demo_captured() {
    mkdir -p "$work/$suite/captured" && cd "$work/$suite/captured" && logs=$PWD
    rm -rf "$pictures" "$documents"
    start "$program" --mouse captured --record run.txt
    echo "window $window: $(xdotool getwindowname "$window")"
    # The keys of the window are shown at the start; F12 now writes the picture without them
    # (and without the cursor) into the pictures folder, and says where.
    x11 message "$window" "$hint$capture_hint" || fail "no hint of the window's keys at the start"
    xdotool key F12
    wait_for test -s "$pictures/kmity-001.png" || fail "F12 wrote no picture into $pictures"
    x11 message "$window" "Obrázok uložený: $pictures/kmity-001.png" ||
        fail "no message names the picture written"
    # The demo has read no key yet: nothing to export, and no folder made for it.
    x11 message "$window" "Nie je čo uložiť: údaje sa ukladajú z grafov ukážky" shift+F12 ||
        fail "no message that there is nothing to export"
    [ -e "$documents" ] && fail "Shift-F12 made the documents folder with nothing to export"

    local idle
    idle=$(cpu_percent 3)
    echo "processor time while the program polls without drawing: $idle % of one core"
    # The goal is far lower (under 5 %); the bound only catches a host that spins.
    awk "BEGIN { exit !($idle < 40) }" || fail "a waiting program costs $idle % of a core"

    # Crisp pixels: every picture row the same whole number of window rows, no blended
    # colours, in the window as it opens and once it is made larger (the picture then keeps
    # 4:3 with black bars).
    x11 crisp "$window" 933x700 || fail "the picture is not crisp"
    xdotool windowsize "$window" 1100 760
    x11 crisp "$window" 1100x760 || fail "the resized picture is not crisp"
    xdotool windowsize "$window" 933 700
    x11 crisp "$window" 933x700 || fail "the picture is not crisp at 933 x 700 again"

    # Real key events: a letter, a Slovak letter (typed as its X key symbol), two arrows, and
    # Alt-Enter twice (full screen and back: kept by the host, never seen by the program). The
    # host hands keys and screenshots to the program in the order they came, so F12 follows
    # at once.
    xdotool key a ccaron Right Down alt+Return alt+Return F12
    wait_for test -s "$pictures/kmity-002.png" || fail "F12 wrote no second picture"
    # Shift-F12 writes the demo's export (the codes it read) into the documents folder, which
    # it makes: UTF-8 with its byte-order mark first.
    x11 message "$window" "Údaje uložené: $documents/kmity-001.csv" shift+F12 ||
        fail "no message names the data written"
    [ "$(head -c 3 "$documents/kmity-001.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
        fail "the data export does not start with the byte-order mark"
    grep -q '^97'$'\r''$' "$documents/kmity-001.csv" || fail "the data export lacks the key a (97)"

    # The captured mouse: a click captures the pointer (the program does not see that click),
    # motion moves the cursor through the driver, the next click reaches the program (a dot).
    xdotool mousemove --window "$window" 400 300 click 1
    x11 grabbed || fail "the click did not capture the pointer"
    x11 message "$window" "Myš je zachytená, Ctrl-F10 ju uvoľní" || fail "no message on the capture"
    xdotool mousemove_relative -- -40 30
    xdotool click 1
    xdotool key F12
    wait_for test -s "$pictures/kmity-003.png" || fail "the third F12 wrote no picture"
    xdotool key ctrl+F10
    x11 message "$window" "Myš je uvoľnená, kliknutím do okna ju znova zachytíte" ||
        fail "no message on the release"
    close_window
    echo "closed: exit code 0"
    ls ./*.png >/dev/null 2>&1 && fail "a picture was written into the current folder"

    # The pictures are what the program showed: a headless run with the same keys gives the
    # same pictures at 640 x 350.
    headless 'shot start.png\nkey a\nkey č\nkey Right\nkey Down\nshot keys.png\n' "$program" ||
        fail "the headless reference run failed"
    same_picture "$pictures/kmity-001.png" start.png || fail "the first picture holds more than the program's"
    same_picture "$pictures/kmity-002.png" keys.png ||
        fail "the picture differs from a headless run with the keys a, č, Right, Down"

    # The recording replayed without a window gives the same pictures, at 640 x 350.
    grep -q '^quit$' run.txt || fail "the recording does not end with the window's close"
    mkdir replay && cd replay
    "$program" --headless --script ../run.txt >/dev/null 2>replay-stderr.txt ||
        { cat replay-stderr.txt; fail "the replay of the recording failed"; }
    for shot in kmity-001.png kmity-002.png kmity-003.png; do
        same_picture "$pictures/$shot" "$shot" || fail "the replay's $shot differs from the window's"
    done
    cmp -s kmity-002.png kmity-003.png && fail "the click made no difference to the picture"
    cmp -s "$documents/kmity-001.csv" kmity-001.csv || fail "the replay's data export differs from the window's"
    echo "replay: the recorded run gives the same pictures"
}

# --- The hosts' demo with the window's own mouse: clicks, full screen, frame rates -------------
demo_absolute() {
    mkdir -p "$work/$suite/absolute" && cd "$work/$suite/absolute" && logs=$PWD
    start "$program" --shot-dir shots
    x11 message "$window" "$hint" || fail "no hint of the window's keys at the start"
    # The window is 933 x 700 with the picture filling it, so window point (700, 100) is
    # screen pixel (480, 50); the first click counts.
    [ "$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$')" = "933x700" ] ||
        fail "the window is not 933 x 700: $(xdotool getwindowgeometry "$window")"
    xdotool mousemove --window "$window" 700 100 click 1
    xdotool key F12
    wait_for test -s shots/kmity-001.png || fail "F12 wrote no picture into --shot-dir"

    # Full screen and back: the picture centred at 4:3 with whole rows both times.
    xdotool key F11
    x11 crisp "$window" 1280x1024 || fail "full screen does not show the picture centred and crisp"
    x11 message "$window" "Celá obrazovka (F11 alebo Alt-Enter vráti okno)" || fail "no full-screen message"
    xdotool key alt+Return
    x11 crisp "$window" 933x700 || fail "back from full screen the picture is not as before"
    x11 message "$window" "Okno (F11 alebo Alt-Enter celá obrazovka)" || fail "no message back in the window"

    # The frame-rate keys: 20 and 45 are one step from 30 each way, and 30 comes back both ways.
    local slower back faster again
    slower=$(digest "$window" "20 snímok za sekundu" ctrl+F11) || fail "Ctrl-F11 showed no rate"
    back=$(digest "$window" "30 snímok za sekundu" ctrl+F12) || fail "Ctrl-F12 showed no rate"
    faster=$(digest "$window" "45 snímok za sekundu" ctrl+F12) || fail "Ctrl-F12 showed no faster rate"
    again=$(digest "$window" "30 snímok za sekundu" ctrl+F11) || fail "Ctrl-F11 showed no rate"
    [ "$back" = "$again" ] && [ "$slower" != "$back" ] && [ "$faster" != "$back" ] ||
        fail "the frame rates shown were $slower, $back, $faster, $again: 30 did not come back"
    echo "frame rates: 30 -> 20 -> 30 -> 45 -> 30"
    close_window

    headless 'move 480 50\ndown\nwait 2\nup\nshot click.png\n' "$program" || fail "the headless click run failed"
    same_picture shots/kmity-001.png click.png || fail "the click did not land on screen pixel (480, 50)"
    echo "absolute mouse: a click at window point (700, 100) lands on screen pixel (480, 50)"

    # Started in full screen, and back into a window.
    start "$program" --fullscreen
    x11 crisp "$window" 1280x1024 || fail "--fullscreen does not show the picture centred and crisp"
    xdotool key F11
    x11 crisp "$window" 933x700 || fail "out of --fullscreen the window is not as it opens"
    close_window
    echo "full screen: centred with whole rows, on and off, and from the start"
}

# --- The program itself: its animations' cost, a click on the menu, a recorded run -------------
program_run() {
    mkdir -p "$work/$suite/program" && cd "$work/$suite/program" && logs=$PWD
    rm -rf "$pictures"
    local menu waiting running recorded played
    start "$build/kmity" --data-dir "$build/data" --record run.txt
    local begin=$started
    menu=$(cpu_percent 3)
    echo "processor time of the animated main menu at 30 frames per second: $menu % of one core"
    # A picture of the menu; the first click on "Kmity" opens the free oscillations; their
    # set-up waits for input; the graph y(t) (F2) and a run (F8).
    xdotool key F12
    x11 click-after "$window" 690 87 || fail "a click on Kmity did not open the demonstration"
    xdotool key F12
    wait_for test -s "$pictures/kmity-002.png" || fail "the program's pictures were not written"
    waiting=$(cpu_percent 3)
    echo "processor time of a demonstration waiting for input: $waiting % of one core"
    x11 after "$window" F2 || fail "F2 showed no graph"
    xdotool key F8
    wait_for recorded run.txt "key F8" || fail "the program was not given F8"
    running=$(cpu_percent 2)
    echo "processor time of a running demonstration: $running % of one core"
    xdotool key F12
    wait_for test -s "$pictures/kmity-003.png" || fail "the program's third picture was not written"
    close_window
    recorded=$(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $begin }")
    # Generous bounds: the goal is under 15 %; these catch only a host that never sleeps.
    awk "BEGIN { exit !($menu < 60 && $running < 60 && $waiting < 40) }" || fail "the animation costs too much"
    ls "$build/data"/*.png ./*.png >/dev/null 2>&1 && fail "a picture was written into the data or current folder"

    # One click opened the demonstration: the picture is that of Enter on the first item.
    headless 'key Enter\nwait 5\nshot enter.png\n' "$build/kmity" --data-dir "$build/data" ||
        fail "the headless Enter run failed"
    same_picture "$pictures/kmity-002.png" enter.png || fail "the click on Kmity did not open the free oscillations"
    mkdir replay && cd replay
    "$build/kmity" --data-dir "$build/data" --headless --script ../run.txt \
        >/dev/null 2>replay-stderr.txt || { cat replay-stderr.txt; fail "the program's replay failed"; }
    for shot in kmity-001.png kmity-002.png kmity-003.png; do
        same_picture "$pictures/$shot" "$shot" || fail "the program's replay: $shot differs from the window's"
    done
    echo "program: one click opens a demonstration; the recorded run replays to the same pictures"

    # The recording played in the window takes as long as the run it recorded.
    start "$build/kmity" --data-dir "$build/data" --play ../run.txt
    x11 message "$window" "Lekcia sa skončila: program ovládate vy" || fail "the recorded lesson did not end"
    played=$(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $started }")
    close_window
    echo "a run of $recorded s, recorded, played in $played s"
    awk "BEGIN { exit !($played >= 0.8 * $recorded && $played <= 2 * $recorded + 5) }" ||
        fail "the recording played in $played s, not at its pace ($recorded s)"
}

# --- The program started from the project's folder: its data found beside the binary; every
# picture carries the cursor, also right after a change that switches the shown page (each
# slider step of the perpendicular composition does) ----------------------------------------
program_elsewhere() {
    mkdir -p "$work/$suite/elsewhere" && logs=$work/$suite/elsewhere
    cd "$source"
    start "$build/kmity"
    # The menu moves all the time; the demonstration's set-up stands still once drawn.
    x11 after "$window" Down Down Down Return || fail "the demonstration did not open"
    xdotool mousemove --window "$window" 466 400
    x11 cursor "$window" 466 400 20 || fail "a picture was shown without the cursor"
    close_window
    echo "program: started from $source, it found its data beside the binary"
}

# --- Lessons: refused when malformed, played at their pace, taken over by a key or a click -----
lessons() {
    mkdir -p "$work/$suite/lessons" && cd "$work/$suite/lessons" && logs=$PWD
    rm -rf "$pictures"
    local kmity=("$build/kmity" --data-dir "$build/data") status=0 begin elapsed
    printf 'key Down\nwait soon\n' >bad.script
    "${kmity[@]}" --play bad.script >stdout.txt 2>stderr.txt || status=$?
    [ "$status" -eq 64 ] && grep -q "bad.script:2:" stderr.txt ||
        fail "a malformed lesson gave exit code $status and: $(cat stderr.txt)"

    # 70 polls: at 30 frames per second no sooner than 2.3 s; the program then runs on.
    printf 'wait 60\nkey Enter\nwait 10\nkey F2\n' >pace.script
    start "${kmity[@]}" --play pace.script
    x11 message "$window" "Lekcia sa skončila: program ovládate vy" || fail "the lesson did not end"
    elapsed=$(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $started }")
    echo "a lesson of 70 polls took $elapsed s"
    awk "BEGIN { exit !($elapsed >= 2.0) }" || fail "the lesson ran faster than its pace"
    x11 still "$window" >/dev/null
    xdotool key F12
    wait_for test -s "$pictures/kmity-001.png" || fail "F12 wrote no picture after the lesson"
    x11 after "$window" F1 || fail "after the lesson the program did not take a key (F1, help)"
    close_window
    headless "$(cat pace.script)\nshot pace.png\n" "${kmity[@]}" || fail "the headless lesson failed"
    same_picture "$pictures/kmity-001.png" pace.png || fail "the lesson in the window ended elsewhere"

    # A key takes over: the lesson's F10 never comes, F2 reaches the program.
    printf 'key Enter\nwait 100000\nkey F10\n' >key.script
    start "${kmity[@]}" --play key.script
    x11 message "$window" "$hint$lesson_hint" || fail "no hint of the lesson"
    x11 still "$window" >/dev/null
    # The pointer over the title box, off every graph: the program takes it over with the key,
    # and the headless run below puts its pointer there too (no values under it in either).
    xdotool mousemove --window "$window" 40 40
    xdotool key F2
    x11 message "$window" "Lekciu ste prevzali: program ovládate vy" || fail "a key did not take over"
    x11 still "$window" >/dev/null
    xdotool key F12
    wait_for test -s "$pictures/kmity-002.png" || fail "F12 wrote no picture after the key"
    close_window
    headless 'move 27 20\nkey Enter\nwait 5\nkey F2\nwait 5\nshot key.png\n' "${kmity[@]}" ||
        fail "the headless F2 run failed"
    same_picture "$pictures/kmity-002.png" key.png || fail "the key that took over did not reach the program"

    # A click takes over, where the pointer is: on "Kmity", which opens.
    printf 'wait 100000\nkey Down\n' >click.script
    start "${kmity[@]}" --play click.script
    x11 click-after "$window" 690 87 || fail "the click did not open the demonstration"
    x11 message "$window" "Lekciu ste prevzali: program ovládate vy" || fail "a click did not take over"
    xdotool key F12
    wait_for test -s "$pictures/kmity-003.png" || fail "F12 wrote no picture after the click"
    close_window
    headless 'key Enter\nwait 5\nshot enter.png\n' "${kmity[@]}" || fail "the headless Enter run failed"
    same_picture "$pictures/kmity-003.png" enter.png || fail "the click that took over did not open Kmity"
    echo "lessons: refused when malformed, played at their pace, taken over by a key or a click"
}

# --- The window in each language: its title and every message in that language's words -------
languages() {
    mkdir -p "$work/$suite/languages" && cd "$work/$suite/languages" && logs=$PWD
    local kmity=("$build/kmity" --data-dir "$build/data") lang kind hint title
    local -A digests
    printf 'wait 100000\n' >long.script
    printf 'wait 30\n' >short.script
    for lang in sk cs en; do
        rm -rf "$pictures"
        # A lesson that waits, the mouse captured: every line of the keys hint.
        start "${kmity[@]}" --lang $lang --mouse captured --play long.script
        title=$(xdotool getwindowname "$window")
        [ "$title" = "$(text_of $lang WindowTitle)" ] || fail "the $lang window is titled '$title'"
        hint="$(text_of $lang WindowKeysHint)"$'\n'"$(text_of $lang WindowKeysHintRates)"
        hint+=$'\n'"$(text_of $lang WindowKeysHintData)"
        hint+=$'\n'"$(text_of $lang WindowCaptureHint)"$'\n'"$(text_of $lang WindowLessonHint)"
        digests[hint,$lang]=$(digest "$window" "$hint") || fail "no $lang keys hint"
        x11 grab "$window" "$work/window-$lang-hint.png"
        digests[taken,$lang]=$(digest "$window" "$(text_of $lang WindowLessonTakenOver)" Down) ||
            fail "no $lang message on the lesson taken over"
        # Each message once the window has its new size.
        xdotool key F11
        x11 crisp "$window" 1280x1024 >/dev/null || fail "no full screen in $lang"
        digests[full,$lang]=$(digest "$window" "$(text_of $lang WindowFullscreen)") ||
            fail "no $lang message on full screen"
        xdotool key alt+Return
        x11 crisp "$window" 933x700 >/dev/null || fail "no window again in $lang"
        digests[windowed,$lang]=$(digest "$window" "$(text_of $lang WindowWindowed)") ||
            fail "no $lang message back in the window"
        digests[rate,$lang]=$(digest "$window" "$(text_of $lang WindowFrameRate 20)" ctrl+F11) ||
            fail "no $lang frame rate"
        digests[picture,$lang]=$(digest "$window" \
            "$(text_of $lang WindowPictureWritten "$pictures/kmity-001.png")" F12) ||
            fail "no $lang message on the picture written"
        x11 grab "$window" "$work/window-$lang-picture.png"
        digests[nothing,$lang]=$(digest "$window" "$(text_of $lang WindowNothingToExport)" shift+F12) ||
            fail "no $lang message that there is nothing to export"
        xdotool mousemove --window "$window" 400 300 click 1
        digests[captured,$lang]=$(digest "$window" "$(text_of $lang WindowMouseCaptured)") ||
            fail "no $lang message on the capture"
        digests[released,$lang]=$(digest "$window" "$(text_of $lang WindowMouseReleased)" ctrl+F10) ||
            fail "no $lang message on the release"
        x11 grab "$window" "$work/window-$lang-released.png"
        close_window

        # A lesson that ends, and F12 into a folder that cannot be made.
        start "${kmity[@]}" --lang $lang --play short.script --shot-dir /proc/kmity-pictures
        digests[ended,$lang]=$(digest "$window" "$(text_of $lang WindowLessonEnded)") ||
            fail "no $lang message on the lesson's end"
        digests[failed,$lang]=$(digest "$window" \
            "$(text_of $lang WindowPictureNotWrittenIn /proc/kmity-pictures)" F12) ||
            fail "no $lang message on a picture not written"
        x11 grab "$window" "$work/window-$lang-failed.png"
        close_window
    done
    # Each language's letters are its own: no message looks the same in two languages.
    for kind in hint taken full windowed rate picture nothing captured released ended failed; do
        [ "${digests[$kind,sk]}" != "${digests[$kind,cs]}" ] &&
            [ "${digests[$kind,sk]}" != "${digests[$kind,en]}" ] &&
            [ "${digests[$kind,cs]}" != "${digests[$kind,en]}" ] ||
            fail "the message '$kind' looks the same in two languages"
    done
    for kind in hint taken full windowed rate picture nothing captured released ended failed; do
        echo "  $kind: sk ${digests[$kind,sk]}, cs ${digests[$kind,cs]}, en ${digests[$kind,en]}"
    done
    [ -z "${KMITY_WINDOW_SHOTS:-}" ] || cp "$work"/window-*.png "$KMITY_WINDOW_SHOTS"/
    echo "languages: the title and every message in Slovak, Czech and English"
}

run_suite() {
    suite=$1
    echo "=== $suite"
    demo_captured
    demo_absolute
    # The program itself, once it is built with its data.
    if [ -x "$build/kmity" ] && [ -s "$build/data/help.hlp" ]; then
        program_run
        program_elsewhere
        lessons
        [ "$suite" != "bare X server" ] || languages
    fi
}

run_suite "bare X server"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
x11 wm >/dev/null || { cat "$work/openbox.log"; fail "openbox did not start"; }
run_suite "openbox"
echo "desktop smoke test passed"
