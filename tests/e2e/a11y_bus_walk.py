#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Programs one channel of a fresh file without looking: starts tessarn on the accessibility
# bus, finds its window, walks the channel tree to the first memory list and into the grid by
# keyboard, opens Edit Memory with Enter, types a frequency, presses Enter for OK and reads the
# new cell back over the bus; then Ctrl+Z and Ctrl+Y, whose status a reader hears. Then it
# saves, reads the simulated radio (Clone > Read) and imports a CSV file (File > Import CSV),
# and checks that each outcome is announced as a notification, which a reader speaks wherever
# the focus is. Prints what a screen reader is given at each step (role, name, description);
# TESSARN_A11Y_DEBUG=1 also prints every event received.
# Usage: a11y_bus_walk.py TESSARN FRESH.kln PROFILE PORT LIST.csv
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

BOUND_S = 60.0  # every wait ends after this long, however busy the machine is


class Failure(Exception):
    pass


def say(text):
    print(text, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, bound=BOUND_S):
    """Polls `condition` (events pumped in between) until it gives a value or the bound ends."""
    deadline = time.monotonic() + bound
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("gave up waiting for " + what)
        time.sleep(0.05)


def describe(node):
    role = node.get_role_name()
    name = node.get_name() or ""
    description = node.get_description() or ""
    text = "%s '%s'" % (role, name)
    return text + (" - %s" % description if description else "")


def find(node, match, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if match(node):
            return node
        if node.get_role() in (Atspi.Role.TABLE, Atspi.Role.TREE_TABLE, Atspi.Role.TREE):
            return None  # their items are read through the table, not walked one by one
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i), match, depth + 1)
            if found is not None:
                return found
    except GLib.Error:
        return None
    return None


def named(role, name):
    return lambda n: n.get_role() == role and (n.get_name() or "") == name


class Focus:
    """Follows the focus and the names that change, as a screen reader does."""

    def __init__(self):
        self.last = None
        self.names = []  # (role, new name) of every name change reported
        self.notices = []  # the name of every notification shown
        self.listener = Atspi.EventListener.new(self.on_event)
        self.listener.register("object:state-changed:focused")
        self.listener.register("object:state-changed:showing")
        self.listener.register("focus:")
        self.listener.register("object:property-change:accessible-name")

    def on_event(self, event):
        if os.environ.get("TESSARN_A11Y_DEBUG"):
            say("  event %s %s" % (event.type, describe(event.source)))
        if event.type.startswith("object:state-changed:showing"):
            if event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
                self.notices.append(event.source.get_name() or "")
            return
        if event.type.startswith("object:property-change:accessible-name"):
            self.names.append((event.source.get_role_name(), event.source.get_name() or ""))
            return
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return
        self.last = event.source

    def named(self, start):
        """The last name change to a text that begins with start."""
        said = [name for name in self.names if name[1].startswith(start)]
        return said[-1] if said else None

    def announced(self, start):
        """The last notification whose text begins with start."""
        said = [notice for notice in self.notices if notice.startswith(start)]
        return said[-1] if said else None

    def after(self, keys, what, condition):
        """Presses the keys and waits until the focus is on an object that meets condition."""
        for key in keys:
            press(key)
        return wait_for(what, lambda: self.last is not None and condition(self.last) and self.last)


KEYSYMS = {"Down": 0xFF54, "Tab": 0xFF09, "Return": 0xFF0D, "F2": 0xFFBF, "z": 0x7A, "y": 0x79,
           "s": 0x73, "c": 0x63, "r": 0x72, "f": 0x66, "m": 0x6D, "i": 0x69}
MODIFIERS = {"ctrl+": 1 << 2, "alt+": 1 << 3}


def press(key):
    for prefix, mask in MODIFIERS.items():
        if key.startswith(prefix):
            Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
            press(key[len(prefix):])
            Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
            return
    if key in KEYSYMS:  # pressed and released
        Atspi.generate_keyboard_event(KEYSYMS[key], None, Atspi.KeySynthType.SYM)
    else:
        Atspi.generate_keyboard_event(0, key, Atspi.KeySynthType.STRING)


def give_keyboard(title=" - Tessarn$"):
    """Gives the keyboard to the visible window whose title matches, once it is shown."""
    def found():
        listed = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                capture_output=True, text=True, timeout=BOUND_S)
        return listed.stdout.split()
    # The main window's title ends in " - Tessarn" (an unsaved change adds a mark to the name).
    windows = wait_for("a window titled '%s'" % title, found)
    subprocess.run(["xdotool", "windowfocus", windows[-1]], check=True, timeout=BOUND_S)


def application(name_part):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and name_part in (app.get_name() or "").lower():
            return app
    return None


def main():
    program, fresh, profile, port, csv = sys.argv[1:6]
    if not Atspi.get_desktop(0):
        raise Failure("no accessibility bus (at-spi2-core) answers")
    focus = Focus()
    child = subprocess.Popen([program, "--profile", profile, "--port", port, fresh])
    try:
        run(focus, fresh)
        announce_read_and_import(focus, csv)
    finally:
        child.terminate()
        try:
            child.wait(timeout=BOUND_S)
        except subprocess.TimeoutExpired:
            child.kill()


def run(focus, fresh):
    title = fresh.rsplit("/", 1)[-1] + " - Tessarn"
    try:
        app = wait_for("tessarn on the bus", lambda: application("tessarn"))
    except Failure:
        desktop = Atspi.get_desktop(0)
        names = [desktop.get_child_at_index(i).get_name() for i in range(desktop.get_child_count())]
        raise Failure("tessarn is not on the bus; the bus lists %s" % names)
    frame = wait_for("the main window", lambda: find(app, named(Atspi.Role.FRAME, title)))
    say("window: " + describe(frame))
    tree = wait_for("the channel tree", lambda: find(frame, lambda n: (n.get_name() or "") == "Channel lists"))
    grid = wait_for("the channel grid", lambda: find(frame, lambda n: (n.get_name() or "") == "Channels"))
    say("tree: " + describe(tree))
    say("grid: " + describe(grid))

    # The window takes the keyboard (there is no window manager on the virtual display to give
    # it), and the tree has the focus at start.
    give_keyboard()
    tree.grab_focus()
    wait_for("the focus in the tree", lambda: focus.last is not None and focus.last.get_role() in (Atspi.Role.TREE_ITEM, Atspi.Role.TABLE_CELL, Atspi.Role.TREE_TABLE, Atspi.Role.TREE))
    say("focus: " + describe(focus.last))
    for _ in range(5):  # VFO, A, B, Memory CH, All, the first memory list
        previous = focus.last
        item = focus.after(["Down"], "the next tree node", lambda n, p=previous: n != p)
        say("Down -> " + describe(item))
    if not (item.get_name() or "").startswith("Memory 0 to 99, 100 channels"):
        raise Failure("the first memory list is not where a user finds it: " + describe(item))

    previous = focus.last
    cell = focus.after(["Tab"], "the grid", lambda n: n != previous and n.get_role() == Atspi.Role.TABLE_CELL)
    say("Tab -> " + describe(cell))
    for _ in range(3):
        previous = focus.last
        cell = focus.after(["Down"], "the next row", lambda n, p=previous: n != p and n.get_role() == Atspi.Role.TABLE_CELL)
        say("Down -> " + describe(cell))
    if (cell.get_description() or "") != "Memory 003, blank":
        raise Failure("row 3 is not the blank channel 003: " + describe(cell))

    entry = focus.after(["Return"], "Edit Memory", lambda n: n.get_role() == Atspi.Role.TEXT)
    dialog = entry
    while dialog is not None and dialog.get_role() != Atspi.Role.DIALOG:
        dialog = dialog.get_parent()
    say("Enter -> " + (describe(dialog) if dialog is not None else "(no dialog)"))
    say("  focus: " + describe(entry))
    if (entry.get_name() or "") != "Operating Frequency":
        raise Failure("Edit Memory does not start on the frequency: " + describe(entry))
    press("145.6")
    typed = wait_for("the typed frequency", lambda: entry.get_text(0, -1) == "145.6")
    say("typed '145.6' -> " + describe(entry) + " text '%s'" % entry.get_text(0, -1))

    press("Return")
    table = grid  # the grid answers as a table
    frequency = lambda: table.get_accessible_at(3, 1)
    wait_for("the new frequency in the grid", lambda: "145.600000" in (frequency().get_name() or ""))
    # The closed dialog gives the keyboard back to the window (done by hand here, as there is
    # no window manager to do it), and the focus is on the row that was edited.
    give_keyboard()
    cell = wait_for("the grid again", lambda: focus.last != entry and focus.last.get_role() == Atspi.Role.TABLE_CELL and focus.last)
    say("Enter (OK) -> " + describe(cell))
    header = table.get_column_header(1)
    say("grid cell row 3, column '%s': %s" % (header.get_name() if header else "?", describe(frequency())))
    say("grid cell row 3, column 0: " + describe(table.get_accessible_at(3, 0)))

    press("ctrl+z")
    wait_for("the channel blank again", lambda: (table.get_accessible_at(3, 1).get_name() or "") == "blank")
    said = wait_for("the undo status on the bus", lambda: focus.named("Undid "))
    say("Ctrl+Z -> name change of a %s: '%s'" % said)
    say("  cell: " + describe(table.get_accessible_at(3, 1)))
    press("ctrl+y")
    said = wait_for("the redo status on the bus", lambda: focus.named("Redid "))
    say("Ctrl+Y -> name change of a %s: '%s'" % said)
    wait_for("the frequency back", lambda: "145.600000" in (table.get_accessible_at(3, 1).get_name() or ""))
    say("  cell: " + describe(table.get_accessible_at(3, 1)))
    say("tree: " + describe(item))

    # The same cell edited in place: F2 opens an editor named by its column.
    box = focus.after(["F2"], "the cell editor", lambda n: n.get_role() == Atspi.Role.TEXT)
    say("F2 -> " + describe(box) + " text '%s'" % box.get_text(0, -1))
    press("146.5")
    wait_for("the typed frequency", lambda: box.get_text(0, -1) == "146.5")
    press("Return")
    wait_for("the frequency stored", lambda: "146.500000" in (table.get_accessible_at(3, 1).get_name() or ""))
    say("typed '146.5', Enter -> cell: " + describe(table.get_accessible_at(3, 1)))
    say("window: " + describe(frame))
    say("one channel programmed and read back over the accessibility bus")


def announce_read_and_import(focus, csv):
    """A read of the radio and an import, each announced as a notification."""
    give_keyboard()
    press("ctrl+s")  # saved: the read then replaces the document without a question
    press("alt+c")
    press("r")
    said = wait_for("the read announced", lambda: focus.announced("Clone reading succeeded"))
    say("Clone > Read -> notification '%s'" % said)
    give_keyboard()
    press("alt+f")
    press("m")
    give_keyboard("Open")  # the file dialog, its name box focused
    press(csv)
    press("Return")
    give_keyboard("^Import CSV")
    press("alt+i")
    said = wait_for("the import announced", lambda: focus.announced("Imported "))
    say("File > Import CSV -> notification '%s'" % said)
    say("PASS: one channel programmed and read back, a read and an import announced over the "
        "accessibility bus")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        say("FAIL: " + str(failure))
        sys.exit(1)
