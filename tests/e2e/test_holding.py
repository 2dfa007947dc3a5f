"""From the GO TO MENU a holding at LFV is set up with the knobs and started; Corvan guides
flightsim --follow through the entry onto the racetrack in closed loop."""

import time
import unittest

from followed_flight import corvan_followed_by_flightsim, guidance

NAV, GOTO, SELECT, KNOB1, KNOB2 = 0, 7, 25, 26, 27


class HoldingTest(unittest.TestCase):
    def test_a_holding_set_up_on_the_pattern_page_is_entered_and_flown(self):
        # 4 NM west-south-west of LFV (line A's VOR in a fresh folder), heading for it;
        # a second of flight every 0.2 s.
        with corvan_followed_by_flightsim("42.0000,-70.1239,1500,75,95",
                                         pace=0.2, seconds=1200) as corvan:
            corvan.command(NAV)  # leave the introduction
            # Fixes near LFV: the nearest airport is no longer the one of the start-up.
            corvan.wait_for(lambda: corvan.state()["airport"] not in ("", "KCQX"),
                            seconds=60, what="the first fixes")
            # GOTO on line A's VOR opens the GO TO MENU; HOLD / PATTERN opens page 9.
            for code, value in ((GOTO, 0), (SELECT, 1), (GOTO, 0)):
                corvan.command(code, value)
            corvan.wait_for(lambda: corvan.state()["page"] == "9", what="the pattern page")
            # 1500 ft, inbound 030 (5 x 5 + 2 x 2 + 1 degrees), then start.
            for code, value in ((KNOB1, 5), (KNOB2, 5), (KNOB2, 2), (KNOB2, 1), (GOTO, 0)):
                corvan.command(code, value)
            corvan.wait_for(lambda: corvan.state()["page"] == "0", what="the RNAV page")
            # From the west the fix lies 45 degrees right of the inbound course.
            self.assertTrue(corvan.state()["message"].startswith("DIRECT B"),
                            corvan.state())
            self.assertEqual(guidance(corvan)["mode"], "PATH")
            legs = []
            # The entry's turn outbound, then away from the fix and inbound again on the
            # racetrack ("END ENTRY" between them lasts one fix and may pass unseen).
            wanted = ["HD ENTRY", "HD TN OT", "HD AWAY", "HD TN IN"]
            deadline = time.monotonic() + 150
            while time.monotonic() < deadline:
                leg = guidance(corvan)["leg"]
                if leg != "-" and (not legs or legs[-1] != leg):
                    legs.append(leg)
                if [leg for leg in legs if leg in wanted] == wanted:
                    break
                time.sleep(0.05)
            self.assertEqual([leg for leg in legs if leg in wanted], wanted, legs)
            self.assertEqual(legs[0], "HD ENTRY", legs)
            self.assertEqual(guidance(corvan)["mode"], "PATH")


if __name__ == "__main__":
    unittest.main()
