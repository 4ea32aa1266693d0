"""Uses the gallery, whose path is the argument, with the desktop's own screen reader running, and checks what it says.

The reader speaks to a speech service with a silent voice, and its debug log keeps every phrase. The log is written to
a terminal of the test's own: to a file the reader writes it in blocks, so that a phrase could reach it many seconds
after it was spoken, or only as the reader quits. On a terminal each line comes as it is written. Nothing here sleeps
for a while in the hope that the reader has caught up: the test waits for the log to show what it needs."""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

from desktop import ScreenReader, rerun_in_private_session, running, wait_for, xdotool

QUITTING = 10  # Seconds that the reader is given to quit before it is killed.
DEADLINE = 480  # Seconds for the whole test, within the time that CTest allows, so that the reader is still stopped.


class Log:
    """The lines that the reader writes to a terminal, gathered as they come."""

    def __init__(self):
        self.master, self.terminal = os.openpty()
        tty.setraw(self.terminal)  # Lines as they are written, without the terminal's own translations.
        self.path = os.ttyname(self.terminal)
        self.lines, self._partial, self._lock = [], b"", threading.Lock()
        self._reader = threading.Thread(target=self._gather, daemon=True)
        self._reader.start()

    def _gather(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # The last writer has gone.
                return
            if not chunk:
                return
            *complete, self._partial = (self._partial + chunk).split(b"\n")
            with self._lock:
                self.lines.extend(line.decode("utf-8", "replace") for line in complete)

    def since(self, start):
        with self._lock:
            return self.lines[start:]

    def close(self):
        os.close(self.terminal)
        self._reader.join(QUITTING)
        os.close(self.master)


class Orca:
    """The screen reader, started fresh for one page with settings of its own, and what it has said since."""

    def __init__(self, home):
        self.home = home

    @contextlib.contextmanager
    def start(self):
        self.log, self.heard = Log(), 0
        with tempfile.TemporaryDirectory(dir=self.home) as settings, tempfile.TemporaryFile() as self.errors:
            # The reader ends or defers to any other of the same user that goes by its name, even one on another
            # desktop: the person's own, or another test's. Run by its interpreter it has another name, so that it
            # neither ends one nor is ended by one, and it isn't told to replace one.
            command = [sys.executable, shutil.which("orca"), "--debug-file", self.log.path, "-u", settings]
            # A session of its own, so that it goes with whatever it started.
            self.process = subprocess.Popen(
                command, stdout=self.errors, stderr=subprocess.STDOUT, start_new_session=True
            )
            try:
                yield
            finally:
                stop(self.process)
                self.log.close()

    def said(self):
        """Every phrase since the last call."""
        lines = self.log.since(self.heard)
        self.heard += len(lines)
        return [match[1] for line in lines if (match := re.search(r"SPEECH OUTPUT: '(.*?)' ?\{'established", line))]

    def hear(self, *wanted):
        """Waits until it has said each of the phrases, in any order and whatever their case, as a listener hears them:
        a title shown in capitals is spoken as it is shown."""
        heard = []

        def all_said():
            heard.extend(self.said())
            return all(any(phrase.casefold() in said.casefold() for said in heard) for phrase in wanted)

        try:
            wait_for(f"the reader to say {wanted}", lambda: all_said() or self.has_quit())
        except AssertionError as failure:
            raise AssertionError(f"It said only {heard}") from failure
        if not all_said():
            self.errors.seek(0)
            raise AssertionError(f"The reader quit: {self.errors.read().decode(errors='replace')[-2000:]}")

    def has_quit(self):
        return self.process.poll() is not None

    def press(self, key):
        """Presses a key and waits until the reader has had it, so that what it says next follows the key."""
        start = len(self.log.since(0))
        xdotool("key", key)
        pattern = re.compile(r"PROCESS ATSPI_KEY_PRESSED_EVENT: '([^']*)'")

        def had_it():  # Modifiers come as keys of their own, and shift+Tab comes as another name.
            found = (pattern.search(line) for line in self.log.since(start))
            return any(match and not re.match(r"(Shift|Control|Alt|Super)_", match[1]) for match in found)

        wait_for(f"the reader to have {key}", had_it)

    def wait_until_listening(self):
        """The reader hears the keyboard a while after it has said that it is on: a key that does nothing shows when."""

        def hears_keys():
            start = len(self.log.since(0))
            xdotool("key", "Shift_L")
            return wait_briefly(lambda: any("KEYBOARD_EVENT" in line for line in self.log.since(start)))

        wait_for("the reader to listen to the keyboard", hears_keys)


def wait_briefly(condition, seconds=1.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


def stop(process):
    """Asks the reader to quit, and kills it and all that it started if it hasn't within a while."""
    with contextlib.suppress(ProcessLookupError):
        os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(QUITTING)
    except subprocess.TimeoutExpired:
        print("The reader didn't quit in time, and is killed", flush=True)
    with contextlib.suppress(ProcessLookupError):
        os.killpg(process.pid, signal.SIGKILL)
    process.wait(QUITTING)


def use_speech_dispatcher_silently(home):
    folder = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "speechd.conf"), "w", encoding="utf-8") as settings:
        settings.write('AddModule "dummy" "sd_dummy" "dummy.conf"\nDefaultModule dummy\n')


def with_page(gallery, reader, orca, page, flow):
    with running([gallery, "--page", page]):
        title = f"Orvane Gallery \u2013 {page}"
        reader.find(title, "frame")
        with orca.start():
            orca.hear("Screen reader on", title)
            orca.wait_until_listening()
            flow(reader, orca)
        print(f"{page}: heard what it should", flush=True)


def search_and_expand(reader, orca):
    field = reader.find("Search the event log", "text")
    reader.point_at(field)
    xdotool("click", 1)
    xdotool("type", "blocked")
    orca.hear("of 50,000 events")
    orca.press("Tab")
    orca.hear("Events")
    orca.press("Down")
    orca.hear("Page blocked: free-prizes.example.com", "collapsed")
    orca.press("Right")
    orca.hear("expanded")


def move_through_the_table(reader, orca):
    row = reader.find("invoice-1.pdf", "table cell")
    reader.point_at(row)
    xdotool("click", 1)
    orca.hear("Quarantine", "table with 100000 rows 5 columns")
    orca.press("Down")  # A new row is read whole, cell by cell.
    orca.hear("keygen-54796.docx", "/Applications", "2.7 MB", "2 min ago")
    orca.press("Tab")
    orca.hear("Select item check box not checked")
    orca.press("Tab")  # Across the row to its last column: the reader names the column it has come to.
    orca.hear("Found", "More actions push button")


def open_the_stop_scan_sheet(reader, orca):
    button = reader.find("Stop a smart scan", "push button")
    actions = button.queryAction()
    actions.doAction([actions.getName(index) for index in range(actions.nActions)].index("SetFocus"))
    for key in ("shift+Tab", "Tab", "space"):  # By the keyboard, as a reader's user opens it.
        orca.press(key)
    orca.hear("Threats may still be lurking", "Keep scanning push button")


def give_up(*_):
    raise TimeoutError(f"The flows took longer than {DEADLINE} seconds")


def main():
    rerun_in_private_session()
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(DEADLINE)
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
