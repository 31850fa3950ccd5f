#!/usr/bin/env python3
"""Small X11 services for the desktop smoke test.

usage: desktop_x11.py close WINDOW_ID   ask the window to close as a window manager does
                                        (a WM_DELETE_WINDOW client message)
       desktop_x11.py bind KEYSYM...    give each key symbol (e.g. ccaron) a key code of its
                                        own, so that typing it needs no keymap change later
       desktop_x11.py grabbed           wait until some window holds the pointer (a grab of
                                        our own is refused)
       desktop_x11.py shown WINDOW_ID   wait until the window shows a picture (its middle row
                                        is not all black)
       desktop_x11.py after WINDOW_ID KEY...
                                        press the keys (xdotool names), then wait until the
                                        picture has changed and stands still again: the
                                        program has taken them in and waits for more
       desktop_x11.py crisp WINDOW_ID [WIDTHxHEIGHT]
                                        wait until the window (of that size, when given) shows
                                        the 350 picture rows each as the same whole number of
                                        identical window rows, in the pure colours of the 64
                                        EGA values (no blending)
       desktop_x11.py cursor WINDOW_ID X Y N
                                        wait until the window shows the (white) cursor near
                                        window point (X, Y), where the pointer stands, then
                                        press Right N times and check after each press that
                                        the cursor is still shown

The waits give up after Timeout seconds, saying what they waited for.
"""
import subprocess
import sys
import time

from Xlib import X, XK, display, protocol

Timeout = 20.0


def wait_until(check, what):
    """Calls check() until it returns None, or exits with its last answer after Timeout."""
    end = time.monotonic() + Timeout
    while True:
        answer = check()
        if answer is None:
            return
        if time.monotonic() > end:
            sys.exit(f"waited {Timeout:.0f} s for {what}: {answer}")
        time.sleep(0.05)


def close(d, window_id):
    window = d.create_resource_object("window", int(window_id, 0))
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)


def bind(d, names):
    for group in ("latin2", "latin3", "latin4"):
        XK.load_keysym_group(group)
    first = d.display.info.min_keycode
    count = d.display.info.max_keycode - first + 1
    mapping = d.get_keyboard_mapping(first, count)
    free = [first + i for i, syms in enumerate(mapping) if not any(syms)]
    for name in names:
        keysym = XK.string_to_keysym(name)
        if keysym == 0:
            sys.exit(f"unknown key symbol {name}")
        if d.keysym_to_keycode(keysym):
            continue
        if not free:
            sys.exit("no free key code")
        d.change_keyboard_mapping(free.pop(), [(keysym, keysym)])


def window_image(window, x=0, y=0, width=None, height=None):
    """The window's pixels (4 bytes each, blue green red unused) in a rectangle."""
    if width is None:
        geometry = window.get_geometry()
        width, height = geometry.width, geometry.height
    return window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data


def grabbed(d):
    root = d.screen().root

    def check():
        status = root.grab_pointer(False, 0, X.GrabModeAsync, X.GrabModeAsync, X.NONE, X.NONE,
                                   X.CurrentTime)
        if status == X.AlreadyGrabbed:
            return None
        if status == X.GrabSuccess:
            d.ungrab_pointer(X.CurrentTime)
            d.sync()
        return "the pointer is free"
    wait_until(check, "a window to hold the pointer")
    print("a window holds the pointer")


def shown(d, window_id):
    window = d.create_resource_object("window", int(window_id, 0))

    def check():
        geometry = window.get_geometry()
        row = window_image(window, 0, geometry.height // 2, geometry.width, 1)
        if any(row[i] or row[i + 1] or row[i + 2] for i in range(0, len(row), 4)):
            return None
        return "its middle row is all black"
    wait_until(check, "a picture")
    print("the window shows a picture")


def after(d, window_id, keys):
    window = d.create_resource_object("window", int(window_id, 0))
    before = window_image(window)
    subprocess.run(["xdotool", "key", *keys], check=True)
    wait_until(lambda: None if window_image(window) != before else "the picture is the same",
               f"the picture to change after {' '.join(keys)}")
    last = [window_image(window)]

    def still():
        time.sleep(0.2)
        now = window_image(window)
        same = now == last[0]
        last[0] = now
        return None if same else "the picture changed within 0.2 s"
    wait_until(still, f"the picture to stand still after {' '.join(keys)}")
    print(f"the picture changed after {' '.join(keys)} and stands still")


def crisp(d, window_id, size=None):
    window = d.create_resource_object("window", int(window_id, 0))

    def check():
        geometry = window.get_geometry()
        if size and f"{geometry.width}x{geometry.height}" != size:
            return f"the window is {geometry.width} x {geometry.height}, not {size}"
        return crisp_failure(window, geometry.width, geometry.height)
    wait_until(check, "a crisp picture")


def crisp_failure(window, width, height):
    """What keeps the window's picture from being crisp, or None when it is; says so then."""
    # The picture's place: the most whole output rows per picture row that fit at 4:3.
    scale = height // 350
    while scale >= 2 and (350 * scale * 4 + 1) // 3 > width:
        scale -= 1
    if scale < 2:
        return f"the window is {width} x {height}: too small for whole picture rows"
    pw, ph = (350 * scale * 4 + 1) // 3, 350 * scale
    px, py = (width - pw) // 2, (height - ph) // 2
    data = window_image(window, 0, 0, width, height)
    stride = len(data) // height
    levels = {0x00, 0x55, 0xAA, 0xFF}
    for y in range(height):
        row = data[y * stride:y * stride + width * 4]
        inside_rows = py <= y < py + ph
        for x in range(width):
            b, g, r = row[x * 4], row[x * 4 + 1], row[x * 4 + 2]
            if inside_rows and px <= x < px + pw:
                if b not in levels or g not in levels or r not in levels:
                    return f"pixel ({x}, {y}) has a blended colour {(r, g, b)}"
            elif b or g or r:
                return f"pixel ({x}, {y}) outside the picture is not black"
    for y in range(py, py + ph):
        first = py + ((y - py) // scale) * scale
        if data[y * stride + px * 4:y * stride + (px + pw) * 4] != data[first * stride + px * 4:first * stride + (px + pw) * 4]:
            return f"window row {y} differs from row {first}: picture rows are uneven"
    print(f"crisp in {width} x {height}: the picture {pw} x {ph} at ({px}, {py}), "
          f"every row {scale} identical window rows, pure colours")
    return None


def cursor(d, window_id, x, y, presses):
    window = d.create_resource_object("window", int(window_id, 0))

    def cursor_shown():
        data = window_image(window, x - 4, y - 4, 30, 40)
        white = sum(1 for i in range(0, len(data), 4) if data[i:i + 3] == b"\xff\xff\xff")
        return white > 10
    wait_until(lambda: None if cursor_shown() else "no cursor there", f"the cursor at ({x}, {y})")
    missing = 0
    for _ in range(presses):
        subprocess.run(["xdotool", "key", "--window", window_id, "Right"], check=True)
        time.sleep(0.02)
        if not cursor_shown():
            missing += 1
    if missing:
        sys.exit(f"the cursor was missing in {missing} of {presses} pictures")
    print(f"the cursor was shown in all {presses} pictures")


def main():
    d = display.Display()
    if sys.argv[1] == "close":
        close(d, sys.argv[2])
    elif sys.argv[1] == "bind":
        bind(d, sys.argv[2:])
    elif sys.argv[1] == "grabbed":
        grabbed(d)
    elif sys.argv[1] == "shown":
        shown(d, sys.argv[2])
    elif sys.argv[1] == "after":
        after(d, sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "crisp":
        crisp(d, sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
    elif sys.argv[1] == "cursor":
        cursor(d, sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
    else:
        sys.exit(__doc__)
    d.sync()
    d.close()


if __name__ == "__main__":
    main()
