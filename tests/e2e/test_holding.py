"""From the GO TO MENU a holding at LFV is set up with the knobs and started; Corvan guides
flightsim --follow through the entry onto the racetrack in closed loop."""

import os
import subprocess
import time
import unittest

from corvan_process import Corvan
from test_switchbox import hardware_file

NAV, GOTO, SELECT, KNOB1, KNOB2 = 0, 7, 25, 26, 27


def guidance(corvan):
    words = corvan.ask("guidance").split(" ")
    return {"mode": words[1], "leg": " ".join(words[words.index("leg") + 1:])}


class HoldingTest(unittest.TestCase):
    def test_a_holding_set_up_on_the_pattern_page_is_entered_and_flown(self):
        environment = {}
        flightsim = {}

        def start_flightsim(workdir):
            # 4 NM west-south-west of LFV (line A's VOR in a fresh folder), heading for it;
            # a second of flight every 0.2 s.
            flightsim["process"] = subprocess.Popen(
                [os.environ["FLIGHTSIM_BIN"], "--follow", os.path.join(workdir, "corvan.sock"),
                 "--pty", "--start", "42.0000,-70.1239,1500,75,95", "--pace", "0.2",
                 "--seconds", "1200"],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            environment["CORVAN_COM2"] = flightsim["process"].stdout.readline().strip()
            hardware_file(workdir, "cockpit", gpsport=2)

        try:
            with Corvan(arguments=("cockpit",), environment=environment,
                        prepare=start_flightsim) as corvan:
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
        finally:
            process = flightsim.get("process")
            if process:
                process.terminate()
                process.wait(10)
                process.stdout.close()
                process.stderr.close()


if __name__ == "__main__":
    unittest.main()
