import os
import signal
import stat
import unittest

from corvan_process import Corvan


class ShellTest(unittest.TestCase):
    def test_starts_on_the_introduction_answers_and_ends_on_sigterm(self):
        with Corvan() as corvan:
            state = corvan.state()
            self.assertEqual(state["page"], "15")
            self.assertEqual(state["view"], "1")
            mode = os.stat(corvan.socket_path).st_mode
            self.assertEqual(stat.S_IMODE(mode) & 0o077, 0, "socket must be owner-only")

            image = corvan.screenshot()
            self.assertEqual((image.width, image.height), (640, 640))

            self.assertEqual(corvan.ask("what"), "error unknown request")
            corvan.command(99)
            corvan.wait_for(lambda: corvan.state()["message"] == "Unknown char User15",
                            what="the unknown-code message")

            self.assertEqual(corvan.terminate(signal.SIGTERM), 0, corvan.output())
            self.assertFalse(os.path.exists(corvan.socket_path), "socket left behind")

    def test_goto_on_the_introduction_closes_the_program(self):
        with Corvan() as corvan:
            corvan.command(7)
            self.assertEqual(corvan.wait(), 0, corvan.output())

    def test_sigint_and_sighup_end_as_orderly(self):
        for number in (signal.SIGINT, signal.SIGHUP):
            with Corvan() as corvan:
                self.assertEqual(corvan.terminate(number), 0, corvan.output())

    def test_a_missing_hardware_file_is_reported_and_ends_the_program(self):
        with Corvan(arguments=("nosuchform",), connect=False) as corvan:
            self.assertEqual(corvan.wait(), 0, corvan.output())
            self.assertIn("Could not open config/nosuchform.dat", corvan.output())

if __name__ == "__main__":
    unittest.main()
