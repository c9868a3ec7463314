#!/usr/bin/python3
# Waits until a screen reader listens on the session's accessibility bus: until some client has registered for
# objects being shown, as Orca does once it is ready. Exit status: 0 ready, 3 not within the time.
import sys
import time

from gi.repository import Gio, GLib

WANTED = "object:state-changed:showing"


def registered_events():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                          "GetRegisteredEvents", None, None, Gio.DBusCallFlags.NONE, -1, None)
    bus.close_sync(None)
    return [event.lower().replace(":", "").replace("-", "") for _, event in reply.unpack()[0]]


def main():
    deadline = time.monotonic() + (float(sys.argv[1]) if len(sys.argv) > 1 else 60)
    wanted = WANTED.replace(":", "").replace("-", "")
    while time.monotonic() < deadline:
        try:
            if any(event.startswith(wanted) for event in registered_events()):
                return 0
        except GLib.Error as error:  # the buses may still be starting
            print(f"asking the registry: {error.message}", file=sys.stderr)
        time.sleep(0.2)
    return 3


sys.exit(main())
