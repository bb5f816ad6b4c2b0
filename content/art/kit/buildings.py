"""Halls, walls and the furniture of courts and camps. Each has its foot at the origin."""
from .ink import (AZURE, GOLD, INK, NIGHT, OCHRE, PALE, PAPER, RED, TEAL, TITLE, at, both, box, curl, dark,
                  dot, each, flame, flat, gem, glow, light, line, oval, polar, polygon, rod, shape, symmetric,
                  text)
from .ornaments import fret, shadow
from .parts import blade, tassel

STONE = '#b8a8a0'
BRONZE = '#4a9484'


def roof(half_width, colour=TEAL, height=20):
    """A tiled roof with upturned eaves."""
    outline = symmetric([(0, -height, True), (half_width * .5, -height, True),
                         (half_width * .68, -height * .42), (half_width * 1.08, -height * .5, True),
                         (half_width * .86, 1), (0, 2)])
    tiles = ''.join(f'M{x * .7:.1f},{-height}L{x},2' for x in range(-int(half_width), int(half_width), 6))
    ridges = f'M{-half_width},1.5H{half_width}M{-half_width},{-height}H{half_width}'
    return shape(outline, colour, line(tiles, dark(colour, .4), .9) + line(ridges, GOLD, 4), 0, 1.5)


def storey(half_width, height, colour=TEAL, wall=RED):
    """One floor with lit windows, under a roof of the given colour."""
    bays = max(3, int(half_width / 22) | 1)
    pitch = half_width * 1.1 / bays

    def window(index):
        x = (index - bays // 2) * pitch
        lattice = f'M{x:.1f},{-height * .72}v{height * .56}M{x - pitch * .3:.1f},{-height * .5}h{pitch * .6}'
        return (flat(box(x - pitch * .3, -height * .72, pitch * .6, height * .56, 1), PALE)
                + line(lattice, dark(wall), .7))

    return (shape(box(-half_width * .62, -height, half_width * 1.24, height), wall, each(window, range(bays)),
                  0, 1.5) + at(roof(half_width, colour, height * .8), 0, -height))


def pagoda(floors=3, colour=TEAL):
    """A tower, 30 units to a floor."""
    narrowing = min(7, 24 / floors + 1)
    return (each(lambda floor: at(storey(44 - floor * narrowing, 20, colour), 0, -floor * 30), range(floors))
            + rod(f'M0,{-floors * 30 - 6}v-10', GOLD, 2) + gem(0, -floors * 30 - 9, 4, GOLD))


def palace(colour=TEAL, wall=RED):
    """A two-roofed hall with wings on a stone terrace, 330 units wide and 115 tall."""
    steps = line(''.join(f'M-34,{-y}h68' for y in range(3, 16, 3)), dark(STONE), .8)
    return (both(at(storey(54, 20, colour, wall), 78, -16) + at(pagoda(2, colour), 132, -16, .78))
            + at(storey(66, 22, colour, wall), 0, -68) + at(storey(92, 32, colour, wall), 0, -16)
            + shape(box(-166, -16, 332, 16), light(STONE), depth=3, width=1.3)
            + shape(polygon('-22,-16 22,-16 32,0 -32,0'), PAPER, steps, 0, 1.2) + gem(0, -110, 4, GOLD))


def archway(words='', colour=TEAL, posts=RED):
    """A three-bay memorial gate with a name board, 300 units wide and 190 tall."""
    def post(x, height):
        return (shape(box(x - 7, -height, 14, height), posts, depth=4, width=1.4)
                + shape(box(x - 12, -20, 24, 20, 3), light(STONE), depth=3, width=1.4))

    def beam(x, y, width):
        return shape(box(x, y, width, 14), AZURE, fret(x, y + 3, width, PALE, 2), 0, 1.4)

    return (both(post(122, 108) + beam(56, -106, 76) + at(roof(62, colour, 24), 96, -108) + post(58, 156))
            + beam(-70, -122, 140) + shape(box(-44, -156, 88, 32, 3), NIGHT, depth=0, trim=GOLD)
            + text(words, 0, -133, 19, PALE, font=TITLE, edge=None, gap=2)
            + at(roof(104, colour, 32), 0, -158))


def wall(width, height=90, colour=STONE):
    """A battlemented wall running right from the origin."""
    courses = ''.join(f'M0,{-y}h{width}'
                      + ''.join(f'M{x + y // 15 % 2 * 20},{-y}v15' for x in range(0, width, 40))
                      for y in range(15, height + 1, 15))
    merlon = shape(box(0, -height - 15, 24, 18), light(colour, .12),
                   flat(box(10, -height - 9, 4, 8), INK, .6), 2, 1.2)
    return (each(lambda x: at(merlon, x, 0), range(4, width, 38))
            + shape(box(0, -height, width, height), colour, line(courses, dark(colour, .5), 1, .45), 0, 1.4,
                    to=dark(colour, .25)))


def gatehouse(words='', colour=STONE, tiles=TEAL):
    """A city gate with studded doors and a tower, 260 units wide and 205 tall."""
    courses = line(''.join(f'M-140,{-y}h280' for y in range(15, 115, 15)), dark(colour, .5), 1, .45)
    studs = ''.join(dot(x, y, 1.7, GOLD) for x in (-27, -17, -7, 7, 17, 27) for y in range(-58, -4, 11))
    doorway = 'M-36,0V-42a36,36 0 0 1 72,0V0Z'
    return (at(storey(76, 20, tiles), 0, -164) + at(storey(116, 32, tiles), 0, -114)
            + shape(polygon('-130,0 -112,-114 112,-114 130,0'), light(colour, .1), courses, 6, 1.6)
            + line(doorway, dark(colour, .3), 11) + shape(doorway, RED, studs + line('M0,0V-80', INK, 1.6), 5)
            + shape(box(-38, -111, 76, 24, 2), NIGHT, line(box(-36, -109, 72, 20), GOLD, 1.5), 0, 1.2)
            + text(words, 0, -93, 16, PALE, font=TITLE, edge=None, gap=2))


def bridge(colour=PAPER):
    """A humped bridge, 240 units long."""
    arch = 'M-120,0Q0,-104 120,0H46A46,38 0 0 0 -46,0Z'
    posts = each(lambda x: rod(f'M{x},{-52 * (1 - (x / 120) ** 2):.1f}v-15', RED, 2.4), range(-108, 109, 24))
    return posts + rod('M-114,-17Q0,-111 114,-17', RED, 2) + shape(arch, colour, depth=5, width=1.4)


def tent(colour=RED):
    """A general's tent, 170 units wide."""
    seams = line('M0,-112L-46,-50M0,-112V-50M0,-112L46,-50', dark(PAPER, .3), 1.2)
    hem = each(lambda x: shape(f'M{x},-58h21v8a10.5,9 0 0 1 -21,0Z', colour, depth=0, width=1.2),
               range(-84, 84, 21))
    return (shadow(0, 0, 96) + shape(polygon('-78,0 -72,-56 72,-56 78,0'), PAPER, depth=8, width=1.5)
            + shape('-24,0! -10,-26 0,-54! 10,-26 24,0!', '#4a2434', depth=0, width=1.5)
            + rod('M0,-108V-140', OCHRE, 2.4) + shape('1,-140! 30,-132! 1,-122!', colour, depth=0, width=1.2)
            + shape(symmetric('0,-112! 36,-78 84,-57! 0,-57!'), PAPER, seams, 6, 1.5) + hem)


def palisade(width, colour=OCHRE):
    """A fence of sharpened stakes running right from the origin."""
    def stake(x):
        top = -44 - x * 7 % 11
        return shape(polygon([(x, 0), (x, top + 11), (x + 7, top), (x + 14, top + 11), (x + 14, 0)]), colour,
                     flat(box(x, top, 5, 60), INK, .2), 0, 1.1)

    return each(stake, range(0, width, 16)) + rod(f'M0,-19H{width}', dark(colour), 4)


def balustrade(width, colour='#ecd4b0', step=82):
    """A carved railing, 60 units tall, running right from the origin."""
    bay = (shape(box(0, -30, step, 30), colour, line(box(14, -21, step - 28, 14, 7), dark(colour, .4), 1.4),
                 3, 1.2)
           + shape(box(0, -37, step, 7), light(colour, .2), depth=0, width=1.2))
    post = (shape(box(-6, -44, 12, 45, 2), light(colour, .15), depth=3, width=1.2)
            + shape(symmetric('0,-61! 7,-51 4,-44! 0,-44'), GOLD, depth=2, width=1.2))
    starts = range(int(width / 2 - step / 2) % step - step, width + step, step)
    return each(lambda x: at(bay, x, 0), starts) + each(lambda x: at(post, x, 0), starts)


def pillar(height=260, colour=RED):
    """A column wound with gilded clouds."""
    pattern = each(lambda y: curl(7 if y // 36 % 2 else -7, -y, 11, GOLD, 2.4, y * 5),
                   range(54, height - 20, 36))
    return (shadow(0, 0, 44) + shape(box(-19, -height, 38, height), colour, pattern, 12, 1.6)
            + each(lambda y: shape(box(-23, y, 46, 12, 3), GOLD, depth=3, width=1.4), (-32, -height))
            + shape(box(-31, -21, 62, 22, 8), light(STONE), depth=5, width=1.5)
            + gem(0, -height - 12, 14, PALE))


def lantern(colour=RED):
    """A lit lantern hanging from the origin, 80 units long."""
    ribs = line(oval(0, 32, 14, 19) + oval(0, 32, 5, 19), dark(colour), 1)
    return (glow(0, 32, 60, '#ffb050', .55) + line('M0,0V14', INK, 1.5) + tassel(0, 50, GOLD, .9)
            + shape(oval(0, 32, 23, 19), colour, glow(0, 32, 22, PALE, .9) + ribs, 0, 1.5)
            + each(lambda y: shape(box(-10, y, 20, 5, 2), GOLD, depth=0, width=1.2), (10, 49)))


def stone_lamp(colour=STONE):
    """A garden lamp, 105 units tall."""
    return (shadow(0, 0, 32) + shape(symmetric('0,-52! 20,-52! 8,-42 8,-14 22,0! 0,0!'), colour, width=1.5)
            + shape(box(-14, -78, 28, 26), colour, flat(box(-8, -73, 16, 16, 2), PALE), 0, 1.5)
            + shape(symmetric('0,-98! 14,-87 31,-85! 22,-76! 0,-76!'), colour, depth=3, width=1.5)
            + gem(0, -100, 4.5, colour) + glow(0, -65, 60, '#ffc860', .55))


def ding(colour=BRONZE):
    """A three-legged bronze cauldron, 78 units tall."""
    pattern = fret(-36, -51, 72, PALE) + both(curl(12, -31, 6, PALE, 1.6))
    return (both(rod('M22,-60V-76H33V-58', colour, 4)
                 + shape('14,-24! 28,-28! 26,-12 32,0! 19,0!', colour, depth=3))
            + shape(box(-6, -24, 12, 26, 3), dark(colour, .2), depth=2)
            + shape(symmetric('0,-60! 34,-60! 37,-38 24,-21 0,-17'), colour, pattern, 6)
            + shape(box(-40, -65, 80, 9, 3), light(colour, .15), depth=2))


def brazier(fire='#ff6a24', core='#ffe36a'):
    """A cauldron with a fire in it."""
    tongue = flame(fire, core, 0)
    return (glow(0, -80, 90, light(fire), .55) + shadow(0, 0, 42) + both(at(tongue, -12, -66, .8, -14))
            + at(tongue, 0, -68, 1.15) + ding())


def war_drum(colour=RED):
    """A great drum on its stand, 110 units tall."""
    studs = each(lambda angle: dot(*polar(37, angle, 0, -66), 1.8, PALE), range(0, 360, 20))
    return (shadow(0, 0, 50) + both(rod('M14,-50L36,0', '#6a3430', 7)) + rod('M-28,-14H28', '#6a3430', 5)
            + shape(oval(0, -66, 43), colour, studs, 5) + shape(oval(0, -66, 31), PAPER, depth=4, width=1.5)
            + each(lambda angle: curl(*polar(12, angle, 0, -66), 10, colour, 3.4, angle), (0, 120, 240)))


def war_banner(colour, character):
    """An army's standard, 240 units tall, with one character on it."""
    emblem = (dot(1, -146, 22, PAPER) + line(oval(1, -146, 22), GOLD, 3)
              + text(character, 1, -135, 30, INK, font=TITLE, edge=None) + fret(-22, -108, 50))
    return (shadow(0, 0, 24) + rod('M0,0V-214', '#6a3430') + shape(box(-15, -13, 30, 14, 3), '#98909c')
            + blade('0,-240! 6,-222 0,-210', GOLD)
            + shape('-30,-196! 30,-196! 31,-140 35,-84! 4,-66! -26,-84! -30,-140', colour, emblem, 5,
                    trim=GOLD)
            + rod('M-38,-198H38', GOLD, 4) + both(tassel(38, -197)))
