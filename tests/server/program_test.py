"""The real tessarune-server, as a process: its options, its ports, and being killed.

Usage: program_test.py PROGRAM. TESSARUNE_ROUNDS multiplies how often it is killed, TESSARUNE_SEED when.
"""

import os
import random
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.request
from pathlib import Path
from xml.etree import ElementTree

PROGRAM = sys.argv.pop(1)
REGISTER, LOGIN, CREATE_ROLE, ROLE_INFO = 2000, 2001, 2002, 4001
PASSWORD = "a-password-to-look-for"


def text(value):
    encoded = value.encode()
    return struct.pack(">H", len(encoded)) + encoded


class Client:
    """A connection that sends a request and reads the first message of its answer."""

    def __init__(self, port):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=60)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.socket.close()

    def read(self, size):
        data = b""
        while len(data) < size:
            more = self.socket.recv(size - len(data))
            if not more:
                raise ConnectionError("closed by the server")
            data += more
        return data

    def ask(self, code, body):
        self.socket.sendall(struct.pack(">HH", len(body) + 4, code) + body)
        length, answer = struct.unpack(">HH", self.read(4))
        return answer, self.read(length - 4)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def command(self, *options):
        free_ports = ["--list-port", "0", "--new-port", "0", "--veteran-port", "0"]
        return [PROGRAM, *free_ports, "--data", self.data / "server", *options]

    def start(self):
        """Returns the process, the port of its list and that of its first realm."""
        server = self.enterContext(subprocess.Popen(self.command(), stdout=subprocess.PIPE, text=True))
        self.addCleanup(server.kill)
        address = server.stdout.readline().split()[-1]
        with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(address) as answer:
            realms = ElementTree.parse(answer).findall("s")
        self.assertEqual([realm.get("id") for realm in realms], ["new", "veteran"])
        return server, urllib.parse.urlparse(address).port, int(realms[0].get("port"))

    def test_says_why_it_cannot_start(self):
        server, list_port, realm_port = self.start()
        elsewhere = ["--data", self.data / "other"]
        for options, reason in [
            ([*elsewhere, "--list-port", str(list_port)], f"port {list_port}"),
            ([*elsewhere, "--veteran-port", str(realm_port)], f"port {realm_port}"),
            ([], "already using this data directory"),
            (["--time", "25:00"], "'25'"),
            (["--colour"], "--help"),
        ]:
            second = subprocess.run(self.command(*options), capture_output=True, text=True, timeout=60)
            self.assertEqual(second.returncode, 1)
            self.assertIn(reason, second.stderr)
        server.terminate()
        self.assertEqual(server.wait(60), 0)

    def test_a_broken_frame_closes_only_its_own_connection(self):
        _, _, port = self.start()
        with Client(port) as good, Client(port) as bad:
            bad.socket.sendall(b"\x00\x02\x07\xd1")
            self.assertEqual(bad.socket.recv(1), b"")
            self.assertEqual(good.ask(REGISTER, text("someone") + text(PASSWORD)), (ROLE_INFO, b"\x00"))

    def test_being_killed_loses_nothing_that_was_answered(self):
        chance = random.Random(int(os.environ.get("TESSARUNE_SEED", 1)))
        answered = []
        for round_number in range(3 * int(os.environ.get("TESSARUNE_ROUNDS", 1))):
            server, _, port = self.start()
            self.make_role(port, f"r{round_number:x}", answered)
            threading.Timer(chance.uniform(0, 0.4), server.kill).start()
            with self.assertRaises(ConnectionError):
                for number in range(255):
                    self.make_role(port, f"r{round_number:x}n{number:x}", answered)
            server.wait()

        _, _, port = self.start()
        for name in answered:
            with Client(port) as client:
                code, body = client.ask(LOGIN, text(name) + text(PASSWORD))
            self.assertEqual(code, ROLE_INFO)
            self.assertIn(text(name), body)
        for file in (self.data / "server").iterdir():
            self.assertNotIn(PASSWORD.encode(), file.read_bytes())

    def make_role(self, port, name, answered):
        with Client(port) as client:
            client.ask(REGISTER, text(name) + text(PASSWORD))
            code, _ = client.ask(CREATE_ROLE, text(name) + struct.pack(">i", 1000) + text("w_test"))
        self.assertEqual(code, ROLE_INFO)
        answered.append(name)


if __name__ == "__main__":
    unittest.main()
