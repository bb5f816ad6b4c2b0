"""Rasterises SVG with librsvg, and encodes JPEG with the gdk-pixbuf that comes with it."""

import os
import re
from ctypes import CDLL, POINTER, Structure, byref, c_char_p, c_int, c_size_t, c_uint32, c_void_p, string_at
from functools import cache

from bake.bitmap import PIXEL, POINTS_PER_INCH, Bitmap

JPEG_QUALITY = 92
UNLIMITED_SIZE = 1
NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'


class _Error(Structure):
    _fields_ = [("domain", c_uint32), ("code", c_int), ("message", c_char_p)]


@cache
def _library():
    # The baker already runs a process on each core.
    os.environ.setdefault("RAYON_NUM_THREADS", "1")
    library = CDLL("librsvg-2.so.2")
    for name, (result, *arguments) in {
        "g_memory_input_stream_new_from_data": (c_void_p, c_char_p, c_size_t, c_void_p),
        "rsvg_handle_new_from_stream_sync": (c_void_p, c_void_p, c_void_p, c_int, c_void_p, c_void_p),
        "rsvg_handle_get_pixbuf": (c_void_p, c_void_p),
        "gdk_pixbuf_get_pixels": (c_void_p, c_void_p),
        "gdk_pixbuf_new_from_data": (c_void_p, c_char_p, *[c_int] * 6, c_void_p, c_void_p),
        "gdk_pixbuf_save_to_bufferv": (c_int, *[c_void_p] * 7),
        "g_object_unref": (None, c_void_p),
        "g_free": (None, c_void_p),
    }.items():
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def _document(svg, width, height, pixel_width, pixel_height):
    """Puts elements, or a whole document, on a canvas of the given size."""
    if root := re.match(r"\s*(?:<\?.*?\?>\s*|<!--.*?-->\s*|<!DOCTYPE[^>]*>\s*)*<svg\b([^>]*)>", svg, re.S):
        attributes = root[1]
        if "viewBox" in attributes and not re.search(r"\s[xy]=", attributes):
            attributes = re.sub(r"""\s(width|height)=("[^"]*"|'[^']*')""", "", attributes)
        svg = f"<svg{attributes}>{svg[root.end():]}"
    return (
        f'<svg {NAMESPACES} width="{pixel_width}" height="{pixel_height}" viewBox="0 0 {width} {height}" '
        f'preserveAspectRatio="none">{svg}</svg>'
    )


def rasterise(svg, width, height, density):
    """Draws SVG whose size is given in points. Raises ValueError when it is malformed."""
    library = _library()
    pixel_width, pixel_height = max(1, round(width * density)), max(1, round(height * density))
    data = _document(svg, width, height, pixel_width, pixel_height).encode()
    error = POINTER(_Error)()
    stream = library.g_memory_input_stream_new_from_data(data, len(data), None)
    handle = library.rsvg_handle_new_from_stream_sync(stream, None, UNLIMITED_SIZE, None, byref(error))
    library.g_object_unref(stream)
    if not handle:
        raise ValueError(error.contents.message.decode(errors="replace").strip())
    pixbuf = library.rsvg_handle_get_pixbuf(handle)
    library.g_object_unref(handle)
    if not pixbuf:
        raise ValueError("it cannot be drawn")
    pixels = string_at(library.gdk_pixbuf_get_pixels(pixbuf), pixel_width * pixel_height * PIXEL)
    library.g_object_unref(pixbuf)
    return Bitmap(pixel_width, pixel_height, pixels)


def jpeg(bitmap, density):
    """A JPEG file of the colours of a bitmap."""
    library = _library()
    pixels = bytes(bitmap.pixels)
    pixbuf = library.gdk_pixbuf_new_from_data(
        pixels, 0, True, 8, bitmap.width, bitmap.height, bitmap.width * PIXEL, None, None
    )
    dpi = b"%d" % round(density * POINTS_PER_INCH)
    keys = (c_char_p * 4)(b"quality", b"x-dpi", b"y-dpi", None)
    values = (c_char_p * 4)(b"%d" % JPEG_QUALITY, dpi, dpi, None)
    buffer, size = c_void_p(), c_size_t()
    save = library.gdk_pixbuf_save_to_bufferv
    saved = save(pixbuf, byref(buffer), byref(size), b"jpeg", keys, values, None)
    library.g_object_unref(pixbuf)
    if not saved:
        raise ValueError("it cannot be encoded as JPEG")
    data = string_at(buffer, size.value)
    library.g_free(buffer)
    return data
