"""Corvan guides flightsim --follow to a landing at Barnstable 24 in closed loop."""

import os
import subprocess
import time
import unittest

from corvan_process import Corvan
from test_switchbox import hardware_file

NAV, ID, GOTO, SELECT, KNOB2, KNOB4 = 0, 2, 7, 25, 27, 28


def guidance(corvan):
    words = corvan.ask("guidance").split(" ")
    return {"mode": words[1], "leg": " ".join(words[words.index("leg") + 1:])}


class LandTest(unittest.TestCase):
    def test_corvan_brings_the_simulated_aircraft_to_runway_24(self):
        environment = {}
        flightsim = {}

        def start_flightsim(workdir):
            # South of the field, heading for it; a second of flight every 0.2 s.
            flightsim["process"] = subprocess.Popen(
                [os.environ["FLIGHTSIM_BIN"], "--follow", os.path.join(workdir, "corvan.sock"),
                 "--pty", "--start", "41.55,-70.28,1555,0,100", "--pace", "0.2",
                 "--seconds", "1200"],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            environment["CORVAN_COM2"] = flightsim["process"].stdout.readline().strip()
            hardware_file(workdir, "cockpit", gpsport=2)

        try:
            with Corvan(arguments=("cockpit",), environment=environment,
                        prepare=start_flightsim) as corvan:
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
        finally:
            process = flightsim.get("process")
            if process:
                process.terminate()
                process.wait(10)


if __name__ == "__main__":
    unittest.main()
