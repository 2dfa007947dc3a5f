"""Corvan guides flightsim --follow to a landing at Barnstable 24 in closed loop."""

import time
import unittest

from followed_flight import corvan_followed_by_flightsim, guidance

NAV, ID, GOTO, SELECT, KNOB2, KNOB4 = 0, 2, 7, 25, 27, 28


class LandTest(unittest.TestCase):
    def test_corvan_brings_the_simulated_aircraft_to_runway_24(self):
        # South of the field, heading for it; a second of flight every 0.2 s.
        with corvan_followed_by_flightsim("41.55,-70.28,1555,0,100",
                                         pace=0.2, seconds=1200) as corvan:
            corvan.command(NAV)  # leave the introduction
            corvan.wait_for(lambda: corvan.state()["airport"] == "KHYA", seconds=60,
                            what="the nearest airport KHYA")
            # Line A to its airport slot and back, GOTO opens the runway page.
            for code, value in ((ID, 0), (KNOB2, -1), (NAV, 0), (GOTO, 0)):
                corvan.command(code, value)
            corvan.wait_for(lambda: corvan.state()["page"] == "5", what="the runway page")
            # 06, 15, 24, 33: two down to 24; left traffic; entry ANY -> DOWN.
            for code, value in ((SELECT, 1), (SELECT, 1), (KNOB2, -1), (KNOB4, 2), (GOTO, 0)):
                corvan.command(code, value)
            corvan.wait_for(lambda: guidance(corvan)["mode"] == "LAND", what="LAND mode")
            legs = []
            deadline = time.monotonic() + 200
            while time.monotonic() < deadline:
                g = guidance(corvan)
                if not legs or legs[-1] != g["leg"]:
                    legs.append(g["leg"])
                # Past the threshold the runway leg is next: the approach is flown.
                if legs[-2:] == ["ON FINAL", "ON RNWAY"]:
                    break
                time.sleep(0.1)
            self.assertEqual(legs[-2:], ["ON FINAL", "ON RNWAY"], legs)
            wanted = ["ON DOWN", "TN BASE", "ON BASE", "TN FINAL", "ON FINAL"]
            self.assertEqual([leg for leg in legs if leg in wanted][-5:], wanted, legs)
            self.assertEqual(corvan.state()["airport"], "KHYA")


if __name__ == "__main__":
    unittest.main()
