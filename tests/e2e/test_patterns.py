import unittest

from corvan_process import Corvan

NAV, ID, GOTO, KNOB2, REPLAY = 0, 2, 7, 27, 32


def guidance(corvan):
    words = corvan.ask("guidance").split()
    return words[words.index("mode") + 1], " ".join(words[words.index("leg") + 1:])


class PatternsTest(unittest.TestCase):
    def test_goto_on_an_ils_line_starts_the_approach(self):
        with Corvan() as corvan:
            corvan.command(NAV)  # leaves the introduction
            corvan.wait_for(lambda: corvan.state()["page"] == "0", what="the RNAV page")
            corvan.command(REPLAY, 0)
            corvan.wait_for(lambda: corvan.state()["airport"] == "KHYA", seconds=60,
                            what="the nearest airport KHYA")
            # Line A to its ILS slot (the approach to the nearest runway), back to OBS.
            corvan.command(ID)
            for _ in range(3):
                corvan.command(KNOB2, 1)
            corvan.command(NAV)
            corvan.command(GOTO)
            corvan.wait_for(lambda: guidance(corvan)[1].startswith("ILS"), seconds=10,
                            what="an ILS leg announced")
            self.assertEqual(guidance(corvan)[0], "PATH")
            corvan.command(REPLAY)  # stop the replay
            self.assertEqual(corvan.terminate(), 0, corvan.output())


if __name__ == "__main__":
    unittest.main()
