"""Bakes the game's content, or shows what it holds. See docs/content.md."""

import argparse
import os
import sys
import time
from pathlib import Path

from bake.cache import Cache, write_atomically
from bake.install import bake_all
from bake.sheet import contact_sheet, select_drawings
from bake.workshop import Workshop

REPOSITORY = Path(__file__).resolve().parents[2]
MAX_FAULTS_SHOWN = 40
PATTERN_HELP = "an atlas, a picture, a region or ATLAS/REGION, with * and ?; or a module or folder of modules"


def main():
    """Runs the command that the arguments name, and returns the exit status."""
    arguments = _parser().parse_args()
    cache = Cache(os.environ.get("TESSARUNE_BAKE_CACHE") or REPOSITORY / "build" / "bake-cache")
    jobs = int(os.environ.get("TESSARUNE_BAKE_JOBS") or len(os.sched_getaffinity(0)))
    workshop = Workshop(REPOSITORY / "content", cache, max(1, jobs))
    arguments.command(workshop, arguments)
    faults = list(dict.fromkeys(workshop.faults))
    for fault in faults[:MAX_FAULTS_SHOWN]:
        print(fault, file=sys.stderr)
    if len(faults) > MAX_FAULTS_SHOWN:
        print(f"... and {len(faults) - MAX_FAULTS_SHOWN} more faults", file=sys.stderr)
    return 1 if faults else 0


def _parser():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    commands = parser.add_subparsers(required=True)

    everything = commands.add_parser("all", help="bake everything into an install directory")
    everything.add_argument("destination", type=Path)
    everything.set_defaults(command=_bake)

    sheet = commands.add_parser("sheet", help="write a labelled contact sheet")
    sheet.add_argument("file", type=Path, help="the PNG file to write")
    sheet.add_argument("patterns", nargs="+", help=PATTERN_HELP)
    sheet.add_argument("--width", type=int, default=1600, help="of the sheet, in points")
    sheet.add_argument("--cell", type=int, default=780, help="larger pictures are shrunk to this many points")
    sheet.add_argument("--scale", type=float, default=1, help="pixels a point")
    sheet.add_argument("--background", default="#4d5566")
    sheet.set_defaults(command=_write_sheet)

    listing = commands.add_parser("list", help="list pictures and regions")
    listing.add_argument("patterns", nargs="*", help=PATTERN_HELP)
    listing.set_defaults(command=_list)
    return parser


def _bake(workshop, arguments):
    start = time.monotonic()
    if changed := bake_all(workshop, arguments.destination):
        print(f"Baked {changed} files in {time.monotonic() - start:.1f} s")


def _write_sheet(workshop, arguments):
    drawings = select_drawings(workshop, arguments.patterns)
    if not drawings:
        workshop.fault("bake", f"nothing matches {' '.join(arguments.patterns)}")
        return
    style = {option: getattr(arguments, option) for option in ("width", "cell", "scale", "background")}
    write_atomically(arguments.file, contact_sheet(workshop, drawings, **style))


def _list(workshop, arguments):
    for drawing in select_drawings(workshop, arguments.patterns):
        print(f"{drawing.full_name:40} {f'{drawing.width:g}x{drawing.height:g}':10} {drawing.place}")
