import time
import unittest

from corvan_process import Corvan


class SituationDisplayTest(unittest.TestCase):
    def test_the_screen_changes_from_fix_to_fix_while_a_replay_runs(self):
        with Corvan() as corvan:
            corvan.command(0)   # NAV: leave the introduction
            corvan.command(32)  # replay the demo flight
            corvan.wait_for(lambda: corvan.state()["view"] == "0", what="the situation display")
            screens = []
            for _ in range(3):
                time.sleep(1.2)
                screens.append(corvan.screenshot(f"screen{len(screens)}.png").rows)
            self.assertNotEqual(screens[0], screens[1])
            self.assertNotEqual(screens[1], screens[2])
            corvan.command(32)  # stop the replay
            self.assertEqual(corvan.terminate(), 0, corvan.output())


if __name__ == "__main__":
    unittest.main()
