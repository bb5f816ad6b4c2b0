"""Runs content modules and remembers what they gave for as long as the files they used stay the same."""

import importlib
import os
import sys
import traceback
import zlib
from functools import cache
from pathlib import Path

from bake import declare
from bake.cache import code_version, digest
from bake.workshop import BakeError

IMPORT_ROOTS = ("art", "sound", "tables")
VERSION = code_version("modules", "declare", "mp3")


def run_modules(workshop, paths):
    """Maps each module that ran well to what it gave: {"drawing": [...], "sound": [...], "table": key}."""
    fingerprint_of = cache(lambda name: _fingerprint(workshop.content / name))
    results = {path: _recall(workshop, path, fingerprint_of) for path in paths}
    stale = [path for path, result in results.items() if result is None]
    results.update(zip(stale, workshop.in_parallel(_run_and_remember, stale)))
    return {path: result for path, result in results.items() if result is not None}


def _fingerprint(path):
    if path.is_dir():
        return digest(sorted(name for name in os.listdir(path) if name != "__pycache__"))
    return digest(path.read_bytes()) if path.exists() else ""


def _inputs_key(workshop, path):
    """The key of the lists of files that this module has been seen to use, in any checkout."""
    return digest("inputs", VERSION, workshop.place(path), path.read_bytes())


def _result_key(workshop, path, fingerprints):
    return digest("result", VERSION, workshop.place(path), fingerprints)


def _recall(workshop, path, fingerprint_of):
    for names in workshop.cache.read_json(_inputs_key(workshop, path)) or []:
        fingerprints = {name: fingerprint_of(name) for name in names}
        if result := workshop.cache.read_json(_result_key(workshop, path, fingerprints)):
            return result
    return None


def _run_and_remember(workshop, path):
    with _Sandbox(workshop.content) as sandbox:
        try:
            result = _run(workshop, path)
        except Exception as error:
            raise BakeError(_explain(workshop, path, error)) from None
    known_inputs = workshop.cache.read_json(_inputs_key(workshop, path)) or []
    if sorted(sandbox.inputs) not in known_inputs:
        workshop.cache.write_json(_inputs_key(workshop, path), [sorted(sandbox.inputs), *known_inputs])
    workshop.cache.write_json(_result_key(workshop, path, sandbox.inputs), result)
    return result


def _run(workshop, path):
    root, *package = path.relative_to(workshop.content).with_suffix("").parts
    module = importlib.import_module(".".join(package).removesuffix(".__init__"))
    if root == "tables":
        return {"table": workshop.cache.store(_table_text(module).encode())}
    result = {"drawing": [], "sound": []}
    for declaration in list(declare.collector.declarations):
        if declaration.file == str(path):
            source = workshop.cache.store(_make(declaration))
            place = workshop.place(path, declaration.line)
            result[declaration.kind].append(declaration.details | {"source": source, "place": place})
    return result


def _make(declaration):
    made = declaration.make()
    if declaration.kind == "sound":
        from bake import mp3

        return mp3.encode(made.samples, made.rate)
    if not isinstance(made, str):
        raise TypeError(f"the drawing of {declaration.details['name']} gave {type(made).__name__}, not SVG")
    return zlib.compress(_with_definitions(made).encode(), 1)


def _with_definitions(svg):
    """Gives bare elements the gradients, clips and filters that the drawing kit keeps for them."""
    ink = sys.modules.get("kit.ink")
    return ink.definitions(svg) + svg if ink and not svg.lstrip().startswith(("<svg", "<?")) else svg


def _table_text(module):
    return "\n".join(",".join(map(str, cells)) for cells in [*zip(*module.COLUMNS), *module.rows()])


def _explain(workshop, path, error):
    """The error, at the innermost line of content that led to it, followed by that line's callers."""
    frames = [(frame.filename, frame.lineno) for frame in traceback.extract_tb(error.__traceback__)]
    if isinstance(error, SyntaxError) and error.filename:
        frames.append((error.filename, error.lineno))
    places = [workshop.place(*frame) for frame in frames if Path(frame[0]).is_relative_to(workshop.content)]
    *callers, innermost = places or [workshop.place(path)]
    return "\n    from ".join([f"{innermost}: {type(error).__name__}: {error}", *reversed(callers)])


class _Sandbox:
    """Imports content afresh, noting each file and folder of it as it is read, and forgets it afterwards."""

    active = None

    def __init__(self, content):
        self.content = content
        self.inputs = {}

    def __enter__(self):
        _install_audit_hook()
        self._saved = (set(sys.modules), list(sys.path))
        sys.path[:0] = [str(self.content / root) for root in IMPORT_ROOTS]
        sys.dont_write_bytecode = True
        declare.collector = declare.Collector(self.content, [])
        _Sandbox.active = self
        return self

    def __exit__(self, *_):
        _Sandbox.active = None
        modules, sys.path[:] = self._saved
        for name in set(sys.modules) - modules:
            attributes = vars(sys.modules[name])
            file = attributes.get("__file__")
            if file is None and "__path__" in attributes or file and self.note(file):
                del sys.modules[name]

    def note(self, file):
        """Records a file as an input, and tells whether it is part of the content."""
        path = Path(os.path.abspath(file))
        if not path.is_relative_to(self.content) or "__pycache__" in path.parts:
            return False
        name = str(path.relative_to(self.content))
        if name not in self.inputs:
            self.inputs[name] = ""  # Taking the fingerprint opens the file, which comes back here.
            self.inputs[name] = _fingerprint(path)
        return True


@cache
def _install_audit_hook():
    def audit(event, arguments):
        if event not in ("open", "os.listdir", "os.scandir") or not _Sandbox.active:
            return
        # The import system lists folders too, but a new neighbour does not change what a module draws.
        is_import_listing = event != "open" and "importlib" in sys._getframe(1).f_code.co_filename
        if isinstance(arguments[0], (str, os.PathLike)) and not is_import_listing:
            _Sandbox.active.note(arguments[0])

    sys.addaudithook(audit)
