"""Outlined objects for items and features, each drawn within 42 units of the origin.

`icon(name)` gives one with its ink contour. Most take a colour, so one drawing serves a family of items.
"""
from .buildings import BRONZE, STONE, ding, pagoda, roof, storey, war_drum
from .ink import (AZURE, CORAL, GOLD, HAIR, INK, JADE, NIGHT, OCHRE, PALE, PAPER, PLUM, RED, SKIN, SNOW,
                  STEEL, TEAL, TITLE, WHITE, at, both, box, brush, curl, cutout, dark, dot, each, flame, flat,
                  gem, glow, light, line, mix, oval, polar, polygon, rod, shape, spark, star, symmetric,
                  taper, text)
from .ornaments import bagua, cloud, fret
from .parts import blade, blossom, bolt, cloud_clasp, mace, petal, sabre, scales, sword, taiji, tassel

SOUL_COLOURS = {'green': '#48d848', 'blue': '#38a8ff', 'purple': '#c860f0', 'orange': '#ff9020'}
LEATHER = '#8a4c34'

OBJECTS = {}


def _object(draw):
    """Enter a drawing in the library under its function's name."""
    OBJECTS[draw.__name__] = draw
    return draw


def icon(name, x=0, y=0, size=84, colour=None):
    """The named object centred on (x, y), in its own colour unless another is given."""
    draw = OBJECTS[name]
    return at(cutout(draw(colour) if colour else draw(), 1.3), x, y, size / 84)


def _bow(x, y, colour=RED):
    loop = (shape(taper('0,0 10,10 12,24', 3, 7, 3), colour, depth=0, width=1.4)
            + shape('0,0! 12,-9 17,-2 12,4', colour, depth=0, width=1.4))
    return at(both(loop) + gem(0, 0, 3.6, GOLD), x, y)


def _puff(x, y, scale):
    return at(cloud(tail=False, width=2.8), x, y, scale)


def _character(character, x, y, size, colour=PALE):
    return text(character, x, y + size * .36, size, colour, font=TITLE, edge=None)


def _cash(x, y, radius, colour=GOLD):
    face = (flat(box(x - radius * .28, y - radius * .28, radius * .56, radius * .56), '#7a3c1c')
            + line(oval(x, y, radius * .74), dark(colour), radius * .08))
    return shape(oval(x, y, radius), colour, face, radius * .18, 1.5)


# ---- wealth

@_object
def ingot(colour=GOLD):
    """A boat-shaped ingot."""
    hull_pattern = both(curl(10, 13, 5, dark(colour, .35), 1.6))
    return (shape(oval(0, -4, 30, 9), dark(colour, .25), depth=0)
            + shape(oval(0, -7, 17, 16), light(colour, .2))
            + shape(symmetric('0,4 20,0 39,-14! 33,8 20,22 0,25'), colour, hull_pattern, 5)
            + spark(14, -16, 7))


@_object
def silver(colour=STEEL):
    """A silver ingot."""
    return ingot(colour)


@_object
def ingots(colour=GOLD):
    """A heap of ingots."""
    return each(lambda x, y: at(ingot(colour), x, y, .58), [(0, -12), (-19, 14), (19, 14)])


@_object
def coin(colour=GOLD):
    """A coin with a square hole."""
    return (_cash(0, 0, 34, colour) + spark(22, -22, 9)
            + each(lambda angle: curl(*polar(17.5, angle), 4.6, dark(colour, .45), 1.8, angle),
                   (0, 90, 180, 270)))


@_object
def coins(colour=GOLD):
    """Three coins."""
    return _cash(0, -15, 21, colour) + _cash(-17, 13, 21, colour) + _cash(17, 15, 21, colour)


@_object
def chest(colour=RED):
    """A locked treasure chest."""
    bands = both(flat(box(20, -40, 8, 80), GOLD))
    keyhole = dot(0, 0, 3.4, INK) + line('M0,0V7', INK, 2.6)
    return (shape(box(-35, -4, 70, 35, 4), colour, bands, 5)
            + shape('-37,-2! -34,-20 -20,-29! 20,-29! 34,-20 37,-2!', colour, bands)
            + shape(box(-38, -6, 76, 7, 2), GOLD, depth=2)
            + shape(symmetric('0,-12! 11,-6 11,6 0,16!'), GOLD, keyhole, 2) + spark(28, -28, 9))


@_object
def open_chest(colour=RED):
    """A chest brimming with gold."""
    bands = both(flat(box(20, -40, 8, 80), GOLD))
    return (shape('-33,2! -37,-24 -26,-36! 26,-36! 37,-24 33,2!', dark(colour, .4), depth=0, trim=GOLD)
            + glow(0, -8, 30, PALE, 1) + _cash(-20, -1, 10) + _cash(21, -2, 10) + at(ingot(), 0, -6, .55)
            + shape(box(-35, 4, 70, 31, 4), colour, bands, 5) + shape(box(-38, 2, 76, 7, 2), GOLD, depth=2)
            + gem(0, 14, 7, GOLD) + spark(-20, -20, 8))


@_object
def bag(colour=RED):
    """An embroidered purse."""
    emblem = line(oval(0, 13, 14), GOLD) + blossom(0, 13, 9, GOLD)
    return (shape(symmetric('0,-31 10,-36 20,-31! 11,-14! 0,-14'), colour, depth=3)
            + shape(symmetric('0,-18! 12,-17 31,6 31,27 0,36'), colour, emblem, 6)
            + rod('M-13,-16H13', GOLD, 4) + tassel(16, -17, JADE, .9, -38))


@_object
def gift(colour=RED):
    """A parcel with a golden bow."""
    return (shape(box(-27, -8, 54, 42, 3), colour, flat(box(-6, -9, 12, 50), GOLD), 5)
            + shape(box(-32, -19, 64, 14, 3), light(colour, .25), flat(box(-6, -20, 12, 20), GOLD), 3)
            + at(_bow(0, 0, GOLD), 0, -24, 1.4))


@_object
def money_tree(colour=JADE):
    """A potted tree that bears coins."""
    return (shape(taper('0,30 -4,8 2,-14', 13, 8, 6), OCHRE)
            + each(lambda x, y, radius: shape(oval(x, y, radius, radius * .8), colour),
                   [(0, -22, 21), (-21, -8, 18), (21, -8, 18)])
            + each(_cash, [(-22, -6, 9), (0, -24, 9), (22, -6, 9), (0, -2, 7)])
            + shape('-21,22! 21,22! 15,38! -15,38!', RED, line('M-22,25H22', GOLD, 4), 3))


@_object
def treasure_bowl(colour=RED):
    """A bowl that never runs out of gold."""
    return (at(ingot(), 0, -18, .55) + _cash(-22, -6, 11) + _cash(22, -6, 11) + _cash(0, -2, 10)
            + shape(box(-17, 28, 34, 9, 3), GOLD, depth=2)
            + shape(symmetric('0,2! 36,2! 31,20 16,31 0,32'), colour, fret(-30, 11, 60, PALE), 5)
            + shape(box(-39, -2, 78, 8, 4), GOLD, depth=2))


@_object
def jade_disc(colour='#68d8a8'):
    """A carved pendant on a red cord."""
    carving = each(lambda angle: curl(*polar(18, angle, 0, -4), 5, dark(colour, .5), 1.5, angle),
                   range(0, 360, 45))
    return (shape(oval(0, -4, 28) + 'M8,-4a8,8 0 1 1 -16,0a8,8 0 1 1 16,0Z', colour, carving)
            + rod('M0,-12V-38', RED, 2.4) + tassel(0, 14, RED, .9))


@_object
def jewel(colour=RED):
    """A cut stone."""
    facets = (flat(polygon('-14,-8 0,-28 14,-8'), WHITE, .4) + flat(polygon('14,-8 36,-8 0,34'), WHITE, .2)
              + line('M-36,-8H36M-20,-28L-14,-8L0,34L14,-8L20,-28', light(colour, .6), 1.3))
    return shape(polygon('-20,-28 20,-28 36,-8 0,34 -36,-8'), colour, facets) + spark(20, -24, 10)


@_object
def shards(colour='#b868e0'):
    """Splinters of crystal."""
    pieces = [('-36,-6 -20,-12 -4,34 -24,24', AZURE), ('36,-10 32,18 6,34 18,-8', JADE),
              ('0,-40 16,-16 8,34 -8,34 -16,-16', colour)]
    shine = flat(box(0, -40, 40, 80), WHITE, .22)
    return each(lambda corners, tone: shape(polygon(corners), tone, shine), pieces) + spark(18, -26, 9)


@_object
def pearl(colour='#d8f0ff'):
    """A pearl in a golden claw."""
    return (gem(0, -8, 26, colour) + both(shape('0,30! 18,24 30,2! 16,12 0,15!', GOLD, depth=2))
            + shape(box(-19, 28, 38, 9, 4), GOLD, depth=2) + gem(0, 22, 5) + spark(-22, -28, 8))


@_object
def medal(colour=PLUM):
    """A badge of renown on ribbons."""
    return (both(shape(polygon('2,8 18,2 29,34 18,31 12,40'), RED, depth=2))
            + shape(star(32, 26, 12, 0, -8), GOLD, depth=3) + shape(oval(0, -8, 20), colour, depth=3)
            + shape(star(14, 6.5, 5, 0, -8), PALE, depth=0, width=1.2))


@_object
def trophy(colour=GOLD):
    """A three-legged wine cup."""
    return (both(shape(taper('10,12 16,26 25,38', 9, 7, 2), colour, depth=2) + rod('M10,-22V-34', colour, 3)
                 + gem(10, -35, 4))
            + shape('-39,-30! -10,-22 14,-22 39,-27! 20,-10 18,12 0,20 -18,12 -20,-10', colour,
                    fret(-18, -6, 36, dark(colour, .5)), 5))


# ---- food, medicine and spirit

@_object
def peach(colour='#f4507c'):
    """A peach of immortality."""
    return (shape('6,-36! 26,-16 32,8 18,28 0,30 -20,27 -31,6 -20,-18', colour,
                  brush('5,-32 -8,-6 -4,24', dark(colour, .2)), 5, to='#ffe8c0')
            + both(shape('0,30! 14,18 38,22! 20,37', JADE, line('2,30 18,26 32,24', TEAL, 1.2), 2.5)))


@_object
def buns(colour=PAPER):
    """Steamed buns in a basket."""
    bun = shape(symmetric('0,-20! 8,-15 19,-2 16,11 0,13'), colour,
                both(brush('1,-17 8,-8 10,0', dark(colour))) + dot(0, -5, 2.6, RED), 3)
    return (at(bun, 0, -14) + both(at(bun, 17, 2))
            + shape(box(-38, 10, 76, 24, 5), '#d8a058', line('M-38,17H38M-38,27H38', OCHRE, 1.6)))


@_object
def gourd(colour='#f09030'):
    """A medicine gourd."""
    body = symmetric('0,-34 12,-29 15,-17 9,-6! 23,4 26,22 15,36 0,38')
    return at(shape(box(-5, -42, 10, 12, 3), OCHRE, depth=2) + shape(body, colour, at(taiji(10), 0, 20), 6)
              + rod('M-10,-6H10', RED, 4) + at(_bow(0, 0), 10, -6, .8), turn=14)


@_object
def elixir(colour=RED):
    """A glowing pill on a cloud."""
    return (shape(oval(0, -6, 26), light(mix(colour, GOLD, .5)), curl(0, -6, 17, PALE, 3), 6, to=colour)
            + spark(14, -20, 10) + at(cloud('#e8f0ff', '#6878c0', False, 2.6), 0, 26, .56))


@_object
def vase(colour='#a8e0e8'):
    """A porcelain flask."""
    return (shape(oval(0, -33, 8, 7), RED, depth=2)
            + shape(symmetric('0,-30! 12,-30! 7,-18 22,0 23,20 13,37! 0,37!'), colour,
                    blossom(0, 12, 11, AZURE) + line('M-20,31H20M-12,-12H12', AZURE), 6))


@_object
def wine(colour=LEATHER):
    """A sealed wine jar."""
    label = flat(star(19, 13.4, 4, 0, 10), RED) + _character('酒', 0, 10, 18)
    return (shape(symmetric('0,-20! 14,-20! 30,-4 30,18 18,36! 0,36'), colour, label, 6)
            + shape(symmetric('0,-38 14,-34 14,-24! 23,-14! 8,-17 0,-13!'), RED, depth=3)
            + rod('M-14,-24H14', GOLD, 2.5))


@_object
def herb(colour=RED):
    """The magic fungus."""
    rings = line(oval(0, -8, 22, 13) + oval(0, -6, 12, 7), light(colour, .5), 1.6)
    cap = shape('0,2! -22,4 -33,-10 -18,-25 0,-28 18,-25 33,-10 22,4', colour, rings)
    return (shape(taper('-4,36 2,16 -4,-8', 13, 8, 10), '#e8c090', depth=3) + at(cap, -5, -8)
            + at(cap, 22, 20, .52, 24) + at(petal(JADE, TEAL, 30), -4, 36, turn=-62))


@_object
def lotus_seat(colour='#f4688c'):
    """A lotus to meditate on."""
    return (each(lambda turn: at(petal(PAPER, colour, 52 - abs(turn) * .16), 0, 22, turn=turn),
                 (-76, 76, -50, 50, -25, 25, 0)) + shape(oval(0, 26, 30, 8), JADE, depth=3))


@_object
def soul(colour=SOUL_COLOURS['blue']):
    """A soul: an orb in a wisp of fire."""
    return (at(flame(colour, light(colour, .5)), -1, 22, 1.6, scale_y=1.34)
            + shape(oval(0, 13, 17), light(colour, .9), curl(0, 13, 12, colour, 3), 0, 1.2,
                    to=light(colour, .4))
            + spark(-27, -20, 7) + spark(29, -26, 5))


@_object
def spirit(colour='#58e0b0'):
    """A whirl of spirit energy."""
    arm = shape(taper('0,-14 18,-22 33,-8 35,16', 14, 15, 9, 0), colour, depth=2.5, width=1.5)
    return (each(lambda turn: at(arm, turn=turn), range(0, 360, 72))
            + shape(oval(0, 0, 18), light(colour, .85), curl(0, 0, 12, dark(colour, .25), 3), 0, 1.5,
                    to=colour)
            + spark(9, -9, 8))


@_object
def fire(colour='#ff6a24'):
    """The element of fire."""
    return at(flame(colour), -1, 24, 1.6, scale_y=1.34)


@_object
def droplet(colour='#48b0f0'):
    """The element of water."""
    return shape(symmetric('0,-39! 12,-16 27,10 18,31 0,37'), colour,
                 curl(0, 13, 15, PAPER, 3) + brush('8,-12 16,0 20,10', WHITE), 6)


@_object
def leaf(colour='#58b848'):
    """The element of wood."""
    return (shape(taper('0,38 -2,20 0,6', 8, 6, 4), OCHRE, depth=2)
            + each(lambda turn, length: at(petal(light(colour), colour, length), 0, 18, turn=turn),
                   [(-56, 46), (56, 46), (0, 58)]))


@_object
def mountain(colour='#c89050'):
    """The element of earth."""
    return (shape('-39,30! -26,-6 -18,-10 -2,30!', dark(colour, .15))
            + shape('4,30! 20,-14 28,-10 39,30!', dark(colour, .15))
            + shape('-24,33! -14,-4! -8,-30 4,-34 12,-10! 26,33!', colour, brush('0,-28 -4,-6 4,14', PALE),
                    6))


@_object
def thunder(colour=PALE):
    """Lightning under a cloud."""
    return at(bolt(colour), 0, 10, 1.4) + at(cloud('#b8c0f0', '#4850a0', False, 2.6), 0, -16, .62)


@_object
def heart(colour=RED):
    """Life."""
    return shape(symmetric('0,-16! 16,-30 34,-20 31,6 0,34!'), colour, brush('14,-22 25,-18 27,-6', WHITE), 6)


@_object
def feather(colour='#78d0e8'):
    """Speed."""
    barbs = each(lambda y: both(line(f'M0,{y}l16,-14', dark(colour), 1)), range(-24, 30, 10))
    return at(shape(symmetric('0,-48! 14,-24 15,6 0,30!'), light(colour, .6), barbs, to=colour)
              + rod('M0,46V-14', PAPER, 2), turn=38)


@_object
def lone_star(colour=GOLD):
    """A five-pointed star."""
    facets = each(lambda turn: at(flat(polygon('0,0 0,-40 12,-16'), WHITE, .3), 0, 3, turn=turn),
                  range(0, 360, 72))
    return shape(star(39, 20, 5, 0, 3), light(colour, .5), facets, 0, to=mix(colour, RED, .25))


# ---- arms and armour

@_object
def long_sword(colour=STEEL):
    """A straight sword."""
    return at(sword(colour, 88), -21, 21, .76, 45)


@_object
def curved_sword(colour='#eaf6f4'):
    """A sabre."""
    return at(sabre(colour), -20, 18, .66, 52)


@_object
def swords(colour=STEEL):
    """Crossed swords."""
    return both(at(sword(colour, 82), -20, 22, .72, 43))


@_object
def lance(colour=STEEL):
    """The head of a spear."""
    return at(rod('M0,50V-8', dark(RED), 6) + both(shape('0,-8! 12,-6 16,8 12,20! 7,10 0,14!', RED, depth=2))
              + blade('0,-56! 7,-38 13,-24! 5,-8! 0,-8!', colour) + gem(0, -7, 6.5, GOLD)
              + gem(0, 49, 5, GOLD),
              turn=45)


@_object
def axe(colour=STEEL):
    """A battle axe."""
    head = shape('2,-30! 16,-32 26,-44! 38,-20 28,6! 17,-8 2,-10!', colour,
                 curl(19, -20, 7, dark(colour, .5)))
    return at(rod('M0,44V-38', dark(RED), 6) + head + shape(box(-9, -33, 16, 26, 3), GOLD, depth=2)
              + gem(0, 44, 5, GOLD), -8, 0, turn=24)


@_object
def war_hammer(colour=GOLD):
    """A melon-headed hammer."""
    ribs = line(oval(0, -22, 14, 23) + 'M0,-46V2', dark(colour, .45), 1.6)
    return at(rod('M0,46V-6', dark(RED), 6) + shape(oval(0, -22, 25, 23), colour, ribs, 6) + gem(0, -46, 5)
              + shape(box(-10, -2, 20, 7, 3), OCHRE, depth=2) + gem(0, 46, 5, GOLD), turn=40)


@_object
def whip(colour=GOLD):
    """A jointed rod."""
    return at(mace(colour, 6), -22, 22, .8, 45)


@_object
def bow(colour=RED):
    """A drawn bow."""
    return at(line('M-40,2L0,24L40,2', PAPER, 1.5)
              + rod('-43,-2 -34,0 -20,-14 0,-14 20,-14 34,0 43,-2', colour, 6) + rod('M0,36V-30', OCHRE, 2.6)
              + blade('0,-48! 7,-29! 0,-32!')
              + both(shape(polygon('1,24 8,30 8,42 1,36'), JADE, depth=0, width=1.2)),
              turn=45)


@_object
def staff(colour=JADE):
    """A cloud-headed sceptre."""
    return at(rod('0,46 5,22 -3,0 0,-16', GOLD, 7) + at(cloud_clasp(GOLD, colour), 0, -28, 1.6)
              + gem(0, 46, 6, colour) + gem(2, 12, 6, colour), turn=38)


@_object
def fan(colour=PAPER):
    """An open folding fan."""
    rim = [polar(50, angle, 0, 26) for angle in range(-54, 55, 18)]
    ribs = each(lambda x, y: line([(0, 26), (x, y)], OCHRE, 1, .7), rim)
    return (shape(polygon([(0, 26)] + rim), colour, ribs + blossom(-10, -8, 9) + blossom(14, -4, 7, RED), 3,
                  trim=RED) + tassel(0, 22, RED, .55) + gem(0, 24, 4, GOLD))


@_object
def shield(colour=RED):
    """A round shield over crossed swords."""
    studs = each(lambda angle: dot(*polar(13, angle, 0, 6), 1.8, PALE), range(0, 360, 45))
    return swords() + shape(oval(0, 6, 20), colour, studs, trim=GOLD) + gem(0, 6, 6.5, GOLD)


@_object
def buckler(colour=AZURE):
    """A tall shield."""
    return (shape(symmetric('0,-38! 14,-30 31,-29! 28,10 0,39!'), colour, depth=6, trim=GOLD)
            + at(cloud_clasp(GOLD, RED), 0, -2, 1.1))


@_object
def helmet(colour=STEEL):
    """A plumed helmet."""
    return (at(flame(RED, CORAL), 0, -26, .45)
            + both(shape('16,0! 30,-2! 38,32! 18,36!', RED, depth=3, trim=GOLD))
            + flat(box(-19, 0, 38, 28, 6), '#3a2030')
            + shape(symmetric('0,-27 22,-19 31,6! 12,3 0,11!'), colour, line('M0,-30V6', GOLD, 5), 5,
                    trim=GOLD)
            + both(shape('26,0! 38,-8 42,-28! 31,-18 22,-12', GOLD, depth=2)) + gem(0, -5, 6))


@_object
def crown(colour=GOLD):
    """A scholar's cap with its pin."""
    ribs = line('M0,-36V14M-11,-32L-8,14M11,-32L8,14', dark(colour, .45), 1.6)
    return (rod('M-38,2H38', JADE, 4) + gem(38, 2, 5) + both(tassel(27, 4, RED, 1))
            + shape(symmetric('0,-35 17,-28 23,-8 18,16! 0,16!'), colour, ribs, 5)
            + shape(box(-22, 10, 44, 14, 4), RED, depth=2) + at(cloud_clasp(), 0, 16, .9))


@_object
def cuirass(colour='#88a8d0'):
    """Scale armour."""
    return (shape(symmetric('0,-22 10,-32! 24,-28 22,10! 29,32! 0,37'), colour, scales(colour), 5, trim=GOLD)
            + both(shape('16,-31! 32,-28 42,-10! 24,-6!', GOLD, curl(28, -18, 6, OCHRE), 3))
            + shape(box(-24, 8, 48, 9, 3), RED, depth=2) + gem(0, -6, 10, GOLD) + gem(0, -6, 5.5))


@_object
def robe(colour=PLUM):
    """A wide-sleeved robe."""
    collar = line('M-10,-34L4,-8M10,-34L-6,-2', PAPER, 5) + line('M-30,34H30', GOLD, 6)
    return (both(shape('12,-32! 28,-24 41,0! 34,16! 14,0!', colour, line('M42,-2L34,18', GOLD, 8), 3))
            + shape(symmetric('0,-28 9,-35! 18,-30 16,0! 25,35! 0,37'), colour, collar, 5)
            + shape(box(-17, -3, 34, 8, 2), GOLD, depth=2) + tassel(0, -4, RED, .9))


@_object
def cloak(colour=RED):
    """A cloak with a fur collar."""
    lining = flat('0,-22! 15,38! -15,38!', dark(colour, .55))
    return (shape(symmetric('0,-28! 18,-26 28,2 38,30! 18,35 0,33'), colour, lining, 5, trim=GOLD)
            + shape(symmetric('0,-34 20,-35 26,-22 12,-16 0,-20!'), SNOW, depth=3) + gem(0, -19, 5.5, JADE))


@_object
def boots(colour=NIGHT):
    """A pair of boots with curled toes."""
    boot = shape('-16,-32! 12,-32! 9,4 22,12 31,6! 29,28! -16,28! -13,2', light(colour, .12),
                 line('M-20,26H34', PAPER, 8) + line('M-20,-28H16', GOLD, 8) + curl(-2, 6, 8, GOLD))
    return at(boot, 9, -4, .92) + at(boot, -13, 6)


@_object
def belt(colour=RED):
    """A belt with a jade buckle."""
    return (shape(oval(0, -10, 36, 13), dark(colour, .5), depth=0) + both(tassel(17, 8, GOLD, .9))
            + shape('-37,-10! 0,-3 37,-10! 36,8! 0,16 -36,8!', colour, depth=3, trim=GOLD)
            + at(cloud_clasp(), 0, 6, 1.25))


@_object
def ring(colour=RED):
    """A ring with a large stone."""
    return (rod(oval(0, 11, 23), GOLD, 8) + at(cloud_clasp(GOLD, colour), 0, -15, 1.3)
            + gem(0, -20, 13, colour))


@_object
def necklace(colour=JADE):
    """Beads with a lock-shaped charm."""
    return (each(lambda angle: gem(*polar(26, angle, 0, -9), 5, colour), range(0, 360, 24))
            + at(cloud_clasp(GOLD, RED), 0, 22, 1.5))


@_object
def pennant(colour=RED):
    """A triangular flag."""
    return at(shape('0,-34! 22,-36 56,-22! 30,-6 0,8!', colour, at(taiji(9), 18, -16), trim=GOLD)
              + rod('M0,40V-38', OCHRE, 4) + gem(0, -39, 5, GOLD), -20, 0, turn=-8)


@_object
def drum(colour=RED):
    """A war drum."""
    return at(war_drum(colour), 0, 38, .72)


# ---- magic things and papers

@_object
def mirror(colour=GOLD):
    """The mirror that shows demons."""
    shine = line('M-14,2L6,-20M-6,8L14,-14', WHITE, 4, .7)
    return (tassel(0, 20, RED, .66) + shape(star(33, 28, 8, 0, -7), colour, depth=3)
            + shape(oval(0, -7, 21), '#d8f8ff', shine, 0, to='#58a8d8'))


@_object
def bell(colour=GOLD):
    """A temple bell."""
    return (rod(oval(0, -30, 7), colour, 3.5) + gem(0, 30, 7)
            + shape(symmetric('0,-26 18,-19 23,8 32,26! 16,24 0,28'), colour,
                    fret(-24, 6, 48, dark(colour, .5)) + line('M-24,-10H24', RED, 4), 6))


@_object
def seal(colour=JADE):
    """A seal of office."""
    return (shape(box(-28, 26, 56, 9, 2), RED, depth=2)
            + shape(box(-30, -2, 60, 30, 4), colour, fret(-28, 8, 56, PALE), 5)
            + shape(symmetric('0,-35 15,-29 16,-16 9,-9 18,-2! 0,-2!'), GOLD, curl(0, -21, 8, OCHRE)))


@_object
def compass(colour=TEAL):
    """A diviner's board."""
    outline = polygon([polar(39, angle + 22.5) for angle in range(0, 360, 45)])
    return shape(outline, dark(colour), bagua(38), 3, trim=GOLD) + taiji(15) + spark(26, -28, 10)


@_object
def furnace(colour=BRONZE):
    """A cauldron with its fire."""
    return at(flame(), 0, -16, .6) + at(ding(colour), 0, 38, .85)


@_object
def talisman(colour='#f8d048'):
    """A paper charm."""
    writing = (_character('敕', 0, -17, 21, RED) + curl(0, 8, 9, RED, 2.4)
               + line('M-8,22H8M0,18V33M-13,-2V30M13,-2V30', RED, 1.8))
    return at(shape(box(-20, -37, 40, 74, 2), colour, writing) + spark(23, -24, 9), turn=12)


@_object
def token(colour=RED):
    """A tablet of command."""
    return at(tassel(0, 20, GOLD, .7) + shape(symmetric('0,-40! 23,-26! 19,26! 0,26!'), colour,
                                              _character('令', 0, -3, 27), trim=GOLD), turn=12)


@_object
def scroll(colour=RED):
    """An open scroll."""
    writing = line('M15,-14v8m0,5v14M6,-14v8m0,5v8M-3,-14v8m0,5v14', '#6a4a48', 2.6)
    roller = rod('M31,-34V34', OCHRE, 4) + shape(box(25, -27, 12, 54, 4), colour, depth=3)
    return at(shape(box(-30, -23, 60, 46), PAPER, writing + flat(box(-19, 4, 10, 10, 1), RED)) + both(roller),
              turn=-10)


@_object
def book(colour=AZURE):
    """A stitched book."""
    cover = (line('M-19,-34V30M-28,-22h9M-28,-2h9M-28,18h9', PALE, 1.5) + flat(box(4, -28, 15, 34, 1), PAPER)
             + line('M8,-21h7M8,-14h7M8,-7h7M11.5,-24V1', INK, 1.6) + curl(-4, 16, 8, PALE))
    return at(shape(box(-23, -29, 54, 64, 3), PAPER, depth=2)
              + shape(box(-28, -34, 54, 64, 3), colour, cover),
              turn=8)


@_object
def cards(colour=PLUM):
    """A hand of fate cards."""
    def card(tone, turn, face):
        return at(shape(box(-20, -62, 40, 58, 5), tone, face, 3, trim=GOLD), 0, 36, turn=turn)

    return card(TEAL, -22, '') + card(RED, 22, '') + card(colour, 0, at(taiji(12), 0, -33))


@_object
def letter(colour=PAPER):
    """A sealed letter."""
    return at(shape(box(-34, -22, 68, 46, 4), colour, line('M-34,-22L0,6L34,-22', OCHRE)) + gem(0, 4, 8),
              turn=-8)


@_object
def calendar(colour=RED):
    """A day's leaf, ticked."""
    return (shape(box(-30, -30, 60, 64, 5), PAPER, flat(box(-30, -30, 60, 18), colour))
            + both(rod('M15,-37V-24', GOLD, 4)) + rod('M-14,10L-4,21L16,-2', JADE, 6))


@_object
def moon_card(colour='#3c4ca0'):
    """A card with the crescent moon."""
    night = dot(-10, -2, 15, PALE) + dot(-2, -7, 12, colour) + spark(16, -10, 7, PALE) + _puff(12, 18, .36)
    return at(shape(box(-36, -26, 72, 52, 6), colour, night, 3, trim=GOLD), turn=-10)


@_object
def heaven_sword(colour='#a8e8ff'):
    """A sword falling through the clouds."""
    return (at(sword(colour, 84), 0, -24, .68, 180) + _puff(-18, 28, .34) + _puff(20, 30, .3)
            + spark(22, -8, 10, PALE) + spark(-22, -2, 7, PALE))


# ---- places and signs

@_object
def gate(colour=STONE):
    """A frontier pass."""
    courses = line('M-40,13H40M-40,25H40M-22,2V13M22,2V13M-28,13V25M28,13V25', dark(colour, .4), 1.2)
    return (shape('-38,36! -33,2! 33,2! 38,36!', colour, courses)
            + shape('M-12,36V22a12,12 0 0 1 24,0V36Z', RED, line('M0,8V36', INK, 1.4), 3)
            + at(storey(41, 22), 0, 2))


@_object
def tower(colour=TEAL):
    """A pagoda in the clouds."""
    return at(pagoda(3, colour), 0, 36, .74) + _puff(-20, 34, .32) + _puff(24, 36, .28)


@_object
def shop(colour=RED):
    """A market stall."""
    return (shape(box(-28, -12, 56, 44), '#4a2434', depth=0) + at(ingot(), 0, 6, .5)
            + shape(box(-33, 16, 66, 20, 2), OCHRE, fret(-30, 21, 60, PALE), 3)
            + at(roof(39, colour, 24), 0, -11))


@_object
def vista(colour=AZURE):
    """Mountains in a round window."""
    view = (dot(12, -14, 9, RED) + shape('-40,30! -14,-18 12,30!', colour, to=JADE)
            + shape('-8,36! 18,-2 42,36!', TEAL, depth=3, to=JADE))
    return shape(oval(0, 0, 34), '#9cd8d8', view, 0, trim=GOLD) + _puff(-12, 28, .45)


@_object
def cart(colour=RED):
    """An escort's wagon."""
    spokes = each(lambda turn: at(line('M-14,0H14', OCHRE, 3), turn=turn), (0, 45, 90, 135))
    return (at(pennant(GOLD), 22, -20, .5) + at(chest(colour), -5, -6, .72) + rod('M-36,18H40', OCHRE, 5)
            + at(spokes + rod(oval(0, 0, 14), LEATHER, 4) + gem(0, 0, 4, GOLD), -5, 23))


@_object
def demon(colour=RED):
    """A horned mask."""
    eye = (shape('5,-2! 23,-12! 20,0 12,2', PALE, dot(13, -3, 3.4, INK), 0, 1.4)
           + brush('3,-6 14,-14 26,-18', INK, 2, 5, 1))
    fangs = both(flat(polygon('7,14 15,14 11,26'), WHITE))
    return (both(shape('10,-22! 24,-28 28,-41! 36,-26 25,-10!', PALE, depth=2))
            + shape(symmetric('0,-27 24,-20 32,4 22,28 0,37'), colour, depth=5) + both(eye)
            + shape(symmetric('0,16 19,13! 13,27 0,30'), '#481020', fangs, 0, 1.4)
            + shape(oval(0, 7, 7, 4.5), dark(colour, .2), depth=0, width=1.2))


@_object
def friends(colour=AZURE):
    """Two companions."""
    def person(tone):
        face = (flat('-16,-30! 16,-30! 16,-12! 0,-19 -16,-12!', HAIR) + both(dot(5, -10, 1.8, INK))
                + line('-3,-4 0,-2.6 3,-4', RED, 1.2))
        return (shape(symmetric('0,0! 14,4 22,32! 0,32!'), tone, line('M-8,2L3,16M8,2L-4,20', PAPER, 3), 3)
                + gem(0, -29, 6, HAIR) + shape(oval(0, -11, 14), SKIN, face, 0))

    return at(person(RED), 16, -2, .95) + at(person(colour), -14, 5)


@_object
def chat(colour=PAPER):
    """A speech bubble."""
    return shape('-36,-4 -24,-26 6,-31 32,-20 36,4 18,20 -4,22! -26,34! -21,18!', colour,
                 each(lambda x: dot(x, -5, 5, RED), (-16, 0, 16)), 5)


@_object
def horn(colour=GOLD):
    """A herald's trumpet."""
    return at(tassel(-10, 4, RED, .9) + shape('-36,-4! 0,-8 26,-25! 26,25! 0,8 -36,4!', colour)
              + shape(oval(27, 0, 9, 25), dark(colour, .35), depth=0) + gem(-35, 0, 6), turn=-20)


@_object
def cog(colour=GOLD):
    """Settings."""
    teeth = [polar(radius, angle + offset) for angle in range(0, 360, 45)
             for radius, offset in ((28, -15), (38, -9), (38, 9), (28, 15))]
    return shape(polygon(teeth), colour) + taiji(17)


@_object
def lock(colour=GOLD):
    """A padlock."""
    keyhole = dot(0, 11, 5, INK) + line('M0,11V25', INK, 4)
    return rod('M-15,0V-18a15,15 0 0 1 30,0V0', STEEL, 6) + shape(box(-27, -6, 54, 42, 8), colour, keyhole, 5)


@_object
def key(colour=GOLD):
    """A key."""
    return at(rod('M0,-10V42H13M0,30H11', colour, 6) + rod(oval(0, -26, 14), colour, 7) + gem(0, -9, 6),
              turn=42)


@_object
def hourglass(colour='#f0a040'):
    """Waiting."""
    sand = flat(polygon('-20,-14 20,-14 0,2'), colour) + flat('-22,30! 0,14 22,30!', colour)
    return (shape(symmetric('0,-30! 20,-30! 17,-14 4,0 17,14 20,30! 0,30!'), '#d8f0f8', sand, 3)
            + each(lambda y: shape(box(-27, y, 54, 9, 4), RED, depth=2), (-37, 28)))


@_object
def magnifier(colour=GOLD):
    """Searching."""
    return (rod('M10,10L32,32', dark(RED), 9) + shape(oval(-8, -8, 24), '#e0f8ff', depth=0, to='#78b8e0')
            + rod(oval(-8, -8, 25), colour, 6) + brush('-22,-8 -18,-18 -8,-22', WHITE, 1, 4, 1))


@_object
def dice(colour=PAPER):
    """A die."""
    pips = dot(0, 0, 7, RED) + ''.join(dot(x, y, 5, NIGHT) for x in (-15, 15) for y in (-15, 15))
    return at(shape(box(-29, -29, 58, 58, 11), colour, pips, 6), turn=14)


@_object
def renew(colour=JADE):
    """Two arrows chasing each other."""
    arrow = (shape(taper([polar(25, angle) for angle in range(-80, 50, 25)], 4, 11, 13), colour, depth=2)
             + at(shape(polygon('0,-40 20,-25 0,-10'), colour, depth=2), turn=38))
    return arrow + at(arrow, turn=180)


@_object
def rise(colour='#58d048'):
    """An arrow pointing up."""
    return shape(polygon('0,-38 32,0 14,0 14,34 -14,34 -14,0 -32,0'), light(colour), depth=5, to=colour)


@_object
def tick(colour='#58d838'):
    """A check mark."""
    return shape('-36,2! -22,-9! -9,10! 8,-16 32,-34! 37,-25! 12,2 -7,34!', light(colour), depth=3, to=colour)


@_object
def cross(colour=RED):
    """A cross."""
    return at(plus(colour), turn=45)


@_object
def plus(colour=GOLD):
    """Add."""
    return shape('M-9,-33H9V-9H33V9H9V33H-9V9H-33V-9H-9Z', light(colour), depth=3, to=colour)


@_object
def unknown(colour=GOLD):
    """A question mark."""
    return rod('-17,-16 -9,-30 9,-30 17,-16 4,-2 0,11', colour, 11) + gem(0, 30, 8, colour)
