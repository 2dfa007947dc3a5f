"""The pattern setup page on the screen: the chosen pattern's picture, the highlighted
fields, and (with CORVAN_SHOT_DIR set, for the README) the situation display flying the
holding."""

import os
import shutil
import subprocess
import time
import unittest

from corvan_process import Corvan
from test_switchbox import hardware_file

NAV, ID, RNAV, GOTO, SELECT, KNOB1, KNOB2 = 0, 2, 3, 7, 25, 26, 27
INK, SELECTED = (0, 0, 0), (155, 255, 155)
SHOT_DIR = os.environ.get("CORVAN_SHOT_DIR")


def count(image, colour, left, top, right, bottom):
    return sum(1 for y in range(top, bottom) for x in range(left, right)
               if image.pixel(x, y) == colour)


class PatternScreensTest(unittest.TestCase):
    def setUp(self):
        self.environment = {}
        self.flightsim = None

    def tearDown(self):
        if self.flightsim:
            self.flightsim.terminate()
            self.flightsim.wait(10)
            self.flightsim.stdout.close()
            self.flightsim.stderr.close()

    def start_flightsim(self, workdir):
        # 6 NM south-west of the Chatham NDB (COX), heading for it; a second every 0.1 s.
        self.flightsim = subprocess.Popen(
            [os.environ["FLIGHTSIM_BIN"], "--follow", os.path.join(workdir, "corvan.sock"),
             "--pty", "--start", "41.62,-70.10,2055,45,100", "--pace", "0.1",
             "--seconds", "1800"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.environment["CORVAN_COM2"] = self.flightsim.stdout.readline().strip()
        hardware_file(workdir, "cockpit", gpsport=2)

    def shot(self, corvan, name):
        image = corvan.screenshot(name)
        if SHOT_DIR:
            shutil.copy(os.path.join(corvan.folder, name), os.path.join(SHOT_DIR, name))
        return image

    def test_the_setup_page_shows_the_pattern_and_the_knobs_fields(self):
        with Corvan(arguments=("cockpit",), environment=self.environment,
                    prepare=self.start_flightsim) as corvan:
            corvan.command(NAV)  # leave the introduction
            corvan.wait_for(lambda: corvan.state()["airport"] == "KCQX", seconds=60,
                            what="the nearest airport Chatham from the fixes")
            time.sleep(2)  # past the receiver's first sentences, the display shows the fix
            # Line A to its NDB slot, GOTO: the GO TO MENU; HOLD / PATTERN: page 9.
            for code, value in ((ID, 0), (KNOB2, 1), (NAV, 0), (GOTO, 0), (SELECT, 1), (GOTO, 0)):
                corvan.command(code, value)
            corvan.wait_for(lambda: corvan.state()["page"] == "9", what="the pattern setup page")
            # 2000 ft, inbound 270 (16 x 16 + 3 x 3 + 2 x 2 + 1 degrees).
            for code, value in ((KNOB1, 10), (KNOB2, 16), (KNOB2, 3), (KNOB2, 2), (KNOB2, 1)):
                corvan.command(code, value)
            self.assertIn("HOLDING PATTERN |    ALT: 2000 FT", corvan.ask("page"))
            # Landscape: the page is the right-hand strip, its top (the picture) at the top.
            holding = self.shot(corvan, "corvan-pattern-setup.png")
            holding_ink = count(holding, INK, 470, 0, 640, 200)
            self.assertGreater(holding_ink, 100)
            # Direction and speed highlighted: two values more than the altitude alone.
            direction_group = count(holding, SELECTED, 450, 200, 640, 480)

            corvan.command(SELECT, 1)  # over the trackline to the parallel track
            corvan.command(SELECT, 1)  # the creeping line
            corvan.command(RNAV)  # length and width
            self.assertIn("CREEPING LINE PATTERN", corvan.ask("page"))
            creeping = self.shot(corvan, "corvan-pattern-setup-search.png")
            self.assertNotEqual(count(creeping, INK, 470, 0, 640, 200), holding_ink)
            self.assertGreater(count(creeping, SELECTED, 450, 200, 640, 480), 0)
            self.assertGreater(direction_group, 0)

            if SHOT_DIR:
                self.fly_the_holding(corvan)
            self.assertEqual(corvan.terminate(), 0, corvan.output())

    def fly_the_holding(self, corvan):
        corvan.command(SELECT, -1)
        corvan.command(SELECT, -1)  # back over the trackline to the holding
        corvan.command(GOTO)
        racetrack = ("HD TN IN", "HD FORWD", "HD TN OT")
        seen = []
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline and len(seen) < 4:
            words = corvan.ask("guidance").split(" ")
            leg = " ".join(words[words.index("leg") + 1:])
            if leg in racetrack and (not seen or seen[-1] != leg):
                seen.append(leg)
            time.sleep(0.1)
        self.assertEqual(len(seen), 4, seen)
        self.shot(corvan, "corvan-holding.png")


if __name__ == "__main__":
    unittest.main()
