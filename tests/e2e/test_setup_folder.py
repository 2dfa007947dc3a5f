"""corvan-setup-folder lays out a working folder from the shipped files and never overwrites
what is there."""

import os
import shutil
import subprocess
import tempfile
import unittest

from corvan_process import SOURCE_DIR

SCRIPT = os.path.join(SOURCE_DIR, "scripts", "corvan-setup-folder")
RESOURCES = os.path.join(SOURCE_DIR, "resources")


def set_up(*arguments, home=None):
    env = dict(os.environ, HOME=home) if home else None
    return subprocess.run([SCRIPT, "--from", RESOURCES, *arguments], capture_output=True,
                          text=True, stdin=subprocess.DEVNULL, env=env, timeout=60)


def files_in(folder):
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, _, names in os.walk(folder) for name in names)


class SetupFolderTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="corvan-setup-")
        self.folder = os.path.join(self.root, "Corvan")

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def test_lays_out_a_fresh_folder_by_default_in_home(self):
        self.assertEqual(set_up(home=self.root).returncode, 0)
        self.assertEqual(files_in(self.folder), sorted([
            "config/AA_5A.cf2", "config/CONFIG.cfg", "config/DAY.cf3", "config/demo.dat",
            "config/form1.dat", "flight/PATTERN.flt", "ft10_15.bmp", "ft6_8.bmp",
            "faadata/README.md", "faadata/aptfile.lst", "faadata/aptkey.lst",
            "faadata/awyfile.lst", "faadata/fixfile.lst", "faadata/ilsfile.lst",
            "faadata/marker.lst", "faadata/ndbfile.lst", "faadata/vorfile.lst"]))
        self.assertTrue(os.path.isdir(self.path("snapshot")))
        with open(self.path("config", "form1.dat"), "rb") as copied, \
                open(os.path.join(RESOURCES, "config", "form1.dat"), "rb") as shipped:
            self.assertEqual(copied.read(), shipped.read())

    def test_keeps_what_a_pilot_changed_and_puts_back_what_is_missing(self):
        set_up(self.folder)
        with open(self.path("config", "form1.dat"), "w") as changed:
            changed.write("the pilot's own\n")
        os.remove(self.path("config", "DAY.cf3"))
        os.remove(self.path("flight", "PATTERN.flt"))
        self.assertEqual(set_up(self.folder).returncode, 0)
        with open(self.path("config", "form1.dat")) as kept:
            self.assertEqual(kept.read(), "the pilot's own\n")
        self.assertTrue(os.path.isfile(self.path("config", "DAY.cf3")))
        self.assertTrue(os.path.isfile(self.path("flight", "PATTERN.flt")))

    def test_never_mixes_the_demo_database_into_a_pilots_own(self):
        os.makedirs(self.path("faadata"))
        with open(self.path("faadata", "aptfile.lst"), "w") as own:
            own.write("the pilot's own\n")
        self.assertEqual(set_up(self.folder).returncode, 0)
        self.assertEqual(os.listdir(self.path("faadata")), ["aptfile.lst"])
        with open(self.path("faadata", "aptfile.lst")) as kept:
            self.assertEqual(kept.read(), "the pilot's own\n")

    def test_database_goes_where_the_programs_look_for_it(self):
        # ../Corvan/faadata seen from a working folder of another name.
        workdir = os.path.join(self.root, "cockpit")
        self.assertEqual(set_up(workdir).returncode, 0)
        self.assertTrue(os.path.isfile(os.path.join(workdir, "config", "form1.dat")))
        self.assertTrue(os.path.isfile(self.path("faadata", "aptfile.lst")))
        self.assertFalse(os.path.exists(os.path.join(workdir, "faadata")))

    def test_refuses_a_wrong_command_line_and_missing_shipped_files(self):
        cases = [
            (["one", "two"], 2),
            (["--bogus"], 2),
            (["--from"], 2),
            (["--from", os.path.join(self.root, "nothing"), self.folder], 1),
        ]
        for arguments, code in cases:
            with self.subTest(arguments=arguments):
                result = subprocess.run([SCRIPT, *arguments], capture_output=True, text=True,
                                        stdin=subprocess.DEVNULL, timeout=60)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertFalse(os.path.exists(self.folder))


if __name__ == "__main__":
    unittest.main()
