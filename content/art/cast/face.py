"""Faces and hair. The origin is the centre of a head that is 115 units tall and looks to the right."""
from kit.ink import (CORAL, GOLD, HAIR, INK, PALE, RED, SKIN, WHITE, at, box, brush, clip, curve, dark, dot,
                     each, flat, glow, light, line, linear, mix, oval, shape, symmetric, taper)
from .poses import Mood

FACE = '-49,-12 -36,-48 4,-58 42,-46 52,-10 53,16 42,38 13,49 -22,42 -43,22'
FAIR, TAN, BRONZE = '#ffe9d8', '#f8cca4', '#dc9c6c'

# The white, the upper lash and the iris radius of a left eye; its outer corner is at -x.
_EYES = {
    'round': ('-14,-2 -7,-11 5,-11 12,-1 9,10 -1,13 -11,9', '13,0 6,-10 -6,-11 -14,-4 -19,-6', 9.5),
    'gentle': ('-14,2 -7,-7 5,-8 12,0 8,10 -2,12 -11,9', '13,0 5,-8 -6,-7 -14,1 -21,-1', 9),
    'sharp': ('-15,-7! -2,-7 12,0! 7,9 -3,10 -12,4', '13,1 3,-5 -8,-8 -20,-10', 8),
    'fox': ('-15,-5! -2,-6 12,3! 5,9 -5,9 -12,3', '13,4 4,-4 -6,-6 -15,-6 -23,-13', 8),
    'sly': ('-15,-3! -2,-2 12,2! 5,7 -5,7 -12,3', '13,3 3,-1 -8,-3 -21,-6', 5.5),
    'fierce': ('-15,-10! -2,-6 13,2! 6,10 -5,10 -13,3', '14,3 2,-4 -9,-9 -19,-13', 5.5),
    'glaring': ('-14,-2 -7,-11 5,-10 12,0 8,10 -2,12 -11,8', '13,0 6,-9 -6,-11 -15,-4', 4.8),
}
_TEETH = flat(box(0, 26, 26, 7), WHITE)
_MOUTHS = {
    'smile': brush('5,33 12,36.5 21,32', '#7a2a28', .8, 2.6, .8),
    'smirk': brush('5,36 14,36 24,30', '#7a2a28', .8, 2.6, 1.2),
    'firm': brush('6,36 13,34.5 20,36', '#7a2a28', .8, 2.6, .8),
    'lips': flat('7,33! 11,32 13,33! 15,32 20,32! 14,38', '#d8283c')
           + line('7,33 13,34.5 20,32', '#7a1428', .9),
    'grin': shape('2,31! 13,32 23,29! 20,38 13,42 6,39', '#8c2030', dot(13, 44, 7, '#f4787c') + _TEETH, 0,
                  1.5),
    'open': shape('4,32 13,29 22,32 21,41 13,45 5,41', '#701828', dot(13, 47, 7, '#f4787c') + _TEETH, 0, 1.5),
}


def eye(kind, iris, side):
    """A left eye; `side` is -1 when it will be mirrored, so that both eyes look the same way."""
    if kind == 'laughing':
        return (brush('12,5 4,-2 -6,-2 -16,6', INK, 1.5, 5, 1)
                + brush('6,10 -2,11 -9,10', '#c07860', .3, 1.4, .3))
    if kind == 'shut':
        return brush('12,3 3,8 -8,6 -18,-1', INK, 1.5, 4.6, 1)
    white, lash, radius = _EYES[kind]
    x = 1.8 * side
    disc = oval(x, 1, radius, radius * 1.25)
    ball = (flat(disc, linear(dark(iris, .75), iris, light(iris, .5))) + line(disc, INK, 1.1)
            + flat(oval(x, 0, radius * .45, radius * .62), INK) + at(line(lash, '#50305a', 5, .25), 0, 3))
    glints = (dot(x + radius * .42 * side, -4 if kind == 'round' else -1, radius * .32, WHITE)
              + dot(x - radius * .4 * side, 6, radius * .14, WHITE, .9))
    return (flat(white, WHITE) + clip(white, ball) + line(curve(white), '#6a2c2c', .9)
            + brush(lash, INK, 1.5, 4.4, 5.2, .5) + glints)


def paired(draw):
    """A left-hand feature, `draw(side)`, placed at both eyes of the three-quarter face."""
    return at(draw(1), -12, 11) + at(draw(-1), 33, 11, .82, flip=True, scale_y=1)


def eyes(mood, kind, iris):
    """Both eyes: shut while the figure gathers a spell, and open when it shouts."""
    if mood is Mood.FOCUSED:
        kind = 'shut'
    elif mood is Mood.SHOUTING and kind == 'laughing':
        kind = 'sharp'
    return paired(lambda side: eye(kind, iris, side))


def mouth(mood, kind):
    """The mouth, open in a shout."""
    return _MOUTHS['open' if mood is Mood.SHOUTING else kind]


def face(mood, gaze, iris, lips, fringe, skin=SKIN, rouge=CORAL, marks='', brow=(HAIR, 3.6)):
    """Skin, opera rouge and features.

    `fringe` is the outline of the hair or hat, which casts a shadow on the forehead; `brow` is a colour and a
    thickness. `lips` and `brow` may be None where a beard or bushy brows are drawn over the face.
    """
    paint = paired(lambda _: flat('13,2! 4,-12 -12,-17 -27,-22! -22,-4 -12,10 2,9',
                                  linear((0, rouge, .85), (1, rouge, .08))))
    blush = glow(-24, 27, 15, '#ff6a6a', .5, 9) + glow(42, 26, 11, '#ff6a6a', .5, 8)
    shadow = at(flat(fringe, dark(mix(skin, RED, .35), .15), .55), -1, 5)
    drawing = shape(FACE, skin, paint + blush + marks + shadow, 4, shade=mix(skin, '#b03848', .6))
    drawing += eyes(mood, gaze, iris) + brush('15,21 17.5,25 14,27', mix(skin, '#80282c', .6), .3, 2, .3)
    if brow:
        colour, width = brow
        is_frowning = gaze in ('sharp', 'fierce', 'sly', 'glaring') or mood is Mood.SHOUTING
        stroke = brush('11,1 0,-2 -14,-1', colour, width * .8, width, .4)
        drawing += paired(lambda _: at(stroke, 0, -18, turn=12 if is_frowning else 2))
    return drawing + (mouth(mood, lips) if lips else '')


def ear(skin=SKIN):
    """The near ear."""
    fold = line('-46,9 -51,11 -49,19', mix(skin, RED, .5), 1.6)
    return shape(oval(-48, 14, 8, 10.5), skin, fold, 2, shade=CORAL)


def pointed_ear(skin):
    """The near ear of a spirit."""
    return shape('-43,6! -56,0 -72,-10! -64,14 -54,25 -43,24!', skin,
                 brush('-48,17 -57,11 -64,0', dark(skin)), 3)


def round_nose(colour='#ffc0a4', radius=6.5):
    """A button nose, drawn over a moustache."""
    return shape(oval(14, 24, radius, radius * .78), colour, depth=0, width=1.2)


def third_eye(mood):
    """The upright eye in the forehead, which widens in battle."""
    lids = flat(symmetric('0,-15! 6.5,0 0,14!'), RED) + flat(symmetric('0,-9! 3.6,0 0,9!'), PALE)
    return at(lids + flat(oval(0, 0, 2, 3.6), INK), 12, -13, 1 if mood is Mood.CALM else 1.2)


def huadian(colour, angles=(-48, 0, 48)):
    """Petals painted on the forehead."""
    return each(lambda angle: at(flat(symmetric('0,-10! 2.6,-4 0,0'), colour), 12, -11, turn=angle), angles)


# ---- hair

_CROWN = '-59,-18 -42,-54 2,-69 44,-56 60,-20 '
_COMBED_BACK = ('-34,-22 -30,-44 -12,-62', '-10,-34 -8,-50 -2,-64', '14,-28 12,-48 8,-64',
                '36,-32 32,-50 18,-64')


class Hairline:
    """The outline of a head of hair and the strands combed into it."""

    def __init__(self, fringe, strands):
        self.outline = _CROWN + fringe + ' -50,2! -55,23!'
        self.strands = strands

    def draw(self, colour, is_glossy=True):
        """The hair in the given colour; pale hair has no gloss."""
        def shine(x, y, turn):
            stroke = brush('0,-8 0,0 0,8', light(mix(colour, '#8f9cff', .3), .25), .4, 5, .4, opacity=.8)
            return at(stroke, x, y, turn=turn)

        spots = [(-38, -36, 34), (-29, -42, 26), (-19, -46, 18), (-9, -48, 10), (28, -47, -16),
                 (37, -42, -26)]
        return tresses(self.outline, colour, self.strands, each(shine, spots) if is_glossy else '')


SWEPT = Hairline('56,8! 49,-16 34,-31 13,-26! -8,-34 -32,-22 -41,8!', _COMBED_BACK)
RECEDING = Hairline('55,6! 48,-22 32,-39 10,-42 -16,-38 -34,-22 -41,10!', _COMBED_BACK)
PARTED = Hairline('57,22! 47,-8 30,-24 14,-42! -2,-24 -28,-10 -41,16!',
                  ('10,-52 -18,-36 -42,-6', '4,-60 -30,-44 -52,-12', '18,-52 38,-34 52,-6'))
TOUSLED = Hairline('56,16! 49,-4 '
                   '42,-18! 36,-8! '
                   '28,-20 22,-32! '
                   '12,-24! 3,-33! '
                   '-6,-18 -16,-9! '
                   '-19,-21! '
                   '-30,-8 -40,14!', ('4,-60 -12,-42 -19,-21', '10,-60 5,-46 3,-33', '18,-60 34,-40 42,-18'))
SIDELONG = Hairline('57,24! 49,-4 40,-24 28,-36! 18,-20 2,-10! 2,-24! -18,-12 -34,-4 -41,18!',
                    ('26,-56 14,-38 2,-24', '16,-62 -18,-42 -42,-6', '32,-54 46,-30 53,-4'))
BANGS = Hairline('58,24! 50,2 47,-13! 32,-15! 29,-26! 26,-15! 0,-15! -4,-28! -7,-15! -35,-10! -41,20!',
                 ('2,-60 -3,-44 -4,-28', '16,-60 26,-44 29,-26', '-12,-58 -30,-38 -35,-10'))


def tresses(outline, colour, strands=(), inner=''):
    """A mass of hair or beard with a few strands drawn in."""
    combing = each(lambda spine: brush(spine, dark(colour, .42), .3, 1.8, .3), strands)
    return shape(outline, colour, inner + combing, 5)


def lock(spine, colour, *widths):
    """One tapering lock."""
    return shape(taper(spine, *widths), colour, brush(spine, dark(colour, .35), 0, 1.3, 0), 3, 1.8)


def side_locks(colour):
    """The two long locks that frame a woman's face."""
    return (lock('-44,-8 -46,24 -38,52 -44,80', colour, 0, 17, 13, 0)
            + lock('54,-6 56,24 50,46 54,66', colour, 0, 10, 7, 0))


def long_hair(colour):
    """Loose hair down the back."""
    return tresses('-50,-24! 52,-24! 60,30 62,76 50,104! 30,70 '
                   '-20,80 -56,118! -56,102! -80,106! -68,70 -62,20',
                   colour, ['-52,20 -56,60 -66,96'])


def bun(x, y, radius, colour):
    """A coiled knot."""
    coil = brush([(x - radius * .7, y + radius * .2), (x - radius * .3, y - radius * .55),
                  (x + radius * .5, y - radius * .4), (x + radius * .4, y + radius * .3),
                  (x, y + radius * .1)],
                 mix(colour, '#a098d0', .5), .4, 2.8, .6)
    return shape(oval(x, y, radius), colour, coil, 5)


def moustache(colour, width=9):
    """A full moustache."""
    return (lock('12,28 -2,30 -14,40 -28,42', colour, 4, width, width * .7, 0)
            + lock('14,28 27,29 37,38 49,39', colour, 4, width, width * .6, 0))


def whiskers(colour, length=62):
    """A thin moustache that hangs down to `length`."""
    return (lock([(10, 29), (-2, 31), (-8, 44), (-10, length)], colour, 2, 5, 4, 0)
            + lock([(17, 29), (28, 30), (33, 43), (34, length)], colour, 2, 5, 4, 0))


def bushy_brows(colour):
    """Brows that fly up past the temples."""
    return (lock('2,2 -12,-6 -28,-10 -42,-22', colour, 3, 10, 8, 0)
            + lock('22,2 34,-6 48,-10 62,-22', colour, 3, 9, 7, 0))


def earring(colour=GOLD):
    """A hoop in the near ear."""
    return line(oval(-50, 30, 6), mix(colour, INK, .8), 5.4) + line(oval(-50, 30, 6), colour, 2.4)
