#!/usr/bin/python3
"""Starts a program and prints "WALL CPU" once its window is on the screen:
the seconds from the start to the window mapped (and, with --docked, standing
along the screen's right edge at full height) and the CPU seconds the program
had used by then. The program is stopped afterwards, after --linger seconds.

Usage: window_mapped.py [--docked] [--linger SECONDS] PROGRAM [ARGUMENT...]
"""
import argparse
import os
import select
import signal
import subprocess
import sys
import time

from Xlib import X, display


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--docked", action="store_true")
    parser.add_argument("--linger", type=float, default=0)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()

    screen = display.Display()
    root = screen.screen().root
    width, height = screen.screen().width_in_pixels, screen.screen().height_in_pixels
    pid_atom = screen.intern_atom("_NET_WM_PID")
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()

    started = time.monotonic()
    program = subprocess.Popen(options.command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    watched = set()

    def belongs(window):
        try:
            owner = window.get_full_property(pid_atom, X.AnyPropertyType)
        except Exception:
            return False
        return owner is not None and owner.value[0] == program.pid

    def arrived(window):
        try:
            if window.get_attributes().map_state != X.IsViewable or not belongs(window):
                return False
            if not options.docked:
                return True
            geometry = window.get_geometry()
            place = window.translate_coords(root, 0, 0)
            left = -place.x
            return left + geometry.width == width and geometry.height == height
        except Exception:
            return False

    deadline = started + 30
    while True:
        while screen.pending_events() == 0:
            if time.monotonic() > deadline or program.poll() is not None:
                sys.exit("the window never came")
            select.select([screen], [], [], 0.05)
        event = screen.next_event()
        if event.type == X.CreateNotify and event.window not in watched:
            watched.add(event.window)
            event.window.change_attributes(event_mask=X.StructureNotifyMask)
            screen.sync()
            if arrived(event.window):
                break
        elif event.type in (X.MapNotify, X.ConfigureNotify) and arrived(event.window):
            break

    wall = time.monotonic() - started
    print(f"{wall:.3f} {cpu_seconds(program.pid):.2f}", flush=True)
    time.sleep(options.linger)
    program.send_signal(signal.SIGTERM)
    try:
        program.wait(5)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()


if __name__ == "__main__":
    main()
