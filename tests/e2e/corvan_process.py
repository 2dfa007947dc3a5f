"""Starts the real Corvan in a temporary working folder and talks to it over its socket."""

import os
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import time
import zlib

SOURCE_DIR = os.environ.get("CORVAN_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))


class Corvan:
    """A running Corvan: `with Corvan() as corvan: corvan.ask("state")`."""

    def __init__(self, arguments=("demo",), environment=None, demo=True, connect=True,
                 prepare=None, folder=None):
        # A folder given by the caller is used as it is and kept after the close.
        self.keep_folder = folder is not None
        self.folder = folder or tempfile.mkdtemp(prefix="corvan-e2e-")
        self.workdir = os.path.join(self.folder, "Corvan")
        if self.keep_folder:
            pass  # laid out by the caller
        elif demo:
            subprocess.run([os.path.join(SOURCE_DIR, "scripts", "make-demo-folder.sh"), self.folder],
                           check=True)
        else:
            os.makedirs(self.workdir)
        if prepare:
            prepare(self.workdir)
        self.socket_path = os.path.join(self.workdir, "corvan.sock")
        env = dict(os.environ)
        env["QT_QPA_PLATFORM"] = "offscreen"
        env.update(environment or {})
        self.log_path = os.path.join(self.folder, "corvan.log")
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen([os.environ["CORVAN_BIN"], *arguments], cwd=self.workdir,
                                        env=env, stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.connection = None
        if connect:
            self._connect()

    def _connect(self, seconds=30):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("Corvan ended early:\n" + self.output())
            connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                connection.connect(self.socket_path)
            except OSError:
                connection.close()
                time.sleep(0.05)
                continue
            self.connection = connection
            self.reader = connection.makefile("r")
            return
        raise RuntimeError("no control socket:\n" + self.output())

    def ask(self, line):
        self.connection.sendall((line + "\n").encode())
        answer = self.reader.readline()
        if not answer:
            raise RuntimeError("socket closed:\n" + self.output())
        return answer.rstrip("\n")

    def state(self):
        """The state answer as a dict: page, view, message and any fields later added."""
        words = self.ask("state").split(" ")
        fields, key = {}, None
        for word in words:
            if key is None:
                key = word
                fields[key] = ""
            elif key == "message":
                fields[key] = (fields[key] + " " + word).strip()
            else:
                fields[key] = word
                key = None
        return fields

    def screenshot(self, name="screen.png"):
        path = os.path.join(self.folder, name)
        answer = self.ask("screenshot " + path)
        if answer != "ok":
            raise RuntimeError(answer)
        return read_png(path)

    def command(self, code, value=0):
        answer = self.ask(f"{code} {value}")
        if answer != "ok":
            raise RuntimeError(answer)

    def wait_for(self, predicate, seconds=10, what="condition"):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            result = predicate()
            if result:
                return result
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what}; state {self.state()}")

    def terminate(self, signal_number=signal.SIGTERM, seconds=20):
        self.process.send_signal(signal_number)
        return self.wait(seconds)

    def wait(self, seconds=20):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise

    def output(self):
        self.log.flush()
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace")

    def close(self):
        if self.connection:
            self.reader.close()
            self.connection.close()
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        if not self.keep_folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()


class Image:
    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        """(red, green, blue) of one pixel."""
        row = self.rows[y]
        return tuple(row[x * 4: x * 4 + 3]) if self.stride == 4 else tuple(row[x * 3: x * 3 + 3])

    def colours(self):
        """The set of distinct colours."""
        found = set()
        for y in range(self.height):
            for x in range(self.width):
                found.add(self.pixel(x, y))
        return found


def read_png(path):
    """Reads an 8-bit RGB or RGBA PNG without filters beyond the standard five."""
    with open(path, "rb") as file:
        data = file.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    position, idat = 8, b""
    width = height = colour_type = None
    while position < len(data):
        length, = struct.unpack(">I", data[position:position + 4])
        kind = data[position + 4:position + 8]
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            assert depth == 8, "only 8-bit PNGs"
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    stride = {2: 3, 6: 4}[colour_type]
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(width * stride)
    for y in range(height):
        start = y * (width * stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + width * stride])
        for i in range(len(line)):
            left = line[i - stride] if i >= stride else 0
            up = previous[i]
            corner = previous[i - stride] if i >= stride else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + predictor) & 255
        rows.append(bytes(line))
        previous = line
    image = Image(width, height, rows)
    image.stride = stride
    return image
