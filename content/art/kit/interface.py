"""The lacquer-and-gold interface. The pieces are declared in one line: `atlas.add(name, *button('领取'))`.

An `art` argument is the name of an icon or a fragment drawn within 42 units of the origin.
"""
from .icons import OBJECTS, icon
from .ink import (AZURE, DIGITS, GOLD, INK, LACQUER, OCHRE, PALE, PAPER, PLUM, QUALITY, RED, TEAL, TITLE,
                  WHITE, at, both, box, brush, clip, curl, cutout, dark, each, flat, gilt, glow, light, line,
                  linear, mix, oval, polar, polygon, radial, rod, shape, spark, star, text, title)
from .ornaments import bagua, fret, gold_cloud, rays
from .parts import cloud_clasp
from .piece import centred, piece

GREEN, ORANGE, INDIGO, GREY = '#22946c', '#d86414', '#3c4890', '#787080'
WELL = '#0e0810'
BRASS = '#b8884c'
CARD_BACKDROPS = ('#687890', '#288868', AZURE, PLUM, '#b84820', '#a82830', '#381848')
FIRE_INK = ('#fffbd0', '#ffe040', '#ff9a20'), '#8a0c14'
RED_INK = ('#ffe0c0', '#ff6848', '#e01820'), '#580810'
BLUE_INK = ('#f0fcff', '#78d8ff', '#3080f0'), '#102468'
GREEN_INK = ('#f4ffd8', '#90f058', '#28b040'), '#0c4424'
PURPLE_INK = ('#fff0ff', '#e8a0ff', '#a048e0'), '#381060'
GREY_INK = ('#ffffff', '#c8d0e0', '#8890a8'), '#282438'


# ---- fragments

def notched(x, y, width, height, radius=7):
    """The outline of a rectangle with bitten-out corners."""
    def corner(across, down):
        return f'a{radius},{radius} 0 0 0 {across * radius},{down * radius}'

    wide, tall = width - 2 * radius, height - 2 * radius
    return (f'M{x + radius},{y}h{wide}{corner(1, 1)}v{tall}{corner(-1, 1)}'
            f'h{-wide}{corner(-1, -1)}v{-tall}{corner(1, -1)}Z')


def edged(outline, paint, width=2.2):
    """A filled outline with a gilt edge."""
    return line(outline, INK, width + 3) + flat(outline, paint) + line(outline, gilt(), width)


def lacquer():
    """The paint of panels."""
    return linear('#45242e', LACQUER, '#1a1019')


def enamel(colour):
    """The paint of buttons and plaques."""
    return linear(light(colour, .2), colour, dark(colour, .42))


def corners(x, y, width, height, scale=.8):
    """Key-pattern brackets in the corners of a rectangle."""
    pattern = 'M0,30V0H30M6,22V6H17V17H11V11M22,6H38M6,22V38'
    bracket = line(pattern, INK, 4.6) + line(pattern, '#f2cc70', 2)
    return each(lambda across, down, turn: at(bracket, across, down, scale, turn),
                [(x, y, 0), (x + width, y, 90), (x + width, y + height, 180), (x, y + height, 270)])


def words_width(words, size, gap=1):
    """About how wide a line of lettering is."""
    return round(sum(size * (.62 if character.isascii() else 1) + gap for character in words))


def lettering(words, size, inks=FIRE_INK, font=TITLE):
    """Bright words with a dark and a pale outline, centred on the origin."""
    colours, edge = inks
    paint = linear(*colours)
    return each(lambda outline, weight: text(words, 0, size * .37, size, paint, font=font, edge=outline,
                                             width=size * weight),
                [('#fff4d0', .28), (edge, .2), (paint, .045)])


def _art(art, size, colour=None):
    return icon(art, size=size, colour=colour) if art in OBJECTS else at(art, scale=size / 84)


# ---- panels

def panel(width, height, heading=''):
    """A lacquer window with fret corners; a heading sits on a plaque across its top edge."""
    top = 24 if heading else 4
    inner = (12, top + 8, width - 24, height - top - 20)
    outline = box(4, top, width - 8, height - top - 4, 5)
    watermark = at(bagua(min(width, height) * .36, GOLD, .055), width / 2, (height + top) / 2)
    return piece(width, height,
                 edged(outline, lacquer(), 3) + watermark + line(box(*inner), GOLD, .8, .5)
                 + fret(54, height - 26, width - 108, opacity=.3) + corners(*inner)
                 + (plaque(heading).at(width / 2, 26) if heading else ''))


def plate(width, height, colour='#5c3848', lit=False, radius=8):
    """A row or a cell for light text, gilt when `lit`. Its nine-slice insets are `radius` + 6."""
    outline = box(2.5, 2.5, width - 5, height - 5, radius)
    paint = linear(mix(colour, LACQUER, .25), mix(colour, LACQUER, .7))
    plain = line(outline, INK, 4) + flat(outline, paint) + line(outline, BRASS, 1.4)
    rim = edged(outline, paint) if lit else plain
    return piece(width, height,
                 rim
                 + line(box(6.5, 6.5, width - 13, height - 13, max(radius - 4, 1)), PALE, .7,
                        .5 if lit else .16))


def well(width, height, opacity=.62, radius=6):
    """A dark, translucent hollow for text or a list. Its nine-slice insets are `radius` + 2."""
    outline = box(1, 1, width - 2, height - 2, radius)
    return piece(width, height, flat(outline, WELL, opacity) + line(outline, BRASS, 1, .6))


def frame(width, height, colour=GOLD, radius=8):
    """An empty, glowing frame: the mark of a selection."""
    outline = box(6, 6, width - 12, height - 12, radius)
    return piece(width, height, each(lambda weight: line(outline, colour, weight, .16), (12, 9, 6))
                 + line(outline, colour, 3.4) + line(outline, light(colour, .8), 1.4))


def parchment(width, height):
    """An open scroll for dark text."""
    sheet = box(14, 9, width - 28, height - 18)
    roller = rod(f'M0,5V{height - 5}', OCHRE, 5) + shape(box(-9, 7, 18, height - 14, 5), RED, depth=4)
    return piece(width, height,
                 shape(sheet, PAPER, line(box(28, 16, width - 56, height - 32), OCHRE, 1, .6), 0,
                       to='#ecd4a4')
                 + at(roller, 11, 0) + at(roller, width - 11, 0))


def band(width, height, colour='#a01c24', opacity=.95):
    """A strip between gold rules that fades out at both ends: behind a name or an announcement."""
    def fading(tone, strength):
        return linear((0, tone, 0), (.22, tone, strength), (.78, tone, strength), (1, tone, 0), to=(1, 0))

    return piece(width, height, flat(box(0, 2, width, height - 4), fading(colour, opacity))
                 + each(lambda y: flat(box(0, y, width, 1.6), fading(GOLD, 1)), (1, height - 2.6)))


def divider(width):
    """A gold rule with a lozenge in its middle."""
    return centred(width, 12, both(brush(f'8,0 {width / 4},0 {width / 2},0', GOLD, 2.4, 1.6, 0))
                   + flat(star(5.5, 3.6, 4), PALE))


def scene_card(width, height, scene, rim=GOLD):
    """A picture (a `landscape` of the same size, say) in a gilt frame with a coloured inlay."""
    outline = box(5, 5, width - 10, height - 10, 9)
    return piece(width, height, clip(outline, scene) + line(outline, INK, 9.5) + line(outline, gilt(), 7)
                 + line(outline, '#70340c', 4) + line(outline, rim, 2.4)
                 + corners(13, 13, width - 26, height - 26, min(.7, width / 260, height / 260)))


# ---- lettering

def plaque(words, size=26, colour=RED, clouds=True):
    """A title on cinnabar between gold clouds. At the usual size it is 48 high: a screen's "zi_*" title."""
    half, rise = words_width(words, size, 4) / 2 + 18, size * .77
    outline = (f'M{-half},{-rise}H{half}q4,{rise * .63} 16,{rise}q-12,{rise * .37} -16,{rise}'
               f'H{-half}q-4,{-rise * .63} -16,{-rise}q12,{-rise * .37} 16,{-rise}Z')
    wings = both(at(gold_cloud(), half + 22, 4, size / 64)) if clouds else ''
    reach = half + (24 + size * 2.4 if clouds else 20)
    return centred(round(reach) * 2, round(rise + 4) * 2,
                   wings + edged(outline, enamel(colour)) + title(words, 2, size * .36, size, 4))


def caption(words, size=26):
    """Gilded words and nothing else."""
    return centred(words_width(words, size) + round(size * .5), round(size * 1.4),
                   title(words, 0, size * .37, size))


def shout(words, size=44, inks=FIRE_INK):
    """Loud words: a critical hit, a victory. `inks` is one of the *_INK pairs."""
    return centred(words_width(words, size, 0) + round(size * .4), round(size * 1.36),
                   lettering(words, size, inks))


def upright(words, size=26, colour=RED):
    """Words from top to bottom on a hanging banner."""
    width, height = size + 22, round(size * 1.12 * len(words)) + 34
    outline = polygon([(3, 3), (width - 3, 3), (width - 3, height - 16), (width / 2, height - 4),
                       (3, height - 16)])
    return piece(width, height, edged(outline, enamel(colour), 1.8)
                 + each(lambda index: title(words[index], width / 2, 8 + size * (1 + index * 1.12), size, 0),
                        range(len(words))))


def digit(character, inks=FIRE_INK, size=62):
    """One figure or sign of a number that is laid out picture by picture."""
    return centred(round(size * .74), round(size * 1.1), lettering(character, size, inks, DIGITS))


def stamp(words, colour=RED, size=22):
    """A slanted seal: claimed, passed, sold out."""
    half, rise = words_width(words, size) / 2 + 10, size * .86
    body = (flat(box(-half, -rise, half * 2, rise * 2, 5), PAPER, .92)
            + line(box(-half, -rise, half * 2, rise * 2, 5), colour, 3)
            + line(box(4 - half, 4 - rise, half * 2 - 8, rise * 2 - 8, 2), colour, 1)
            + text(words, 0, size * .36, size, colour, font=TITLE, edge=colour, width=.6, gap=1))
    return centred(round(half * 2 + rise * .5 + 4), round(rise * 2 + half * .42 + 4), at(body, turn=-12))


def tag(words, colour=RED, size=18):
    """A small swallow-tailed label for the corner of a cell."""
    width, height = words_width(words, size) + 26, size + 13
    outline = polygon([(3, 3), (width - 4, 3), (width - 11, height / 2), (width - 4, height - 3),
                       (3, height - 3)])
    return piece(width, height, edged(outline, enamel(colour), 1.5)
                 + text(words, width / 2 - 3, height / 2 + size * .36, size, '#fff8e4', font=TITLE,
                        edge=dark(colour, .7)))


# ---- controls

def button(words='', colour=RED, width=150, height=58, art=None, down=False):
    """A notched button; without words the game writes the label. Its nine-slice insets are 28 and 16."""
    colour = dark(colour, .25) if down else colour
    wide, tall = width - 6, height - 10
    outline = notched(-wide / 2, -tall / 2, wide, tall)
    size = min(26, tall * .54, (wide - (50 if art else 18)) / max(len(words), 1) - 2)
    gloss = flat(box(-wide / 2, 3 - tall / 2, wide, tall * .4), WHITE, .05 if down else .13)
    if not art and words_width(words, size, 2) < wide - 46:
        gloss += both(curl(wide / 2 - 14, 1, 7.5, light(colour, .6), 1.8, opacity=.45))
    face = text(words, 16 if art else 1, size * .36, size, '#fff8e4', font=TITLE, edge=dark(colour, .7),
                gap=2)
    if art:
        face += at(_art(art, tall * .72), -words_width(words, size, 2) / 2 - 2 if words else 0, 0)
    return centred(width, height, at(flat(outline, INK, .55), 0, 4.5)
                   + edged(outline, enamel(colour)) + clip(outline, gloss) + face)


def tab(words='', lit=False, width=120, height=50, colour=RED):
    """A tab that stands on a frame's top edge; the unlit one is a little lower."""
    top, foot, half = 3 if lit else 8, height - 1, width / 2 - 2
    outline = (f'M{-half},{foot}L{5 - half},{top + 8}q1,-8 9,-8H{half - 14}q8,0 9,8L{half},{foot}Z')
    label = text(words, 0, (top + foot) / 2 + 9, 24, WHITE if lit else '#e0c8a0', font=TITLE, gap=1)
    gloss = clip(outline, flat(box(-half, top, width, height * .36), WHITE, .12 if lit else .05))
    return piece(width, height, at(edged(outline, enamel(colour) if lit else linear('#54384c', LACQUER), 1.8)
                                   + gloss + label, width / 2, 0))


def medallion(art, words='', colour=TEAL, size=84):
    """A feature's button: the object breaks out of a gold-rimmed disc, its name across the foot."""
    disc = (edged(oval(0, 0, 35), radial(light(colour, .35), dark(colour, .4)), 2.6)
            + line(oval(0, 0, 30.5), PALE, .7, .5)
            + at(_art(art, 66 if words else 56), 0, -4 if words else 0))
    if not words:
        return centred(size, size, at(disc, scale=size / 78))
    width = max(84, words_width(words, 19) + 8)
    return centred(round(width * size / 84), round(size * 92 / 84),
                   at(at(disc, 0, -5) + title(words, 0, 39, 19), scale=size / 84))


def arrow(height=60, colour=GOLD, turn=0):
    """An ornamental arrowhead that points left, or another way when turned clockwise by a right angle."""
    head = cutout(shape('-13,0! 3,-12 11,-28! 13,-12 5,0! 13,12 11,28! 3,12', light(colour, .6), depth=3,
                        to=dark(colour, .12)), 1, margin=30)
    size = (round(height * .56), height)
    return centred(*(size[::-1] if turn % 180 else size), at(head, scale=height / 64, turn=turn))


def pointer(size=48, colour='#58d048', turn=90):
    """A stout arrow, to the right unless turned otherwise (0 is up): before and after."""
    return centred(size, size, at(icon('rise', size=size * .94, colour=colour), turn=turn))


def trough(width, height):
    """The empty bar that a `fill` of the same size lies in."""
    return piece(width, height, edged(box(2, 2, width - 4, height - 4, height / 2 - 2), '#180c18',
                                      min(1.6, height / 12)))


def fill(width, height, colour='#48c8f0'):
    """The full bar; the game clips it."""
    inset = min(4, height / 4)
    tall = height - 2 * inset
    return piece(width, height,
                 flat(box(inset, inset, width - 2 * inset, tall, tall / 2),
                      linear(light(colour, .5), colour, dark(colour, .3)))
                 + flat(box(inset + tall / 2, inset + tall * .14, width - 2 * inset - tall, tall * .2,
                            tall * .1),
                        WHITE, .4))


# ---- items and marks

def slot_ground(quality, size=84):
    """The coloured ground of an item; `quality` is an index into QUALITY or a colour."""
    colour = QUALITY[quality] if isinstance(quality, int) else quality
    shade = '#702400' if colour in QUALITY[4:6] else '#201848'
    paint = radial('#b8b8c8' if colour == WHITE else light(colour, .1), mix(colour, shade, .66))
    return piece(size, size, flat(box(2, 2, size - 4, size - 4, size / 10), paint))


def slot_frame(quality, size=84):
    """The frame of an item, open in the middle."""
    colour = QUALITY[quality] if isinstance(quality, int) else quality
    outline = box(-42, -42, 84, 84, 8)
    tip = flat('M-43,-26V-36Q-43,-43 -36,-43H-26L-31,-37H-37V-31Z', light(colour, .7))
    return centred(size, size,
                   at(line(outline, INK, 7.5) + line(outline, linear(light(colour, .2), colour), 4)
                      + each(lambda turn: at(tip, turn=turn), (0, 90, 180, 270)),
                      scale=size / 92))


def item(art, quality=0, size=84, colour=None):
    """An object in its quality frame; `colour` recolours the object."""
    middle = size / 2
    return slot_ground(quality, size).topped(_art(art, size * .76, colour)
                                             + at(slot_frame(quality, size).draw(), -middle, -middle))


def symbol(art, size=36, colour=None):
    """An object alone: a currency beside a number, a chest on a map."""
    return centred(size, size, _art(art, size * .94, colour))


def card_face(art, quality=0, colour=None, backdrop=None):
    """A 114 x 146 card; the strip at its foot, from y 112, is pale for the name that the game writes."""
    rim = QUALITY[quality]
    tone = backdrop or CARD_BACKDROPS[quality]
    outline = box(4, 4, 106, 138, 8)
    face = (flat(outline, linear(dark(tone), tone, light(tone))) + at(rays(84, PALE, 20, .5), 57, 58)
            + glow(57, 58, 52, PALE, .7) + at(_art(art, 80, colour), 57, 60)
            + flat(box(0, 111, 114, 35), linear(PAPER, '#e8cc98')) + line('M0,111H114', OCHRE, 2))
    return piece(114, 146, clip(outline, face) + line(outline, INK, 7.5) + line(outline, gilt(), 5.4)
                 + line(outline, rim, 2.4) + at(cloud_clasp(GOLD, rim), 57, 10, .62))


def card_back(width=114, height=146, colour=INDIGO):
    """The back of a card."""
    middle = at(bagua(width * .34, PALE, .7), width / 2, height / 2)
    return scene_card(width, height,
                      flat(box(0, 0, width, height), radial(colour, dark(colour, .7))) + middle)


def badge(words='', colour='#e02828', size=30):
    """A round mark, blank for a count that the game writes."""
    return centred(size, size, edged(oval(0, 0, size / 2 - 2.5), enamel(colour), 1.5)
                   + text(words, 0, size * .2, size * .56, '#fff8e4', font=TITLE, edge=dark(colour, .7)))


def rank_star(size=30, lit=True):
    """A star of quality, or its empty socket."""
    radius = size / 2 - 1
    top, bottom = ('#fff090', '#f89820') if lit else ('#6a5868', '#382838')
    facets = each(lambda turn: at(flat(polygon([(0, 0), (0, -radius), (radius * .3, -radius * .42)]), WHITE,
                                       .4 if lit else .1), turn=turn), range(0, 360, 72))
    return centred(size, size,
                   at(shape(star(radius, radius * .52, 5), top, facets, 0, 1 + size / 36, to=bottom), 0,
                      size * .05))


def halo(width, height=None, colour=PALE, opacity=.9):
    """A soft light."""
    height = height or width
    return centred(width, height, glow(0, 0, width / 2, colour, opacity, height / 2))


def sunburst(size, colour=GOLD):
    """Rays and glints behind a prize."""
    radius = size / 2
    glints = each(lambda index: spark(*polar(radius * (.42 + index * 7 % 10 * .045), index * 47),
                                      radius * (.014 + index % 3 * .01), PALE), range(22))
    return centred(size, size, glow(0, 0, radius, mix(colour, RED, .4), .55) + rays(radius, colour, 28, .5)
                   + glow(0, 0, radius * .3, '#fff8d8', .9) + glints)


def pedestal(width, colour=GOLD):
    """A glowing circle on the floor, for a figure to stand on."""
    radius = width / 2
    return centred(width, round(width * .3), at(glow(0, 0, radius, colour, .7)
                                                + bagua(radius * .86, light(colour, .5), .9), scale_y=.3))
