"""A screen reader's view of the editor through AT-SPI: reads the text and the caret of the
window holding small.txt, types, moves and selects with xdotool, and checks the text, the
offsets (in characters, not bytes) and the events that came. Exit 0 when all holds."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The file's two lines; its final break ends the last line and is no text of a third one.
EXPECTED_TEXT = "gr\u00fc\u00dfe\r\nzweite Zeile"
failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


def find_editor(acc):
    try:
        if acc.getState().contains(pyatspi.STATE_EDITABLE) and "Text" in pyatspi.listInterfaces(acc):
            return acc
        for i in range(acc.childCount):
            found = find_editor(acc.getChildAtIndex(i))
            if found:
                return found
    except Exception:  # a widget that went away while we walked the tree
        pass
    return None


def editor_text():
    deadline = time.time() + 20
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app and app.name.lower() == "norvane":
                editor = find_editor(app)
                if editor:
                    return editor.queryText()
        time.sleep(0.2)
    sys.exit("no editable text of an application named Norvane on the accessibility bus")


def xdotool(*args, wait_for=None):
    """Runs xdotool, then pumps the event loop until wait_for() holds or 5 s pass."""
    events.clear()
    subprocess.run(["xdotool", *args], check=True)
    deadline = time.time() + 5

    def pump():
        if (wait_for and wait_for()) or time.time() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(50, pump)
    pyatspi.Registry.start()


events = []


def on_event(event):
    events.append((event.type, event.detail1, event.any_data))


text = editor_text()
check("text at start", text.getText(0, -1), EXPECTED_TEXT)
check("characters at start", text.characterCount, len(EXPECTED_TEXT))
check("caret at start", text.caretOffset, 0)

pyatspi.Registry.registerEventListener(on_event, "object:text-changed:insert", "object:text-caret-moved")
inserts = lambda: [e for e in events if e[0].startswith("object:text-changed:insert")]
xdotool("type", "--delay", "50", "ab", wait_for=lambda: len(inserts()) >= 2)
check("insert events (offset, text)", [(e[1], e[2]) for e in inserts()], [(0, "a"), (1, "b")])
check("text after typing", text.getText(0, -1), "ab" + EXPECTED_TEXT)
check("caret after typing", text.caretOffset, 2)

caret_at = lambda n: lambda: any(e[0].startswith("object:text-caret-moved") and e[1] == n for e in events)
end = len("ab" + EXPECTED_TEXT)
xdotool("key", "ctrl+End", wait_for=caret_at(end))
check("caret after Ctrl+End", text.caretOffset, end)
check("caret-moved event after Ctrl+End", caret_at(end)(), True)

# The first line, "abgrüße", is 7 characters and 9 bytes.
xdotool("key", "ctrl+Home", "shift+End", wait_for=caret_at(7))
check("selection of the first line", text.getSelection(0), (0, 7))
check("caret at the end of the first line", text.caretOffset, 7)
check("the first line by offset", text.getTextAtOffset(3, pyatspi.TEXT_BOUNDARY_LINE_START)[0],
      "abgr\u00fc\u00dfe\r\n")
check("text of a range", text.getText(4, 10), "\u00fc\u00dfe\r\nz")

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
