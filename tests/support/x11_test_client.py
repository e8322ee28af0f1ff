#!/usr/bin/python3
"""An X client for end-to-end tests on the test display.

  dock EDGE DEPTH    map a window that holds DEPTH pixels on EDGE (left, right,
                     top, bottom) as a dock; runs until killed
  close WINDOW       ask a window to close, as its close button would (WM_DELETE_WINDOW)
  maximize WINDOW    ask the window manager to maximise a window
"""
import sys

from Xlib import X, Xatom, display, protocol

EDGES = ("left", "right", "top", "bottom")


def dock(d, edge, depth):
    screen = d.screen()
    width, height = screen.width_in_pixels, screen.height_in_pixels
    x, y, w, h = {
        "left": (0, 0, depth, height),
        "right": (width - depth, 0, depth, height),
        "top": (0, 0, width, depth),
        "bottom": (0, height - depth, width, depth),
    }[edge]
    window = screen.root.create_window(x, y, w, h, 0, screen.root_depth,
                                       background_pixel=screen.black_pixel)
    window.set_wm_name("Test dock")
    window.set_wm_normal_hints(flags=1 | 4, x=x, y=y)  # USPosition, PPosition
    window.change_property(d.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                           [d.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
    order = EDGES.index(edge)
    strut = [0] * 12
    strut[order] = depth
    strut[4 + 2 * order + 1] = (height if order < 2 else width) - 1
    window.change_property(d.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32, strut)
    window.change_property(d.intern_atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, strut[:4])
    window.map()
    d.sync()
    print("ready", flush=True)
    try:
        while True:
            d.next_event()
    except Exception:  # the display went away at the end of the test
        pass


def send(d, window, message_type, data, to_root):
    event = protocol.event.ClientMessage(window=window, client_type=message_type,
                                         data=(32, data))
    target = d.screen().root if to_root else window
    mask = (X.SubstructureRedirectMask | X.SubstructureNotifyMask) if to_root else 0
    target.send_event(event, event_mask=mask)
    d.sync()


def main():
    d = display.Display()
    command = sys.argv[1]
    if command == "dock":
        dock(d, sys.argv[2], int(sys.argv[3]))
        return
    window = d.create_resource_object("window", int(sys.argv[2], 0))
    if command == "close":
        send(d, window, d.intern_atom("WM_PROTOCOLS"),
             [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0], to_root=False)
    elif command == "maximize":
        send(d, window, d.intern_atom("_NET_WM_STATE"),
             [1, d.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT"),
              d.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0], to_root=True)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
