"""Headwear, back pieces and arms that several characters share."""
from kit.ink import (AZURE, GOLD, INK, JADE, OCHRE, PALE, PAPER, RED, STEEL, TITLE, WHITE, at, both, box,
                     brush, curl, dark, dot, each, flat, gem, glow, light, line, oval, polar, ribbon, rod,
                     shape, symmetric, taper, text)
from kit.parts import blade, cape, petal, tassel, wing

FIVE_COLOURS = (RED, GOLD, JADE, AZURE, '#b070d0')
HELM = ('-62,-12 -46,-56 2,-73 46,-58 61,-16 57,6! 48,-20 30,-27 '
        '12,-36! -8,-27 -32,-22 -42,4 -44,30! -68,38! -62,14')
HOOD = '-64,-10 -48,-56 2,-74 48,-58 64,-14 60,26! 51,-6 36,-24 10,-29 -20,-23 -38,-2 -40,30 -28,50! -58,38'


def fan_of(part, angles, x=0, y=0):
    """Copies of a part, rooted at (x, y) and turned to each angle."""
    return each(lambda angle: at(part, x, y, turn=angle), angles)


def temple_wing(x, y, stone, colour=GOLD, tip=PALE):
    """Three golden feathers pinned at the near temple."""
    feathers = each(lambda angle, length: at(petal(colour, tip, length), turn=angle),
                    [(-86, 28), (-58, 38), (-30, 46)])
    return at(feathers + gem(0, 0, 6, stone), x, y)


def hairpin(x, y, angle, length, stone=RED):
    """A gold pin ending in a bead."""
    tip = polar(length, angle, x, y)
    return rod([(x, y), tip], GOLD, 2.4) + gem(*tip, 4.2, stone)


def pheasant_plume(spine, colour=PAPER, bars='#a03c24', width=10):
    """A long barred feather."""
    markings = line(spine, bars, width + 2, dashes=(4, 6)) + line(spine, OCHRE, 1.2)
    return shape(taper(spine, width * .4, width, width * .9, 0), colour, markings, 0, 1.6)


def cloak(colour, lining):
    """A back piece: a cape."""
    return lambda wind: cape(colour, lining, wind)


def wings(colour, tip, scale=.92, bone=GOLD):
    """A back piece: a pair of wings that beat with the wind."""
    feathers = wing(colour, tip, bone)
    return lambda wind: both(at(feathers, 16, -40, scale, 10 + wind * 14))


def sash(face, back, is_arched=True):
    """A back piece: an immortal's floating silk, which may arch over the head."""
    def draw(wind):
        left = [(-10, -50), (-60, -66), (-88 - wind * 10, -48), (-76 - wind * 24, -6 - wind * 14),
                (-88 - wind * 30, 24 - wind * 40), (-116 - wind * 26, 22 - wind * 40)]
        arch = [(-50, -50), (-86 - wind * 8, -104), (-62 - wind * 14, -172), (10 - wind * 16, -192),
                (82 - wind * 16, -158), (88 - wind * 8, -92)]
        right = [(56, -36), (76 - wind * 30, 12), (108 - wind * 50, 18)]
        rest = (ribbon(arch + right, face, back, 19, 5) if is_arched
                else ribbon([(10, -50), (66, -70), (84, -48), *right[1:]], face, back, 17, 2))
        return ribbon(left, face, back, 19, 3) + rest

    return draw


def leaf_skirt(colour, tip, length, angles):
    """Petals or leaves hung from the belt."""
    return each(lambda angle: at(petal(colour, tip, length), angle * .34, -8, turn=180 - angle), angles)


def pelt_skirt(colour='#f4a02c', markings=INK):
    """A striped hide tied round the waist."""
    stripes = each(lambda x: brush([(x, -4), (x * 1.2 + 3, 8), (x * 1.3, 20)], markings, 5, 3, 0),
                   (-20, -7, 8, 21))
    return shape('-25,-8! 25,-8! 36,22! 22,18! 14,32! 2,22! -12,32! -20,19! -37,22!', colour, stripes)


def muscles(skin):
    """The lines of a bare chest."""
    return line('M-20,-36Q-6,-28 3,-38Q12,-28 24,-36M3,-34V-16', dark(skin, .4), 1.6)


def orb(x, y, radius, colour):
    """A glowing pearl."""
    swirl = curl(x, y, radius * .7, light(colour, .7), radius * .16) + glow(x, y, radius * .7, WHITE, .6)
    return (shape(oval(x, y, radius), colour, swirl, radius * .25, 1.6)
            + dot(x + radius * .35, y - radius * .4, radius * .2, WHITE))


def cloud(colour=WHITE, edge='#f0b860'):
    """A small cloud to ride, 150 units wide."""
    outline = ('-92,2! -66,-2 -52,-8! -40,-20 -22,-15! -4,-24 16,-16! 36,-20 '
               '48,-8! 62,2 54,18 36,19! 18,28 -2,21! -24,27 -42,16! -66,14')
    curls = each(lambda x, y, radius: curl(x, y, radius, edge, 2.6, 240),
                 [(-32, 4, 10), (10, 10, 9), (42, 3, 9)])
    return shape(outline, colour, curls, 5, to=light(edge, .5))


def axe(metal=GOLD, shaft=RED, edge=PALE):
    """A long axe with a crescent blade."""
    cutting_edge = line('44,-166 62,-128 44,-88', edge, 15) + curl(24, -128, 10, dark(metal, .5), 2.4)
    head = shape('0,-140! 22,-144 38,-166! 58,-146 60,-112 38,-88! 22,-110 0,-114!', metal, cutting_edge, 4)
    spur = shape('0,-136! -14,-134 -26,-142! -20,-122 0,-118!', metal, depth=2)
    return (rod('M0,78V-148', shaft) + spur + head + blade('0,-174! 6,-156 0,-146', metal)
            + gem(0, -127, 6.5, RED) + gem(0, 78, 5, metal))


def halberd(metal=STEEL, shaft=RED):
    """A spear with a crescent on either side."""
    crescent = (rod('M0,-134H18M0,-118H18', GOLD, 3)
                + shape('30,-156! 17,-138 17,-114 30,-96! 26,-114 26,-138', light(metal), depth=2))
    return (rod('M0,82V-140', shaft) + both(crescent) + blade('0,-186! 8,-156! 3,-140! 0,-140!', metal)
            + gem(0, -126, 6, GOLD) + tassel(-2, -108, RED, 1, 16) + gem(0, 82, 5, GOLD))


def fork(metal=STEEL, shaft=OCHRE):
    """A three-pronged fishing fork with barbs."""
    barb = blade('0,-22! 7,2! 0,-2!', metal)
    prongs = rod('M-20,-148V-126Q-20,-110 0,-110Q20,-110 20,-126V-148M0,-110V-156', metal, 4)
    return (rod('M0,80V-110', shaft) + prongs + both(at(barb, 20, -146)) + at(barb, 0, -156)
            + shape(box(-7, -110, 14, 12, 4), GOLD, depth=2))


def antler(colour=GOLD):
    """A right antler, rooted at the origin."""
    tine = shape(taper('6,-18 22,-22 34,-34', 9, 8, 3), colour, depth=2)
    spur = shape(taper('8,-30 -2,-42 -2,-54', 8, 7, 3), colour, depth=2)
    return tine + spur + shape(taper('0,4 7,-24 18,-46 20,-64', 13, 11, 9, 3), colour, depth=3)


def animal_ear(fur, lining, tip=None, length=48):
    """An upright, pointed ear, rooted at the origin."""
    inside = flat([(-10, 10, True), (-9, -12), (-2, 16 - length, True), (8, -12), (11, 10, True)], lining)
    dipped = flat(box(-20, -length - 4, 40, 15), tip) if tip else ''
    return shape([(-19, 10, True), (-17, -18), (-2, -length, True), (15, -20), (20, 10, True)], fur,
                 inside + dipped, 3)


def inscription(characters, x, y, size, colour):
    """Characters written downwards, the first on the baseline `y`."""
    return ''.join(text(character, x, y + row * size, size, colour, font=TITLE, edge=None)
                   for row, character in enumerate(characters))


def fang(length=14):
    """A tooth that points up from the origin."""
    return shape(symmetric([(0, -length, True), (4, -length * .4), (4.5, 0, True), (0, 0)]), PAPER, '', 0,
                 1.3)
