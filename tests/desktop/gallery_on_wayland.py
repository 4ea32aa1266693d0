"""Shows the gallery, whose path is the argument, in a Wayland compositor at scales 1 and 2, and works it through the
screen reader."""

import contextlib
import sys

from desktop import ScreenReader, rerun_in_private_session, running, screenshot, wait_for, wayland_compositor

CONTENT_WIDTH = 1340  # The gallery's window, less the frame that the toolkit draws round it.


def window_in(picture):
    """The window's rectangle in the picture, frame and all, on the black desktop, and the colours within it, or None
    while the compositor shows nothing."""
    box = picture.getbbox()
    return None if box is None else (box, picture.crop(box).getcolors(1 << 24))


def show_gallery(reader, scale):
    with wayland_compositor(scale=scale) as environment:
        with running([sys.argv[1], "--page", "platform/text"], env=environment):
            frame = reader.find("Orvane Gallery \u2013 platform/text", "frame")
            wait_for("the window to show", lambda: frame.getState().contains(reader.api.STATE_SHOWING))
            size = reader.extents(frame)
            assert size.width >= CONTENT_WIDTH, f"The window is {size.width} wide"

            # The compositor shows the window whole at its scale, and it is painted in more than a colour or two.
            reader.find("Network name", "text")
            box, colours = wait_for("the page to be painted", lambda: painted(screenshot(environment)))
            assert CONTENT_WIDTH * scale <= box[2] - box[0] < (CONTENT_WIDTH + 40) * scale, f"Shown as {box}"
            assert len(colours) > 20, f"Painted in {len(colours)} colours"

            # Another page, chosen as a screen reader would, is painted in place of the first.
            reader.press("Sheets and pop-ups")
            reader.find("Orvane Gallery \u2013 platform/sheets", "frame")
            reader.find("Empty the quarantine", "push button")
            wait_for("the other page to be painted", lambda: repainted(screenshot(environment), colours))

        wait_for("the window to go", lambda: reader.search("Orvane Gallery \u2013 platform/sheets", "frame") is None)


def painted(picture):
    """The window's rectangle and colours once more than a colour or two are painted in it, or else None."""
    shown = window_in(picture)
    return shown if shown and len(shown[1]) > 20 else None


def repainted(picture, former):
    """Whether the window shows other colours than `former`."""
    shown = window_in(picture)
    return shown is not None and shown[1] != former


def main():
    rerun_in_private_session(display=lambda home: contextlib.nullcontext({}))
    reader = ScreenReader()
    for scale in (1, 2):
        show_gallery(reader, scale)


if __name__ == "__main__":
    main()
