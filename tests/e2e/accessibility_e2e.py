#!/usr/bin/python3
"""The calculator and the installer as a screen reader meets them, through AT-SPI.

Run inside its own D-Bus session (dbus-run-session) on a real X server: turns
accessibility on as a reader does, starts the program, and reads the tree and the
events the reader would get. Usage: accessibility_e2e.py calculator|installer PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import time

import dbus
import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, what, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.1)
        try:
            found = condition()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
    check(False, "timed out waiting for " + what)
    return None


def turn_accessibility_on():
    """As a screen reader does: the bus's status says a reader runs."""
    bus = dbus.SessionBus()
    status = bus.get_object("org.a11y.Bus", "/org/a11y/bus")
    props = dbus.Interface(status, "org.freedesktop.DBus.Properties")
    props.Set("org.a11y.Status", "IsEnabled", dbus.Boolean(True))
    props.Set("org.a11y.Status", "ScreenReaderEnabled", dbus.Boolean(True))


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role=None, name=None, showing=None):
    for each in descendants(node):
        if role is not None and each.getRoleName() != role:
            continue
        if name is not None and each.name != name:
            continue
        if showing is not None and each.getState().contains(pyatspi.STATE_SHOWING) != showing:
            continue
        return each
    return None


def window(app, role, name):
    for each in app:
        if each is not None and each.getRoleName() == role and each.name == name and \
                each.getState().contains(pyatspi.STATE_SHOWING):
            return each
    return None


def key_of(node):
    action = node.queryAction()
    return action.getKeyBinding(0) if action.nActions else ""


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "ShowMenu", "showMenu"):
            action.doAction(i)
            return
    check(False, "no press action on %s %r" % (node.getRoleName(), node.name))


def text_of(node):
    return node.queryText().getText(0, -1)


def whole_run(node):
    """Whether one run of attributes covers the whole text: a reader reads a line run by
    run, and runs of no length lose it the last character."""
    text = node.queryText()
    attributes, start, end = text.getAttributeRun(0, False)
    return (start, end) == (0, text.characterCount)


def labels(node):
    return [each.name for each in descendants(node) if each.getRoleName() == "label"]


class Events:
    """The events of the program's objects, in order: (type, role, name, detail1, any_data)."""

    def __init__(self, types):
        self.seen = []
        for kind in types:
            pyatspi.Registry.registerEventListener(self.heard, kind)

    def heard(self, event):
        try:
            self.seen.append((event.type, event.source.getRoleName(), event.source.name,
                              event.detail1, event.any_data))
        except Exception:
            pass

    def take(self):
        seen, self.seen = self.seen, []
        return seen


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=False)


def start(command, env):
    process = subprocess.Popen(command, env=env)
    return process


# Keys from key table 510 (the compact layout, in force at a first start) and the plain
# words of each button.
KEYPAD_KEYS = [
    ("Memory 1 add", "O"), ("Memory 1 recall", "M"), ("Memory 1 clear", "L"),
    ("Memory 2 add", "Alt+O"), ("Memory 2 recall", "Alt+M"), ("Memory 2 clear", "Alt+L"),
    ("Off", "F"), ("Program", "P"), ("Open parenthesis", "("), ("Close parenthesis", ")"),
    ("Reciprocal", "R"), ("Exchange x and y", "T"), ("Percent", "%"), ("Change sign", "S"),
    ("Function key 1", "F1"), ("Function key 4", "F4"), ("7", "7"), ("0", "0"),
    ("Clear entry", "E"), ("Clear", "C"), ("Plus", "+"), ("Minus", "-"), ("Times", "*"),
    ("Divided by", "/"), ("Point", "."), ("Equals", "="),
]


def check_banner(app):
    banner = wait_for(lambda: window(app, "dialog", "Quorvane Ver 1.3"), "the banner dialog")
    if not banner:
        return
    texts = labels(banner)
    check(any(t.startswith("Quorvane ver 1.3a") for t in texts), "banner text: %r" % texts)
    check("(C) 2026 The Quorvane developers" in texts, "banner notice: %r" % texts)
    check(find(banner, "image", "Quorvane icon") is not None, "banner icon named")
    ok = find(banner, "push button", "OK")
    check(ok is not None, "banner OK button")
    if ok:
        press(ok)


def check_keypad_names(keypad):
    buttons = [b for b in descendants(keypad) if b.getRoleName() == "push button"]
    names = [b.name for b in buttons]
    for name, key in KEYPAD_KEYS:
        button = find(keypad, "push button", name)
        check(button is not None, "a keypad button named %r (names: %r)" % (name, names))
        if button:
            check(key_of(button) == key, "%r reports key %r, not %r" %
                  (name, key, key_of(button)))
    for b in buttons:
        check("&" not in b.name and "<->" not in b.name and "/x" not in b.name,
              "button name in plain words: %r" % b.name)
        check(not key_of(b).startswith("Alt+") or b.name.startswith("Memory 2"),
              "%r claims a caption's Alt key %r" % (b.name, key_of(b)))


def display_value(display):
    child = display[0]
    return child.name, text_of(child)


def check_display(keypad, keypad_window, events):
    display = find(keypad, "combo box", "Display")
    check(display is not None, "the display is a combo box named Display")
    if not display:
        return None
    check(display_value(display) == ("0", "0."), "display at start: %r" %
          (display_value(display),))
    check(whole_run(display[0]), "the display's value is one run of text")
    events.take()
    xdotool("windowfocus", "--sync", keypad_window)
    # Each key once the one before has shown its value ("+" shows none of its own).
    for key, shown in [("2", "2."), ("plus", "2."), ("3", "3."), ("equal", "5.")]:
        xdotool("key", key)
        wait_for(lambda: display_value(display)[1] == shown, "the display to show " + shown)
    seen = []

    def added():
        return [data for kind, role, name, detail, data in seen
                if kind.startswith("object:children-changed:add") and role == "combo box"]

    def focused():
        return [name for kind, role, name, detail, data in seen
                if kind == "object:state-changed:focused" and role == "label" and detail == 1]

    # Each new value is a new text child of the display, named as the value is said;
    # the value before it is gone by then, so only the count and the last are read.
    wait_for(lambda: seen.extend(events.take()) or (focused() and focused()[-1] == "5"),
             "the accessibility focus on the value 5")
    check(len(added()) == 3 and display_value(display) == ("5", "5."),
          "one new value text per new value (2, 3, 5), none blank: %d" % len(added()))
    check(len(focused()) == 3 and "" not in focused()[:-1] and focused()[-1] == "5",
          "the accessibility focus follows the value: %r" % focused())
    # The keyboard focus stays where it was: on a keypad button, never the display.
    check(not display.getState().contains(pyatspi.STATE_FOCUSED),
          "the keyboard focus did not move to the display")
    tape = find(display, "list")
    entries = [item.name for item in tape] if tape else []
    check("5." in entries and all(e == e.strip() for e in entries),
          "tape entries trimmed: %r" % entries)
    return display


def told(events, words):
    """The words were announced: a label that took the accessibility focus."""
    return any(kind == "object:state-changed:focused" and role == "label" and
               name == words and detail == 1 for kind, role, name, detail, data in events.seen)


def check_memory(keypad, keypad_window, events):
    xdotool("windowfocus", "--sync", keypad_window)
    events.take()
    xdotool("key", "o")
    recall = wait_for(lambda: find(keypad, "push button", "Memory 1 recall, 5"),
                      "the recall button named with its value")
    check(recall is not None and key_of(recall) == "M", "recall button keeps its key M")
    wait_for(lambda: told(events, "Memory 1, 5"), "Memory 1, 5 told after O")
    for key, words in [("alt+o", "Memory 2, 5"), ("alt+l", "Memory 2, 0"), ("l", "Memory 1, 0")]:
        events.take()
        xdotool("key", key)
        wait_for(lambda: told(events, words), words + " told after " + key)
    check(find(keypad, "push button", "Memory 1 recall") is not None,
          "a cleared recall button is named without a value")
    xdotool("key", "o")


def menu_item(keypad, *path):
    node = keypad
    for name in path:
        node = find(node, "menu item", name)
        if node is None:
            return None
    return node


def check_menus(keypad):
    bar = find(keypad, "menu bar")
    check(bar is not None, "the keypad has a menu bar")
    if not bar:
        return
    items = [each for each in descendants(bar) if each.getRoleName() == "menu item"]
    check(all("\t" not in item.name for item in items),
          "menu names without the key text: %r" % [i.name for i in items if "\t" in i.name])
    # As the bus writes a menu item's keys, which a reader reads out: its letter, the
    # letters from the bar to it, and the key of the key table that runs it.
    for path, key in [(("Edit", "Copy"), "c;<Alt>e:c;<Control>c"),
                      (("Edit", "Paste"), "p;<Alt>e:p;<Control>v"),
                      (("Configure", "Currency"), "c;<Alt>c:n:c;<Control>y"),
                      (("Configure", "8"), "8;<Alt>c:n:8;<Control>8"),
                      (("Configure", "Extra function Keys"), "k;<Alt>c:k;<Control>k"),
                      (("Help", "About Quorvane..."), "a;<Alt>h:a;")]:
        item = menu_item(bar, *path)
        check(item is not None, "menu item %r" % (path,))
        if item:
            check(key_of(item) == key, "%r reports %r, not %r" % (path, key, key_of(item)))


def check_menu_moves(keypad_window, events):
    """Moving across the bar from the keyboard keeps the reader in the menus."""
    xdotool("windowfocus", "--sync", keypad_window)

    def focused():
        return [(role, name) for kind, role, name, detail, data in events.seen
                if kind == "object:state-changed:focused" and detail == 1]

    for keys, marked in [(["alt+e"], "Copy"), (["Right"], "No. of significant figures"),
                         (["Right"], "Currency"), (["Left"], "No. of significant figures"),
                         (["Left"], "Copy")]:
        events.take()
        xdotool("key", *keys)
        wait_for(lambda: focused() and focused()[-1] == ("menu item", marked),
                 "the reader's focus on %r after %s" % (marked, keys))
        check(all(role == "menu item" for role, name in focused()),
              "after %s the reader's focus stayed in the menus: %r" % (keys, focused()))
    events.take()
    xdotool("key", "Escape", "Escape", "Escape")
    wait_for(lambda: focused() and focused()[-1][0] == "push button",
             "the reader's focus back on the keypad")


def check_extra_keys(app, keypad):
    item = menu_item(keypad, "Configure", "Extra function Keys")
    if not item:
        return
    press(item)
    fn5 = wait_for(lambda: (lambda b: b if b and key_of(b) == "F5" else None)(
        find(keypad, "push button", "Function key 5", showing=True)),
        "Function key 5 shown with F5 in the full layout")
    check(fn5 is not None, "Fn5 reports F5 from key table 509")
    off = find(keypad, "push button", "Off")
    check(off is not None and key_of(off) == "F", "Off still reports F")
    press(item)
    wait_for(lambda: find(keypad, "push button", "Function key 5", showing=False),
             "Function key 5 hidden in the compact layout")


def check_program_key(app, keypad, events):
    events.take()
    press(find(keypad, "push button", "Program"))
    dialog = wait_for(lambda: window(app, "dialog", "Program a Key"), "the Program a Key dialog")
    if not dialog:
        return
    wait_for(lambda: dialog.getState().contains(pyatspi.STATE_ACTIVE),
             "the Program a Key dialog to be active")
    activated = []
    wait_for(lambda: activated.extend(name for kind, role, name, detail, data in events.take()
                                      if kind == "window:activate") or
             "Program a Key" in activated, "window:activate for Program a Key")
    check("Program a Key" in activated, "window:activate for Program a Key: %r" % activated)
    texts = labels(dialog)
    check("Function Name" in texts and "Function" in texts, "group-box captions: %r" % texts)
    keys = find(dialog, "combo box", "Function Name")
    check(keys is not None, "the key list is named Function Name by its group box")
    if keys:
        label = [r for r in keys.getRelationSet()
                 if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(label and label[0].getTarget(0).name == "Function Name",
              "the key list is labelled by its group box")
    check(find(dialog, "text", "Function Name") is not None, "the name field is named")
    check(find(dialog, "text", "Function") is not None, "the program field is named Function")
    cancel = find(dialog, "push button", "Cancel")
    check(cancel is not None and find(dialog, "push button", "End Programming") is not None,
          "the dialog's buttons")
    if cancel:
        press(cancel)
        wait_for(lambda: not window(app, "dialog", "Program a Key"), "the dialog to close")


def check_about(app, keypad):
    item = menu_item(keypad, "Help", "About Quorvane...")
    if not item:
        return
    press(item)
    about = wait_for(lambda: window(app, "dialog", "About Quorvane"), "the About box")
    if not about:
        return
    texts = labels(about)
    for text in ["Quorvane Version 1.3a", "Available Memory:", "Math Co-processor:",
                 "Disk Space:"]:
        check(text in texts, "About text %r in %r" % (text, texts))
    check(any(t.startswith("By\nQuorvane devs") for t in texts), "About maker lines")
    check(not any(t.startswith("(") for t in texts), "About figures filled in: %r" % texts)
    # Each figure is said with its name, and no relation keeps a reader from its line.
    for start, end in [("Available Memory: ", " k free"), ("Math Co-processor: ", "resent"),
                       ("Disk Space: ", "% free")]:
        line = next((each for each in descendants(about) if each.getRoleName() == "label" and
                     each.name.startswith(start) and each.name.endswith(end)), None)
        check(line is not None and not line.getRelationSet(),
              "an About line %r...%r in %r" % (start, end, texts))
    check(find(about, "image", "Quorvane icon") is not None, "the icon frame is named")
    ok = find(about, "push button", "OK")
    if ok:
        press(ok)
        wait_for(lambda: not window(app, "dialog", "About Quorvane"), "the About box to close")


def check_strip(app, keypad, events):
    """The paper strip's lines are a list whose items read as the lines; with the focus on
    it, each new line becomes the focused item, which a reader says."""
    item = menu_item(keypad, "Edit", "Paper strip")
    if not item:
        check(False, "no Paper strip in the Edit menu")
        return
    press(item)
    strip = wait_for(lambda: window(app, "dialog", "Paper strip"), "the paper strip's window")
    if not strip:
        return
    lines = wait_for(lambda: find(strip, "list", "Paper strip"), "the strip's lines, a list")
    if not lines:
        return
    wait_for(lambda: lines.getState().contains(pyatspi.STATE_FOCUSED), "the lines to have the focus")
    events.take()
    for button in ["7", "Plus"]:
        press(find(keypad, "push button", button))
    said = wait_for(lambda: [name for kind, role, name, detail, data in events.seen
                             if kind == "object:state-changed:focused" and detail == 1 and
                             role == "list item"], "a focus event on the new line")
    check(said and said[-1].strip() == "7.  +", "the new line said: %r" % said)
    names = [each.name.strip() for each in lines if each is not None]
    check(names and names[-1] == "7.  +", "the lines read: %r" % names)
    press(item)
    wait_for(lambda: not window(app, "dialog", "Paper strip"), "the strip's window to close")


def check_function_key_run(display, keypad_window, events):
    """A function key's run is told once, when it ends: its result, none of its steps."""
    xdotool("windowfocus", "--sync", keypad_window)
    events.take()
    xdotool("key", "F3")
    wait_for(lambda: display_value(display) == ("30", "30."), "the display to show 30.")

    def focused():
        return [name for kind, role, name, detail, data in events.seen
                if kind == "object:state-changed:focused" and role == "label" and detail == 1]

    wait_for(lambda: "30" in focused(), "the result 30 told")
    check(focused() == ["30"], "the run was told once, by its result: %r" % focused())


def check_message_box(app, keypad, keypad_window):
    """Fn4 runs itself: the player's error box is an alert with its text."""
    xdotool("windowfocus", "--sync", keypad_window)
    xdotool("key", "F4")
    alert = wait_for(lambda: next((w for w in app if w is not None and
                                   w.getRoleName() == "alert" and
                                   w.getState().contains(pyatspi.STATE_SHOWING)), None),
                     "the error box")
    if not alert:
        return
    check("Error in execution of Fn4" in labels(alert), "alert text: %r" % labels(alert))
    ok = find(alert, "push button", "OK")
    if ok:
        press(ok)
        wait_for(lambda: not alert.getState().contains(pyatspi.STATE_SHOWING),
                 "the error box to close")


def calculator(program):
    work = tempfile.mkdtemp()
    config = os.path.join(work, "quorvane")
    os.makedirs(config)
    with open(os.path.join(config, "QUORVANE.INI"), "w") as settings:
        settings.write("[Program keys]\nFn3 name=\nFn3=C 1 + 2 + 3 + 4 + 5 = * 2 =\n"
                       "Fn4 name=\nFn4=<Fn4>\n")
    env = dict(os.environ, XDG_CONFIG_HOME=work, QT_QPA_PLATFORM="xcb")
    events = Events(["object:children-changed", "object:state-changed:focused",
                     "window:activate"])
    process = start([program], env)
    try:
        app = wait_for(lambda: application("quorvane"), "the calculator on the bus")
        if not app:
            return
        check_banner(app)
        keypad = wait_for(lambda: window(app, "frame", "Quorvane ver. 1.3a"),
                          "the keypad, a frame named by its caption")
        if not keypad:
            return
        keypad_window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quorvane ver. 1.3a$"],
            capture_output=True, text=True, timeout=20).stdout.split()[0]
        check_keypad_names(keypad)
        display = check_display(keypad, keypad_window, events)
        check_memory(keypad, keypad_window, events)
        check_menus(keypad)
        check_menu_moves(keypad_window, events)
        check_extra_keys(app, keypad)
        check_program_key(app, keypad, events)
        check_about(app, keypad)
        if display:
            check_function_key_run(display, keypad_window, events)
        check_strip(app, keypad, events)
        check_message_box(app, keypad, keypad_window)
    finally:
        process.kill()
        process.wait()


def installer(program):
    work = tempfile.mkdtemp()
    for drive in ("one", "two"):
        os.makedirs(os.path.join(work, drive))
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=work,
               QUORVANE_DRIVES="C=%s/one;D=%s/two" % (work, work), QUORVANE_BOOT_DRIVE="C")
    process = start([program], env)
    try:
        app = wait_for(lambda: application("install"), "the installer on the bus")
        if not app:
            return
        dialog = wait_for(lambda: window(app, "dialog", "Install Quorvane"),
                          "the installer window as a dialog")
        if not dialog:
            return
        drives = find(dialog, "combo box", "Drive")
        check(drives is not None, "the drive list is named Drive by its label")
        folder = find(dialog, "text", "Directory")
        check(folder is not None, "the directory field is named Directory by its label")
        if folder:
            check(text_of(folder).endswith("\\QUORVANE"), "directory text %r" % text_of(folder))
            check(whole_run(folder), "the directory field's text is one run")
        check("Drive" in labels(dialog) and "Directory" in labels(dialog),
              "the labels: %r" % labels(dialog))
        check(find(dialog, "push button", "OK") and find(dialog, "push button", "Cancel"),
              "the installer's buttons")
        # From the keyboard: Alt+D to the drive list, Down twice to D:, and the directory
        # field follows as it does a click.
        window_id = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Install Quorvane$"],
            capture_output=True, text=True, timeout=20).stdout.split()[0]
        xdotool("windowfocus", "--sync", window_id)
        xdotool("key", "--delay", "100", "alt+d", "Down", "Down")
        if folder:
            wait_for(lambda: text_of(folder) == "D:\\QUORVANE", "the directory field to follow Down")
        if drives:
            check(drives.getState().contains(pyatspi.STATE_FOCUSED) or
                  any(each.getState().contains(pyatspi.STATE_FOCUSED)
                      for each in descendants(drives)), "Alt+D focused the drive list")
    finally:
        process.kill()
        process.wait()


def main():
    which, program = sys.argv[1], sys.argv[2]
    turn_accessibility_on()
    {"calculator": calculator, "installer": installer}[which](program)
    if failures:
        print("%d accessibility checks failed" % len(failures), file=sys.stderr)
        sys.exit(1)
    print("all accessibility checks passed")


if __name__ == "__main__":
    main()
