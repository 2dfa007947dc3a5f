"""Tries the installed package: the programs in /usr/bin with the files the package ships,
started the way a pilot starts them. Run by scripts/test-package.sh once the package is in."""

import configparser
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from corvan_process import Corvan, read_png  # noqa: E402

GOLDEN = os.path.join(os.path.dirname(__file__), "..", "e2e", "golden")
DESKTOP_ENTRY = "/usr/share/applications/corvan-planner.desktop"
NAV, REPLAY = 0, 32


def set_up_folder(workdir):
    subprocess.run(["/usr/bin/corvan-setup-folder", workdir], check=True,
                   stdin=subprocess.DEVNULL)


class InstalledCorvanTest(unittest.TestCase):
    def test_runs_in_a_fresh_folder_on_the_shipped_files(self):
        os.environ["CORVAN_BIN"] = "/usr/bin/Corvan"
        with Corvan(demo=False, prepare=set_up_folder) as corvan:
            state = corvan.state()
            self.assertEqual(state["page"], "15")      # the safety warning
            self.assertEqual(state["airport"], "KCQX")  # the demo database, beside the folder
            screen = corvan.screenshot("introduction.png")
            expected = read_png(os.path.join(GOLDEN, "introduction_landscape.png"))
            self.assertTrue(screen.rows == expected.rows, "the shipped fonts draw the warning")

            corvan.command(NAV)
            corvan.command(REPLAY)  # the demo flight
            corvan.wait_for(lambda: corvan.state()["view"] == "0", what="the situation display")
            first = corvan.screenshot("first.png").rows
            corvan.wait_for(lambda: corvan.screenshot("next.png").rows != first,
                            what="the replay of the shipped flight to move the display")
            corvan.command(REPLAY)
            self.assertEqual(corvan.terminate(), 0, corvan.output())


class InstalledPlannerTest(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="planner-home-")

    def tearDown(self):
        shutil.rmtree(self.home, ignore_errors=True)

    def test_menu_entry_lays_out_the_folder_and_shows_the_map(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.read(DESKTOP_ENTRY)
        command = shlex.split(entry["Desktop Entry"]["Exec"])
        shot = os.path.join(self.home, "planner.png")
        env = dict(os.environ, HOME=self.home, QT_QPA_PLATFORM="offscreen")
        result = subprocess.run([*command, "--screenshot", shot], env=env, cwd="/",
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(os.path.isfile(os.path.join(self.home, "Corvan", "config", "form1.dat")))
        self.assertTrue(os.path.isfile(os.path.join(self.home, "Corvan", "faadata",
                                                    "aptfile.lst")))
        image = read_png(shot)
        self.assertGreater(len(image.colours()), 3, "a map, not an empty window")


class InstalledToolsTest(unittest.TestCase):
    def test_tools_run(self):
        for tool in ("navdb-build", "flightsim", "flt-export", "corvan-setup-folder"):
            with self.subTest(tool=tool):
                result = subprocess.run([f"/usr/bin/{tool}", "--help"], capture_output=True,
                                        text=True, stdin=subprocess.DEVNULL, timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn("usage", result.stdout)


if __name__ == "__main__":
    unittest.main()
