import os
import select
import shutil
import subprocess
import tempfile
import time
import unittest

from corvan_process import Corvan
from test_switchbox import PseudoTerminal, hardware_file

FLIGHT = b"""runway 41.67422276 -70.26758005 41.66459945 -70.28277452 55
time 14:00:00
speed 90
hold 5
fly 40
"""


def flight_sentences():
    """One line list per simulated second, from the real simulator."""
    output = subprocess.run([os.environ["FLIGHTSIM_BIN"], "-"], input=FLIGHT, check=True,
                            capture_output=True).stdout
    seconds, current = [], []
    for line in output.splitlines(keepends=True):
        if line.startswith(b"$GPRMC") and current:
            seconds.append(current)
            current = []
        current.append(line)
    seconds.append(current)
    return seconds


class GpsPortTest(unittest.TestCase):
    def setUp(self):
        self.gps = PseudoTerminal()

    def tearDown(self):
        self.gps.close()

    def start(self):
        return Corvan(arguments=("cockpit",), environment={"CORVAN_COM2": self.gps.path},
                      prepare=lambda workdir: hardware_file(workdir, "cockpit", gpsport=2))

    def test_a_recording_holds_the_simulated_positions(self):
        seconds = flight_sentences()
        self.assertGreater(len(seconds), 30)
        with self.start() as corvan:
            corvan.command(0)  # NAV: leave the introduction
            corvan.command(33)  # start recording
            for second in seconds:
                self.gps.send(b"".join(second))
                time.sleep(0.03)  # the line ring holds 19 lines; give the window thread a turn
            corvan.wait_for(lambda: corvan.state()["view"] == "0", what="the situation view")
            corvan.command(33)  # stop recording
            self.assertEqual(corvan.terminate(), 0, corvan.output())
            flight_folder = os.path.join(corvan.workdir, "flight")
            recordings = [name for name in os.listdir(flight_folder) if name != "PATTERN.flt"]
            self.assertEqual(len(recordings), 1, recordings)
            with open(os.path.join(flight_folder, recordings[0]), "rb") as file:
                lines = file.read().splitlines()
        self.assertGreater(len(lines), 30, lines[:3])
        # Every line carries a position on the runway or the climb-out from Barnstable.
        for line in lines:
            fields = line.split(b",")
            self.assertAlmostEqual(float(fields[2]), 41.67, delta=0.05, msg=line)
            self.assertAlmostEqual(float(fields[3]), 70.28, delta=0.05, msg=line)

    def test_derozu_asks_the_receiver_for_its_initialisation(self):
        with self.start() as corvan:
            self.gps.send(b"DEROZU\r\n")
            received = b""
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and received.count(b"\n") < 2:
                readable, _, _ = select.select([self.gps.master], [], [], 0.1)
                if readable:
                    received += os.read(self.gps.master, 4096)
            self.assertGreaterEqual(received.count(b"\n"), 2, received)
            self.assertTrue(received.startswith(b"$"), received)
            self.assertEqual(corvan.terminate(), 0, corvan.output())


class ReconnectTest(unittest.TestCase):
    """A receiver on a USB adapter comes and goes: the port follows its link to the new device."""

    def test_the_gps_port_follows_its_link_to_a_new_device(self):
        first, second = PseudoTerminal(), PseudoTerminal()
        folder = tempfile.mkdtemp(prefix="corvan-link-")
        link = os.path.join(folder, "gps")
        os.symlink(first.path, link)
        try:
            with Corvan(arguments=("cockpit",), environment={"CORVAN_COM2": link},
                        prepare=lambda workdir: hardware_file(workdir, "cockpit", gpsport=2)) as corvan:
                first.send(flight_sentences()[0][0])
                first.close()  # the adapter is pulled in the middle of the stream
                corvan.wait_for(lambda: corvan.state()["message"] == "PORT 2 LOST",
                                what="the lost port")
                os.unlink(link)
                os.symlink(second.path, link)
                corvan.wait_for(lambda: corvan.state()["message"] == "PORT 2 BACK",
                                seconds=15, what="the port back")
                second.send(b"DEROZU\r\n")
                self.assertIn(b"$IIGPQ,DEROZU*", read_until(second, b"\n", 10))
                self.assertEqual(corvan.terminate(), 0, corvan.output())
        finally:
            second.close()
            shutil.rmtree(folder, ignore_errors=True)

    def test_a_receiver_missing_at_start_is_found_when_it_comes(self):
        folder = tempfile.mkdtemp(prefix="corvan-link-")
        link = os.path.join(folder, "gps")
        receiver = PseudoTerminal()
        try:
            with Corvan(arguments=("cockpit",), environment={"CORVAN_COM2": link},
                        prepare=lambda workdir: hardware_file(workdir, "cockpit", gpsport=2)) as corvan:
                # The start goes on: the socket answers and the failure is in the log.
                self.assertEqual(corvan.state()["page"], "15")
                self.assertIn("CComm Construction Failure:", corvan.output())
                os.symlink(receiver.path, link)
                corvan.wait_for(lambda: corvan.state()["message"] == "PORT 2 BACK",
                                seconds=15, what="the port found")
                receiver.send(b"DEROZU\r\n")
                self.assertIn(b"$IIGPQ,DEROZU*", read_until(receiver, b"\n", 10))
                self.assertEqual(corvan.terminate(), 0, corvan.output())
        finally:
            receiver.close()
            shutil.rmtree(folder, ignore_errors=True)


def read_until(terminal, ending, seconds):
    received = b""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and ending not in received:
        readable, _, _ = select.select([terminal.master], [], [], 0.1)
        if readable:
            received += os.read(terminal.master, 4096)
    return received


if __name__ == "__main__":
    unittest.main()
