"""Opens every page of the gallery, whose path is the argument, and checks what a screen reader finds on it.

Each page's findings are printed, and any finding fails the test."""

import subprocess
import sys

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
        # A reader finds a cell's place, and so its header, only through the table that holds it.
        cell = cells.getAccessibleAt(0, cells.nColumns - 1) if cells.nRows > 0 and cells.nColumns > 0 else None
        if cell is not None and cell.parent != table:
            findings.append(f"{label} has cells that lie outside it")

    def focus(self):
        focused = [event for event in list(self.reader.events) if event.type == "object:state-changed:focused"]
        focused = [event for event in focused if event.detail1]
        return focused[-1].source if focused else None

    def walk(self, name):
        self.page = name
        frame = self.reader.find(f"Orvane Gallery \u2013 {name}", "frame")
        catalogue = self.reader.find("Hide catalogue", "push button", under=frame).parent
        xdotool("sleep", "0.3")
        findings, self.seen = [], []
        for part in frame:
            if part is not None and part != catalogue:
                self.check(part, findings)
        for role, is_described in EXPECTED.get(name, []):
            if not any(seen == role and named and (described or not is_described) for seen, named, described in self.seen):
                findings.append(f"no named {role}{' with a description' if is_described else ''}")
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
                print(f"{name}: {'; '.join(sorted(set(findings))) or 'nothing'}", flush=True)
                if findings:
                    failures[name] = findings
    assert not failures, f"{len(failures)} pages have findings"


if __name__ == "__main__":
    main()
