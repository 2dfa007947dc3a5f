"""Starts the real planner offscreen on a database laid out like the demo folder."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from corvan_process import SOURCE_DIR, read_png

DEMO_DATABASE = os.path.join(SOURCE_DIR, "resources", "faadata")
FIXTURE_DATABASE = os.path.join(SOURCE_DIR, "tests", "planner", "fixtures", "faadata")


def lay_out(folder, database):
    """A working folder <folder>/Corvan whose ../Corvan/faadata is the given database."""
    if database == DEMO_DATABASE:
        subprocess.run([os.path.join(SOURCE_DIR, "scripts", "make-demo-folder.sh"), folder],
                       check=True)
    else:
        os.makedirs(os.path.join(folder, "Corvan"))
        if database:
            shutil.copytree(database, os.path.join(folder, "Corvan", "faadata"))
        else:
            os.makedirs(os.path.join(folder, "Corvan", "faadata"))
    return os.path.join(folder, "Corvan")


def run_planner(workdir, *arguments):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.run([os.environ["PLANNER_BIN"], *arguments], cwd=workdir, env=env,
                          stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)


def dark(pixel):
    return max(pixel) < 80


class PlannerTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="planner-e2e-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def database(self):
        if os.path.exists(os.path.join(DEMO_DATABASE, "aptfile.lst")):
            return DEMO_DATABASE
        return FIXTURE_DATABASE

    def test_opens_on_cape_cod_with_khya_outlined_and_labelled(self):
        workdir = lay_out(self.folder, self.database())
        shot = os.path.join(self.folder, "planner.png")
        result = run_planner(workdir, "--screenshot", shot)
        self.assertEqual(result.returncode, 0, result.stderr)
        found = re.search(r"map (\d+) (\d+) (\d+) (\d+)", result.stderr)
        self.assertIsNotNone(found, result.stderr)
        left, top, width, height = map(int, found.groups())
        image = read_png(shot)
        self.assertGreaterEqual(image.width, left + width)
        self.assertGreaterEqual(image.height, top + height)
        self.assertTrue(os.path.exists(os.path.join(workdir, "notes01.txt")))

        # The centre cross, then KHYA (within a dot of the home position): black runway
        # outlines round the centre off the cross, and the label "KHYA" to its right.
        cx, cy = left + width // 2, top + height // 2
        self.assertTrue(dark(image.pixel(cx - 9, cy)) and dark(image.pixel(cx, cy + 9)), "cross")
        outline = sum(dark(image.pixel(x, y))
                      for x in range(cx - 30, cx + 9) for y in range(cy - 30, cy + 30)
                      if x != cx and y != cy)
        self.assertGreater(outline, 40, "runway outlines round KHYA")
        label = sum(dark(image.pixel(x, y))
                    for x in range(cx + 11, cx + 40) for y in range(cy - 2, cy + 14))
        self.assertGreater(label, 15, "the label right of KHYA")

    def test_missing_database_ends_with_its_message(self):
        workdir = lay_out(self.folder, None)
        result = run_planner(workdir, "--screenshot", os.path.join(self.folder, "never.png"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Could not find awyfile.lst", result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.folder, "never.png")))

    def test_unknown_argument_is_refused(self):
        result = run_planner(self.folder, "--frobnicate")
        self.assertEqual(result.returncode, 2)
        self.assertIn("usage: planner", result.stderr)


if __name__ == "__main__":
    unittest.main()
