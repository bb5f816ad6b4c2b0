"""Arranges rectangles on as small a sheet as it readily can."""

import math

MAX_SIDE = 4096


def pack(sizes):
    """The sheet's width and height and a (left, top) for each (width, height); None when they do not fit."""
    area = sum(width * height for width, height in sizes)
    widest = max(width for width, _ in sizes)
    if widest > MAX_SIDE:
        return None
    widths = {min(MAX_SIDE, max(widest, int(math.sqrt(area) * factor))) for factor in (1, 1.1, 1.25, 1.5)}
    layouts = [_skyline(sizes, width) for width in sorted(widths | {MAX_SIDE})]
    fitting = [layout for layout in layouts if layout[1] <= MAX_SIDE]
    return min(fitting, key=lambda layout: layout[0] * layout[1], default=None)


def _skyline(sizes, sheet_width):
    """Drops the rectangles, tallest first, each where it comes to rest nearest the top of the sheet."""
    skyline = [(0, sheet_width, 0)]  # Runs of (left, right, depth filled), from left to right.
    positions = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda index: sizes[index][::-1], reverse=True):
        width, height = sizes[index]
        top, left = min(
            (max(depth for start, end, depth in skyline if start < left + width and end > left), left)
            for left, _, _ in skyline
            if left + width <= sheet_width
        )
        right = left + width
        positions[index] = (left, top)
        before = [run for run in skyline if run[1] <= left]
        after = [(max(start, right), end, depth) for start, end, depth in skyline if end > right]
        skyline = [*before, (left, right, top + height), *after]
    used_width = max(left + width for (left, _), (width, _) in zip(positions, sizes))
    return used_width, max(depth for _, _, depth in skyline), positions
