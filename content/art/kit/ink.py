"""The palette and the drawing primitives that every picture is made of.

Geometry functions return path data; paint functions return an SVG fragment. Fragments are plain strings,
so a drawing is their sum, and `document` wraps one into a complete SVG file.

Wherever an outline is asked for, it may be path data ("M..."), a list of points, or points written as
"x,y x,y! ...": a smooth curve runs through them, and "!" marks a sharp corner. The y axis points down.
Angles are degrees, 0 straight up and positive clockwise.
"""
import hashlib
import itertools
import re
from math import cos, hypot, pi, radians, sin
from xml.sax.saxutils import escape

INK, LACQUER, NIGHT = '#2a1420', '#24161f', '#1d2c4a'
RED, CORAL, GOLD, PALE, OCHRE = '#d63a2c', '#f0805a', '#f2b93f', '#ffe9a8', '#a9642f'
JADE, TEAL, AZURE, PLUM, PINK = '#3fb08a', '#1d7078', '#2f6cb8', '#7a3c8c', '#f48fa8'
PAPER, STEEL, SKIN, HAIR, SNOW = '#fbf0d9', '#c9dbe6', '#ffdfc2', '#35304f', '#f6f3f2'
WHITE = '#ffffff'
QUALITY = ('#ffffff', '#38d720', '#0099ff', '#ce5dd4', '#ff7e00', '#e9e109', '#dc1010')
TITLE, BODY, DIGITS = 'Noto Serif CJK SC', 'LXGW WenKai', 'Noto Sans CJK SC'


# ---- colour

def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second` (both "#rrggbb")."""
    channels = (int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share for i in (1, 3, 5))
    return '#' + ''.join(f'{round(channel):02x}' for channel in channels)


def light(colour, share=.3):
    """The colour in warm light."""
    return mix(colour, '#fff6d8', share)


def dark(colour, share=.3):
    """The colour in violet shadow."""
    return mix(colour, '#2a1040', share)


# ---- definitions: gradients, clips and filters

_definitions = {}
_REFERENCE = re.compile(r'url\(#(d[0-9a-f]{12})\)')


def define(template):
    """Remember a definition whose id is written as "@" and return its url().

    The id is a digest of the text, so a drawing comes out the same whatever was drawn before it.
    """
    name = 'd' + hashlib.blake2b(template.encode(), digest_size=6).hexdigest()
    _definitions[name] = template.replace('"@"', f'"{name}"')
    return f'url(#{name})'


def definitions(body):
    """A <defs> element with every definition that the fragment refers to."""
    names = dict.fromkeys(_REFERENCE.findall(body))
    pending = list(names)
    while pending:
        for name in _REFERENCE.findall(_definitions[pending.pop()]):
            if name not in names:
                names[name] = None
                pending.append(name)
    return '<defs>' + ''.join(_definitions[name] for name in names) + '</defs>'


def document(body, width, height):
    """A complete SVG file that shows the fragment from (0, 0) to (width, height)."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{definitions(body)}{body}</svg>')


def _stops(stops):
    elements = ''
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        offset, colour, opacity = (*stop, 1)[:3]
        elements += f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    return elements


def linear(*stops, to=(0, 1)):
    """A straight gradient. A stop is a colour (evenly spaced) or (offset, colour[, opacity])."""
    return define(f'<linearGradient id="@" x2="{to[0]}" y2="{to[1]}">{_stops(stops)}</linearGradient>')


def radial(*stops):
    """A gradient from the centre outwards; stops as for `linear`."""
    return define(f'<radialGradient id="@">{_stops(stops)}</radialGradient>')


def gilt():
    """Polished gold."""
    return linear('#fff3bd', '#f2c455', '#b9772b', '#eec566')


# ---- geometry

def points(outline):
    """The outline as a list of (x, y, is_corner)."""
    if isinstance(outline, str):
        return [(*map(float, word.rstrip('!').split(',')), word.endswith('!')) for word in outline.split()]
    return [(*point, False)[:3] for point in outline]


def _distance(first, second):
    return hypot(second[0] - first[0], second[1] - first[1])


def _segments(knots, closed):
    """The cubic Bezier segments of the smooth curve through the knots."""
    count = len(knots)

    def tangent(index, length):
        if knots[index % count][2] or (not closed and index in (0, count - 1)):
            return 0, 0
        before, after = knots[(index - 1) % count], knots[(index + 1) % count]
        reach = length * .36 / (_distance(before, after) or 1)
        return (after[0] - before[0]) * reach, (after[1] - before[1]) * reach

    for index in range(count if closed else count - 1):
        start, end = knots[index], knots[(index + 1) % count]
        length = _distance(start, end)
        leaving, arriving = tangent(index, length), tangent(index + 1, length)
        yield (start[:2], (start[0] + leaving[0], start[1] + leaving[1]),
               (end[0] - arriving[0], end[1] - arriving[1]), end[:2])


def curve(outline, closed=True):
    """The smooth curve through the points."""
    knots = points(outline)
    steps = ''.join('C%.1f,%.1f %.1f,%.1f %.1f,%.1f' % (*first, *second, *end)
                    for _, first, second, end in _segments(knots, closed))
    return 'M%.1f,%.1f' % knots[0][:2] + steps + 'Z' * closed


def symmetric(right_half):
    """A closed curve from its right half, written top to bottom."""
    knots = points(right_half)
    return curve(knots + [(-x, y, corner) for x, y, corner in reversed(knots) if x])


def polygon(outline):
    """Straight edges through the points."""
    return 'M' + 'L'.join('%.1f,%.1f' % point[:2] for point in points(outline)) + 'Z'


def oval(x, y, radius, radius_y=None):
    """A circle or an ellipse round (x, y)."""
    arc = f'a{radius},{radius_y or radius} 0 1 0'
    return f'M{x - radius:.1f},{y:.1f}{arc} {2 * radius},0{arc} {-2 * radius},0Z'


def box(x, y, width, height, radius=0):
    """A rectangle from its top left corner, rounded by `radius`."""
    def corner(across, down):
        return f'a{radius},{radius} 0 0 1 {across * radius},{down * radius}'

    wide, tall = width - 2 * radius, height - 2 * radius
    return (f'M{x + radius},{y}h{wide}{corner(1, 1)}v{tall}{corner(-1, 1)}'
            f'h{-wide}{corner(-1, -1)}v{-tall}{corner(1, -1)}Z')


def polar(radius, angle, x=0, y=0):
    """The point `radius` away from (x, y) in the direction `angle`."""
    return x + radius * sin(radians(angle)), y - radius * cos(radians(angle))


def sample(outline, steps=10):
    """Points along the open curve, `steps` to a segment."""
    along = []
    for controls in _segments(points(outline), False):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = controls
        for step in range(steps):
            done = step / steps
            left = 1 - done
            w0, w1, w2, w3 = left ** 3, 3 * done * left * left, 3 * done * done * left, done ** 3
            along.append((w0 * x0 + w1 * x1 + w2 * x2 + w3 * x3, w0 * y0 + w1 * y1 + w2 * y2 + w3 * y3))
    return along + [controls[3]]


def _edges(spine, width_at):
    """The left and right edge points of a band along the spine; `width_at` takes 0 to 1."""
    run = [0, *itertools.accumulate(map(_distance, spine, spine[1:]))]
    for index, (x, y) in enumerate(spine):
        before, after = spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)]
        reach = width_at(run[index] / run[-1]) / 2 / (_distance(before, after) or 1)
        across, down = (before[1] - after[1]) * reach, (after[0] - before[0]) * reach
        yield (x + across, y + down), (x - across, y - down)


def _band(edges):
    left, right = zip(*edges)
    return polygon(left + right[::-1])


def taper(spine, *widths):
    """The outline of a brush stroke along a curve, swelling through the given widths."""
    profile = [y for _, y in sample([(index * 40, width) for index, width in enumerate(widths)], 30)]
    return _band(_edges(sample(spine), lambda done: max(profile[round(done * (len(profile) - 1))], 0)))


def hull(*discs):
    """A taut outline round (x, y, radius) discs."""
    def outermost(angle):
        across, down = polar(1, angle)
        rims = (polar(radius, angle, x, y) for x, y, radius in discs)
        return max(rims, key=lambda point: point[0] * across + point[1] * down)

    return polygon([outermost(angle) for angle in range(0, 360, 10)])


def spiral(x, y, radius, turns=1.4, start=0, way=1):
    """Points winding inwards; `way` is 1 for clockwise and -1 against."""
    return [polar(radius * (1 - .86 * step / 14), start + way * 360 * turns * step / 14, x, y)
            for step in range(15)]


def star(radius, inner, tips, x=0, y=0):
    """A star with one tip straight up."""
    return polygon([polar(inner if step % 2 else radius, step * 180 / tips, x, y)
                    for step in range(2 * tips)])


def _path(outline, closed=True):
    return outline if isinstance(outline, str) and outline.startswith('M') else curve(outline, closed)


# ---- paint

def flat(outline, paint, opacity=1):
    """A plain fill."""
    fading = f' fill-opacity="{opacity}"' if opacity < 1 else ''
    return f'<path d="{_path(outline)}" fill="{paint}"{fading}/>'


def brush(spine, paint, *widths, opacity=1):
    """A tapering stroke: a hair, a fold, a brow."""
    return flat(taper(spine, *(widths or (.3, 2.4, .3))), paint, opacity)


def dot(x, y, radius, paint, opacity=1):
    """A plain disc."""
    return flat(oval(x, y, radius), paint, opacity)


def glow(x, y, radius, colour, opacity=.8, radius_y=None):
    """Light that fades towards its rim."""
    paint = radial((0, colour, opacity), (.45, colour, opacity * .45), (1, colour, 0))
    return flat(oval(x, y, radius, radius_y), paint)


def line(outline, paint=INK, width=2, opacity=1, dashes=None):
    """A stroke of even width; `dashes` is (drawn, skipped) in units."""
    ends = f'stroke-dasharray="{dashes[0]} {dashes[1]}"' if dashes else 'stroke-linecap="round"'
    return (f'<path d="{_path(outline, False)}" fill="none" stroke="{paint}" stroke-width="{width}" '
            f'stroke-opacity="{opacity}" {ends} stroke-linejoin="round"/>')


def clip(outline, body):
    """The part of the fragment that lies inside the outline."""
    mask = define(f'<clipPath id="@"><path d="{_path(outline)}"/></clipPath>')
    return f'<g clip-path="{mask}">{body}</g>'


def _crescent(path, across, down, colour, opacity):
    """Everything outside the shifted path; clipped to the path, a crescent along one side remains."""
    return (f'<path fill-rule="evenodd" d="M-2000,-2000H2000V2000H-2000Z{path}" '
            f'transform="translate({across:.1f},{down})" fill="{colour}" fill-opacity="{opacity}"/>')


def shape(outline, colour, inner='', depth=4, width=2, to=None, shade=None, trim=None):
    """The house look: soft gradient, hard shadow lower left, rim light upper right, tinted outline.

    `inner` is a pattern clipped to the shape, `depth` the thickness of the shadow (0 for none), `width`
    that of the outline, `to` the colour at the bottom, `shade` that of the shadow, `trim` that of a hem.
    """
    path = _path(outline)
    if trim:
        inner += line(path, mix(colour, INK, .6), 9.6) + line(path, trim, 8)
    if depth:
        inner += _crescent(path, depth * .55, -depth, shade or dark(mix(colour, '#a02860', .2), .55), .36)
        inner += _crescent(path, -1.4, 2.5, '#fffbe8', .34)
    paint = linear(colour, to) if to else linear(light(colour, .13), colour, dark(colour, .06))
    return (flat(path, paint) + (clip(path, inner) if inner else '')
            + (line(path, mix(colour, INK, .8), width) if width else ''))


def rod(spine, colour, width=5):
    """A round, outlined bar with a highlight: a shaft, a ring, a cord."""
    shine = at(line(spine, light(colour, .55), width * .28), width * .16, -width * .16)
    return line(spine, mix(colour, INK, .8), width + 3.4) + line(spine, colour, width) + shine


def gem(x, y, radius, colour=RED):
    """A polished bead."""
    return (shape(oval(x, y, radius), colour, depth=radius * .4, width=1.4)
            + dot(x + radius * .3, y - radius * .35, radius * .28, WHITE, .9))


def curl(x, y, radius, colour, width=2, start=0, way=1, opacity=1):
    """A painted spiral."""
    spine = spiral(x, y, radius, 1.4, start, way)
    return brush(spine, colour, width * .3, width, width * .8, opacity=opacity)


def spark(x, y, radius, colour=WHITE):
    """A four-pointed glint."""
    tips = ((x + radius, y), (x, y + radius), (x - radius, y), (x, y - radius))
    return flat(f'M{x},{y - radius}' + ''.join(f'Q{x},{y} {tip[0]},{tip[1]}' for tip in tips) + 'Z', colour)


def ribbon(spine, face, back, width=15, twists=3):
    """Flying silk that turns over to show its other side."""
    def width_at(done):
        return width * (.14 + .86 * abs(sin(done * twists * pi)) ** .8)

    edges = list(_edges(sample(spine, 14), width_at))
    spans = [_distance(*pair) for pair in edges]
    turns = [i for i in range(1, len(spans) - 1) if spans[i] < min(spans[i - 1], spans[i + 1])]
    cuts = [0, *turns, len(edges) - 1]
    return ''.join(shape(_band(edges[start:end + 1]), (face, back)[index % 2], depth=2.5, width=1.7)
                   for index, (start, end) in enumerate(zip(cuts, cuts[1:])))


def flame(colour='#ff6a24', core='#ffe36a', width=1.6):
    """A tongue of fire 58 units tall, rooted at the origin."""
    outline = '0,10 -14,4 -18,-10 -14,-24! -8,-15! -7,-30 5,-48! 5,-34 11,-21! 17,-30! 19,-12 15,3'
    heart = at(flat(outline, core), 0, 3, .58)
    return shape(outline, colour, heart, depth=0, width=width, to=light(colour, .2))


# ---- arranging

def at(body, x=0, y=0, scale=1, turn=0, flip=False, scale_y=None, opacity=1):
    """The fragment mirrored, scaled, turned and then moved to (x, y)."""
    if not body:
        return ''
    fading = f' opacity="{opacity}"' if opacity < 1 else ''
    return (f'<g transform="translate({x:.1f},{y:.1f}) rotate({turn:.1f}) '
            f'scale({-scale if flip else scale:.4g},{scale_y or scale:.4g})"{fading}>{body}</g>')


def both(body):
    """The fragment and its mirror image."""
    return body + at(body, flip=True)


def each(draw, items):
    """The sum of `draw(item)`; a tuple is spread over the arguments."""
    return ''.join(draw(*item) if isinstance(item, tuple) else draw(item) for item in items)


def filtered(steps, body, margin=15):
    """The fragment through SVG filter primitives, which may reach `margin` percent beyond it."""
    region = f'x="-{margin}%" y="-{margin}%" width="{100 + 2 * margin}%" height="{100 + 2 * margin}%"'
    name = define(f'<filter id="@" {region} color-interpolation-filters="sRGB">{steps}</filter>')
    return f'<g filter="{name}">{body}</g>'


def cutout(body, width=1.5, colour=INK, margin=15):
    """The fragment with one round-cornered contour round its whole silhouette."""
    return filtered(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width}"/>'
                    '<feComponentTransfer result="grown"><feFuncA type="linear" slope="7" intercept="-.5"/>'
                    f'</feComponentTransfer><feFlood flood-color="{colour}"/>'
                    '<feComposite in2="grown" operator="in"/>'
                    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>', body, margin)


def tint(body, colour, opacity):
    """The fragment under a wash of colour."""
    return filtered(f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
                    '<feComposite in2="SourceGraphic" operator="atop"/>', body)


def blur(body, radius, margin=40):
    """The fragment out of focus: a soft shadow or a halo."""
    return filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', body, margin)


# ---- lettering

def text(words, x, y, size, paint=WHITE, anchor='middle', font=BODY, edge=INK, width=None, gap=0):
    """Bold lettering on the baseline `y`, outlined in `edge` (None for no outline) `width` thick."""
    def layer(style):
        return (f'<text x="{x}" y="{y}" font-family="{font}" font-weight="bold" font-size="{size}" '
                f'text-anchor="{anchor}" letter-spacing="{gap}" {style}>{escape(words)}</text>')

    outline = f'fill="{edge}" stroke="{edge}" stroke-width="{width or size * .2}" stroke-linejoin="round"'
    thickening = f' stroke="{paint}" stroke-width="{size * .03}"' if font == BODY else ''
    return (layer(outline) if edge else '') + layer(f'fill="{paint}"{thickening}')


def title(words, x, y, size, gap=1, edge='#3a1216'):
    """Gilded serif lettering for titles and buttons, centred on `x`."""
    gilding = linear(WHITE, '#fff4cc', '#ffd870')
    return (text(words, x, y, size, edge, font=TITLE, edge=edge, width=size * .3, gap=gap)
            + text(words, x, y, size, gilding, font=TITLE, edge=PALE, width=size * .035, gap=gap))
