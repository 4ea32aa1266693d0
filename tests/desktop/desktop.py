"""A desktop of the test's own, and the means to use it as a person and a screen reader would."""

import contextlib
import os
import subprocess
import sys
import tempfile
import time

from gi.repository import GLib
from PIL import Image

PATIENCE = 90  # Seconds. Only a failure waits this long.


def rerun_in_private_session(display=None):
    """Runs this program again with a session bus, a home of its own and the display that `display(home)` starts,
    an X server by default, and exits with its status."""
    if "ORVANE_PRIVATE_DESKTOP" in os.environ:
        return
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as home, (display or x_server)(home) as shown:
        kept = {name: value for name, value in os.environ.items() if name == "PATH" or name.endswith("SAN_OPTIONS")}
        own = {"ORVANE_PRIVATE_DESKTOP": "1", "HOME": home, "XDG_RUNTIME_DIR": home} | shown
        command = ["dbus-run-session", "--", sys.executable, "-B", *sys.argv]
        status = subprocess.call(command, env=kept | own | {"LANG": "C.UTF-8", "GSETTINGS_BACKEND": "memory"})
    sys.exit(status)


@contextlib.contextmanager
def x_server(home):
    """An X server of its own, whose display it gives."""
    reading, writing = os.pipe()
    server = ["Xvfb", "-displayfd", str(writing), "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"]
    with running(server, pass_fds=[writing]):
        os.close(writing)
        with os.fdopen(reading) as display:
            number = int(display.readline())
        yield {"DISPLAY": f":{number}"}


@contextlib.contextmanager
def wayland_compositor(size=(1600, 1000), scale=1):
    """A Wayland compositor of its own without a screen, drawn on a plain black desktop, whose settings for a client
    it gives. It has no seat, so nothing reaches a window but through the screen reader."""
    with tempfile.TemporaryDirectory(dir=os.environ["XDG_RUNTIME_DIR"]) as folder:
        settings = os.path.join(folder, "weston.ini")
        with open(settings, "w") as file:
            file.write("[shell]\nbackground-color=0xff000000\npanel-position=none\n")
        socket = f"{os.path.basename(folder)}/wayland"
        output = [f"--width={size[0] * scale}", f"--height={size[1] * scale}", f"--scale={scale}", "--use-pixman"]
        own = [f"--socket={socket}", f"--config={settings}", f"--log={folder}/weston.log", "--idle-time=0"]
        compositor = ["weston", "--backend=headless-backend.so", *output, *own, "--debug"]  # For screenshots.
        with running(compositor):
            wait_for("the compositor", lambda: os.path.exists(os.path.join(os.environ["XDG_RUNTIME_DIR"], socket)))
            client = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
            yield client | {"WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"}


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def screenshot(environment):
    """What the Wayland compositor that `environment` leads to shows, in pixels of its output."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["weston-screenshooter"], cwd=folder, env=environment, check=True, timeout=PATIENCE)
        (name,) = os.listdir(folder)
        with Image.open(os.path.join(folder, name)) as picture:
            return picture.convert("RGB")


def xdotool(*arguments):
    command = ["xdotool", *map(str, arguments)]
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=PATIENCE).stdout.strip()


def wait_for(what, condition):
    """Returns the first result of `condition` that is neither None nor False, taking the bus's events meanwhile.

    Until the deadline, whatever the condition raises counts as not yet: what it asks about may not be there yet, may
    have gone, or may be half drawn. Only at the deadline does the last of those become the failure's cause."""
    deadline, error = time.monotonic() + PATIENCE, None
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            if (result := condition()) is not None and result is not False:  # An element without children is falsy.
                return result
        except Exception as caught:  # pylint: disable=broad-exception-caught
            error = caught
        if time.monotonic() >= deadline:
            raise AssertionError(f"Waited in vain for {what}") from error
        time.sleep(0.02)


class ScreenReader:
    """Finds the elements of one program over AT-SPI, and remembers their events."""

    def __init__(self):
        switch_on = ["org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled"]
        subprocess.check_call(
            ["dbus-send", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", *switch_on, "variant:boolean:true"],
            stdout=subprocess.DEVNULL,
        )
        import pyatspi  # It connects as it is imported.

        pyatspi.setTimeout(PATIENCE * 1000, PATIENCE * 1000)
        pyatspi.Registry.registerEventListener(self._remember, "object")
        self.api = pyatspi
        self.events = []

    def _remember(self, event):
        self.events.append(event)

    def search(self, name, role=None, under=None):
        for child in under if under is not None else self.api.Registry.getDesktop(0):
            if child is None:
                continue
            if child.name == name and role in (None, child.getRoleName()):
                return child
            if (found := self.search(name, role, child)) is not None:
                return found
        return None

    def find(self, name, role=None, under=None):
        return wait_for(f"'{name}'", lambda: self.search(name, role, under))

    def hear(self, kind, matches):
        """Waits for such an event among those that have come since the last `forget`."""

        def is_wanted(event):
            with contextlib.suppress(GLib.Error):  # Its source may have gone since.
                return event.type.startswith(kind) and matches(event)

        wait_for(kind, lambda: any(map(is_wanted, list(self.events))))

    def hear_state(self, state, name):
        self.hear(f"object:state-changed:{state}", lambda event: event.detail1 and event.source.name == name)

    def forget(self):
        self.events.clear()

    def press(self, name):
        actions = self.find(name, "push button").queryAction()
        actions.doAction([actions.getName(index) for index in range(actions.nActions)].index("Press"))

    def extents(self, element):
        return element.queryComponent().getExtents(self.api.DESKTOP_COORDS)

    def point_at(self, element):
        box = self.extents(element)
        xdotool("mousemove", box.x + box.width // 2, box.y + box.height // 2)
