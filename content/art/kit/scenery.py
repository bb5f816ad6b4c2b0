"""Whole landscapes: a mood (a palette), a sky, mountains and a floor, at any size.

What stands in a landscape comes from `nature` and `buildings`.
"""
from random import Random
from typing import NamedTuple

from .ink import (INK, PALE, PAPER, PLUM, TEAL, at, box, clip, dark, dot, each, flat, glow, light, line,
                  linear, mix, oval, polygon, radial, spark)
from .nature import grass, mist, ridge, scatter, streak
from .ornaments import bagua, cloud


class Mood(NamedTuple):
    """The colours of one time and place."""

    sky: tuple  # from the zenith down; the last is also the haze at the mountains' feet
    sun: str
    far: tuple  # summit and slope of the distant mountains
    near: tuple
    clouds: tuple  # face and edge
    floor: tuple  # from the horizon to the foreground
    starry: bool = False

    @property
    def haze(self):
        """The colour at the horizon."""
        return self.sky[-1]


DAWN = Mood(('#3c84a4', '#a8ccbc', '#fbe2b4'), '#f47850', ('#6c98b8', '#98bcbc'), ('#24589c', '#38a08c'),
            (PAPER, '#d08a58'), ('#e8c898', '#b48c78', '#6c5068'))
DUSK = Mood(('#182858', '#2c5490', '#b87890', '#f6c890'), '#ffe0a0', ('#5878a8', '#8898b0'),
            ('#204c90', '#2c9088'), (PAPER, '#d08a58'), ('#b08890', '#6c5478', '#282040'), True)
SPRING = Mood(('#4898d0', '#a0d8e0', '#f4f4d4'), '#fff8d8', ('#78acc8', '#a4d0c4'), ('#2870a0', '#48b088'),
              ('#ffffff', '#88a8c8'), ('#c4dc90', '#78b070', '#2c6c68'))
AUTUMN = Mood(('#8c5078', '#f09068', '#ffe0a0'), '#fff0c0', ('#b07888', '#d8a088'), ('#6c4070', '#c07050'),
              ('#ffe8c8', '#c87050'), ('#ecc484', '#c08c5c', '#74485c'))
WINTER = Mood(('#4868a8', '#a0b8e0', '#f0f0f8'), '#fff8f0', ('#f4f8ff', '#a8bce0'), ('#ffffff', '#6888c0'),
              ('#ffffff', '#8898c8'), ('#eef2fc', '#b8c8e8', '#6874b0'))
DESERT = Mood(('#4888a8', '#d8c8a0', '#fcdca0'), '#f86840', ('#c09888', '#e0b890'), ('#984c48', '#d89058'),
              (PAPER, '#c88850'), ('#f0cc8c', '#cc9860', '#845058'))
MOONLIT = Mood(('#0c1438', '#1c3868', '#5888a0'), '#fff4d0', ('#284878', '#386488'), ('#142c5c', '#1c6070'),
               ('#a8c0dc', '#485c98'), ('#588890', '#34586c', '#1c2444'), True)
EMBER = Mood(('#280c28', '#8c2028', '#f88840'), '#ffd070', ('#682038', '#a83838'), ('#28142c', '#6c2430'),
             ('#804050', '#30142c'), ('#985048', '#5c3440', '#28182c'))
OCEAN = Mood(('#0c3068', '#1878a8', '#70d8d0'), '#d8fff4', ('#2878b0', '#40a8c0'), ('#184888', '#2090a0'),
             ('#c8f4f0', '#3890b8'), ('#98d0c0', '#4890a8', '#203c78'))
HEAVEN = Mood(('#6870c8', '#e8a8c8', '#fff0c8'), '#fffbe8', ('#a898d8', '#e0b8d0'), ('#5878c8', '#78c0c0'),
              ('#fff8f0', '#e09878'), ('#fcecd8', '#dcbcc8', '#8870b0'))
GLOOM = Mood(('#140c2c', '#382060', '#8060a8'), '#b8f8d8', ('#382868', '#584088'), ('#1c1440', '#403070'),
             ('#8870b8', '#382468'), ('#786498', '#483c70', '#201838'), True)


def sky(width, horizon, mood, sun=None):
    """The sky down to the horizon; `sun` is (x, y, radius) of the sun or the moon."""
    drawn = flat(box(0, 0, width, horizon + 2), linear(*mood.sky))
    if mood.starry:
        drawn += scatter(lambda size: spark(0, 0, size * size * 4, PALE), int(width / 20),
                         (0, 0, width, horizon * .55))
    if sun:
        x, y, radius = sun
        drawn += (glow(x, y, radius * 2 + 90, light(mood.sun, .5), .75) + dot(x, y, radius, mood.sun, .92)
                  + line(oval(x, y, radius * 1.06 + 4), light(mood.sun, .5), 1.4, .6)
                  + streak(x - radius - 80, y - radius * .3, 110, mood.clouds[0], .5)
                  + streak(x + radius * .6, y - radius * .7, 120, mood.clouds[0], .4))
    return drawn


def mountains(width, horizon, height, mood, seed=1):
    """Two ranges that rise to `height` at the sides and leave a valley in the middle."""
    chance = Random(seed)

    def peaks(spots):
        return [(width * (.5 + way * offset + chance.uniform(-.015, .015)), horizon + height * .16,
                 height * tall * .34 + 34, height * tall * chance.uniform(1.02, 1.18))
                for offset, tall in spots for way in (-1, 1)]

    return (ridge(peaks([(.36, .85), (.19, .74), (.09, .52)]), *mood.far, mood.haze, seed, .5)
            + ridge(peaks([(.48, 1), (.39, .92), (.27, .72)]), *mood.near, mood.haze, seed + 1)
            + mist(horizon, height * .16, width, mood.haze, .85))


def clouds(mood, spots):
    """Clouds in the mood's colours at (x, y, scale); a negative scale trails the tail to the left."""
    drawn = cloud(*mood.clouds)
    return each(lambda x, y, scale: at(drawn, x, y, abs(scale), flip=scale < 0), spots)


def paving(width, horizon, bottom, mood):
    """Flagstones in perspective."""
    chance = Random(8)
    rows = [horizon + (bottom - horizon) * (row / 9) ** 1.35 for row in range(10)]
    reach = int(width / 140) + 2

    def corner(column, y):
        return width / 2 + column * (70 + (y - horizon) * .17), y

    drawn = flat(box(0, horizon, width, bottom - horizon), linear(*mood.floor))
    for row, (back, front) in enumerate(zip(rows, rows[1:])):
        for column in range(-reach, reach):
            left = column + row % 2 * .5
            slab = polygon([corner(left, back), corner(left + 1, back), corner(left + 1, front),
                            corner(left, front)])
            drawn += (flat(slab, chance.choice((PAPER, PLUM, TEAL)), round(chance.uniform(.01, .08), 3))
                      + line(slab, dark(mood.floor[2]), 1.2, .25))
    return drawn + flat(box(0, horizon, width, 22), linear((0, INK, .28), (1, INK, 0)))


def ground(width, horizon, bottom, mood, tufts=None):
    """Open, gently rolling earth with pebbles; `tufts` is the colour of its grass, if any grows."""
    chance = Random(5)
    depth = bottom - horizon

    def swell(share):
        y, rise = horizon + depth * share, 5 + share * 26
        crest = [(width * step / 6, y + chance.uniform(-rise, rise), step in (0, 6)) for step in range(7)]
        tone = light(mood.floor[0], .3)
        return flat(crest + [(width, y + rise * 4, True), (0, y + rise * 4, True)],
                    linear((0, tone, .3 - share * .2), (1, tone, 0)))

    def litter(index):
        share = chance.random()
        if tufts and index % 3:
            thing = grass(mix(tufts, mood.floor[2], share * .6))
        else:
            thing = (flat(oval(0, 0, 8, 3.4) + oval(13, 3, 4, 2), dark(mood.floor[2], .2), .5)
                     + flat(oval(1, -1, 6, 2), mood.floor[0], .6))
        return at(thing, chance.uniform(0, width), horizon + 14 + depth * share, .4 + share * .7, opacity=.7)

    def hills(rise, count, tone):
        crest = [(width * step / count, horizon - rise * chance.uniform(.1, 1), step in (0, count))
                 for step in range(count + 1)]
        return flat(crest + [(width, horizon + 2, True), (0, horizon + 2, True)], tone)

    return (hills(24, 11, mix(mood.floor[0], mood.far[1], .5)) + hills(11, 7, mood.floor[0])
            + flat(box(0, horizon, width, depth), linear(*mood.floor))
            + each(swell, (.06, .18, .36, .58, .82)) + each(litter, range(int(width * depth / 6000))))


def dais(x, y, radius, colour='#2c5470', rim='#d8b078'):
    """A round platform inlaid with the eight trigrams, seen from a low angle."""
    return at(dot(0, 4, radius + 20, dark(rim, .6)) + dot(0, -6, radius + 16, rim)
              + flat(oval(0, -4, radius), radial(light(colour, .2), colour))
              + at(bagua(radius - 12, PALE, .3), 0, -4), x, y, scale_y=.46)


def vignette(width, height, opacity=.5):
    """Darkened corners that draw the eye to the middle."""
    return flat(box(-width * .15, -height * .2, width * 1.3, height * 1.4),
                radial((.55, PLUM, 0), (1, '#24104c', opacity)))


def landscape(width, height, mood=DAWN, behind='', front='', floor=ground, horizon=.62, seed=1):
    """A finished view. `behind` stands between the mountains and the floor, `front` on the floor.

    `floor` is `ground`, `paving` or `cloud_sea`; `horizon` is a share of the height.
    """
    scale = min(height / 480, 1)  # A small view is a large one shrunk, so that its lines stay fine.
    wide, tall = width / scale, height / scale
    level = tall * horizon
    sun = (wide * (.5 + (seed % 3 - 1) * .14), level * .42, level * .17)
    distance = (sky(wide, level, mood, sun) + flat(box(0, level, wide, tall - level), mood.haze)
                + mountains(wide, level, min(level * .8, wide * .5), mood, seed)
                + clouds(mood, [(wide * .2, level * .62, .55), (wide * .82, level * .56, -.5)]))
    near = at(floor(wide, level, tall, mood), scale=scale)
    return clip(box(0, 0, width, height),
                at(distance, scale=scale) + behind + near + front + vignette(width, height, .35))


def cloud_sea(width, top, bottom, mood):
    """Banks of clouds that grow towards the viewer."""
    chance = Random(7)
    drawn, y, scale = '', top, .6
    while y < bottom + 30:
        step = int(170 * scale)
        row = [(x + chance.uniform(-30, 30), y + chance.uniform(-8, 8) * scale,
                scale * chance.choice((-1, 1)))
               for x in range(0, int(width) + step, step)]
        drawn += clouds(mood, row) + mist(y + 22 * scale, 30 * scale, width, mood.haze, .75)
        y, scale = y + 52 * scale, scale * 1.35
    return drawn
