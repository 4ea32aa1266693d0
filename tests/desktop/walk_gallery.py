"""Opens every page of the gallery, whose path is the argument, and checks what a screen reader finds on it.

Each page's findings are printed, and any finding fails the test."""

import subprocess
import sys

from gi.repository import GLib

from desktop import ScreenReader, rerun_in_private_session, running, wait_for, xdotool

# The rows of a table's model, which the table must report whether or not they are in sight.
MODEL_ROWS = {"controls/table": 100000, "features/event-log": 50000 + 62}  # The log's events lie under 62 day headings.

# What a page must show a reader beyond what every page is checked for: a role, and whether it needs a description.
EXPECTED = {
    "dashboard/charts": [("image", True)],
    "scanning/smart-scan": [("progress bar", False)],
    "kit/progress": [("progress bar", False), ("animation", False)],
}

TEXT_FIELDS = {"text", "password text", "entry", "editbar"}
TABLES = {"table", "tree table", "tree"}
STATEFUL = {"check box", "radio button", "toggle button", "check menu item", "radio menu item"}


def interfaces(element):
    return set(element.get_interfaces())


def pages(gallery):
    listing = subprocess.run([gallery, "--describe"], check=True, capture_output=True, text=True).stdout
    return [tuple(line.split("\t")[:2]) for line in listing.splitlines()]


class Walk:
    def __init__(self, reader):
        self.reader = reader
        self.api = reader.api

    def states(self, element):
        return set(element.getState().getStates())

    def check(self, element, findings, inside_row=False):
        api, role = self.api, element.getRoleName()
        states, offered = self.states(element), interfaces(element)
        label = f"{role} '{element.name}'"
        self.seen.append((role, bool(element.name), bool(element.description)))
        if api.STATE_FOCUSED in states and role != "frame":
            self.focused.append(label)
        if api.STATE_FOCUSABLE in states and not element.name and role != "frame":
            findings.append(f"focusable {role} without a name")
        if role in TABLES:
            self.check_table(element, findings)
        if role == "table row" and inside_row:
            findings.append(f"{label} inside a row")
        if role in STATEFUL | {"table row"} and "Value" in offered:
            findings.append(f"{label} has a number for its state")
        if role in TEXT_FIELDS and api.STATE_EDITABLE in states and "EditableText" not in offered:
            findings.append(f"text field '{element.name}' without EditableText")
        if role == "progress bar":
            if "Value" not in offered:
                findings.append(f"{label} without Value")
            if not element.name:
                findings.append("progress bar without a name")
        if role == "animation" and api.STATE_BUSY not in states:
            findings.append(f"busy indicator '{element.name}' without the busy state")
        if api.STATE_EXPANDABLE in states and role in {"table row", "tree item"} and api.STATE_FOCUSABLE not in states:
            if not any(api.STATE_FOCUSABLE in self.states(child) for child in element if child is not None):
                findings.append(f"{label} is expandable but can't be reached")
        for child in element:
            if child is not None:
                self.check(child, findings, inside_row or role == "table row")

    def check_table(self, table, findings):
        label = f"{table.getRoleName()} '{table.name}'"
        if not table.name:
            findings.append(f"{table.getRoleName()} without a name")
        if "Table" not in interfaces(table):
            findings.append(f"{label} without the Table interface")
            return
        cells = table.queryTable()
        wanted = MODEL_ROWS.get(self.page)
        if wanted is not None and cells.nRows != wanted:
            findings.append(f"{label} reports {cells.nRows} rows of {wanted}")
        if cells.nRows > 0 and cells.nColumns > 0 and cells.getAccessibleAt(cells.nRows - 1, 0) is None:
            findings.append(f"{label} has no cell in its last row")

    def focus(self):
        focused = [event for event in list(self.reader.events) if event.type == "object:state-changed:focused"]
        focused = [event for event in focused if event.detail1]
        return focused[-1].source if focused else None

    def walk(self, name):
        self.page = name
        frame = self.reader.find(f"Orvane Gallery \u2013 {name}", "frame")
        catalogue = self.reader.find("Hide catalogue", "push button", under=frame).parent
        xdotool("sleep", "0.3")
        findings, self.seen, self.focused = [], [], []
        for part in frame:
            if part is not None and part != catalogue:
                self.check(part, findings)
        # Opening on the page is a screen change like any other: the focus goes into the page.
        if not self.focused:
            findings.append("the focus is on the window")
        for role, is_described in EXPECTED.get(name, []):
            if not any(seen == role and named and (described or not is_described) for seen, named, described in self.seen):
                findings.append(f"no named {role}{' with a description' if is_described else ''}")
        return findings


def last_focus(reader):
    focused = [event for event in list(reader.events) if event.type == "object:state-changed:focused" and event.detail1]
    return focused[-1].source if focused else None


def change_screens(reader, gallery):
    """Goes to another page and back, and changes the look, as a screen reader's user would: each time the focus must
    come to rest inside the page, and the way back and the new look must find it where the person left it."""
    findings = []

    def arrive(title, wanted=None):
        reader.find(f"Orvane Gallery \u2013 {title}", "frame")
        xdotool("sleep", "1")
        while GLib.MainContext.default().iteration(False):
            pass
        focus = last_focus(reader)
        if focus is None or focus.getRoleName() == "frame":
            findings.append(f"going to {title} leaves the focus on the window")
        elif wanted and focus.name != wanted:
            findings.append(f"going to {title} puts the focus on '{focus.name}' rather than '{wanted}'")

    def act(name, action="Press"):
        element = reader.find(name)
        actions = element.queryAction()
        actions.doAction([actions.getName(index) for index in range(actions.nActions)].index(action))

    with running([gallery, "--page", "kit/buttons"]):
        arrive("kit/buttons")
        act("Large", "SetFocus")
        reader.hear_state("focused", "Large")
        reader.forget()
        act("Text")
        arrive("platform/text")
        reader.forget()
        act("Back")
        arrive("kit/buttons", "Large")
        reader.forget()
        act("Preferences")
        arrive("Preferences")
        act("Light", "SetFocus")
        reader.hear_state("focused", "Light")
        reader.forget()
        xdotool("key", "Right")  # The next choice of a group is chosen as the focus reaches it.
        xdotool("sleep", "1")
        while GLib.MainContext.default().iteration(False):
            pass
        focus = last_focus(reader)
        if focus is None or focus.name != "Dark":
            findings.append(f"a change of look moves the focus to '{focus.name if focus else 'the window'}'")
    return findings


def toggle_row(reader, gallery):
    """Opens and closes an event by keys: a reader must hear of it where the keyboard is, since Qt 6.4 passes no change
    of the expanded state on, and the row's description must say what the next press does."""
    findings = []
    with running([gallery, "--page", "features/event-log"]):
        reader.find("Orvane Gallery \u2013 features/event-log", "frame")
        wait_for("the search field's focus", lambda: last_focus(reader) is not None)
        xdotool("key", "Tab", "Down")  # Into the outline, on the first event under the day's heading.
        row = wait_for("an event's row", lambda: (focus := last_focus(reader)) and focus.getRoleName() == "table row" and focus)
        for key, change, next_press in [("Right", "expanded", "Collapse"), ("Left", "collapsed", "Expand")]:
            reader.forget()
            xdotool("key", key)
            xdotool("sleep", "1")
            while GLib.MainContext.default().iteration(False):
                pass
            heard = [event.source.name for event in list(reader.events)
                     if event.type.startswith("object:state-changed:showing") and event.source.getRoleName() == "notification"]
            if change not in heard:
                findings.append(f"{key} leaves the reader unaware that the row is {change}")
            if not row.description.endswith(next_press):
                findings.append(f"the {change} row's description is '{row.description}'")
    return findings


def main():
    rerun_in_private_session()
    gallery = sys.argv[1]
    reader = ScreenReader()
    walk = Walk(reader)
    failures = {}
    with running(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL):
        wait_for("the window manager", lambda: xdotool("get_num_desktops"))
        for name, _ in pages(gallery):
            if sys.argv[2:] and name not in sys.argv[2:]:
                continue
            with running([gallery, "--page", name]):
                findings = walk.walk(name)
                focus = f" (focus on {walk.focused[0]})" if walk.focused else ""
                print(f"{name}: {'; '.join(sorted(set(findings))) or 'nothing'}{focus}", flush=True)
                if findings:
                    failures[name] = findings
        if not sys.argv[2:] or "screen-changes" in sys.argv[2:]:
            reader.forget()
            findings = change_screens(reader, gallery)
            print(f"screen changes: {'; '.join(findings) or 'nothing'}", flush=True)
            if findings:
                failures["screen changes"] = findings
            reader.forget()
            findings = toggle_row(reader, gallery)
            print(f"outline row: {'; '.join(findings) or 'nothing'}", flush=True)
            if findings:
                failures["outline row"] = findings
    assert not failures, f"{len(failures)} pages have findings"


if __name__ == "__main__":
    main()
