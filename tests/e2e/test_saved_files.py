import os
import shutil
import tempfile
import unittest

import kill_during_file_writes
from adaptation_flows import (AIRCRAFT_LINE, CONFIG_LINE, DATA, GOTO, ID, KNOB4, NAV, RNAV,
                              SELECT, copy_config, open_adaptation, page, select_line, type_name,
                              wait_page, with_config)
from corvan_process import Corvan


def line_of(lines, key):
    return next(line for line in lines if line.startswith(key + " "))


def read(corvan, path):
    with open(os.path.join(corvan.workdir, path), "rb") as file:
        return file.read().decode()


class SavedFilesTest(unittest.TestCase):
    """Save, rename and delete from the switch box, kept across a restart."""

    def setUp(self):
        self.kept = tempfile.mkdtemp(prefix="corvan-kept-")
        self.saved = os.path.join(self.kept, "config")

    def tearDown(self):
        shutil.rmtree(self.kept, ignore_errors=True)

    def restart_on_kept_files(self):
        corvan = Corvan(prepare=with_config(self.saved))
        self.addCleanup(corvan.close)
        return corvan

    def test_saved_under_new_names_and_back_after_a_restart(self):
        with Corvan() as corvan:
            open_adaptation(corvan)
            corvan.command(KNOB4, 2)  # MaxRange 500 -> 508
            select_line(corvan, AIRCRAFT_LINE)
            corvan.command(DATA)
            wait_page(corvan, 3, "ADAPT AIRCRAFT")
            corvan.command(KNOB4, 1)  # PitchScale 30 -> 31
            corvan.command(DATA)
            wait_page(corvan, 3, "ADAPTATION")

            corvan.command(ID)
            title, lines = wait_page(corvan, 14, "SAVE AIRCRAFT")
            self.assertEqual([line.strip() for line in lines], ["AIR00000", "AA_5A"])
            corvan.command(GOTO)
            _, lines = wait_page(corvan, 3, "ADAPTATION")
            self.assertIn("AIR00000", line_of(lines, "Aircraft"))
            self.assertIn("PitchScale     31 ", read(corvan, "config/AIR00000.cf2"))

            # The general file over the one every start loads: asked once, then written.
            select_line(corvan, CONFIG_LINE)
            corvan.command(ID)
            wait_page(corvan, 14, "SAVE CONFIGURATION")
            corvan.command(SELECT, 1)
            corvan.command(GOTO)
            corvan.wait_for(lambda: page(corvan)[1][-1:] == ["OVERWRITE CONFIG? (GOTO = YES)"],
                            what="the overwrite question")
            self.assertIn("MaxRange       500 ", read(corvan, "config/CONFIG.cfg"))
            corvan.command(GOTO)
            wait_page(corvan, 3, "ADAPTATION")
            copy_config(corvan, self.saved)
            self.assertEqual(corvan.terminate(), 0, corvan.output())

        corvan = self.restart_on_kept_files()
        _, lines = open_adaptation(corvan)
        self.assertIn("508", line_of(lines, "MaxRange"))
        self.assertIn("AIR00000", line_of(lines, "Aircraft"))
        select_line(corvan, AIRCRAFT_LINE)
        corvan.command(DATA)
        _, lines = wait_page(corvan, 3, "ADAPT AIRCRAFT")
        self.assertIn(" 31 ", line_of(lines, "PitchScale"))
        self.assertEqual(os.listdir(os.path.join(corvan.workdir, "config")).count("CONFIG.cfg"), 1)

    def test_a_rename_is_kept_and_every_general_file_follows(self):
        with Corvan(prepare=lambda workdir: shutil.copy(
                os.path.join(workdir, "config", "CONFIG.cfg"),
                os.path.join(workdir, "config", "SECOND.cfg"))) as corvan:
            open_adaptation(corvan)
            select_line(corvan, AIRCRAFT_LINE)
            corvan.command(RNAV)
            _, lines = wait_page(corvan, 14, "RENAME AIRCRAFT")
            self.assertEqual(lines[0].strip(), "AA_5A")
            type_name(corvan, "AA_5A", "AB_1")
            corvan.command(GOTO)
            _, lines = wait_page(corvan, 3, "ADAPTATION")
            self.assertIn("AB_1", line_of(lines, "Aircraft"))
            names = os.listdir(os.path.join(corvan.workdir, "config"))
            self.assertIn("AB_1.cf2", names)
            self.assertNotIn("AA_5A.cf2", names)
            for general in ("CONFIG.cfg", "SECOND.cfg"):
                self.assertIn("Aircraft       AB_1         aircraft profile data",
                              read(corvan, "config/" + general))
            copy_config(corvan, self.saved)
            self.assertEqual(corvan.terminate(), 0, corvan.output())

        corvan = self.restart_on_kept_files()
        _, lines = open_adaptation(corvan)
        self.assertIn("AB_1", line_of(lines, "Aircraft"))

    def test_delete_keeps_the_files_in_use_and_the_page_comes_back_after_a_cancel(self):
        def prepare(workdir):
            shutil.copy(os.path.join(workdir, "config", "AA_5A.cf2"),
                        os.path.join(workdir, "config", "C172.cf2"))
        with Corvan(prepare=prepare) as corvan:
            open_adaptation(corvan)
            select_line(corvan, AIRCRAFT_LINE)
            corvan.command(GOTO)
            _, lines = wait_page(corvan, 12, "AIRCRAFT FILES")
            self.assertEqual([line.split()[0] for line in lines], ["AA_5A", "C172"])

            for name in ("AA_5A", "C172"):  # the one in use stays, the other goes
                select_line(corvan, ["AA_5A", "C172"].index(name))
                corvan.command(RNAV)
                _, lines = wait_page(corvan, 14, "DELETE AIRCRAFT")
                self.assertEqual(lines[-1], f"DELETE {name}? (GOTO = YES)")
                corvan.command(GOTO)
                wait_page(corvan, 12, "AIRCRAFT FILES")
            _, lines = page(corvan)
            self.assertEqual([line.split()[0] for line in lines], ["AA_5A"])

            corvan.command(DATA)  # cancel the list
            wait_page(corvan, 3, "ADAPTATION")
            corvan.command(ID)  # and the save page
            wait_page(corvan, 14, "SAVE AIRCRAFT")
            corvan.command(DATA)
            wait_page(corvan, 3, "ADAPTATION")
            corvan.command(RNAV)  # left with NAV: OPTIONS -> ADAPTATION finds the page again
            wait_page(corvan, 14, "RENAME AIRCRAFT")
            corvan.command(NAV)
            corvan.wait_for(lambda: corvan.state()["page"] == "0", what="the RNAV page")
            open_adaptation(corvan)
            copy_config(corvan, self.saved)
            self.assertEqual(corvan.terminate(), 0, corvan.output())

        corvan = self.restart_on_kept_files()
        _, lines = open_adaptation(corvan)
        self.assertIn("AA_5A", line_of(lines, "Aircraft"))
        self.assertFalse(os.path.exists(os.path.join(corvan.workdir, "config", "C172.cf2")))


class KilledWhileWritingTest(unittest.TestCase):
    """A short run of the kill loop (the script runs 200 kills and more on its own)."""

    def test_every_file_is_old_or_new_and_complete_after_each_kill(self):
        done, problems = kill_during_file_writes.run(kills=25, seconds=120, seed=None,
                                                     report=lambda _: None)
        self.assertEqual(problems, [])
        self.assertGreaterEqual(done, 5)


if __name__ == "__main__":
    unittest.main()
