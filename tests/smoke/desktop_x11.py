#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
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

       desktop_x11.py grab WINDOW_ID FILE
                                        write what the window shows as a PNG
       desktop_x11.py click-after WINDOW_ID X Y
                                        click at window point (X, Y), then wait as after does
       desktop_x11.py message WINDOW_ID TEXT [KEY...]
                                        press the keys (if any), then wait until the window
                                        shows a message box the size of TEXT (broken into
                                        lines as the window breaks it) whose letters differ
                                        from what that place showed before the keys; print a
                                        digest of its letters
       desktop_x11.py still WINDOW_ID    wait until the picture stands still (0.2 s unchanged)
       desktop_x11.py no-message WINDOW_ID
                                        wait until no message box is shown
       desktop_x11.py scaled SHOT PICTURE
                                        check that the PNG SHOT (a window's F12 picture,
                                        1400 x 1050) is the PNG PICTURE (a headless shot,
                                        640 x 350) as the window shows it
       desktop_x11.py wm                wait until a window manager announces itself

The waits give up after Timeout seconds, saying what they waited for.
"""
import struct
import subprocess
import sys
import time
import zlib

from Xlib import X, XK, display, error, protocol

Timeout = 20.0


def wait_until(check, what):
    """Calls check() until it returns None, or exits with its last answer after Timeout."""
    end = time.monotonic() + Timeout
    while True:
        try:
            answer = check()
        except error.BadMatch:
            # The window changed its size between reading its size and its pixels.
            answer = "the window was resized while it was read"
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


def write_png(path, width, height, rgb):
    """Writes width x height RGB bytes as a PNG (no filtering)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    rows = b"".join(b"\0" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def read_png(path):
    """The width, height and RGB bytes of an 8-bit RGB PNG without interlacing."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path} is no PNG")
    at, packed = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 2, 0):
                sys.exit(f"{path} is not 8-bit RGB without interlacing")
        elif kind == b"IDAT":
            packed += body
        at += 12 + length
    raw = zlib.decompress(packed)
    stride = width * 3
    out = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = previous[i]
            c = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += line
        previous = line
    return width, height, bytes(out)


def grab(d, window_id, path):
    """Writes what the window shows as a PNG."""
    window = d.create_resource_object("window", int(window_id, 0))
    geometry = window.get_geometry()
    data = window_image(window)
    stride = len(data) // geometry.height
    rgb = bytearray()
    for y in range(geometry.height):
        row = data[y * stride:y * stride + geometry.width * 4]
        for x in range(geometry.width):
            rgb += bytes((row[x * 4 + 2], row[x * 4 + 1], row[x * 4]))
    write_png(path, geometry.width, geometry.height, bytes(rgb))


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


def after(d, window_id, keys, action=None):
    window = d.create_resource_object("window", int(window_id, 0))
    before = window_image(window)
    subprocess.run(action or ["xdotool", "key", *keys], check=True)
    wait_until(lambda: None if window_image(window) != before else "the picture is the same",
               f"the picture to change after {' '.join(keys)}")
    wait_still(window, f"after {' '.join(keys)}")
    print(f"the picture changed after {' '.join(keys)} and stands still")


def wait_still(window, what):
    """Waits until the window's picture stays the same for 0.2 s."""
    last = [window_image(window)]

    def still():
        time.sleep(0.2)
        now = window_image(window)
        same = now == last[0]
        last[0] = now
        return None if same else "the picture changed within 0.2 s"
    wait_until(still, f"the picture to stand still {what}")


def picture_rect(width, height):
    """Where the window host puts the 640 x 350 picture: x, y, width, height."""
    scale = height // 350
    while scale >= 2 and (350 * scale * 4 + 1) // 3 > width:
        scale -= 1
    if scale < 2:
        ph = min(height, width * 3 // 4)
    else:
        ph = 350 * scale
    pw = (ph * 4 + 1) // 3
    return (width - pw) // 2, (height - ph) // 2, pw, ph


class Picture:
    """The window's picture, read by the pixels of the program's screen."""

    def __init__(self, window):
        geometry = window.get_geometry()
        self.data = window_image(window)
        self.stride = len(self.data) // geometry.height
        self.x, self.y, self.w, self.h = picture_rect(geometry.width, geometry.height)

    def at(self, px, py):
        """The colour (r, g, b) shown for screen pixel (px, py), at its middle."""
        x = self.x + (2 * px + 1) * self.w // 1280
        y = self.y + (2 * py + 1) * self.h // 700
        i = y * self.stride + x * 4
        return self.data[i + 2], self.data[i + 1], self.data[i]


def message_lines(text):
    """TEXT broken into lines as the window breaks its messages (76 characters at most)."""
    lines = []
    for paragraph in text.split("\n"):
        line = ""
        for word in paragraph.split(" "):
            if line and len(line) + 1 + len(word) <= 76:
                line += " " + word
                continue
            if line:
                lines.append(line)
            while len(word) > 76:
                lines.append(word[:76])
                word = word[76:]
            line = word
        lines.append(line)
    return lines


Grey, Black = (0xAA, 0xAA, 0xAA), (0, 0, 0)


def box_letters(window, lines):
    """The letters' pixels of a message box of that size, or why there is none."""
    picture = Picture(window)
    columns = max(len(line) for line in lines)
    left, top = 4, 4
    right, bottom = left + 8 + 8 * columns - 1, top + 8 + 10 * len(lines) - 2 - 1
    for x in range(left, right + 1):
        if picture.at(x, top) != Grey or picture.at(x, bottom) != Grey:
            return None, f"no grey edge at x {x}"
        if left < x < right and picture.at(x, top + 1) != Black:
            return None, f"not black inside at x {x}"
    for y in range(top, bottom + 1):
        if picture.at(left, y) != Grey or picture.at(right, y) != Grey:
            return None, f"no grey edge at y {y}"
    letters = bytes(v for y in range(top + 4, bottom - 3) for x in range(left + 4, right - 3)
                    for v in picture.at(x, y))
    return letters, None


def message(d, window_id, text, keys):
    window = d.create_resource_object("window", int(window_id, 0))
    lines = message_lines(text)
    before, _ = box_letters(window, lines)
    if keys:
        subprocess.run(["xdotool", "key", *keys], check=True)
    found = []

    def check():
        letters, failure = box_letters(window, lines)
        if failure:
            return failure
        if keys and letters == before:
            return "the box shows what it showed before the keys"
        found.append(letters)
        return None
    wait_until(check, f"the message {text!r}")
    print(f"message {text!r} shown: {zlib.crc32(found[-1]):08x}")


def no_message(d, window_id):
    window = d.create_resource_object("window", int(window_id, 0))

    def check():
        picture = Picture(window)
        edge = [picture.at(x, 4) for x in range(4, 20)]
        if all(c == Grey for c in edge) and picture.at(8, 5) == Black:
            return "a message box is shown"
        return None
    wait_until(check, "the message to go")
    print("no message is shown")


def scaled(shot_file, picture_file):
    width, height, shot = read_png(shot_file)
    pw, ph, picture = read_png(picture_file)
    if (width, height, pw, ph) != (1400, 1050, 640, 350):
        sys.exit(f"{shot_file} is {width} x {height}, {picture_file} {pw} x {ph}")
    columns = [(2 * x + 1) * 640 // (2 * width) * 3 for x in range(width)]
    for y in range(height):
        source = picture[(y // 3) * 640 * 3:(y // 3 + 1) * 640 * 3]
        row = b"".join(source[c:c + 3] for c in columns)
        if row != shot[y * width * 3:(y + 1) * width * 3]:
            sys.exit(f"{shot_file} row {y} is not row {y // 3} of {picture_file} scaled")
    print(f"{shot_file} is {picture_file} at 4:3 with whole rows")


def wm(d):
    root = d.screen().root
    check = d.intern_atom("_NET_SUPPORTING_WM_CHECK")

    def announced():
        value = root.get_full_property(check, X.AnyPropertyType)
        return None if value and value.value else "no _NET_SUPPORTING_WM_CHECK on the root"
    wait_until(announced, "a window manager")
    print("a window manager runs")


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
    elif sys.argv[1] == "click-after":
        x, y = sys.argv[3], sys.argv[4]
        after(d, sys.argv[2], [f"a click at ({x}, {y})"],
              ["xdotool", "mousemove", "--window", sys.argv[2], x, y, "click", "1"])
    elif sys.argv[1] == "message":
        message(d, sys.argv[2], sys.argv[3], sys.argv[4:])
    elif sys.argv[1] == "still":
        wait_still(d.create_resource_object("window", int(sys.argv[2], 0)), "")
        print("the picture stands still")
    elif sys.argv[1] == "no-message":
        no_message(d, sys.argv[2])
    elif sys.argv[1] == "scaled":
        scaled(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "wm":
        wm(d)
    elif sys.argv[1] == "grab":
        grab(d, sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "cursor":
        cursor(d, sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
    else:
        sys.exit(__doc__)
    d.sync()
    d.close()


if __name__ == "__main__":
    main()
