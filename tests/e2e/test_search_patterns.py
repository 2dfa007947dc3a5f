"""A pilot sets up the sector and the square search on the pattern setup page and Corvan
guides flightsim --follow through them in closed loop."""

import time
import unittest

from followed_flight import corvan_followed_by_flightsim, guidance

NAV, RNAV, GOTO, RESET, SELECT, KNOB2 = 0, 3, 7, 8, 25, 27


def choose(corvan, steps):
    """GO TO MENU, HOLD / PATTERN; the search here and along the present track."""
    corvan.command(GOTO)
    corvan.command(SELECT, 1)
    corvan.command(GOTO)
    corvan.wait_for(lambda: corvan.state()["page"] == "9", what="the pattern setup page")
    corvan.command(RESET)
    corvan.command(SELECT, steps)


def legs_until(corvan, done, seconds):
    legs = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        g = guidance(corvan)
        mode, leg = g["mode"], g["leg"]
        if not legs or legs[-1] != leg:
            legs.append(leg)
        if done(mode, leg):
            break
        time.sleep(0.05)
    return legs


class SearchPatternsTest(unittest.TestCase):
    def test_the_sector_is_flown_to_its_end_and_the_square_starts(self):
        # Twenty seconds of flight a second, in a wind.
        with corvan_followed_by_flightsim("41.60,-70.28,1500,0,95", pace=0.05, seconds=3000,
                                         wind="250,15") as corvan:
            corvan.command(NAV)  # leave the introduction
            corvan.wait_for(lambda: corvan.state()["airport"] == "KHYA", seconds=60,
                            what="the nearest airport KHYA")
            # The sector, three triangles to the left.
            choose(corvan, 5)
            corvan.command(RNAV)
            corvan.command(KNOB2, -1)
            corvan.command(GOTO)
            corvan.wait_for(lambda: guidance(corvan)["mode"] == "PATH", what="PATH mode")
            legs = legs_until(corvan, lambda mode, leg: mode != "PATH", 120)
            wanted = [f"SE {kind} {t}" for t in (1, 2, 3) for kind in ("L0", "LI")]
            self.assertEqual([leg for leg in legs if leg in wanted], wanted, legs)
            self.assertNotEqual(guidance(corvan)["mode"], "PATH", "the sector did not end")
            # The square after it.
            choose(corvan, -1)
            corvan.command(GOTO)
            legs = legs_until(corvan, lambda mode, leg: leg == "SQ SD 1", 60)
            self.assertIn("SQ LG 1", legs)
            self.assertEqual(legs[-1], "SQ SD 1")
            self.assertEqual(corvan.terminate(), 0, corvan.output())


if __name__ == "__main__":
    unittest.main()
