import os
import shutil
import unittest

from corvan_process import Corvan

NAV, ID, GOTO, NAV_DATA, NAV_ID = 0, 2, 7, 9, 14
SELECT, KNOB2, KNOB4 = 25, 27, 28
LOAD_PATH, PATH_KIND = 17, 5


def panel(image):
    """The page panel of the turned screen: the right-hand columns above the black band."""
    return [[image.pixel(x, y) for x in range(445, 640)] for y in range(0, 470)]


class FlightPathTest(unittest.TestCase):
    def open_path_page(self, corvan):
        corvan.command(NAV)  # leaves the introduction
        corvan.wait_for(lambda: corvan.state()["page"] == "0", what="the RNAV page")
        corvan.command(NAV_ID)
        corvan.wait_for(lambda: corvan.state()["page"] == "2", what="the flight path page")

    def test_a_path_built_with_the_knobs_is_there_after_a_restart(self):
        saved = {}
        with Corvan() as corvan:
            self.open_path_page(corvan)
            # The RNAV page's VOR, then another VOR, then an NDB.
            for code, value in ((ID, 0), (ID, 0), (KNOB4, 1), (ID, 0), (KNOB2, 1), (KNOB4, 1)):
                corvan.command(code, value)
            corvan.command(NAV_DATA)  # the file menu; SAVE is selected
            corvan.command(GOTO)
            corvan.wait_for(lambda: corvan.state()["page"] == "14", what="the saved-files page")
            # Its second line is the path's present name; GOTO saves under it.
            corvan.command(SELECT, 1)
            corvan.command(GOTO)
            corvan.wait_for(lambda: corvan.state()["page"] == "2", what="the flight path page")
            path_file = os.path.join(corvan.workdir, "config", "DEFAULT.pth")
            with open(path_file) as file:
                lines = file.read().splitlines()
            self.assertEqual(len(lines), 3, lines)
            self.assertEqual([line.split()[0] for line in lines], ["1", "1", "2"])
            self.assertEqual(len({line.split()[1] for line in lines}), 3, lines)
            corvan.command(LOAD_PATH, PATH_KIND)  # the page as the file gives it
            before = panel(corvan.screenshot("before.png"))
            self.assertEqual(corvan.terminate(), 0)
            # The files the first run leaves (the selections are written as it ends).
            for name in os.listdir(os.path.join(corvan.workdir, "config")):
                if name in ("DEFAULT.pth", "selfile.dat"):
                    shutil.copy(os.path.join(corvan.workdir, "config", name), corvan.folder)
                    saved[name] = os.path.join(corvan.folder, name)
            self.assertIn("DEFAULT.pth", saved)

            def prepare(workdir):
                for name, source in saved.items():
                    shutil.copy(source, os.path.join(workdir, "config", name))

            with Corvan(prepare=prepare) as again:
                self.open_path_page(again)
                after = panel(again.screenshot("after.png"))
                with open(os.path.join(again.workdir, "config", "DEFAULT.pth")) as file:
                    self.assertEqual(file.read().splitlines(), lines)
        self.assertEqual(after, before, "the path page differs after the restart")


if __name__ == "__main__":
    unittest.main()
