"""Frame sequences, declared in one line: `Atlas('hit').frames('hit', *burst(RED))`.

Each is centred on its canvas. Those said to loop end where they begin; the others swell and die away.
`Clip.topped` plays one over another, and `animate` makes a new one from a function of time.
"""
from math import pi, sin
from random import Random

from .icons import icon
from .ink import (JADE, PALE, PINK, WHITE, at, both, box, brush, dark, each, flame, flat, glow, light, line,
                  linear, mix, oval, polar, polygon, spark, star)
from .interface import FIRE_INK, band, lettering, words_width
from .ornaments import bagua, cloud, gold_cloud, rays
from .piece import Clip

FIRE, FROST, POISON, HOLY = '#ff6a24', '#78d8ff', '#a858e0', '#ffd860'


def animate(width, height, count, draw, loop=False):
    """A clip from `draw(time)`, a fragment round the origin; time runs from 0 to 1."""
    def frame(index):
        return at(draw(index / count if loop else (index + 1) / (count + 1)), width / 2, height / 2)

    return Clip(width, height, count, frame)


def ease(time):
    """Quick at first, then settling."""
    return 1 - (1 - min(max(time, 0), 1)) ** 3


def swell(time):
    """Rises quickly to 1, holds, and falls to 0 at the end."""
    return round(max(min(time * 5, 1, (1 - time) * 2.6), 0), 3)


def shining(outline, colour, width):
    """A line of light: a white core in a coloured halo."""
    return (line(outline, colour, width * 3.4, .16) + line(outline, colour, width * 2, .45)
            + line(outline, light(colour, .85), width * .8))


def _glint(x, y, radius, colour):
    return glow(x, y, radius * 1.3, colour, .7) + spark(x, y, radius, light(colour, .85))


def _flying(time, radius, colour, count=14):
    """Glints thrown out from the origin."""
    chance = Random(3)
    return each(lambda index: _glint(*polar(radius * ease(time) * chance.uniform(.55, .92),
                                            index * 360 / count),
                                     radius * chance.uniform(.05, .1) * (1.05 - time), colour),
                range(count))


def _rising(time, width, height, mote, count=16):
    """`mote(size)` floating up through an area round the origin, over and over."""
    chance = Random(4)

    def one(index):
        age = (time + index / count) % 1
        return at(mote(chance.uniform(.6, 1)), chance.uniform(-.5, .5) * width, (.5 - age) * height,
                  opacity=round(sin(age * pi), 3))

    return each(one, range(count))


def _floor_ring(y, radius, colour):
    return at(glow(0, 0, radius * 1.12, colour, .7) + bagua(radius, light(colour, .7)), 0, y, scale_y=.34)


def burst(colour=HOLY, size=200, count=6):
    """A blow landing: a flash, a ring and splinters."""
    radius = size / 2

    def draw(time):
        reach = radius * (.35 + .6 * ease(time))
        splinters = each(lambda index: brush([polar(reach * share * (1 - index % 2 * .22), index * 30 + 8)
                                              for share in (time * .8, .4 + time * .5, 1)],
                                             light(colour, .6), 0, radius * .1 * (1 - time), 0), range(12))
        core = reach * (1.05 - time)
        return at(glow(0, 0, reach, colour, .9)
                  + shining(oval(0, 0, reach * .7), colour, size / 40 * (1 - time)) + splinters
                  + flat(star(core, core * .34, 7), colour) + flat(star(core * .74, core * .24, 7), WHITE)
                  + _flying(time, radius, colour, 9),
                  opacity=swell(.15 + time * .8))

    return animate(size, size, count, draw)


def sparks(colour=HOLY, size=200, count=8):
    """Glints flying apart."""
    return animate(size, size, count, lambda time: _flying(time, size / 2, colour, 22))


def fireworks(size=420, count=10, colours=(HOLY, FIRE, FROST, PINK)):
    """Rockets bursting one after another round an empty middle."""
    def rocket(age, colour):
        if not 0 < age < 1:
            return ''
        reach = size * .19 * ease(age)

        def trail(index):
            length = reach * (1 - index % 2 * .3)
            spine = [polar(length * share, index * 18) for share in (age * .7, .45 + age * .4, 1)]
            return brush(spine, colour, 0, size / 130, size / 200) + spark(*spine[-1], size / 90, PALE)

        return at(glow(0, 0, reach * 1.1, colour, .6) + each(trail, range(20)), opacity=swell(age))

    def draw(time):
        return each(lambda index: at(rocket(time * 1.7 - index * .1, colours[index % len(colours)]),
                                     *polar(size * .28, index * 154 + 50)), range(7))

    return animate(size, size, count, draw)


def shockwave(colour=HOLY, size=300, count=7, squash=.36):
    """Rings spreading over the floor (or, with a `squash` of 1, through the air)."""
    def draw(time):
        radius = size * .45 * ease(time)
        rings = each(lambda share: shining(oval(0, 0, radius * share), colour, size / 40 * (1.1 - time)),
                     (1, .62))
        return at(glow(0, 0, radius, colour, .6) + rings, scale_y=squash, opacity=swell(time))

    return animate(size, round(size * squash), count, draw)


def slash(colour=FROST, size=220, count=6, turn=-30):
    """The arc of a blade."""
    def draw(time):
        head, tail = -75 + 150 * ease(time * 1.7), -80 + 150 * time ** 2
        spine = [polar(size * .46, tail + (head - tail) * step / 6, 0, size * .3) for step in range(7)]
        arcs = each(lambda paint, weight, opacity: brush(spine, paint, 0, size * weight * .6, size * weight,
                                                         0, opacity=opacity),
                    [(colour, .2, .3), (colour, .12, .9), (WHITE, .05, 1)])
        return at(arcs + _flying(time, size * .4, colour, 8), turn=turn, opacity=swell(.15 + time * .8))

    return animate(size, size, count, draw)


def flames(colour=FIRE, size=240, count=8, loop=False, core='#ffe36a'):
    """A lotus of fire whose root is three quarters down the canvas."""
    def draw(time):
        growth = 1 if loop else .35 + .65 * ease(time * 1.8)

        def tongue(angle, scale, outer, inner):
            flicker = 1 + .13 * sin(time * 4 * pi + angle)
            scale = (scale - abs(angle) * .009) * growth
            return at(flame(outer, inner, 0), *polar(22, angle * 1.1), scale * .85, angle, angle < 0,
                      scale * 1.2 * flicker)

        blaze = (glow(0, -30, 90, colour, .8)
                 + each(lambda angle: tongue(angle, 2.15, colour, mix(colour, core, .5)),
                        (-64, 64, -44, 44, -22, 22, 0))
                 + each(lambda angle: tongue(angle, 1.6, mix(colour, core, .7), '#fff8e0'),
                        (-54, 54, -30, 30, -10, 10))
                 + at(_rising(time, 170, 130, lambda scale: _glint(0, 0, 7 * scale, core)), 0, -90))
        return at(blaze, 0, size / 4, size / 250, opacity=1 if loop else swell(time))

    return animate(size, size, count, draw, loop)


def lightning(colour=FROST, width=180, height=340, count=6):
    """A bolt that strikes the ground 50 above the foot of the canvas."""
    def draw(time):
        chance = Random(round(time * 100))
        foot = height / 2 - 50

        def fork(spread, weight):
            knots = [(chance.uniform(-spread, spread) * (step < 8), foot - (height - 62) * (1 - step / 8))
                     for step in range(9)]
            return shining(polygon(knots)[:-1], colour, weight)

        return at(glow(0, foot, width / 2, colour, .9, 48) + fork(width * .3, 2.4) + fork(width * .14, 7)
                  + at(_flying(time, 48, colour), 0, foot), opacity=swell(.2 + time * .75))

    return animate(width, height, count, draw)


def beam(colour=HOLY, width=200, height=280, count=10, mote=None):
    """A column of light on a magic circle: a blessing, a rise in level. `mote` is an icon that floats up."""
    def speck(scale):
        return icon(mote, size=30 * scale, colour=colour) if mote else _glint(0, 0, 9 * scale, colour)

    def draw(time):
        foot, tall = height / 2 - width * .18, (height - width * .2) * ease(time * 1.6)

        def shaft(x, half, tone, length):
            return flat(box(x - half, foot - tall * length, half * 2, tall * length),
                        linear((0, tone, 0), (.8, tone, .6), (1, tone, .1)))

        shafts = each(lambda x, half, length: shaft(x * width, half * width, light(colour, 1 - length * .8),
                                                    length),
                      [(0, .3, .9), (0, .17, 1), (-.26, .015, .7), (.24, .02, .8), (-.08, .03, .6),
                       (.1, .012, .5)])
        hoop_y = foot - tall * time * .8
        return at(_floor_ring(foot, width * .43 * ease(time * 3), colour) + shafts
                  + shining(oval(0, hoop_y, width * .36, width * .09), colour, 3 * (1 - time))
                  + _rising(time, width * .7, height * .76, speck, 9 if mote else 18), opacity=swell(time))

    return animate(width, height, count, draw)


def rain(art, colour=FROST, size=280, count=8):
    """Things falling on a spot three quarters down the canvas; `art` is a fragment that points down."""
    def draw(time):
        def one(index):
            age = time * 1.9 - index * .12
            x, foot = (index * 3 % 7 - 3) * size * .1, size * (.22 + index % 3 * .04)
            if not 0 < age < 1:
                return ''
            if age > .6:
                return at(glow(0, 0, size * .14, colour, .9) + _flying(age * 2 - 1, size * .17, colour, 7), x,
                          foot)
            y = foot - size * .08 - (1 - age / .6) * size * .46
            return at(glow(0, 0, size * .07, colour, .8, size * .2) + art, x, y)

        return each(one, range(7))

    return animate(size, size, count, draw)


def whirl(colour=JADE, size=220, count=8):
    """A vortex; loops."""
    radius = size * .46
    spine = [polar(radius * (.12 + step * .125), step * 32) for step in range(8)]
    arm = (brush(spine, colour, 0, size * .07, size * .1, 0, opacity=.7)
           + brush(spine, WHITE, 0, 2, size * .025, 0))
    return animate(size, size, count, lambda time: glow(0, 0, radius, colour, .7)
                   + each(lambda turn: at(arm, turn=turn - time * 90), (0, 90, 180, 270)), loop=True)


def smoke(colour=POISON, size=220, count=8):
    """Clouds billowing outwards."""
    puff = cloud(light(colour, .45), dark(colour), False, 2.4)

    def draw(time):
        puffs = each(lambda angle: at(puff, *polar(size * .24 * ease(time), angle),
                                      size / 460 * (.7 + time * .6)),
                     (0, 60, 300, 120, 240, 180))
        return at(glow(0, 0, size / 2, colour, .7) + puffs, opacity=swell(time))

    return animate(size, size, count, draw)


def magic_circle(colour=HOLY, size=240, count=8, squash=.36):
    """The eight trigrams turning on the floor; loops."""
    def draw(time):
        return at(glow(0, 0, size / 2, colour, .7)
                  + at(bagua(size * .43, light(colour, .6)), turn=time * 360),
                  scale_y=squash)

    return animate(size, round(size * squash), count, draw, loop=True)


def aura(colour=HOLY, width=140, height=180, count=8):
    """Glints rising through a breathing light; loops."""
    def draw(time):
        return (glow(0, 0, width / 2, colour, round(.45 + .12 * sin(time * 2 * pi), 3), height / 2)
                + _rising(time, width * .7, height * .8, lambda scale: _glint(0, 0, 8 * scale, colour),
                          count * 2))

    return animate(width, height, count, draw, loop=True)


def orbit(art, size=100, count=8, copies=3):
    """Copies of a small fragment circling a head: stunned; loops."""
    def draw(time):
        spots = [polar(size * .34, (time + index) * 360 / copies) for index in range(copies)]
        return (shining(oval(0, 0, size * .34, size * .11), HOLY, 1.2)
                + each(lambda x, y: at(art, x, y / 3, 1 + y / size * .6),
                       sorted(spots, key=lambda spot: spot[1])))

    return animate(size, round(size * .6), count, draw, loop=True)


def running_light(width=128, height=None, colour=HOLY, count=12, tail=.32):
    """Two comets chasing round a circle or, given a height, a rectangle, 14 inside the canvas; loops. `tail` is
    the share of the way round that each trails."""
    across, down = width / 2 - 14, (height or width) / 2 - 14

    def spot(turns):
        x, y = polar(1, turns * 360)
        stretch = 1 / (x ** 16 + y ** 16) ** (1 / 16) if height else 1
        return x * stretch * across, y * stretch * down

    def comet(head):
        spine = [spot(head - tail * (1 - step / 24)) for step in range(25)]
        return (brush(spine, colour, 0, 7, 12, opacity=.35) + brush(spine, colour, 0, 3, 6.5)
                + brush(spine, WHITE, 0, 1, 3) + _glint(*spine[-1], 10.5, colour))

    track = line(polygon([spot(step / 72) for step in range(72)]), colour, 4, .3)
    return animate(width, height or width, count, lambda time: track + comet(time / 2) + comet(time / 2 + .5),
                   loop=True)


def radiance(colour=HOLY, size=360, count=8):
    """Slowly turning rays; loops."""
    def draw(time):
        return (glow(0, 0, size / 2, colour, .7) + at(rays(size / 2, light(colour), 24, .9), turn=time * 30)
                + glow(0, 0, size / 5, WHITE, .9))

    return animate(size, size, count, draw, loop=True)


def announcement(words, size=52, inks=FIRE_INK, count=14):
    """Words that spring out on a cinnabar band, shine and fade."""
    width, height = words_width(words, size) + size * 4, round(size * 2.8)
    backing = (band(width, round(size * 1.4)).at(0, 0)
               + both(at(gold_cloud(), width / 2 - size * 1.4, 6, size / 130)))

    def draw(time):
        scale = .4 + .75 * ease(time * 5) - .15 * ease(time * 5 - 1)
        return at(at(backing, scale=.3 + .7 * ease(time * 4), scale_y=1)
                  + at(lettering(words, size, inks), scale=scale)
                  + each(lambda x: at(_flying(time, height / 2, HOLY, 7), x * width, 0), (-.25, 0, .25)),
                  opacity=round(min(1, (1 - time) * 5), 3))

    return animate(width, height, count, draw)
