import os
import unittest

from corvan_process import Corvan, read_png
from test_switchbox import hardware_file

GOLDEN = os.path.join(os.path.dirname(__file__), "golden")


class IntroductionTest(unittest.TestCase):
    """The warning the program starts on, turned onto the landscape window and upright, pixel
    for pixel as the pictures kept beside this test (CORVAN_UPDATE_GOLDEN=1 rewrites them)."""

    def check(self, corvan, name):
        screen = corvan.screenshot(name + ".png")
        golden = os.path.join(GOLDEN, name + ".png")
        if os.environ.get("CORVAN_UPDATE_GOLDEN") == "1":
            os.replace(os.path.join(corvan.folder, name + ".png"), golden)
            return
        expected = read_png(golden)
        self.assertEqual((screen.width, screen.height), (expected.width, expected.height))
        differing = sum(1 for y in range(screen.height) if screen.rows[y] != expected.rows[y])
        self.assertEqual(differing, 0, f"{differing} rows differ from {golden}")

    def test_turned_onto_the_landscape_window(self):
        with Corvan() as corvan:
            self.assertEqual(corvan.state()["page"], "15")
            self.check(corvan, "introduction_landscape")
            self.assertEqual(corvan.terminate(), 0, corvan.output())

    def test_upright(self):
        with Corvan(arguments=("upright",),
                    prepare=lambda workdir: hardware_file(workdir, "upright", portrait=1)) as corvan:
            self.check(corvan, "introduction_portrait")
            self.assertEqual(corvan.terminate(), 0, corvan.output())


if __name__ == "__main__":
    unittest.main()
