#!/usr/bin/env python3
"""Kills Corvan with SIGKILL at random moments while it saves and renames adaptation files,
and checks after every kill that each file is either the old or the new one, complete, that
the general files still name files that exist, and that the next start leaves no temporary
file behind.

    kill_during_file_writes.py [--kills N] [--seconds S] [--seed X] [--no-cleanup-check]

Stops after N kills or S seconds, whichever comes first. --no-cleanup-check counts the
temporaries a start leaves instead of failing on them (for a program without the start-up
cleanup). Needs CORVAN_BIN (and
CORVAN_SOURCE_DIR when run from elsewhere)."""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from adaptation_flows import (AIRCRAFT_LINE, CONFIG_LINE, GOTO, ID, KNOB1, KNOB2, RNAV,  # noqa: E402
                              SELECT, open_adaptation, select_line)
from corvan_process import SOURCE_DIR, Corvan  # noqa: E402

# The last line of every complete adaptation file, by extension.
LAST_KEY = {"cfg": "TrackAim", "cf2": "SpeedSo", "cf3": "thick_trk_spd", "dat": "shutdown"}
# What the atomic writes leave beside a file while they run: ".<name>.XXXXXX".
TEMPORARY = re.compile(r"^\..+\.[A-Za-z0-9]{6}$")


def rename_back_and_forth(corvan):
    """Renames the aircraft file one letter up and back, then saves the general file over
    the one every start loads. Sent blind: the program works through the queue after."""
    for steps in (1, -1):
        for code, value in ((RNAV, 0), (KNOB1, 2), (KNOB2, steps), (GOTO, 0)):
            corvan.command(code, value)
    select_line(corvan, CONFIG_LINE)
    for code, value in ((ID, 0), (SELECT, 1), (GOTO, 0), (GOTO, 0)):
        corvan.command(code, value)
    select_line(corvan, AIRCRAFT_LINE)


def named(text, key):
    for line in text.splitlines():
        words = line.split()
        if len(words) >= 2 and words[0] == key:
            value = words[1]
    return value


def exists_ignoring_case(folder, name):
    return any(entry.lower() == name.lower() for entry in os.listdir(folder))


def check_files(config):
    """Problems found in the config folder after a kill (an empty list when sound)."""
    problems = []
    for name in sorted(os.listdir(config)):
        extension = name.rsplit(".", 1)[-1]
        if name.startswith(".") or extension not in LAST_KEY or name == "selfile.dat":
            continue
        with open(os.path.join(config, name), "rb") as file:
            text = file.read().decode(errors="replace")
        lines = text.split("\r\n")
        if not text.startswith("1.001 ") or lines[-1] != "" or \
                not lines[-2].startswith(LAST_KEY[extension] + " "):
            problems.append(f"{name} is not complete: {text[-60:]!r}")
    with open(os.path.join(config, "CONFIG.cfg"), "rb") as file:
        general = file.read().decode(errors="replace")
    for key, extension in (("Aircraft", "cf2"), ("Display", "cf3")):
        wanted = named(general, key) + "." + extension
        if not exists_ignoring_case(config, wanted):
            problems.append(f"CONFIG.cfg names {wanted}, which is gone")
    return problems


def drop_unnamed_aircraft(config):
    """A kill between the two names of a rename leaves both: keep the one CONFIG names so
    that the next rename has a free name to go to. Returns how many were dropped."""
    with open(os.path.join(config, "CONFIG.cfg"), "rb") as file:
        current = named(file.read().decode(errors="replace"), "Aircraft").lower()
    dropped = 0
    for name in os.listdir(config):
        if name.lower().endswith(".cf2") and name[:-4].lower() != current:
            os.remove(os.path.join(config, name))
            dropped += 1
    return dropped


def run(kills, seconds, seed, report=print, cleanup_check=True):
    """Returns (kills done, problems, temporaries left by a kill, doubled names)."""
    generator = random.Random(seed)
    folder = tempfile.mkdtemp(prefix="corvan-kill-")
    subprocess.run([os.path.join(SOURCE_DIR, "scripts", "make-demo-folder.sh"), folder],
                   check=True)
    config = os.path.join(folder, "Corvan", "config")
    deadline = time.monotonic() + seconds
    done, problems, temporaries, doubled = 0, [], 0, 0
    try:
        while done < kills and time.monotonic() < deadline and not problems:
            doubled += drop_unnamed_aircraft(config)
            corvan = Corvan(folder=folder)
            try:
                left = [name for name in os.listdir(config) if TEMPORARY.match(name)]
                if left and cleanup_check:
                    problems.append(f"start {done}: temporaries not cleaned up: {left}")
                    break
                before = left
                open_adaptation(corvan)
                select_line(corvan, AIRCRAFT_LINE)
                killer = threading.Timer(generator.uniform(0.0, 0.4), corvan.process.kill)
                killer.start()
                try:
                    while corvan.process.poll() is None:
                        rename_back_and_forth(corvan)
                except (OSError, RuntimeError):
                    pass  # the kill came while commands were being sent
                killer.join()
                corvan.process.wait()
            finally:
                corvan.close()
            done += 1
            temporaries += len(set(name for name in os.listdir(config) if TEMPORARY.match(name))
                               - set(before))
            problems += [f"kill {done}: {problem}" for problem in check_files(config)]
        if not problems:
            # The start after the last kill must clean up and start like any other.
            corvan = Corvan(folder=folder)
            try:
                left = [name for name in os.listdir(config) if TEMPORARY.match(name)]
                if left and cleanup_check:
                    problems.append(f"last start: temporaries not cleaned up: {left}")
                open_adaptation(corvan)
            finally:
                corvan.close()
    finally:
        subprocess.run(["rm", "-rf", folder], check=False)
    report(f"{done} kills, {temporaries} temporaries left by kills, "
           f"{doubled} renames caught between their two names, {len(problems)} problems")
    return done, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seconds", type=float, default=900)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--no-cleanup-check", action="store_true")
    arguments = parser.parse_args()
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    _, problems = run(arguments.kills, arguments.seconds, arguments.seed,
                      cleanup_check=not arguments.no_cleanup_check)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
