"""A content-addressed store that any number of bakes may use at once."""

import hashlib
import json
import os
from pathlib import Path


def digest(*parts):
    """A key for the given bytes and JSON-like values."""
    hasher = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part if isinstance(part, bytes) else json.dumps(part, sort_keys=True).encode()
        hasher.update(len(data).to_bytes(8, "little"))
        hasher.update(data)
    return hasher.hexdigest()


def code_version(*modules):
    """A key for the baker's own modules of those names, so that changing a step discards its results."""
    return digest(*((Path(__file__).parent / f"{module}.py").read_bytes() for module in modules))


def write_atomically(path, data):
    """Writes a file so that a reader sees either all of it or what was there before."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.urandom(6).hex()}")
    partial.write_bytes(data)
    partial.replace(path)


class Cache:
    """Files named by key. Writers of one key all write the same thing, so no lock is needed."""

    def __init__(self, folder):
        self.folder = Path(folder)

    def path(self, key):
        return self.folder / key[:2] / key[2:]

    def has(self, key):
        return self.path(key).exists()

    def read(self, key):
        return self.path(key).read_bytes()

    def write(self, key, data):
        write_atomically(self.path(key), data)

    def store(self, data):
        """Keeps bytes under their own hash, which it returns."""
        key = digest(data)
        if not self.has(key):
            self.write(key, data)
        return key

    def read_json(self, key):
        """The value kept under a key, or None."""
        return json.loads(self.read(key)) if self.has(key) else None

    def write_json(self, key, value):
        self.write(key, json.dumps(value).encode())
