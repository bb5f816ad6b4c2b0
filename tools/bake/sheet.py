"""Contact sheets: drawings side by side with their names, for looking at."""

from fnmatch import fnmatchcase
from html import escape
from pathlib import Path

from bake import rsvg
from bake.catalogue import collect_drawings, pictures_folder, png_element
from bake.modules import run_modules
from bake.pictures import load_raster, rasterise_all

GAP = 10
LABEL_SIZE = 12
LABEL_HEIGHT = 18
LABEL_CHARACTER_WIDTH = 6.8


def select_drawings(workshop, patterns):
    """The drawings that match any pattern. Modules or folders among the patterns are the only ones run."""
    sources = [Path(pattern).resolve() for pattern in patterns]
    sources = [path for path in sources if path.exists() and path.is_relative_to(pictures_folder(workshop))]
    names = [pattern for pattern in patterns if Path(pattern).resolve() not in sources] or ["*"]

    def is_wanted(path):
        return not sources or any(path.is_relative_to(source) for source in sources)

    modules = [path for path in sorted(pictures_folder(workshop).rglob("*.py")) if is_wanted(path)]
    drawings = collect_drawings(workshop, run_modules(workshop, modules).values())
    matching = (
        drawing
        for pattern in names
        for drawing in drawings
        if _matches(drawing, pattern)
        and is_wanted(workshop.content.parent / drawing.place.rpartition(":")[0])
    )
    return list(dict.fromkeys(matching))


def _matches(drawing, pattern):
    names = (drawing.name, drawing.atlas, drawing.full_name)
    return any(name and fnmatchcase(name, pattern) for name in names)


def contact_sheet(workshop, drawings, *, width, cell, scale, background):
    """A PNG file `width` points wide with the drawings in rows, none larger than `cell` points a side."""
    failed = rasterise_all(workshop, drawings)
    several_atlases = len({drawing.atlas for drawing in drawings}) > 1
    cell = min(cell, width - 2 * GAP)
    elements = []
    left, top, row_height = GAP, GAP, 0
    for drawing in (drawing for drawing in drawings if drawing not in failed):
        bitmap = load_raster(workshop, drawing).bitmap
        points_per_pixel = min(1 / drawing.density, cell / max(bitmap.width, bitmap.height))
        shown_width, shown_height = bitmap.width * points_per_pixel, bitmap.height * points_per_pixel
        label = drawing.full_name if several_atlases and drawing.frame else drawing.name
        cell_width = round(max(shown_width, len(label) * LABEL_CHARACTER_WIDTH))
        if left > GAP and left + cell_width + GAP > width:
            left, top, row_height = GAP, top + row_height + GAP, 0
        elements.append(_label(label, left, top))
        elements.append(png_element(bitmap.png(), left, top + LABEL_HEIGHT, shown_width, shown_height))
        left += cell_width + GAP
        row_height = max(row_height, round(LABEL_HEIGHT + shown_height))
    svg = f'<rect width="100%" height="100%" fill="{background}"/>{"".join(elements)}'
    return rsvg.rasterise(svg, width, top + row_height + GAP, scale).png()


def _label(text, left, top):
    return (
        f'<text x="{left}" y="{top + LABEL_SIZE}" font-family="Noto Sans CJK SC" font-size="{LABEL_SIZE}" '
        f'fill="#fff" stroke="#0008" stroke-width="2" paint-order="stroke">{escape(text)}</text>'
    )
