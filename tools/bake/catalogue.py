"""Finds every drawing under content/art/pictures/ and checks that their names agree with each other."""

import base64
import re
import zlib
from dataclasses import dataclass, replace

from bake.bitmap import png_geometry
from bake.declare import DEFAULT_DENSITY

ATLAS_FOLDER_SUFFIX = ".atlas"


@dataclass(frozen=True)
class Drawing:
    """A picture, or a region when it has an atlas. `source` is the cache key of its compressed SVG."""

    name: str
    width: float
    height: float
    density: float
    source: str
    place: str
    atlas: str = ""
    exclusive: str = ""
    opaque: bool = False
    trim: bool = False
    frame: bool = False
    stretched: bool = False

    @property
    def full_name(self):
        return f"{self.atlas}/{self.name}" if self.atlas else self.name


def pictures_folder(workshop):
    return workshop.content / "art" / "pictures"


def collect_drawings(workshop, module_results):
    """The drawings of the modules and the SVG files, with PNG files added or put in their place."""
    drawings = {}
    declared = [Drawing(**details) for result in module_results for details in result.get("drawing", [])]
    densities = {drawing.atlas: drawing.density for drawing in declared if drawing.atlas}
    for drawing in declared + _files(workshop, "*.svg", _read_svg, densities):
        first = drawings.setdefault(drawing.full_name, drawing)
        if first is not drawing:
            workshop.fault(drawing.place, f"{drawing.full_name} is already declared at {first.place}")
    for painted in _files(workshop, "*.png", _read_png, densities):
        drawn = drawings.get(painted.full_name, painted)
        drawings[painted.full_name] = replace(drawn, source=painted.source, place=painted.place)
    _check_regions(workshop, [drawing for drawing in drawings.values() if drawing.atlas])
    return list(drawings.values())


def png_element(data, left, top, width, height):
    """An SVG element that shows a PNG file."""
    return (
        f'<image x="{left}" y="{top}" width="{width}" height="{height}" preserveAspectRatio="none" '
        f'href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
    )


def _files(workshop, pattern, read, densities):
    drawings = []
    for path in sorted(pictures_folder(workshop).rglob(pattern)):
        try:
            svg, width, height, density = read(path.read_bytes())
        except ValueError as error:
            workshop.fault(workshop.place(path), error)
            continue
        atlas = path.parent.stem if path.parent.suffix == ATLAS_FOLDER_SUFFIX else ""
        if atlas:
            density = densities.get(atlas, DEFAULT_DENSITY)
        source = workshop.cache.store(zlib.compress(svg.encode(), 0))
        drawings.append(Drawing(path.stem, width, height, density, source, workshop.place(path), atlas))
    return drawings


def _read_svg(data):
    svg = data.decode()
    root = re.search(r"<svg\b[^>]*>", svg)
    attributes = dict(re.findall(r"""([\w:]+)=["']([^"']*)""", root[0] if root else ""))
    size = [attributes.get(side, "").removesuffix("px") for side in ("width", "height")]
    if not all(re.fullmatch(r"[\d.]+", side) for side in size):
        size = attributes.get("viewBox", "").replace(",", " ").split()[2:]
    if len(size) != 2:
        raise ValueError("the <svg> element needs a width and a height, or a viewBox")
    return svg, float(size[0]), float(size[1]), DEFAULT_DENSITY


def _read_png(data):
    width, height, density = png_geometry(data)
    return png_element(data, 0, 0, "100%", "100%"), width / density, height / density, density


def _check_regions(workshop, regions):
    first_of_atlas, holders = {}, {}
    groups = {region.atlas: region.exclusive for region in regions if region.exclusive}
    for region in regions:
        first = first_of_atlas.setdefault(region.atlas, region)
        if region.density != first.density:
            workshop.fault(region.place, f"atlas {region.atlas} has density {first.density} at {first.place}")
        if region.frame:
            continue
        for other in holders.setdefault(region.name, []):
            if region.atlas not in groups or groups[region.atlas] != groups.get(other.atlas):
                workshop.fault(
                    region.place, f"region {region.name} is also in atlas {other.atlas} at {other.place}"
                )
        holders[region.name].append(region)
