"""Heaps of treasure and strings of lanterns, which the store's screens share."""
from random import Random

from kit.buildings import lantern
from kit.icons import icon
from kit.ink import GOLD, PALE, at, each, glow, line, spark


def heap(rows, size=52, seed=1):
    """A pyramid of ingots and coins that stands on the origin, `rows` wide at its foot."""
    chance = Random(seed)
    drawn = glow(0, -rows * size * .16, rows * size * .62, GOLD, .5, rows * size * .4)
    for count in range(1, rows + 1):
        for place in range(count):
            art = 'coin' if count > 2 and chance.random() < .25 else 'ingot'
            x, y = (place - (count - 1) / 2) * size * .74, (count - rows - .9) * size * .36
            drawn += at(icon(art, size=size * (.7 if art == 'coin' else 1)), x, y,
                        turn=chance.randint(-14, 14))
    return drawn + glints(rows * size * .8, rows * size * .4, rows, seed, y=-rows * size * .22)


def glints(width, height, count, seed=1, x=0, y=0):
    """Sparkles strewn round (x, y)."""
    chance = Random(seed)
    return each(lambda _: spark(x + (chance.random() - .5) * width, y + (chance.random() - .5) * height,
                                3 + chance.random() * 6, PALE), range(count))


def hanging_lantern(x, drop, scale=1):
    """A lantern on a cord from the top edge."""
    return line(f'M{x},0V{drop}', GOLD, 1.4) + at(lantern(), x, drop, scale)
