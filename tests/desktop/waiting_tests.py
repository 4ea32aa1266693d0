"""How the desktop tests wait: what isn't there yet is asked about again until the deadline, and only then fails."""

import subprocess
import unittest
from unittest import mock

from PIL import Image

import desktop
import gallery_on_wayland


def answers(*outcomes):
    """A condition that gives each outcome in turn, raising those that are exceptions, and then the last for ever."""
    remaining = list(outcomes)

    def condition():
        outcome = remaining.pop(0) if len(remaining) > 1 else remaining[0]
        if isinstance(outcome, Exception):
            raise outcome
        return outcome

    return condition


class WaitFor(unittest.TestCase):
    def test_whatever_a_condition_raises_before_the_deadline_is_asked_again(self):
        for early in (
            AssertionError("The compositor shows nothing"),
            subprocess.TimeoutExpired("weston-screenshooter", 1),
            ValueError("not enough values to unpack"),
            OSError("the screenshot went"),
        ):
            with self.subTest(early=early):
                self.assertEqual(desktop.wait_for("it", answers(early, None, False, early, "shown")), "shown")

    def test_at_the_deadline_the_last_failure_is_the_cause(self):
        with mock.patch.object(desktop, "PATIENCE", 0.1):
            with self.assertRaisesRegex(AssertionError, "Waited in vain for the page") as raised:
                desktop.wait_for("the page", answers(KeyError("first"), ValueError("last")))
        self.assertIsInstance(raised.exception.__cause__, ValueError)
        with mock.patch.object(desktop, "PATIENCE", 0.1), self.assertRaises(AssertionError) as raised:
            desktop.wait_for("the page", answers(None))
        self.assertIsNone(raised.exception.__cause__)

    def test_a_blank_or_barely_painted_screen_is_not_yet_the_page(self):
        blank = Image.new("RGB", (40, 30))
        self.assertIsNone(gallery_on_wayland.window_in(blank))
        self.assertIsNone(gallery_on_wayland.painted(blank))
        blank.paste((200, 10, 10), (5, 5, 15, 10))
        self.assertEqual(gallery_on_wayland.window_in(blank), ((5, 5, 15, 10), [(50, (200, 10, 10))]))
        self.assertIsNone(gallery_on_wayland.painted(blank))


if __name__ == "__main__":
    unittest.main()
