"""Corvan in the cockpit setting with tools/flightsim --follow on its GPS port: the simulator
flies the cues that Corvan's guidance gives, so a test watches Corvan guide an aircraft."""

import contextlib
import os
import subprocess

from corvan_process import Corvan
from test_switchbox import hardware_file


def guidance(corvan):
    words = corvan.ask("guidance").split(" ")
    return {"mode": words[1], "leg": " ".join(words[words.index("leg") + 1:])}


@contextlib.contextmanager
def corvan_followed_by_flightsim(start, pace, seconds, wind=None):
    """start is flightsim's "LAT,LON,FEET,TRACK,KNOTS"; pace the wall seconds per simulated one."""
    environment = {}
    flightsim = {}

    def start_flightsim(workdir):
        command = [os.environ["FLIGHTSIM_BIN"], "--follow", os.path.join(workdir, "corvan.sock"),
                   "--pty", "--start", start, "--pace", str(pace), "--seconds", str(seconds)]
        if wind:
            command += ["--wind", wind]
        flightsim["process"] = subprocess.Popen(command, stdout=subprocess.PIPE,
                                                stderr=subprocess.PIPE, text=True)
        environment["CORVAN_COM2"] = flightsim["process"].stdout.readline().strip()
        hardware_file(workdir, "cockpit", gpsport=2)

    try:
        with Corvan(arguments=("cockpit",), environment=environment,
                    prepare=start_flightsim) as corvan:
            yield corvan
    finally:
        process = flightsim.get("process")
        if process:
            process.terminate()
            process.wait(10)
            process.stdout.close()
            process.stderr.close()
