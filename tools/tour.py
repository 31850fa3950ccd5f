#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A tour of the whole program through the headless host, for comparing two builds.

    python3 tools/tour.py BINARY DATA_DIR OUT_DIR

writes its scripts into OUT_DIR and runs each with BINARY, leaving a shot and a state dump
after every step, the standard error and the exit code of each run. Two builds that behave
alike leave identical folders: compare them with `diff -r` (or `cmp` file by file). The tour
goes through the main menu (its animation, the items' help, the mouse-speed chooser), the
help window (paging, links, help on help, back) and every demonstration (set-up with keys,
clicks, drags, Home and End, every run key in single steps and running on, F5 and F8 by key
and by click, F6 and its wait, F9, F7, Ctrl-F1 and F1 during runs, F10), in each language,
and once more under the original's mode.
"""
import os
import subprocess
import sys

LANGUAGES = ["sk", "cs", "en"]

# Key-bar buttons: button i (0..9) is answered at x 63 i + 32, y 331.
def bar(i):
    return f"click {63 * i + 32} 331"

# The menu: item i is clicked at (470, 43 + 15 i).
MENU = [
    "wait 3", "SHOT", "wait 7", "SHOT", "key Down", "wait 2", "SHOT",
    "key Ctrl-F1", "SHOT", "key PgDn", "SHOT", "key Esc", "SHOT",
    "key Down", "key Down", "key Ctrl-F1", "SHOT", "key Esc",
    "key F1", "SHOT", "key Right", "key Right", "SHOT", "key Enter", "SHOT",
    "key Alt-F1", "SHOT", "key F1", "SHOT", "key Esc", "key Esc", "SHOT",
    "key F5", "SHOT", "key Down", "key Down", "key Enter", "SHOT", "key Esc", "SHOT",
    bar(4), "SHOT", "key Up", "key Enter", "key Esc", "wait 3", "SHOT",
    "key Up", "key Up", "key Up", "SHOT", "key Ctrl-F1", "key Esc",
]

# What every demonstration goes through once it is open; keys a screen has no use for are
# sent too, so that the tour sees that they are ignored.
SCREEN = [
    "SHOT", "key Down", "key Right", "key Right", "SHOT", "key Home", "SHOT", "key End",
    "SHOT", "key Up", "key Left", "SHOT", "click 480 12", "click 120 37", "SHOT",
    "move 300 62", "down", "wait 1", "move 340 62", "wait 1", "move 380 62", "wait 1", "up",
    "wait 1", "SHOT", "key Ctrl-F1", "SHOT", "key Esc", "key F1", "SHOT", "key Esc",
    "key F2", "SHOT", "key Space", "SHOT", "key Space", "key Space", "SHOT", "key F8",
    "wait 12", "SHOT", "key F5", "wait 3", "SHOT", "key Space", "SHOT", bar(7), "wait 9",
    "SHOT", "key Ctrl-F1", "SHOT", "key Esc", "wait 4", "SHOT", bar(4), "wait 2", "SHOT",
    "key F3", "key Space", "key Space", "key F8", "wait 20", "SHOT", "key F4", "wait 1",
    "key F8", "wait 25", "SHOT", "key F1", "SHOT", "key Esc", "wait 5", "SHOT",
    "key F6", "wait 3", "SHOT", "key Ctrl-F1", "SHOT", "key Esc", "key Space", "SHOT",
    "key F2", "key F8", "wait 30", "SHOT", "key F5", "key Space", "key F8", "wait 40",
    "SHOT", "key F9", "wait 2", "SHOT", "key Down", "key Right", "key Right", "key Right",
    "SHOT", "key F2", "key F8", "wait 40", "SHOT", "key F9", "key Left", "key F2", "key F8",
    "wait 30", "SHOT", "key F7", "wait 2", "SHOT", "key F2", "key F8", "wait 10", "SHOT",
    "key F10", "wait 2", "SHOT",
]

# The forced oscillations sweep far longer: a few more frames of running, a change of
# damping and a second curve.
FORCED_EXTRA = [
    "key F2", "key F8", "wait 400", "SHOT", "key F9", "key Left", "key Left", "SHOT",
    "key F2", "key F8", "wait 300", "SHOT", "key F9", "key Left", "key Left", "key F2",
    "key F5", "key F5", "wait 10", "key F5", "SHOT", "key F8", "wait 200", "SHOT",
    "key F10", "wait 2", "SHOT",
]

# Alt-X from the middle of a run, and the menu's end item.
ENDING = ["key Down", "key Enter", "key F2", "key F8", "wait 5", "SHOT", "key Alt-X"]


def expand(lines, prefix):
    """Turns each SHOT into a shot and a state dump with a running number."""
    out, n = [], 0
    for line in lines:
        if line == "SHOT":
            out.append(f"shot {prefix}-{n:03d}.png")
            out.append(f"state {prefix}-{n:03d}.json")
            n += 1
        else:
            out.append(line)
    return out


def screen_tour(item):
    lines = MENU + [f"key Down"] * item + ["key Enter", "wait 2"] + SCREEN
    if item == 1:
        lines += ["key Down"] * 1 + ["key Enter", "wait 2"] + FORCED_EXTRA
    return lines + ENDING


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    binary, data_dir, out_dir = (os.path.abspath(a) for a in sys.argv[1:])
    os.makedirs(out_dir, exist_ok=True)
    runs = []
    for classic in (False, True):
        for language in LANGUAGES if not classic else ["sk"]:
            for item in range(6):
                name = f"{'classic-' if classic else ''}{language}-screen{item}"
                head = (["classic"] if classic else []) + [f"language {language}"]
                runs.append((name, head + expand(screen_tour(item), name)))
    # The menu's end item, clicked.
    runs.append(("sk-end", expand(["wait 2", "SHOT", "click 470 133", "SHOT"], "sk-end")))
    failed = 0
    for name, lines in runs:
        script = os.path.join(out_dir, f"{name}.script")
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        result = subprocess.run(
            [binary, "--headless", "--data-dir", data_dir, "--script", script],
            cwd=out_dir, capture_output=True, text=True, timeout=600)
        with open(os.path.join(out_dir, f"{name}.result"), "w", encoding="utf-8") as f:
            f.write(f"exit {result.returncode}\n{result.stdout}{result.stderr}")
        if result.returncode != 0:
            failed += 1
            print(f"{name}: exit {result.returncode}: {result.stderr.strip()}")
    print(f"{len(runs)} runs, {failed} with a non-zero exit code, in {out_dir}")


if __name__ == "__main__":
    main()
