"""Turns drawings into picture files and atlases."""

import math
import struct
import zlib
from dataclasses import dataclass
from html import escape

from bake import rsvg
from bake.bitmap import Bitmap
from bake.cache import code_version, digest
from bake.packing import MAX_SIDE, pack
from bake.workshop import BakeError

EXTRUSION = 2
# An opaque part smaller than this many pixels a side, as an icon's or a button's, hides too little behind it to
# be worth telling: it would only cut what changes behind it into more pieces than a frame keeps apart. A region
# that is shown stretched, as a window's nine-slice, tells its part whatever its size: stretched, it hides what
# lies behind the window.
LEAST_OPAQUE_SIDE = 256
RASTER_VERSION = code_version("rsvg")
FILE_VERSION = code_version("rsvg", "pictures", "bitmap", "packing")
RASTER_HEADER = struct.Struct("<6I")


@dataclass
class Raster:
    """The pixels of a drawing and where they lie on its canvas."""

    bitmap: Bitmap
    left: int
    top: int
    canvas_width: int
    canvas_height: int


@dataclass
class Texture:
    """One picture file: a plain picture, or an atlas with its regions in name order."""

    name: str
    drawings: list

    def __post_init__(self):
        self.is_atlas = bool(self.drawings[0].atlas)
        self.extension = "jpg" if self.drawings[0].opaque else "png"
        parts = [(drawing.name, _raster_key(drawing), drawing.stretched) for drawing in self.drawings]
        self.file_key = digest("file", FILE_VERSION, self.is_atlas, self.extension, parts)
        self.description_key = digest("description", self.file_key)


def bake_textures(workshop, drawings):
    """Brings the file of every texture into the cache, and returns those for which that went well."""
    textures = _group(workshop, drawings)
    stale = [texture for texture in textures if not workshop.cache.has(texture.file_key)]
    failed = rasterise_all(workshop, [drawing for texture in stale for drawing in texture.drawings])
    complete = [texture for texture in stale if failed.isdisjoint(texture.drawings)]
    workshop.in_parallel(_write_texture, complete)
    return [texture for texture in textures if workshop.cache.has(texture.file_key)]


def rasterise_all(workshop, drawings):
    """Brings the pixels of the drawings into the cache, and returns the set of those that failed."""
    missing = [drawing for drawing in drawings if not workshop.cache.has(_raster_key(drawing))]
    distinct = {_raster_key(drawing): drawing for drawing in missing}.values()
    largest_first = sorted(distinct, key=lambda drawing: -drawing.width * drawing.height)
    workshop.in_parallel(_rasterise, largest_first)
    return {drawing for drawing in missing if not workshop.cache.has(_raster_key(drawing))}


def load_raster(workshop, drawing):
    data = workshop.cache.read(_raster_key(drawing))
    width, height, *placement = RASTER_HEADER.unpack_from(data)
    return Raster(Bitmap(width, height, zlib.decompress(data[RASTER_HEADER.size :])), *placement)


def _group(workshop, drawings):
    groups = {}
    for drawing in sorted(drawings, key=lambda drawing: drawing.name):
        group = groups.setdefault(drawing.atlas or drawing.name, [])
        if group and group[0].atlas != drawing.atlas:
            name = drawing.atlas or drawing.name
            workshop.fault(drawing.place, f"{name} is both a picture and an atlas; see {group[0].place}")
        else:
            group.append(drawing)
    return [Texture(name, group) for name, group in groups.items()]


def _raster_key(drawing):
    geometry = (drawing.width, drawing.height, drawing.density, drawing.trim)
    return digest(f"raster {RASTER_VERSION} {drawing.source} {geometry}".encode())


def _rasterise(workshop, drawing):
    if workshop.cache.has(_raster_key(drawing)):  # Another checkout has just drawn it.
        return
    if max(drawing.width, drawing.height) * drawing.density > MAX_SIDE:
        raise BakeError(f"{drawing.place}: {drawing.full_name} is over {MAX_SIDE} pixels a side")
    svg = zlib.decompress(workshop.cache.read(drawing.source)).decode()
    try:
        canvas = rsvg.rasterise(svg, drawing.width, drawing.height, drawing.density)
    except ValueError as error:
        raise BakeError(f"{drawing.place}: {drawing.full_name}: {error}") from None
    box = _trimmed_box(canvas, drawing.density) if drawing.trim else (0, 0, canvas.width, canvas.height)
    bitmap = canvas.cropped(*box)
    header = RASTER_HEADER.pack(bitmap.width, bitmap.height, *box[:2], canvas.width, canvas.height)
    workshop.cache.write(_raster_key(drawing), header + zlib.compress(bitmap.pixels, 1))


def _trimmed_box(canvas, density):
    """What shows and a clear pixel around it, so that its edge stays smooth, widened to whole points."""
    step = math.ceil(density)
    left, top, right, bottom = canvas.visible_box() or (0, 0, 0, 0)
    return (
        max(0, (left - 1) // step * step),
        max(0, (top - 1) // step * step),
        min(canvas.width, (right + step) // step * step),
        min(canvas.height, (bottom + step) // step * step),
    )


def _write_texture(workshop, texture):
    rasters = [load_raster(workshop, drawing) for drawing in texture.drawings]
    bitmap = rasters[0].bitmap
    if texture.is_atlas:
        bitmap, description = _compose_atlas(texture, rasters)
        workshop.cache.write(texture.description_key, description.encode())
    density = texture.drawings[0].density
    data = rsvg.jpeg(bitmap, density) if texture.extension == "jpg" else bitmap.png(density)
    workshop.cache.write(texture.file_key, data)


def _compose_atlas(texture, rasters):
    identities = [(raster.bitmap.width, raster.bitmap.pixels) for raster in rasters]
    tiles = {identity: raster.bitmap.extruded(EXTRUSION) for identity, raster in zip(identities, rasters)}
    layout = pack([(tile.width, tile.height) for tile in tiles.values()])
    if layout is None:
        raise BakeError(f"{texture.drawings[0].place}: atlas {texture.name} is over {MAX_SIDE} pixels a side")
    width, height, corners = layout
    sheet = Bitmap.blank(width, height)
    for tile, corner in zip(tiles.values(), corners):
        sheet.paste(tile, *corner)
    corner_of = dict(zip(tiles, corners))
    lines = [
        _describe_region(drawing, raster, *corner_of[identity])
        for drawing, raster, identity in zip(texture.drawings, rasters, identities)
    ]
    return sheet, "\n".join(["<Atlas>", *lines, "</Atlas>\n"])


def _describe_region(drawing, raster, left, top):
    return (
        f'  <SubTexture name="{escape(drawing.name)}" x="{left + EXTRUSION}" y="{top + EXTRUSION}" '
        f'width="{raster.bitmap.width}" height="{raster.bitmap.height}" '
        f'offsetX="{raster.left}" offsetY="{raster.top}" '
        f'canvasWidth="{raster.canvas_width}" canvasHeight="{raster.canvas_height}"'
        f"{_describe_opaque(raster, 0 if drawing.stretched else LEAST_OPAQUE_SIDE)}/>"
    )


def _describe_opaque(raster, least_side):
    """Where the region is wholly opaque, in its own pixels, so that the game can leave out what it hides. Where
    that reaches the region's edge it takes in the copies of the edge around it, which filtering reads."""
    box = raster.bitmap.opaque_box()
    if box is None or min(box[2] - box[0], box[3] - box[1]) < least_side:
        return ""
    width, height = raster.bitmap.width, raster.bitmap.height
    left, top, right, bottom = box
    left, top = (-EXTRUSION if left == 0 else left), (-EXTRUSION if top == 0 else top)
    right = width + EXTRUSION if right == width else right
    bottom = height + EXTRUSION if bottom == height else bottom
    return f' opaqueX="{left}" opaqueY="{top}" opaqueWidth="{right - left}" opaqueHeight="{bottom - top}"'

