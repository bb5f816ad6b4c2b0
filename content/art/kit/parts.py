"""Ornaments, weapons and back pieces shared by figures and icons.

A weapon has its grip at the origin and points up. A back piece hangs from a figure's hip.
"""
from .ink import (AZURE, GOLD, INK, JADE, NIGHT, OCHRE, PALE, PAPER, PINK, RED, SNOW, STEEL, TEAL, WHITE, at,
                  both, box, brush, curl, dark, dot, each, flame, flat, gem, light, line, linear, mix, oval,
                  polar, polygon, rod, shape, symmetric, taper)

LIGHTNING = '#8ff0ff'


# ---- ornaments

def tassel(x, y, colour=RED, scale=1, turn=0):
    """A silk tassel hanging from (x, y)."""
    threads = line('M-2,16V32M2,16V32', dark(colour), .9)
    silk = shape(symmetric('0,9 4,12 6,30! 0,32'), colour, threads, 0, 1.5)
    return at(line('M0,0V8', INK, 1.6) + silk + gem(0, 9, 3.4, GOLD), x, y, scale, turn)


def taiji(radius, yang=PAPER, yin=NIGHT):
    """The yin and yang disc."""
    half = radius / 2
    fish = (f'M0,{-radius}A{radius},{radius} 0 0 1 0,{radius}A{half},{half} 0 0 1 0,0'
            f'A{half},{half} 0 0 0 0,{-radius}Z')
    return (dot(0, 0, radius, yang) + flat(fish, yin) + dot(0, -half, radius / 6, yin)
            + dot(0, half, radius / 6, yang) + line(oval(0, 0, radius), yin, radius * .07))


def petal(colour, tip, length=36):
    """A lotus petal or a leaf, rooted at the origin."""
    outline = symmetric(f'0,{-length}! {length * .28},{-length * .62} {length * .26},{-length * .22} 0,2')
    vein = brush(f'0,0 0,{-length * .4} 0,{-length * .75}', tip, 1.5, 1.2, 0)
    return shape(outline, tip, vein, 2, 1.6, to=colour)


def blossom(x, y, radius, colour=PINK):
    """A five-petalled plum flower."""
    petals = each(lambda angle: shape(oval(*polar(6, angle), 5), colour, depth=0, width=1.1),
                  range(0, 360, 72))
    return at(petals + dot(0, 0, 4.5, light(colour, .6)) + dot(0, 0, 2.4, GOLD), x, y, radius / 10)


def bolt(colour=PALE):
    """A flash of lightning, 44 units tall."""
    return shape(polygon('5,-22 -12,3 -2,3 -6,22 12,-5 2,-5'), colour, depth=0, width=1.5)


def scales(colour, left=-60, top=-70, columns=14, rows=18):
    """A pattern of fish scales for a surface of the given colour."""
    arcs = ''.join(f'M{left + column * 9 + row % 2 * 4.5},{top + row * 7}a4.5,5.5 0 0 0 9,0'
                   for row in range(rows) for column in range(columns))
    return line(arcs, dark(colour, .5), 1.1, .75)


def brocade(colour, spots):
    """Small woven clouds at the given (x, y) spots."""
    def cloud(x, y):
        tail = brush([(x - 6, y + 2), (x + 2, y + 8), (x + 13, y + 4)], colour, .3, 2, .3, opacity=.8)
        return curl(x, y, 6, colour, 1.9, 250, opacity=.8) + tail

    return each(cloud, spots)


def cloud_clasp(metal=GOLD, stone=JADE):
    """A cloud-shaped buckle, 34 units wide, set with a stone."""
    engraving = both(curl(10.5, 0, 4.4, dark(metal, .55), 1.4))
    return (shape(symmetric('0,-13! 6,-8! 13,-8 17,0 12,8 5,7! 0,13!'), metal, engraving, 2.5, 1.6)
            + gem(0, 0, 4.8, stone))


# ---- weapons

def blade(right_half, colour=STEEL):
    """A two-edged blade with a ridge, from its right half."""
    facets = flat(box(-40, -300, 40, 400), dark(colour, .4), .5) + line('M0,-300V40', WHITE, 1, .8)
    return shape(symmetric(right_half), light(colour, .3), facets, 0)


def hoop(radius, colour=GOLD):
    """A jewelled throwing ring."""
    jewels = each(lambda angle: gem(*polar(radius, angle), 3, RED), (45, 135, 225, 315))
    return rod(oval(0, 0, radius), colour, 6) + jewels


def spear():
    """The fire-tipped spear."""
    streamers = both(shape('0,-116! 12,-116 16,-103 12,-90! 7,-100! 0,-96!', RED, depth=2, width=1.6))
    return (rod('M0,80V-112', GOLD) + at(flame(), 0, -122, 1.35)
            + blade('0,-172! 6,-150 11,-134! 4,-118! 0,-118!', PALE)
            + streamers + gem(0, -116, 6.5, GOLD) + gem(0, 80, 5, GOLD))


def trident():
    """The three-pointed, two-edged lance."""
    guard = shape(symmetric('0,-10 10,-6 20,-12! 17,2 6,8 0,12'), GOLD, depth=2.5)
    return (rod('M0,84V-104', NIGHT) + tassel(4, -102, RED, 1.1, -24)
            + blade('0,-190! 8,-168! 7,-152! 13,-156 21,-174! 23,-150 13,-130 11,-112! 0,-112!')
            + at(guard, 0, -110) + gem(0, -110, 4.5, AZURE) + gem(0, 84, 5, GOLD))


def sword(colour=STEEL, length=112):
    """A straight sword."""
    guard = shape(symmetric('0,-27! 9,-20 22,-26! 19,-13 0,-9'), GOLD, depth=2.5)
    return (rod('M0,18V-10', dark(RED), 6) + blade(f'0,{-length - 18}! 12,{-length}! 9,-18! 0,-18!', colour)
            + guard + gem(0, -17, 4.2) + gem(0, 20, 6, GOLD))


def mace(colour=GOLD, joints=7):
    """A jointed rod, like a length of bamboo."""
    def joint(index):
        return shape(box(-8 + index * .45, -30 - index * 12, 16 - index * .9, 14, 4), colour, '', 3, 1.6)

    top = -17 - joints * 12
    return (rod('M0,17V-10', dark(RED), 6) + each(joint, range(joints))
            + blade(f'0,{top - 17}! 5,{top}! 0,{top}!', colour)
            + shape(box(-14, -18, 28, 8, 4), GOLD, depth=2) + gem(0, 19, 5, RED))


def sabre(colour='#eaf6f4', spine='#7fb8c0'):
    """A curved sword."""
    outline = '-6,-14! -6,-60 -14,-100 -24,-124! 2,-108 13,-70 8,-14!'
    back = line('-3,-14 -2,-62 -11,-102 -24,-124', spine, 7)
    return (rod('M0,17V-10', TEAL, 6) + shape(outline, colour, back, 0)
            + shape(oval(0, -14, 15, 5), GOLD, depth=2) + tassel(0, 17, RED, .9))


def hammer():
    """The thunder hammer."""
    head = (shape(box(-27, -19, 54, 38, 9), GOLD, depth=5)
            + both(shape(box(20, -23, 12, 46, 5), OCHRE, depth=3)) + at(bolt(LIGHTNING), scale=.72))
    return rod('M0,40V-70', dark(RED), 6) + at(head, 0, -78) + gem(0, 42, 5, GOLD)


def club(wood=OCHRE):
    """A studded club."""
    def studs(y):
        spike = polygon([(10 - y * .06, y - 6), (24 - y * .06, y - 2), (10 - y * .06, y + 5)])
        return both(shape(spike, STEEL, depth=0, width=1.6))

    rows = (-96, -74, -52)
    trunk = shape(symmetric('0,-116 17,-106 15,-60 6,-18 5,22! 0,22'), wood, line('M-20,-34H20', STEEL, 6), 5)
    return each(studs, rows) + trunk + each(lambda y: gem(0, y, 3.6, STEEL), rows)


def banner_staff(cloth='#f8c840', hem=RED):
    """A staff flying the apricot-yellow pennant."""
    flag = shape('2,-146! 30,-146 56,-134 84,-136! 62,-114 34,-102 2,-84!', cloth,
                 at(taiji(12), 27, -122), 4, trim=hem)
    return (flag + rod('M0,84V-150', OCHRE) + blade('0,-176! 6,-160 0,-150', GOLD)
            + gem(0, -150, 5.5, JADE) + tassel(-2, -146, RED, 1, 14))


def round_fan():
    """A silk fan painted with a plum branch."""
    painting = line('-16,-28 -2,-42 14,-52', OCHRE, 1.8) + blossom(-4, -42, 8) + blossom(10, -53, 6, RED)
    return (rod('M0,12V-24', OCHRE, 3) + shape(oval(0, -44, 24), PAPER, painting, 3, trim=GOLD)
            + tassel(0, 10, RED, .8))


def fire_wheel():
    """A burning wheel, centred on the origin."""
    flames = each(lambda angle: at(flame(), *polar(13, angle), .6, angle - 50), range(-170, 190, 60))
    return (flames + dot(0, 0, 14, '#a82818') + line('M-13,0H13M0,-13V13M-9,-9L9,9M9,-9L-9,9', GOLD, 2)
            + rod(oval(0, 0, 14), GOLD, 4) + gem(0, 0, 4, GOLD))


# ---- back pieces

def cape(colour, lining, wind=0):
    """A cloak; a `wind` of 1 blows it out behind a running figure."""
    gust = wind * 22
    outline = [(-22, -60, True), (24, -60, True), (40 - gust, 0), (50 - gust * 1.5, 52, True),
               (-gust, 58 - gust * .3), (-40 - gust, 52 - gust * .6),
               (-84 - gust * 1.4, 46 - gust * 1.6, True), (-60 - gust, -2 - gust * .7)]
    inside = flat(polygon([(-20, -40), (26, -40), (60 - gust, 70), (-54 - gust, 70)]), lining)
    return shape(outline, colour, inside, 6, trim=GOLD)


def wing(colour, tip, bone=GOLD):
    """A right wing, rooted at the origin."""
    def quills(share, top, bottom):
        def quill(x, y, turn, length):
            length *= share
            outline = symmetric(f'0,{-length}! 10,{-length * .78} 10,{-length * .3} 0,0')
            shaft = line(f'M0,0V{-length * .8}', dark(bottom), 1)
            return at(shape(outline, top, shaft, 3, 1.8, to=bottom), x, y, turn=turn)

        return each(quill, [(16, -6, 158, 54), (30, -20, 140, 62), (42, -36, 120, 68), (52, -52, 98, 74),
                            (58, -66, 74, 78), (60, -76, 48, 78)])

    return (quills(1, tip, colour) + quills(.56, light(colour, .35), colour)
            + shape(taper('0,4 34,-26 54,-64 72,-92', 16, 20, 15, 0), bone, depth=3))


def peacock_plume(colour, length):
    """One tail feather with its eye."""
    outline = symmetric(f'0,{-length}! 17,{16 - length} 21,{38 - length} 9,{-length * .4} 0,0')
    barbs = ''.join(f'M-20,{y - 18}l20,18l20,-18' for y in range(30 - length, -30, 9))
    eye = (flat(symmetric('0,12! 12,30 0,46'), PALE) + flat(oval(0, 32, 8, 9.5), '#22b8c0')
           + dot(0, 34, 5, NIGHT) + dot(2, 31, 1.6, WHITE))
    vane = shape(outline, colour, line(barbs, light(colour, .4), .9, .6), 3, 1.8, to=TEAL)
    return vane + at(eye, 0, -length)


def fox_tail(colour=SNOW, tip=PINK):
    """A bushy tail, rooted at the origin."""
    dipped = flat('-40,-170! 40,-170! 40,-92! 14,-104! 6,-88! 0,-106! -14,-88! -15,-106! -40,-90!',
                  linear((.3, mix(tip, RED, .45)), (1, light(tip, .2))))
    return shape('0,0! -16,-30 -28,-70 -24,-106 -2,-130 28,-138! 17,-118 22,-88 18,-50', colour,
                 dipped + brush('-6,-26 -14,-52 -15,-76', dark(colour, .25)), 7, shade='#b070b0')


def war_flag(colour):
    """One of the pennants that a general wears on the back."""
    flag = shape('0,-150! -24,-140 -50,-138! -32,-118 0,-100!', colour, dot(-15, -126, 5, GOLD), 3, trim=GOLD)
    return flag + rod('M0,0V-152', OCHRE, 3) + blade('0,-168! 4,-157 0,-150', GOLD)
