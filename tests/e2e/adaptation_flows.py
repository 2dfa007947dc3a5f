"""Drives the adaptation page and its file pages through the control socket."""

import os
import shutil
import time

# Lines of the general adaptation page.
CONFIG_LINE, AIRCRAFT_LINE = 1, 2
NAV, ID, RNAV, DATA, GOTO, NAV_DATA = 0, 2, 3, 4, 7, 9
SELECT, KNOB1, KNOB2, KNOB4 = 25, 26, 27, 28
NAME_CHARACTERS = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_"


def page(corvan):
    """(title, lines) of the active text page."""
    parts = corvan.ask("page").split(" | ")
    return (parts[1], parts[2:]) if len(parts) > 1 else ("", [])


def wait_page(corvan, number, title=None):
    def arrived():
        if corvan.state()["page"] != str(number):
            return False
        return title is None or page(corvan)[0].strip() == title
    corvan.wait_for(arrived, what=f"page {number} {title or ''}")
    return page(corvan)


def open_adaptation(corvan):
    """From wherever the program is, to the general adaptation page by way of OPTIONS."""
    for code, value in ((NAV, 0), (NAV_DATA, 0), (SELECT, -9), (SELECT, 2), (GOTO, 0)):
        corvan.command(code, value)
    return wait_page(corvan, 3, "ADAPTATION")


def select_line(corvan, line):
    corvan.command(SELECT, -100)
    corvan.command(SELECT, line)


def type_name(corvan, old, new):
    """Turns the first characters of the name on line 0 from old into new, knob by knob."""
    corvan.command(KNOB1, -8)
    old = old.ljust(8)[:8]
    new = new.ljust(8)[:8]
    for position in range(8):
        corvan.command(KNOB1, 1)
        steps = NAME_CHARACTERS.index(new[position]) - NAME_CHARACTERS.index(old[position])
        if steps:
            corvan.command(KNOB2, steps)


def copy_config(corvan, into):
    shutil.copytree(os.path.join(corvan.workdir, "config"), into)


def with_config(saved):
    """A prepare step for a new Corvan that starts from a kept config folder."""
    def prepare(workdir):
        target = os.path.join(workdir, "config")
        shutil.rmtree(target, ignore_errors=True)
        shutil.copytree(saved, target)
    return prepare


def settle(seconds=0.2):
    time.sleep(seconds)
