"""Starts the real planner on a virtual X server with a window manager: where windows go and
which comes on top is the window manager's to decide, so only a real one shows it."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

import test_planner

TOOLS = ("Xvfb", "openbox", "xprop", "xwininfo", "xdotool")
MISSING = [tool for tool in TOOLS if shutil.which(tool) is None]
SCREEN = (1280, 800)


def wait_for(condition, what, seconds=90):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


@unittest.skipIf(MISSING, "needs " + " ".join(MISSING) + " (scripts/setup.sh installs them)")
class PlannerDesktopTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="planner-x11-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                    "%dx%dx24" % SCREEN, "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        self.assertTrue(number.isdigit(), "Xvfb gave no display")
        # The planner says where its map is on the screen, for the clicks below.
        self.env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb",
                        PLANNER_REPORT_MAP="1")
        wm_log = os.path.join(self.folder, "openbox.log")
        with open(wm_log, "wb") as log:
            wm = self.start(["openbox", "--sm-disable"], stderr=log)
        try:
            wait_for(lambda: "window id" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                     "the window manager")
        except AssertionError as failure:
            # Say what became of it: on a busy machine this has been seen to time out.
            with open(wm_log, errors="replace") as log:
                raise AssertionError("%s (openbox %s):\n%s" % (
                    failure, "running" if wm.poll() is None else "ended with %s" % wm.returncode,
                    log.read())) from None
        database = test_planner.DEMO_DATABASE
        if not os.path.exists(os.path.join(database, "aptfile.lst")):
            database = test_planner.FIXTURE_DATABASE
        workdir = test_planner.lay_out(self.folder, database)
        self.workdir = workdir
        self.log = os.path.join(self.folder, "planner.log")
        with open(self.log, "wb") as log:
            self.planner = self.start([os.environ["PLANNER_BIN"]], cwd=workdir, stderr=log)

    def start(self, command, **options):
        """Starts a process that ends with the test, the last started first."""
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=getattr(self, "env", None),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   **options)
        self.addCleanup(stop, process)
        return process

    def x(self, *command):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                timeout=30)
        return result.stdout

    def shown(self, title):
        """The id of the mapped window with this title, or None."""
        if self.planner.poll() is not None:
            with open(self.log) as log:
                raise AssertionError("planner ended early:\n" + log.read())
        ids = self.x("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title).split()
        return int(ids[0]) if ids else None

    def stacking(self):
        """Managed windows from the bottom up."""
        found = self.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", found)]

    def maximised(self, window):
        return "MAXIMIZED_VERT" in self.x("xprop", "-id", str(window), "_NET_WM_STATE")

    def geometry(self, window):
        info = self.x("xwininfo", "-id", str(window))
        value = {key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
                value["Height"])

    def test_the_readout_comes_up_above_the_map(self):
        main = wait_for(lambda: self.shown("planner"), "the planner window")
        data = wait_for(lambda: self.shown("Data"), "the data window")
        stack = wait_for(lambda: [w for w in self.stacking() if w in (main, data)] or None,
                         "the stacking order")
        self.assertEqual(stack, [main, data], "the data window is above the map")

    def test_restoring_from_maximised_gives_a_usable_window(self):
        main = wait_for(lambda: self.shown("planner"), "the planner window")
        wait_for(lambda: self.maximised(main), "the window maximised")
        left, top, width, height = self.geometry(main)
        maximised = (width, height)
        # A double click on the title bar toggles maximised.
        self.x("xdotool", "mousemove", str(left + width // 2), str(max(top - 8, 1)), "click",
               "--repeat", "2", "--delay", "80", "1")
        wait_for(lambda: not self.maximised(main) and self.geometry(main)[2:] != maximised,
                 "the window restored")
        _, _, width, height = self.geometry(main)
        self.assertGreaterEqual(width, SCREEN[0] // 2)
        self.assertGreaterEqual(height, SCREEN[1] // 2)
        self.assertLessEqual(width, SCREEN[0])
        self.assertLessEqual(height, SCREEN[1])

    def map_place(self, width):
        """The map's last reported place on the screen once it is as wide as given."""
        with open(self.log) as log:
            places = re.findall(r"planner: map on screen (-?\d+) (-?\d+) (\d+) (\d+)", log.read())
        if places and int(places[-1][2]) == width:
            return tuple(int(v) for v in places[-1])
        return None

    def click_map_centre(self, place):
        left, top, width, height = place
        self.x("xdotool", "mousemove", str(left + width // 2), str(top + height // 2), "click", "1")

    def active(self, title):
        """The window of this title once it has the keyboard, else None."""
        window = self.shown(title)
        active = self.x("xdotool", "getactivewindow").strip()
        return window if window is not None and active == str(window) else None

    def choose_add(self, main):
        """Edit: Find..., then the click actions GOTO, ADD, INSERT, DELETE. A busy machine may
        take the keys before the menu is open: then it is tried again."""
        for _ in range(5):
            self.x("xdotool", "windowactivate", "--sync", str(main))
            self.x("xdotool", "key", "alt+e")
            time.sleep(0.5)
            self.x("xdotool", "key", "Down", "Down", "Return")
            try:
                return wait_for(lambda: self.shown("Path"), "the path window", seconds=5)
            except AssertionError:
                self.x("xdotool", "key", "Escape", "Escape")
        raise AssertionError("ADD was never chosen")

    def test_two_waypoints_added_by_clicks_are_saved_as_a_path_file(self):
        main = wait_for(lambda: self.shown("planner"), "the planner window")
        wait_for(lambda: self.shown("Data"), "the data window")
        wait_for(lambda: self.maximised(main), "the window maximised")
        place = wait_for(lambda: self.map_place(self.geometry(main)[2]), "the map's place")
        self.choose_add(main)
        self.x("xdotool", "windowactivate", "--sync", str(main))
        # The map opens on the home position, at Barnstable's airport.
        self.click_map_centre(place)
        self.x("xdotool", "key", "ctrl+f")
        wait_for(lambda: self.active("Find"), "the find dialog")
        self.x("xdotool", "type", "KFMH")
        self.x("xdotool", "key", "Return")
        wait_for(lambda: self.shown("Find") is None, "the find dialog to close")
        self.x("xdotool", "windowactivate", "--sync", str(main))
        self.click_map_centre(place)
        self.x("xdotool", "key", "ctrl+s")
        wait_for(lambda: self.active("Save Path As"), "the save dialog")
        self.x("xdotool", "key", "ctrl+a")
        self.x("xdotool", "type", "TRIP.pth")
        self.x("xdotool", "key", "Return")
        saved = os.path.join(self.workdir, "config", "TRIP.pth")
        wait_for(lambda: os.path.exists(saved), saved)
        with open(saved) as file:
            lines = [line.split() for line in file.read().splitlines()]
        self.assertEqual([line[:2] for line in lines], [["0", "KHYA"], ["0", "KFMH"]])
        wait_for(lambda: self.shown("Path - TRIP.pth"), "the path window named after the file")

if __name__ == "__main__":
    unittest.main()
