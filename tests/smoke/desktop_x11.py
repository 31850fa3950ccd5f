#!/usr/bin/env python3
"""Small X11 services for the desktop smoke test.

usage: desktop_x11.py close WINDOW_ID   ask the window to close as a window manager does
                                        (a WM_DELETE_WINDOW client message)
       desktop_x11.py bind KEYSYM...    give each key symbol (e.g. ccaron) a key code of its
                                        own, so that typing it needs no keymap change later
       desktop_x11.py crisp WINDOW_ID   check that the window shows the 350 picture rows each
                                        as the same whole number of identical window rows, in
                                        the pure colours of the 64 EGA values (no blending)
       desktop_x11.py cursor WINDOW_ID X Y N
                                        press Right N times and check after each press that
                                        the window shows the (white) cursor near window point
                                        (X, Y), where the pointer stands
"""
import subprocess
import sys
import time

from Xlib import X, XK, display, protocol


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


def crisp(d, window_id):
    window = d.create_resource_object("window", int(window_id, 0))
    geometry = window.get_geometry()
    width, height = geometry.width, geometry.height
    # The picture's place: the most whole output rows per picture row that fit at 4:3.
    scale = height // 350
    while scale >= 2 and (350 * scale * 4 + 1) // 3 > width:
        scale -= 1
    if scale < 2:
        sys.exit(f"the window is {width} x {height}: too small for whole picture rows")
    pw, ph = (350 * scale * 4 + 1) // 3, 350 * scale
    px, py = (width - pw) // 2, (height - ph) // 2
    data = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
    stride = len(data) // height
    levels = {0x00, 0x55, 0xAA, 0xFF}
    for y in range(height):
        row = data[y * stride:y * stride + width * 4]
        inside_rows = py <= y < py + ph
        for x in range(width):
            b, g, r = row[x * 4], row[x * 4 + 1], row[x * 4 + 2]
            if inside_rows and px <= x < px + pw:
                if b not in levels or g not in levels or r not in levels:
                    sys.exit(f"pixel ({x}, {y}) has a blended colour {(r, g, b)}")
            elif b or g or r:
                sys.exit(f"pixel ({x}, {y}) outside the picture is not black")
    for y in range(py, py + ph):
        first = py + ((y - py) // scale) * scale
        if data[y * stride + px * 4:y * stride + (px + pw) * 4] != data[first * stride + px * 4:first * stride + (px + pw) * 4]:
            sys.exit(f"window row {y} differs from row {first}: picture rows are uneven")
    print(f"crisp in {width} x {height}: the picture {pw} x {ph} at ({px}, {py}), "
          f"every row {scale} identical window rows, pure colours")


def cursor(d, window_id, x, y, presses):
    window = d.create_resource_object("window", int(window_id, 0))
    missing = 0
    for _ in range(presses):
        subprocess.run(["xdotool", "key", "--window", window_id, "Right"], check=True)
        time.sleep(0.02)
        data = window.get_image(x - 4, y - 4, 30, 40, X.ZPixmap, 0xFFFFFFFF).data
        white = sum(1 for i in range(0, len(data), 4) if data[i:i + 3] == b"\xff\xff\xff")
        if white <= 10:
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
    elif sys.argv[1] == "crisp":
        crisp(d, sys.argv[2])
    elif sys.argv[1] == "cursor":
        cursor(d, sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
    else:
        sys.exit(__doc__)
    d.sync()
    d.close()


if __name__ == "__main__":
    main()
