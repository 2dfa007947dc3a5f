"""A pilot sets up the sector and the square search on the pattern setup page and Corvan
guides flightsim --follow through them in closed loop."""

import os
import subprocess
import time
import unittest

from corvan_process import Corvan
from test_switchbox import hardware_file

NAV, RNAV, GOTO, RESET, SELECT, KNOB2 = 0, 3, 7, 8, 25, 27


def guidance(corvan):
    words = corvan.ask("guidance").split(" ")
    return words[1], " ".join(words[words.index("leg") + 1:])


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
        mode, leg = guidance(corvan)
        if not legs or legs[-1] != leg:
            legs.append(leg)
        if done(mode, leg):
            break
        time.sleep(0.05)
    return legs


class SearchPatternsTest(unittest.TestCase):
    def test_the_sector_is_flown_to_its_end_and_the_square_starts(self):
        environment = {}
        flightsim = {}

        def start_flightsim(workdir):
            # Twenty seconds of flight a second, in a wind.
            flightsim["process"] = subprocess.Popen(
                [os.environ["FLIGHTSIM_BIN"], "--follow", os.path.join(workdir, "corvan.sock"),
                 "--pty", "--start", "41.60,-70.28,1500,0,95", "--wind", "250,15",
                 "--pace", "0.05", "--seconds", "3000"],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            environment["CORVAN_COM2"] = flightsim["process"].stdout.readline().strip()
            hardware_file(workdir, "cockpit", gpsport=2)

        try:
            with Corvan(arguments=("cockpit",), environment=environment,
                        prepare=start_flightsim) as corvan:
                corvan.command(NAV)  # leave the introduction
                corvan.wait_for(lambda: corvan.state()["airport"] == "KHYA", seconds=60,
                                what="the nearest airport KHYA")
                # The sector, three triangles to the left.
                choose(corvan, 5)
                corvan.command(RNAV)
                corvan.command(KNOB2, -1)
                corvan.command(GOTO)
                corvan.wait_for(lambda: guidance(corvan)[0] == "PATH", what="PATH mode")
                legs = legs_until(corvan, lambda mode, leg: mode != "PATH", 120)
                wanted = [f"SE {kind} {t}" for t in (1, 2, 3) for kind in ("L0", "LI")]
                self.assertEqual([leg for leg in legs if leg in wanted], wanted, legs)
                self.assertNotEqual(guidance(corvan)[0], "PATH", "the sector did not end")
                # The square after it.
                choose(corvan, -1)
                corvan.command(GOTO)
                legs = legs_until(corvan, lambda mode, leg: leg == "SQ SD 1", 60)
                self.assertIn("SQ LG 1", legs)
                self.assertEqual(legs[-1], "SQ SD 1")
                self.assertEqual(corvan.terminate(), 0, corvan.output())
        finally:
            process = flightsim.get("process")
            if process:
                process.terminate()
                process.wait(10)
                process.stdout.close()
                process.stderr.close()


if __name__ == "__main__":
    unittest.main()
