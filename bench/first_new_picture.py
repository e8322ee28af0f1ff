#!/usr/bin/python3
"""Does one thing to the screen's programs and prints the seconds until an area
of the screen shows something else: a click (the time counted from the
button's release), the start of a program, or resuming an mpv player through
its input socket. The area is read back from the X server every millisecond
or two, resting a millisecond between reads so as not to keep the server from
drawing what it measures, and the time printed is that of the first read that
saw the change, so it is late by at most the time between two reads.

Usage: first_new_picture.py X Y WIDTH HEIGHT click PX PY
       first_new_picture.py X Y WIDTH HEIGHT start PROGRAM [ARGUMENT...]
       first_new_picture.py X Y WIDTH HEIGHT resume SOCKET
A started program is left running; its process id goes to standard error.
"""
import socket
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest

TIMEOUT_SECONDS = 5
REST_SECONDS = 0.001


def main():
    if len(sys.argv) < 7:
        sys.exit(__doc__)
    x, y, width, height = (int(value) for value in sys.argv[1:5])
    action, arguments = sys.argv[5], sys.argv[6:]
    screen = display.Display()
    root = screen.screen().root

    def picture():
        return root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data

    before = picture()
    if action == "click":
        pointer_x, pointer_y = (int(value) for value in arguments)
        xtest.fake_input(screen, X.MotionNotify, x=pointer_x, y=pointer_y)
        xtest.fake_input(screen, X.ButtonPress, 1)
        xtest.fake_input(screen, X.ButtonRelease, 1)
        screen.sync()
        started = time.monotonic()
    elif action == "start":
        started = time.monotonic()
        program = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        print(program.pid, file=sys.stderr)
    elif action == "resume":
        player = socket.socket(socket.AF_UNIX)
        player.connect(arguments[0])
        started = time.monotonic()
        player.sendall(b'{"command": ["set_property", "pause", false]}\n')
    else:
        sys.exit(__doc__)

    while picture() == before:
        if time.monotonic() - started > TIMEOUT_SECONDS:
            sys.exit("the picture did not change")
        time.sleep(REST_SECONDS)
    print(f"{time.monotonic() - started:.4f}")


if __name__ == "__main__":
    main()
