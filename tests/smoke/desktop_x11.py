#!/usr/bin/env python3
"""Small X11 services for the desktop smoke test.

usage: desktop_x11.py close WINDOW_ID   ask the window to close as a window manager does
                                        (a WM_DELETE_WINDOW client message)
       desktop_x11.py bind KEYSYM...    give each key symbol (e.g. ccaron) a key code of its
                                        own, so that typing it needs no keymap change later
"""
import sys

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


def main():
    d = display.Display()
    if sys.argv[1] == "close":
        close(d, sys.argv[2])
    elif sys.argv[1] == "bind":
        bind(d, sys.argv[2:])
    else:
        sys.exit(__doc__)
    d.sync()
    d.close()


if __name__ == "__main__":
    main()
