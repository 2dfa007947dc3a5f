"""A GPS from gpsd and from a flight simulator's UDP output: the recording is the one the same
sentences make through a serial port, and a gpsd that stops and starts again is followed."""

import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import unittest

from corvan_process import Corvan
from test_gps import flight_sentences
from test_switchbox import PseudoTerminal, hardware_file

SHARED_NMEA = os.path.join(os.environ.get("CORVAN_SOURCE_DIR", ""), "..", "shared", "testdata",
                           "nmea")


def free_port(kind):
    with socket.socket(socket.AF_INET, kind) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def second_of(sentences):
    """The time of day of one simulated second, as the recording writes it."""
    for line in sentences:
        if line.startswith(b"$GPRMC"):
            stamp = line.split(b",")[1]
            return str(int(stamp[0:2]) * 3600 + int(stamp[2:4]) * 60 + int(stamp[4:6]))
    raise ValueError(sentences)


def start_corvan(port_name):
    return Corvan(arguments=("cockpit",), environment={"CORVAN_COM2": port_name},
                  prepare=lambda workdir: hardware_file(workdir, "cockpit", gpsport=2))


def recording(corvan, number):
    return os.path.join(corvan.workdir, "flight", "flt%05d.flt" % number)


def wait_for_line(corvan, number, second, seconds=20):
    """Waits until recording `number` holds the line of the given second."""
    path, prefix = recording(corvan, number), ("a," + second + ",").encode()

    def written():
        if not os.path.exists(path):
            return False
        with open(path, "rb") as file:
            return any(line.startswith(prefix) for line in file)
    corvan.wait_for(written, seconds=seconds, what=f"second {second} in {path}")


WARM_UP = b"""runway 41.67422276 -70.26758005 41.66459945 -70.28277452 55
time 10:00:00
hold 12
"""


def warm_up_sentences():
    """Seconds of a receiver standing on the runway hours before the flight."""
    output = subprocess.run([os.environ["FLIGHTSIM_BIN"], "-"], input=WARM_UP, check=True,
                            capture_output=True).stdout
    seconds = []
    for line in output.splitlines(keepends=True):
        if line.startswith(b"$GPRMC"):
            seconds.append([])
        seconds[-1].append(line)
    return seconds


def record(corvan, feed, seconds):
    """Records the flight after a warm-up and two priming seconds. gpsd drops what a receiver
    sends while it is still probing it, so the warm-up goes slowly until its last second is
    recorded; the priming seconds then leave the same last fix behind whatever the route.
    Returns the bytes of the flight's recording."""
    warm_up = warm_up_sentences()
    priming, measured = seconds[:2], seconds[2:]
    corvan.command(0)  # NAV: leave the introduction
    corvan.command(33)  # flt00000: warm-up and priming
    feed(warm_up, 0.2)
    wait_for_line(corvan, 0, second_of(warm_up[-1]))
    feed(priming)
    wait_for_line(corvan, 0, second_of(priming[-1]))
    corvan.command(33)
    corvan.command(33)  # flt00001: the flight
    feed(measured)
    wait_for_line(corvan, 1, second_of(measured[-1]))
    corvan.command(33)
    with open(recording(corvan, 1), "rb") as file:
        return file.read()


def through_pseudo_terminal(seconds):
    terminal = PseudoTerminal()
    try:
        with start_corvan(terminal.path) as corvan:
            def feed(part, pause=0.03):
                for second in part:
                    terminal.send(b"".join(second))
                    time.sleep(pause)  # the line ring holds 19 lines
            recorded = record(corvan, feed, seconds)
            assert corvan.terminate() == 0, corvan.output()
            return recorded
    finally:
        terminal.close()


class GpsFake:
    """gpsd on a loopback port, fed by gpsfake one sentence per line on its standard input,
    so the test decides when each sentence goes out. Ends with every process it started."""

    def __init__(self, log, port):
        self.folder = tempfile.mkdtemp(prefix="corvan-gpsd-")
        self.output = open(os.path.join(self.folder, "gpsfake.log"), "wb")
        environment = dict(os.environ, TMPDIR=self.folder)
        # Its own session: gpsd is its child, and nothing may outlive the test.
        self.process = subprocess.Popen(
            ["gpsfake", "-i", "-1", "-q", "-P", str(port), log], stdin=subprocess.PIPE,
            stdout=self.output, stderr=subprocess.STDOUT, env=environment, start_new_session=True)
        self.port = port
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("gpsfake ended:\n" + self.log())
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.1)
        self.stop()
        raise RuntimeError("gpsd did not listen:\n" + self.log())

    def feed(self, count):
        self.process.stdin.write(b"\n" * count)
        self.process.stdin.flush()

    def log(self):
        self.output.flush()
        with open(os.path.join(self.folder, "gpsfake.log"), "rb") as file:
            return file.read().decode(errors="replace")

    def stop(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                pass
        try:
            os.killpg(self.process.pid, signal.SIGKILL)  # gpsd, should it still run
        except ProcessLookupError:
            pass
        self.process.wait()
        self.output.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def write_log(folder, seconds, name="flight.log"):
    path = os.path.join(folder, name)
    with open(path, "wb") as file:
        for second in seconds:
            file.write(b"".join(second))
    return path


@unittest.skipUnless(shutil.which("gpsfake") and os.path.exists("/usr/sbin/gpsd"),
                     "gpsd and gpsfake (Debian packages gpsd, gpsd-clients) are not installed")
class GpsdTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="corvan-gpsd-test-")
        self.fakes = []

    def tearDown(self):
        for fake in self.fakes:
            fake.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def start_gpsd(self, seconds, port):
        fake = GpsFake(write_log(self.folder, warm_up_sentences() + seconds,
                                 f"log{len(self.fakes)}.log"), port)
        self.fakes.append(fake)
        return fake

    def through_gpsd(self, seconds):
        fake = self.start_gpsd(seconds, free_port(socket.SOCK_STREAM))
        with start_corvan(f"gpsd://127.0.0.1:{fake.port}") as corvan:

            def feed(part, pause=0.03):
                for second in part:
                    fake.feed(len(second))
                    time.sleep(pause)
            recorded = record(corvan, feed, seconds)
            self.assertEqual(corvan.terminate(), 0, corvan.output())
            return recorded

    def test_the_recording_through_gpsd_equals_the_serial_one(self):
        seconds = flight_sentences()
        expected = through_pseudo_terminal(seconds)
        self.assertGreater(expected.count(b"\n"), 30)
        self.assertEqual(self.through_gpsd(seconds), expected)

    def test_a_captured_receiver_log_through_gpsd_equals_the_serial_one(self):
        log = os.path.join(SHARED_NMEA, "bu353s4.log")
        if not os.path.exists(log):
            self.skipTest("no captured logs in " + SHARED_NMEA)
        with open(log, "rb") as file:
            captured = [line for line in file.read().splitlines(keepends=True)
                        if line.startswith(b"$")]
        flight = flight_sentences()
        # The captured sentences between simulated seconds, one a turn, so that the recording
        # has a known last line; the simulated seconds come after the captured day.
        seconds = flight[:2] + [[line] for line in captured] + flight[-2:]
        expected = through_pseudo_terminal(seconds)
        self.assertGreater(expected.count(b"\n"), 10)
        self.assertEqual(self.through_gpsd(seconds), expected)

    def test_gpsd_stopped_and_started_again_shows_lost_and_back(self):
        seconds = flight_sentences()
        first, later = seconds[:3], seconds[3:8]
        warm_up = warm_up_sentences()
        port = free_port(socket.SOCK_STREAM)

        def feed(fake, part, pause=0.03):
            for second in part:
                fake.feed(len(second))
                time.sleep(pause)
        fake = self.start_gpsd(first, port)
        with start_corvan(f"gpsd://127.0.0.1:{port}") as corvan:
            corvan.command(0)
            corvan.command(33)
            feed(fake, warm_up, 0.2)
            feed(fake, first)
            wait_for_line(corvan, 0, second_of(first[-1]))
            fake.stop()
            self.fakes.remove(fake)
            corvan.wait_for(lambda: corvan.state()["message"] == "PORT 2 LOST",
                            what="the lost port")
            fake = self.start_gpsd(later, port)
            corvan.wait_for(lambda: corvan.state()["message"] == "PORT 2 BACK", seconds=15,
                            what="the port back")
            feed(fake, warm_up, 0.2)
            feed(fake, later)
            wait_for_line(corvan, 0, second_of(later[-1]))  # the fixes come again
            corvan.command(33)
            self.assertEqual(corvan.terminate(), 0, corvan.output())


class UdpTest(unittest.TestCase):
    def test_datagrams_record_what_the_serial_port_records(self):
        seconds = flight_sentences()
        expected = through_pseudo_terminal(seconds)
        port = free_port(socket.SOCK_DGRAM)
        sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        try:
            with start_corvan(f"udp://127.0.0.1:{port}") as corvan:
                def feed(part, pause=0.03):
                    for index, second in enumerate(part):
                        if index % 3 == 0:  # one sentence a datagram
                            for line in second:
                                sender.sendto(line, ("127.0.0.1", port))
                        elif index % 3 == 1:  # the whole second in one
                            sender.sendto(b"".join(second), ("127.0.0.1", port))
                        else:  # each sentence cut across two
                            for line in second:
                                sender.sendto(line[:len(line) // 2], ("127.0.0.1", port))
                                sender.sendto(line[len(line) // 2:], ("127.0.0.1", port))
                        time.sleep(pause)
                recorded = record(corvan, feed, seconds)
                self.assertEqual(corvan.terminate(), 0, corvan.output())
        finally:
            sender.close()
        self.assertGreater(expected.count(b"\n"), 30)
        self.assertEqual(recorded, expected)


if __name__ == "__main__":
    unittest.main()
