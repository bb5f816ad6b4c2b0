"""A small content folder of a test's own, and readers for what is baked from it."""

import struct
import tempfile
import textwrap
import unittest
import zipfile
import zlib
from pathlib import Path
from xml.etree import ElementTree

from bake.cache import Cache
from bake.install import bake_all
from bake.workshop import Workshop

MODULE_HEADER = "from bake.declare import Atlas, picture, read_table, sound\n"
RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


class BakeTestCase(unittest.TestCase):
    """Writes sources into a temporary checkout and bakes them into `self.baked`."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.use_checkout("first")

    def use_checkout(self, name):
        """Moves to another checkout that shares the cache."""
        self.content = self.root / name / "content"
        self.baked = self.root / name / "bin"

    def write(self, name, data):
        path = self.content / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data if isinstance(data, bytes) else textwrap.dedent(data).encode())

    def write_module(self, name, code):
        """The code begins on line 2, after the import."""
        self.write(name, MODULE_HEADER + textwrap.dedent(code).lstrip("\n"))

    def workshop(self):
        return Workshop(self.content, Cache(self.root / "cache"), jobs=2)

    def faults(self):
        workshop = self.workshop()
        bake_all(workshop, self.baked)
        return workshop.faults

    def bake(self):
        self.assertEqual(self.faults(), [])

    def entry(self, archive, name):
        with zipfile.ZipFile(self.baked / "info" / archive) as opened:
            return opened.read(name)

    def regions(self, atlas):
        root = ElementTree.fromstring(self.entry("uixml.zip", f"{atlas}.xml"))
        return {
            element.attrib.pop("name"): {key: int(value) for key, value in element.items()}
            for element in root
        }

    def pixel(self, picture, left, top):
        """Reads the baker's own kind of PNG: one block of unfiltered RGBA rows."""
        data = (self.baked / "image" / f"PLOV_{picture}.png").read_bytes()
        (width,) = struct.unpack_from(">I", data, 16)
        rows = zlib.decompressobj().decompress(data[data.index(b"IDAT") + 4 :])
        start = top * (width * 4 + 1) + 1 + left * 4
        return tuple(rows[start : start + 4])
