import os
import pty
import re
import tty
import unittest

from corvan_process import Corvan


class PseudoTerminal:
    """A serial device for Corvan: it opens the slave end, the test holds the master."""

    def __init__(self):
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)
        self.path = os.ttyname(self.slave)

    def send(self, data):
        os.write(self.master, data)

    def close(self):
        for end in ("master", "slave"):
            if getattr(self, end) is not None:
                os.close(getattr(self, end))
                setattr(self, end, None)


def hardware_file(workdir, name, **items):
    """Writes config/<name>.dat from the demo's with some items changed."""
    config = os.path.join(workdir, "config")
    with open(os.path.join(config, "demo.dat"), "rb") as demo:
        text = demo.read().decode()
    for key, value in items.items():
        text = re.sub(rf"^({key} +)\S+( *)", lambda m: m.group(1) + str(value).ljust(
            len(m.group(0)) - len(m.group(1))), text, flags=re.M)
    with open(os.path.join(config, name + ".dat"), "wb") as file:
        file.write(text.encode())


class SwitchBoxTest(unittest.TestCase):
    def setUp(self):
        self.switch = PseudoTerminal()
        self.gps = PseudoTerminal()

    def tearDown(self):
        self.switch.close()
        self.gps.close()

    def start(self):
        environment = {"CORVAN_COM1": self.switch.path, "CORVAN_COM2": self.gps.path}
        return Corvan(arguments=("cockpit",), environment=environment,
                      prepare=lambda workdir: hardware_file(workdir, "cockpit", swport=1, gpsport=2))

    def test_buttons_leave_the_introduction_and_open_the_options(self):
        with self.start() as corvan:
            self.assertEqual(corvan.state()["page"], "15")
            self.switch.send(b"#A\r\n#a\r\n")  # NAV pressed and released
            corvan.wait_for(lambda: corvan.state()["page"] == "0", what="the RNAV page")
            self.switch.send(b"#A\r\n#E\r\n#a\r\n#e\r\n")  # NAV and DATA together
            corvan.wait_for(lambda: corvan.state()["page"] == "4", what="the options page")
            self.switch.send(b"#B\r\n#b\r\n")  # HELP
            corvan.wait_for(lambda: corvan.state()["message"] == "HELP key", what="the HELP message")
            self.assertEqual(corvan.terminate(), 0, corvan.output())


if __name__ == "__main__":
    unittest.main()
