"""Uses the gallery, whose path is the argument, on a real X server with a window manager and a screen reader."""

import subprocess
import sys

from desktop import PATIENCE, ScreenReader, rerun_in_private_session, running, wait_for, xdotool


def expect(actual, wanted):
    assert actual == wanted, f"Got {actual!r} instead of {wanted!r}"


def type_and_paste(reader):
    field = reader.find("Network name", "text")
    reader.point_at(field)
    xdotool("click", 1)
    reader.hear_state("focused", "Network name")
    xdotool("type", "Home")
    reader.hear("object:text-changed:insert", lambda event: event.source == field)
    reader.hear("object:property-change:accessible-name", lambda event: event.source.name == "You typed: Home")
    expect((field.queryText().getText(0, -1), field.queryText().caretOffset), ("Home", 4))

    label = reader.find("Error 2F41", "label")
    reader.point_at(label)
    xdotool("click", 1)
    reader.hear_state("focused", label.name)
    xdotool("key", "ctrl+a", "ctrl+c")
    reader.point_at(field)
    xdotool("click", 1, "key", "End", "ctrl+v")
    reader.find("You typed: HomeError 2F41")
    xdotool("key", "ctrl+z")
    reader.find("You typed: Home")


def answer_sheets(reader):
    field = reader.find("Network name", "text")
    reader.press("Sheets and pop-ups")
    expect(reader.find("Empty the quarantine", "push button").description, "Asks before it deletes anything")
    wait_for("the field to go", lambda: reader.search("Network name") is None)
    assert not field.getState().contains(reader.api.STATE_SHOWING)

    reader.forget()
    reader.press("Empty the quarantine")
    sheet = reader.find("Empty the quarantine?", "dialog")
    reader.hear("object:children-changed:add", lambda event: event.any_data == sheet)
    reader.hear_state("focused", "Cancel")
    reader.press("Text")  # The sheet bars the way. Otherwise there would be no outcome to hear of.
    xdotool("key", "Tab")
    reader.hear_state("focused", "Delete")
    xdotool("key", "space")
    reader.press("Delete for good")
    reader.hear(
        "object:state-changed:showing",
        lambda event: event.source.getRoleName() == "notification" and event.source.name == "3 files deleted",
    )

    reader.press("Choose a location")
    reader.point_at(reader.find("Lisbon"))
    xdotool("click", 1)
    reader.find("Connected through Lisbon")


def resize_and_scroll(reader, window):
    reader.press("Constraints")
    frame = reader.find("Orvane Gallery \u2013 platform/constraints", "frame")
    last = reader.find("The rest")

    def narrow():
        xdotool("windowsize", window, 300, 400)
        wait_for("the content's least width", lambda: 900 < reader.extents(frame).width < 1400)
        # Read afresh each time: at first the frame may still have the width that it opened at.
        wait_for(
            "the window to match",
            lambda: f"Geometry: {reader.extents(frame).width}x400" in xdotool("getwindowgeometry", window),
        )

    # From its least width, whatever the width it opened at.
    narrow()
    before = reader.extents(last).x
    xdotool("windowsize", window, 1400, 400)
    wait_for("the content to widen", lambda: reader.extents(last).x > before + 200)
    narrow()

    top = reader.extents(last).y
    scroller = reader.find("", "scroll bar", under=last.parent)
    reader.point_at(last)
    xdotool("click", 5)
    wait_for("the page to scroll", lambda: reader.extents(last).y < top)
    reader.hear("object:property-change:accessible-value", lambda event: event.source == scroller)
    assert scroller.queryValue().currentValue > 0


def double_click_title_strip(reader, frame):
    box = reader.extents(frame)
    xdotool("mousemove", box.x + box.width // 2, box.y + 12, "click", "--repeat", 2, "--delay", 100, 1)


def zoom(reader):
    frame = reader.find("Orvane Gallery \u2013 platform/constraints", "frame")
    before = reader.extents(frame).width
    double_click_title_strip(reader, frame)
    wait_for("the window to fill the screen", lambda: reader.extents(frame).width > 1500)
    double_click_title_strip(reader, frame)
    wait_for("the window's former size", lambda: reader.extents(frame).width == before)


def opens_within_the_screen(window):
    """The screen of 1,000 points is too short for the whole dashboard, so the window takes what the screen leaves,
    less the window manager's frame."""
    expect(xdotool("getwindowgeometry", window).splitlines()[-1].strip(), "Geometry: 1340x936")


def main():
    rerun_in_private_session()
    reader = ScreenReader()
    with running(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL):
        wait_for("the window manager", lambda: xdotool("get_num_desktops"))
        with running([sys.argv[1], "--page", "platform/text"]) as gallery:
            window = wait_for("the window", lambda: xdotool("getactivewindow"))
            opens_within_the_screen(window)
            type_and_paste(reader)
            answer_sheets(reader)
            resize_and_scroll(reader, window)
            zoom(reader)
            xdotool("key", "alt+F4")
            expect(gallery.wait(PATIENCE), 0)


if __name__ == "__main__":
    main()
