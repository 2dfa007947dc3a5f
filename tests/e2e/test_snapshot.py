import functools
import os
import shutil
import time
import unittest

from corvan_process import Corvan
from test_switchbox import PseudoTerminal, hardware_file


def sentence(body):
    checksum = functools.reduce(lambda total, c: total ^ c, body.encode(), 0)
    return f"${body}*{checksum:02X}\r\n".encode()


def ddmm(degrees, width):
    whole = int(degrees)
    return f"{whole:0{width}d}{(degrees - whole) * 60:07.4f}"


def fix(second, latitude, longitude_west, metres, quality=2):
    """One second of a receiver: RMC then GGA."""
    position = f"{ddmm(latitude, 2)},N,{ddmm(longitude_west, 3)},W"
    return (sentence(f"GPRMC,1200{second:02d}.00,A,{position},000.0,000.0,010203,015.0,W") +
            sentence(f"GPGGA,1200{second:02d}.00,{position},{quality},09,0.9,{metres:.1f},M,"
                     f"-30.0,M,,"))


class SnapshotTest(unittest.TestCase):
    def setUp(self):
        self.gps = PseudoTerminal()

    def tearDown(self):
        self.gps.close()

    def test_eight_fixes_after_id_make_a_report_of_their_mean(self):
        with Corvan(arguments=("cockpit",), environment={"CORVAN_COM2": self.gps.path},
                    prepare=lambda workdir: hardware_file(workdir, "cockpit", gpsport=2,
                                                          portrait=1)) as corvan:
            corvan.command(0)  # NAV: leave the introduction
            corvan.command(9)  # NAV and DATA: the options
            corvan.command(25, 6)  # select knob down to "STATISTICS"
            corvan.command(7)  # GOTO
            corvan.wait_for(lambda: corvan.state()["page"] == "11", what="the snapshot page")
            corvan.command(2)  # ID
            corvan.wait_for(lambda: corvan.state()["message"] == "SNAPSHOT STARTED",
                            what="the start")
            # Fixes of the other quality count for nothing.
            self.gps.send(fix(0, 41.5, 71.0, 20.0, quality=1))
            # Latitudes 41.6699 and 41.6701 in turn (mean 41.67), longitudes all 70.28 W.
            for second in range(1, 9):
                latitude = 41.67 + (0.0001 if second % 2 else -0.0001)
                self.gps.send(fix(second, latitude, 70.28, 16.0 + second))
                time.sleep(0.2)
            report = os.path.join(corvan.workdir, "snapshot", "SNP00000.TXT")
            corvan.wait_for(lambda: os.path.exists(report), what="the report file")
            corvan.wait_for(lambda: corvan.state()["message"] == "SNAPSHOT FINISHED",
                            what="the finished message")
            with open(report, "rb") as file:
                lines = file.read().decode().split("\n")
            image = corvan.screenshot("snapshot.png")
            self.assertGreater(len(image.colours()), 3)
            if os.environ.get("CORVAN_SHOT_DIR"):
                shutil.copy(os.path.join(corvan.folder, "snapshot.png"),
                            os.path.join(os.environ["CORVAN_SHOT_DIR"], "corvan-snapshot.png"))
            self.assertEqual(corvan.terminate(), 0, corvan.output())
        self.assertEqual(lines[0], "Location =  41.6700000N Latitude  70.2800000W Longitude")
        # The spread of +-0.0001 degrees north: 0.0001 * 60 * 6076.1155 * sqrt(8/7).
        self.assertEqual(lines[1], "   8 Samples -> Standard deviation of 39.0 feet")
        self.assertEqual(lines[2], "FAA format in seconds: 150012.00000N 253008.00000W")
        self.assertEqual(lines[3], "")
        self.assertEqual(len(lines), 4)


if __name__ == "__main__":
    unittest.main()
