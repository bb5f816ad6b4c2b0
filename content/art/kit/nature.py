"""Mountains, plants, water and weather. Whatever stands has its foot at the origin."""
from random import Random

from .ink import (AZURE, CORAL, GOLD, INK, JADE, PALE, PAPER, PINK, RED, SNOW, TEAL, WHITE, at, box, brush,
                  clip, curve, dark, dot, each, flat, glow, light, line, linear, mix, oval, points, polar,
                  polygon, sample, shape, symmetric, taper)
from .ornaments import shadow
from .parts import blossom, petal

BARK = '#4a2c30'


# ---- mountains

def _flank(width, height, way, chance):
    """The ledges down one side of a crag."""
    x, y, ledges = way * width * chance.uniform(.1, .18), -height * chance.uniform(.95, .98), []
    for _ in range(4):
        ledges += [(x, y, False), (x + way * width * .09, y + height * chance.uniform(.11, .2), True)]
        x = ledges[-1][0] + way * width * chance.uniform(.07, .16)
        y = ledges[-1][1] + height * chance.uniform(.015, .05)
    return ledges + [(way * width, 0, True)]


def crag(width, height, colours, chance, gilding=.7):
    """A stepped rock with gold veins; `colours` are those of its summit, its slope and the mist."""
    summit, slope, haze = colours
    left, right = _flank(width, height, -1, chance), _flank(width, height, 1, chance)
    outline = curve(left[::-1] + [(0, -height, False)] + right)
    ledges = [(x, y) for x, y, corner in left + right if corner and y]

    def fading(colour, opacity):
        return linear((0, colour, opacity), (.5, colour, opacity * .6), (.9, colour, 0))

    def vein(x, y):
        spine = [(x, y), (x * .86, y + height * .09), (x * .95, y + height * .22)]
        return brush(spine, PALE, 1.5, 1, 0, opacity=gilding * -y / height)

    def moss(x, y):
        tufts = ''.join(oval(x * (1 + step * .07), y - 2 - step % 2 * 3, 3.6, 2) for step in range(3))
        return flat(tufts, dark(slope, .35), gilding)

    shade = [(across * width, -up * height, corner) for across, up, corner in
             points('-.04,1! -.1,.8 .02,.68! -.16,.46 -.06,.36! -.3,0! -1,0! -1,1!')]
    return (flat(outline, linear((0, summit), (.42, slope), (.82, haze, .96), (1, haze, 0)))
            + clip(outline, flat(shade, fading(dark(summit, .4), .4)) + each(vein, ledges))
            + line(outline, fading(PALE, gilding), 1.3)
            + each(moss, [(x, y) for x, y in ledges if y < -height * .5]))


def ridge(peaks, summit, slope, haze, seed=1, gilding=.7):
    """Mountains of three crags each; a peak is (x, y of its foot, half its width, its height)."""
    chance = Random(seed)
    drawn = ''
    for x, y, width, height in peaks:
        way = chance.choice((-1, 1))
        for offset, wide, tall, paler in ((.42, .7, .8, .3), (0, 1, 1, 0), (-.4, .7, .62, .2)):
            colours = (mix(summit, slope, paler), slope, haze)
            drawn += at(crag(width * wide, height * tall, colours, chance, gilding),
                        x + offset * width * way, y)
    return drawn


def rock(colour='#8890a8', cap=None):
    """Boulders, 120 units wide; `cap` is the colour of the moss or snow on them."""
    cracks = brush('-8,-62 -14,-40 -4,-22', dark(colour, .5)) + brush('18,-44 14,-26 22,-8', dark(colour, .5))
    cover = flat('-50,-80! 50,-80! 40,-42! 20,-48 6,-42 -12,-52 -40,-42!', cap) if cap else ''
    return (shadow(0, 0, 68)
            + shape('-44,0! -42,-30 -30,-38! -24,-60 0,-68 18,-54! 32,-48 42,-20 44,0!', colour,
                    cracks + cover, 8, 1.6)
            + shape('20,4! 26,-20 46,-24 60,4!', light(colour, .1), depth=5, width=1.6)
            + shape('-60,4! -54,-12 -38,-14 -28,4!', colour, depth=4, width=1.6))


def crystals(colour='#b868e0'):
    """A glowing cluster of prisms, 110 units tall."""
    def prism(turn, length):
        outline = polygon([(0, -length), (13, 20 - length), (8, 0), (-8, 0), (-13, 20 - length)])
        facet = flat(box(1, -length, 20, length), WHITE, .3)
        return at(shape(outline, light(colour, .35), facet, 0, 1.5, to=dark(colour)), turn * .5, 0, turn=turn)

    return glow(0, -40, 110, colour, .55) + each(prism, [(-46, 52), (44, 60), (-20, 84), (22, 78), (0, 110)])


# ---- plants

def pine(colour='#1c5c58', snow=False):
    """A gnarled pine, 105 units tall."""
    needles = each(lambda angle: line([(0, 8), polar(26, angle, 0, 8)], dark(colour, .3), .7, .7),
                   range(-72, 80, 16))
    if snow:
        needles += flat('-34,-22! 34,-22! 32,0! 18,-3 6,-6 -8,-2 -20,-3 -32,1!', SNOW)
    pad = shape('-30,4! -24,-6 -14,-8! -6,-17 8,-16 15,-8! 25,-6 31,4! 0,7', light(colour, .2), needles, 0, 1,
                to=colour)
    return (brush('0,0 -8,-26 10,-52 4,-80', BARK, 11, 7, 5, 2)
            + brush('-4,-30 -22,-44 -38,-44', BARK, 4, 3, 1) + brush('8,-50 26,-58 42,-56', BARK, 4, 3, 1)
            + each(lambda x, y, scale: at(pad, x, y, scale),
                   [(-36, -46, .9), (40, -60, .95), (-12, -68, .8), (8, -86, 1.05)]))


def _roots(bark):
    return flat('0,-22! -9,-5 -21,3! -8,3 0,6! 8,3 20,3! 9,-5', bark)


def bare_tree(bark=BARK):
    """A leafless tree, 120 units tall."""
    boughs = ['-5,-36 -26,-56 -40,-58 -58,-80', '6,-54 30,-66 40,-84 60,-92', '4,-76 -16,-92 -22,-112']
    twigs = ['-28,-56 -32,-74 -28,-84', '30,-66 48,-62 62,-68']
    return (_roots(bark) + brush('0,0 -6,-30 8,-60 2,-92 12,-120', bark, 15, 10, 7, 4, 0)
            + each(lambda spine: brush(spine, bark, 6, 3.5, 0), boughs)
            + each(lambda spine: brush(spine, bark, 3, 2, 0), twigs)
            + brush('4,-2 -3,-30 10,-58', light(bark, .22), 0, 2.6, 0))


def blossom_tree(colour=PINK):
    """A tree in flower (or, in orange, in autumn leaf), 135 units tall."""
    chance = Random(2)

    def crown(x, y, radius, tone):
        def spot(reach, angle):
            across, down = polar(radius * reach, angle)
            return x + across * 1.2, y + down * .66

        outline = oval(x, y, radius, radius * .55) + ''.join(
            oval(*spot(chance.uniform(.7, .9), angle), round(radius * chance.uniform(.22, .34), 1))
            for angle in range(0, 360, 26))
        flowers = each(lambda step: at(blossom(0, 0, chance.uniform(2, 3.4), light(tone, .55)),
                                       *spot((step / 9) ** .5, step * 137)), range(1, 10))
        return (line(outline, dark(tone, .4), 1.4)
                + flat(outline, linear(light(tone, .45), tone, dark(tone, .2))) + flowers)

    behind = [(-30, -100, 22), (34, -106, 22), (-48, -68, 15), (56, -70, 15), (0, -92, 20)]
    front = [(6, -120, 21), (-54, -84, 18), (56, -92, 18), (-20, -110, 15), (24, -84, 13)]
    return (shadow(0, 2, 44, .2) + each(lambda *spot: crown(*spot, dark(colour, .16)), behind) + bare_tree()
            + each(lambda *spot: crown(*spot, colour), front))


def willow(colour='#78b860'):
    """A weeping willow, 135 units tall."""
    chance = Random(4)

    def strand(x, y, reach, tone):
        spine = [(x, y), (x + reach * .5, y - 5), (x + reach, y + 18),
                 (x + reach * 1.15, y + chance.uniform(48, 74))]
        leaves = ''.join(f'M{across:.1f},{down:.1f}q{way * 3},2 {way * 2},7q{-way * 3},-3 {-way * 2},-7'
                         for (across, down), way in zip(sample(spine, 7), (1, -1) * 11))
        return line(spine, dark(tone), .6) + flat(leaves, tone) + line(leaves, dark(tone, .35), .25)

    def curtain(tone, reaches):
        return ''.join(strand(x, y + chance.uniform(-4, 4), reach, light(tone, chance.uniform(0, .25)))
                       for x, y in ((-34, -100), (36, -106), (-12, -122), (14, -128)) for reach in reaches)

    boughs = ['2,-58 -18,-84 -34,-100', '0,-70 22,-90 36,-106', '0,-92 -6,-110 -12,-122']
    return (shadow(0, 2, 44, .2) + curtain(dark(colour, .28), range(-27, 28, 6)) + _roots(BARK)
            + brush('0,0 6,-34 -2,-70 4,-104 14,-128', BARK, 15, 11, 8, 4, 1)
            + each(lambda spine: brush(spine, BARK, 6, 4, 1), boughs) + curtain(colour, (-24, -14, 12, 23)))


def bamboo(height=300, colour=JADE, seed=1):
    """One stalk with sprays of leaves."""
    chance = Random(seed)
    edge = mix(colour, INK, .6)
    paint = linear(dark(colour, .3), colour, light(colour, .3), to=(1, 0))

    def joint(y):
        outline = box(-5.5, -y - 44, 11, 44, 3)
        return flat(outline, paint) + line(outline, edge, 1)

    def spray(y):
        leaf = symmetric('0,0! 4.5,16 0,44!')
        leaves = each(lambda turn: at(flat(leaf, light(colour, chance.uniform(0, .25)))
                                      + line(leaf, edge, .7),
                                      20, -12, chance.uniform(.7, 1), turn),
                      (-115, -75, -35))
        return at(line('0,0 10,-9 20,-12', edge, 1.4) + leaves, 0, -y, flip=chance.random() < .5)

    return each(joint, range(0, height, 44)) + each(spray, range(88, height + 44, 44))


def grass(colour=JADE):
    """A tuft, 20 units tall."""
    return each(lambda x, y: brush([(x * .25, 0), (x * .5, y * .6), (x, y)], colour, 3, 2.2, 0),
                [(-13, -10), (-6, -18), (2, -21), (9, -15), (15, -8)])


def lotus(colour='#f4688c'):
    """A lotus flower on its leaf, 84 units wide."""
    return (shape(oval(0, 0, 42, 10), JADE, depth=3, width=1.4)
            + each(lambda turn: at(petal(PAPER, colour, 44 - abs(turn) * .14), 0, -2, turn=turn),
                   (-72, 72, -48, 48, -24, 24, 0)))


def coral(colour=CORAL):
    """Branching coral, 100 units tall."""
    branches = ['0,0 -4,-40 6,-72 2,-100', '-3,-24 -28,-42 -34,-76', '-1,-36 26,-50 36,-84',
                '-26,-40 -46,-44 -54,-60', '24,-48 44,-48 54,-62', '4,-62 -12,-76 -16,-92']
    return (shadow(0, 0, 34) + each(lambda spine: line(spine, mix(colour, INK, .7), 12), branches)
            + each(lambda spine: line(spine, colour, 9), branches)
            + at(each(lambda spine: line(spine, light(colour, .45), 2.4), branches), 1.6, -1))


def seaweed(colour=JADE):
    """Three swaying fronds, 140 units tall."""
    return each(lambda spine: shape(taper(spine, 5, 13, 11, 0), colour, depth=3, width=1.2),
                ['-8,0 -22,-30 -12,-62 -28,-100', '8,0 22,-28 14,-58 28,-88', '0,0 6,-44 -6,-90 6,-140'])


# ---- air and water

def crane():
    """A crane flying to the right, 90 units long."""
    return (line('M-14,4L-44,12M-14,6L-42,17', INK, 1.2)
            + shape('2,-2! -2,-22 -22,-40! -16,-20 -12,0!', SNOW, dot(-22, -40, 13, INK), 0, .8)
            + shape(taper('-24,4 -4,3 14,-2 32,-6', 1, 13, 4, 4), SNOW, depth=0, width=.8)
            + shape('6,2! 4,18 -14,36! -10,18 -10,4!', SNOW, dot(-14, 36, 11, INK), 0, .8)
            + line('M33,-6L44,-5', GOLD, 1.6) + dot(31, -8, 2, RED))


def mist(y, reach, width, colour, opacity=.8):
    """A band of haze across the picture, `reach` above and below `y`."""
    return flat(box(0, y - reach, width, 2 * reach),
                linear((0, colour, 0), (.5, colour, opacity), (1, colour, 0)))


def streak(x, y, width, colour=PAPER, opacity=.5):
    """A long, flat cloud."""
    bars = (flat(box(0, 0, width, 9, 4.5), colour) + flat(box(width * .3, 7, width * .2, 9), colour)
            + flat(box(width * .18, 14, width * 1.05, 9, 4.5), colour))
    return at(bars, x, y, opacity=opacity)


def water(top, bottom, width, far='#c8e4d8', near=TEAL):
    """A calm river or lake with ripples."""
    chance = Random(6)

    def ripple(_):
        depth = chance.random()
        x, y, length = chance.uniform(0, width), top + 3 + depth * (bottom - top - 6), 16 + depth * 44
        return brush([(x - length, y), (x, y - 1), (x + length, y)], PAPER, 0, 1.2 + depth * 1.4, 0,
                     opacity=.5)

    return (flat(box(0, top, width, bottom - top), linear(far, near))
            + each(ripple, range(int(width * (bottom - top) / 1500))))


def waves(y, width, colour=AZURE, radius=34, rows=2):
    """Rows of scalloped waves whose first crests are centred on `y`."""
    crest = (shape(oval(0, 0, radius), light(colour, .3), depth=0, width=1.2, to=dark(colour))
             + each(lambda size: line(oval(0, 0, radius * size), PAPER, 1.6, .6), (.86, .62, .38)))
    return ''.join(at(crest, x + row % 2 * radius * .9, y + row * radius * .55)
                   for row in range(rows) for x in range(-radius, width + radius, int(radius * 1.8)))


def scatter(draw, count, area, seed=1):
    """`draw(size)`, with sizes from 0.5 to 1, strewn over (x, y, width, height): stars, snow, petals."""
    chance = Random(seed)
    x, y, width, height = area
    return each(lambda _: at(draw(chance.uniform(.5, 1)), x + chance.random() * width,
                             y + chance.random() * height), range(count))
