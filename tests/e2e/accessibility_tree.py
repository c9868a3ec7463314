#!/usr/bin/python3
# Reads the game's accessibility tree over AT-SPI, as a screen reader does: waits until an object's name
# matches the pattern, then prints every object of the game as "role<TAB>name", one a line.
# Exit status: 0 found, 3 not found within the time, 4 no pyatspi.
import re
import sys
import time

try:
    import pyatspi
except ImportError:
    print("python3-pyatspi is not installed", file=sys.stderr)
    sys.exit(4)

APPLICATION = "Zelmar"


def objects(node, depth=0):
    if node is None or depth > 20:
        return
    yield node
    for i in range(node.childCount):
        yield from objects(node.getChildAtIndex(i), depth + 1)


def game_tree():
    desktop = pyatspi.Registry.getDesktop(0)
    lines = []
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is not None and application.name == APPLICATION:
            lines += [f"{node.getRoleName()}\t{node.name}" for node in objects(application)]
    return lines


def main():
    pattern = re.compile(sys.argv[1])
    deadline = time.monotonic() + float(sys.argv[2]) if len(sys.argv) > 2 else 60
    lines = []
    while time.monotonic() < deadline:
        try:
            lines = game_tree()
        except Exception as error:  # the game may still be registering its objects
            print(f"reading the tree: {error}", file=sys.stderr)
        if any(pattern.search(line.split("\t", 1)[-1]) for line in lines):
            print("\n".join(lines))
            return 0
        time.sleep(0.2)
    print("\n".join(lines))
    return 3


sys.exit(main())
