#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time from starting a command to the first picture of its window.

usage: first_frame.py COMMAND...

Runs COMMAND in a session of its own on the X display of $DISPLAY (one with no other
windows, such as a fresh Xvfb), watches the screen's middle row until a window shows
anything that is not black, prints the seconds that took, and ends the command's session.
"""
import os
import signal
import subprocess
import sys
import time

from Xlib import X, display


def picture_shown(d):
    """Whether a top-level window shows something that is not black along its middle row."""
    for window in d.screen().root.query_tree().children:
        try:
            attributes = window.get_attributes()
            if attributes.map_state != X.IsViewable:
                continue
            g = window.get_geometry()
            if g.width < 64 or g.height < 64:
                continue
            row = window.get_image(0, g.height // 2, g.width, 1, X.ZPixmap, 0xFFFFFFFF).data
        except Exception:  # the window went away, or is not ready to be read
            continue
        if any(row):
            return True
    return False


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    d = display.Display()
    start = time.monotonic()
    child = subprocess.Popen(sys.argv[1:], start_new_session=True,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not picture_shown(d):
            if child.poll() is not None:
                sys.exit(f"the command ended ({child.returncode}) before a picture was shown")
            if time.monotonic() - start > 60:
                sys.exit("no picture within 60 s")
            time.sleep(0.002)
        print(f"{time.monotonic() - start:.3f}")
    finally:
        if child.poll() is None:
            os.killpg(child.pid, signal.SIGTERM)
            child.wait()


main()
