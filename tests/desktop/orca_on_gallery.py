"""Uses the gallery, whose path is the argument, with the desktop's own screen reader running, and checks what it says.

The reader speaks to a speech service with a silent voice, and its debug log keeps every phrase."""

import contextlib
import os
import re
import subprocess
import sys
import time

from desktop import ScreenReader, rerun_in_private_session, running, wait_for, xdotool

SETTLE = 1.5  # Seconds for the reader to speak after a key.


class Orca:
    """The screen reader, started fresh for one page, and what it has said since it was last asked."""

    def __init__(self, home):
        self.home = home
        self.prefs = os.path.join(home, "orca")
        self.runs = 0

    @contextlib.contextmanager
    def start(self):
        self.runs += 1
        self.log, self.heard = os.path.join(self.home, f"orca-{self.runs}.log"), 0
        command = ["orca", "--replace", "--debug-file", self.log, "-u", self.prefs]
        with subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as process:
            try:
                yield
            finally:
                process.terminate()  # It may take its time to say goodbye.
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()

    def said(self):
        """Every phrase since the last call."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as log:
            phrases = re.findall(r"SPEECH OUTPUT: '(.*)'", log.read())
        new, self.heard = phrases[self.heard :], len(phrases)
        return new

    def hear(self, *wanted):
        """Waits until it has said each of the phrases, in any order, each at most once."""
        heard = []

        def all_said():
            heard.extend(self.said())
            return all(any(phrase in said for said in heard) for phrase in wanted)

        try:
            wait_for(f"the reader to say {wanted}", all_said)
        except AssertionError as failure:
            raise AssertionError(f"It said only {heard}") from failure


def use_speech_dispatcher_silently(home):
    folder = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "speechd.conf"), "w", encoding="utf-8") as settings:
        settings.write('AddModule "dummy" "sd_dummy" "dummy.conf"\nDefaultModule dummy\n')


def press_keys(*keys):
    for key in keys:
        xdotool("key", key)
        time.sleep(SETTLE)


def with_page(gallery, reader, orca, page, flow):
    with running([gallery, "--page", page]):
        reader.find(f"Orvane Gallery \u2013 {page}", "frame")
        with orca.start():
            orca.hear("Screen reader on")
            time.sleep(2 * SETTLE)  # It listens to the keyboard a moment later.
            flow(reader, orca)


def search_and_expand(reader, orca):
    field = reader.find("Search the event log", "text")
    reader.point_at(field)
    xdotool("click", 1)
    xdotool("type", "blocked")
    orca.hear("of 50,000 events")
    press_keys("Tab", "Down")
    orca.hear("Events", "Page blocked: free-prizes.example.com", "collapsed")
    press_keys("Right")
    orca.hear("expanded")


def move_through_the_table(reader, orca):
    row = reader.find("invoice-1.pdf", "table row")
    reader.point_at(row)
    xdotool("click", 1)
    press_keys("Down")
    orca.hear("Quarantine", "table with 100000 rows 5 columns", "keygen-54796.docx")
    press_keys("Tab")
    orca.hear("Select item check box not checked")


def open_the_stop_scan_sheet(reader, orca):
    button = reader.find("Stop a smart scan", "push button")
    actions = button.queryAction()
    actions.doAction([actions.getName(index) for index in range(actions.nActions)].index("SetFocus"))
    press_keys("shift+Tab", "Tab", "space")  # By the keyboard, as a reader's user opens it.
    orca.hear("Threats may still be lurking", "Keep scanning push button")


def main():
    rerun_in_private_session()
    home = os.environ["HOME"]
    use_speech_dispatcher_silently(home)
    gallery = sys.argv[1]
    reader = ScreenReader()
    orca = Orca(home)
    with running(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL):
        wait_for("the window manager", lambda: xdotool("get_num_desktops"))
        with_page(gallery, reader, orca, "features/event-log", search_and_expand)
        with_page(gallery, reader, orca, "controls/table", move_through_the_table)
        with_page(gallery, reader, orca, "scanning/confirmations", open_the_stop_scan_sheet)


if __name__ == "__main__":
    main()
