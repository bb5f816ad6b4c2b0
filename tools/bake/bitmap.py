"""Straight-alpha RGBA pixels, and the few things that the baker does to them."""

import struct
import zlib
from dataclasses import dataclass

PIXEL = 4
POINTS_PER_INCH = 72
INCHES_PER_METRE = 39.3701
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


@dataclass
class Bitmap:
    """Rows of pixels from the top, without gaps."""

    width: int
    height: int
    pixels: bytes

    @classmethod
    def blank(cls, width, height):
        return cls(width, height, bytearray(width * height * PIXEL))

    def rows(self):
        stride = self.width * PIXEL
        return [self.pixels[start : start + stride] for start in range(0, len(self.pixels), stride)]

    def visible_box(self):
        """Left, top, right and bottom of the pixels that are not transparent, or None."""
        alpha = self.pixels[3::PIXEL]
        if not alpha.strip(b"\0"):
            return None
        top = (len(alpha) - len(alpha.lstrip(b"\0"))) // self.width
        bottom = (len(alpha.rstrip(b"\0")) - 1) // self.width + 1
        rows = [alpha[row * self.width : (row + 1) * self.width] for row in range(top, bottom)]
        left = self.width - max(len(row.lstrip(b"\0")) for row in rows)
        return left, top, max(len(row.rstrip(b"\0")) for row in rows), bottom

    def cropped(self, left, top, right, bottom):
        rows = (row[left * PIXEL : right * PIXEL] for row in self.rows()[top:bottom])
        return Bitmap(right - left, bottom - top, b"".join(rows))

    def extruded(self, margin):
        """A copy whose edge pixels are repeated outwards."""
        rows = [row[:PIXEL] * margin + row + row[-PIXEL:] * margin for row in self.rows()]
        rows = rows[:1] * margin + rows + rows[-1:] * margin
        return Bitmap(self.width + 2 * margin, self.height + 2 * margin, b"".join(rows))

    def paste(self, other, left, top):
        for index, row in enumerate(other.rows()):
            start = ((top + index) * self.width + left) * PIXEL
            self.pixels[start : start + len(row)] = row

    def png(self, density=1):
        """The rows are left unfiltered: the file is larger, but the game decodes it faster."""
        per_metre = round(density * POINTS_PER_INCH * INCHES_PER_METRE)
        chunks = [
            (b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)),
            (b"pHYs", struct.pack(">IIB", per_metre, per_metre, 1)),
            (b"IDAT", zlib.compress(b"\0" + b"\0".join(self.rows()), 3)),
            (b"IEND", b""),
        ]
        return PNG_SIGNATURE + b"".join(
            struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
            for kind, data in chunks
        )


def png_geometry(data):
    """The width and height in pixels and the density of a PNG file."""
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG file")
    width, height = struct.unpack_from(">II", data, 16)
    position = data.find(b"pHYs", 0, data.find(b"IDAT"))
    per_metre = struct.unpack_from(">I", data, position + 4)[0] if position > 0 else 0
    return width, height, max(1, round(per_metre / INCHES_PER_METRE / POINTS_PER_INCH))
