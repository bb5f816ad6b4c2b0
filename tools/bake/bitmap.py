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

    def opaque_box(self):
        """Left, top, right and bottom of a rectangle of wholly opaque pixels about the middle, as large as
        shrinking the middle row's and column's opaque runs until each row and column within is opaque gives;
        None where the middle pixel is not opaque."""
        alpha = self.pixels[3::PIXEL]
        width, height = self.width, self.height
        middle_x, middle_y = width // 2, height // 2
        if not width or not height or alpha[middle_y * width + middle_x] != 255:
            return None

        def run(line, at):
            start = at
            while start > 0 and line[start - 1] == 255:
                start -= 1
            end = at + 1
            while end < len(line) and line[end] == 255:
                end += 1
            return start, end

        left, right = run(alpha[middle_y * width : (middle_y + 1) * width], middle_x)
        top, bottom = run(alpha[middle_x::width], middle_y)
        changed = True
        while changed and left < right and top < bottom:
            changed = False
            for y in range(top, bottom):
                if min(alpha[y * width + left : y * width + right]) < 255:
                    top, bottom = (y + 1, bottom) if y < middle_y else (top, y)
                    changed = True
                    break
            for x in range(left, right):
                if min(alpha[top * width + x : bottom * width : width]) < 255:
                    left, right = (x + 1, right) if x < middle_x else (left, x)
                    changed = True
                    break
        return (left, top, right, bottom) if left < right and top < bottom else None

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
