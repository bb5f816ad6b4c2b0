"""What content modules import in order to declare pictures, atlas regions and sounds."""

import sys
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

DEFAULT_DENSITY = 2


@dataclass
class Declaration:
    """One thing that a module asked to have baked; `make` is called only when it is not in the cache."""

    kind: str
    file: str
    line: int
    make: Callable
    details: dict


@dataclass
class Collector:
    """Where the declarations go while the baker runs a module."""

    content: Path
    declarations: list


collector = Collector(Path(__file__).resolve().parents[2] / "content", [])


def _declare(kind, details, make):
    """Records a declaration as belonging to the module whose top level is running, not to its importer."""
    if make is None:
        return partial(_declare, kind, details)
    frame = sys._getframe()
    while frame.f_back and frame.f_code.co_name != "<module>":
        frame = frame.f_back
    collector.declarations.append(Declaration(kind, frame.f_code.co_filename, frame.f_lineno, make, details))
    return make


def picture(name, width, height, draw=None, *, density=DEFAULT_DENSITY, opaque=False):
    """Declares a texture of its own, sized in points. `draw()` returns SVG; without it, this decorates."""
    details = dict(name=str(name), width=width, height=height, density=density, opaque=opaque)
    return _declare("drawing", details, draw)


class Atlas:
    """A sheet of regions. Atlases that share an `exclusive` group are never loaded together."""

    def __init__(self, name, *, density=DEFAULT_DENSITY, exclusive=""):
        self._details = dict(atlas=str(name), density=density, exclusive=exclusive)

    def add(self, name, width, height, draw=None, *, trim=False, frame=False, stretched=False):
        """Declares a region, sized in points. `draw()` returns SVG; without it, this decorates. A `stretched`
        region, as a window's nine-slice, is shown far larger than it is drawn."""
        details = dict(name=str(name), width=width, height=height, trim=trim or frame, frame=frame,
                       stretched=stretched)
        return _declare("drawing", self._details | details, draw)

    def frames(self, prefix, width, height, count, draw=None):
        """Declares the trimmed frames `prefix`000 and on, all on one canvas. `draw(index)` returns SVG."""
        if draw is None:
            return partial(self.frames, prefix, width, height, count)
        for index in range(count):
            self.add(f"{prefix}{index:03}", width, height, partial(draw, index), frame=True)
        return draw


def sound(name, compose=None):
    """Declares a sound. `compose()` returns a `synth.track.Track`; without it, this decorates."""
    return _declare("sound", dict(name=str(name)), compose)


def read_table(name):
    """The rows of content/tables/`name`.csv, each a dictionary of column name to text."""
    lines = (collector.content / "tables" / f"{name}.csv").read_text(encoding="utf-8-sig").splitlines()
    columns = lines[0].split(",")
    return [dict(zip(columns, line.split(","))) for line in lines[3:] if line]
