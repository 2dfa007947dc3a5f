import unittest

from corvan_process import Corvan

NAV, ID, DATA, KNOB2, REPLAY = 0, 2, 4, 27, 32


class RnavTest(unittest.TestCase):
    def test_replay_finds_hyannis_and_data_describes_it(self):
        with Corvan() as corvan:
            self.assertEqual(corvan.state()["airport"], "KCQX")  # the start position
            corvan.command(NAV)  # leaves the introduction
            corvan.wait_for(lambda: corvan.state()["page"] == "0", what="the RNAV page")
            corvan.command(REPLAY, 0)
            # The near lists are sorted again at the first replayed fix, 13 NM from the start
            # position: Hyannis is the nearest airport from then on, not after a minute.
            corvan.wait_for(lambda: corvan.state()["airport"] == "KHYA", seconds=10,
                            what="the nearest airport KHYA")
            self.assertNotEqual(corvan.state()["runway"], "-")

            # Line A to its airport slot, back to OBS, then DATA.
            for code, value in ((ID, 0), (KNOB2, -1), (NAV, 0), (DATA, 0)):
                corvan.command(code, value)
            corvan.wait_for(lambda: corvan.state()["page"] == "7", what="the DATA page")
            lines = corvan.ask("data").split(" | ")
            self.assertEqual(lines[0], "data")
            self.assertTrue(any("KHYA" in line for line in lines), lines)
            for runway in ("15 ", "33 ", "06 ", "24 "):
                self.assertTrue(any(line.startswith(runway) for line in lines), (runway, lines))

            corvan.command(DATA)  # DATA again: back to the RNAV page
            corvan.wait_for(lambda: corvan.state()["page"] == "0", what="the RNAV page again")


if __name__ == "__main__":
    unittest.main()
