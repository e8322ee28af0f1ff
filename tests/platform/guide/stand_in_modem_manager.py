#!/usr/bin/python3
"""A stand-in ModemManager for the modem detector's tests.

Usage: stand_in_modem_manager.py BUS_ADDRESS OBJECTS_JSON

On the bus at BUS_ADDRESS it owns org.freedesktop.ModemManager1 and answers
GetManagedObjects with OBJECTS_JSON ({path: {interface: {property: text}}}).
It prints "ready" once it answers, and runs until it is ended.
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib


class ModemManager(dbus.service.Object):
    def __init__(self, bus, objects):
        super().__init__(bus, "/org/freedesktop/ModemManager1")
        self.objects = objects

    @dbus.service.method("org.freedesktop.DBus.ObjectManager", out_signature="a{oa{sa{sv}}}")
    def GetManagedObjects(self):
        return self.objects


def main():
    address, objects = sys.argv[1], json.loads(sys.argv[2])
    DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(address)
    manager = ModemManager(bus, objects)
    name = dbus.service.BusName("org.freedesktop.ModemManager1", bus)
    print("ready", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
