#!/usr/bin/env python3
"""Corvan's start-up: from exec to the control socket answering `state` after the first frame.

    bench/corvan_startup.py CORVAN_BINARY [WORLD_FAADATA] [--runs N]

Lays out a working folder from the shipped resources (the demo database, or the .lst files of
WORLD_FAADATA, e.g. the world converted by navdb-build), starts the real program offscreen N
times and prints the median, fastest and slowest start, and the median CPU time of the process
(every thread) up to its answer: on a busy machine the CPU time is the steadier figure.
"""

import argparse
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def lay_out(folder, world):
    subprocess.run([os.path.join(SOURCE_DIR, "scripts", "make-demo-folder.sh"), folder], check=True)
    if world:
        faadata = os.path.join(folder, "Corvan", "faadata")
        shutil.rmtree(faadata)
        shutil.copytree(world, faadata)
    return os.path.join(folder, "Corvan")


def cpu_milliseconds(pid):
    """User and system time of every thread of the process so far (clock-tick resolution)."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")


def one_start(binary, workdir):
    socket_path = os.path.join(workdir, "corvan.sock")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    started = time.perf_counter()
    process = subprocess.Popen([binary, "demo"], cwd=workdir, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            if process.poll() is not None:
                raise RuntimeError("Corvan ended during start-up")
            connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                connection.connect(socket_path)
            except OSError:
                connection.close()
                time.sleep(0.001)
                continue
            with connection, connection.makefile("r") as reader:
                connection.sendall(b"state\n")
                if not reader.readline():
                    raise RuntimeError("no answer to state")
            elapsed = (time.perf_counter() - started) * 1000
            return elapsed, cpu_milliseconds(process.pid)
    finally:
        process.terminate()
        process.wait(timeout=30)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("world", nargs="?")
    parser.add_argument("--runs", type=int, default=9)
    arguments = parser.parse_args()
    arguments.binary = os.path.abspath(arguments.binary)
    folder = tempfile.mkdtemp(prefix="corvan-startup-")
    try:
        workdir = lay_out(folder, arguments.world)
        one_start(arguments.binary, workdir)  # warm the page cache
        runs = [one_start(arguments.binary, workdir) for _ in range(arguments.runs)]
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    times = sorted(wall for wall, _ in runs)
    cpu = sorted(cpu for _, cpu in runs)
    print(f"start-up ({'world' if arguments.world else 'demo'} database, {arguments.runs} runs): "
          f"median {statistics.median(times):.0f} ms, fastest {times[0]:.0f} ms, "
          f"slowest {times[-1]:.0f} ms; CPU median {statistics.median(cpu):.0f} ms")


if __name__ == "__main__":
    sys.exit(main())
