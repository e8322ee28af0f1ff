#!/usr/bin/python3
"""Saves what KWin's active output shows to a PNG file, through KWin's own
screenshot interface (org.kde.KWin.ScreenShot2): KWin writes the raw image to
a pipe and answers with its size and format."""
import os
import subprocess
import sys
import threading

import dbus

# QImage formats KWin may answer with: 4 RGB32, 5 ARGB32, 6 ARGB32 premultiplied;
# all three are stored as B, G, R, A bytes on a little-endian machine.
FOUR_BYTE_FORMATS = {4, 5, 6}


def main(out_path):
    read_end, write_end = os.pipe()
    chunks = []
    reader = threading.Thread(target=lambda: chunks.append(os.fdopen(read_end, "rb").read()))
    reader.start()
    kwin = dbus.SessionBus().get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2")
    screenshot = dbus.Interface(kwin, "org.kde.KWin.ScreenShot2")
    answer = screenshot.CaptureActiveScreen({"native-resolution": True}, dbus.types.UnixFd(write_end))
    os.close(write_end)
    reader.join()
    width, height, stride = int(answer["width"]), int(answer["height"]), int(answer["stride"])
    if int(answer["format"]) not in FOUR_BYTE_FORMATS:
        sys.exit(f"unexpected image format {answer['format']}")
    raw = chunks[0]
    rgb = bytearray()
    for row in range(height):
        line = raw[row * stride : row * stride + 4 * width]
        for x in range(0, len(line), 4):
            rgb += bytes((line[x + 2], line[x + 1], line[x]))
    header = f"P6 {width} {height} 255\n".encode()
    subprocess.run(["convert", "ppm:-", out_path], input=header + bytes(rgb), check=True)


if __name__ == "__main__":
    main(sys.argv[1])
