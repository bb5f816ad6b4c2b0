"""The star map: a night sky for each page of "xianluPage", with its constellation joined up."""
from random import Random

from bake.declare import Atlas, picture, read_table
from kit.effects import HOLY, burst, sparks
from kit.ink import GOLD, INK, PALE, WHITE, at, box, clip, dot, flat, gilt, glow, light, line, linear, mix
from kit.ink import oval, spark
from kit.interface import corners, plaque
from kit.ornaments import bagua, cloud
from kit.piece import centred, piece

WIDTH, HEIGHT = 473, 270
NIGHT = '#0c1030'
HUES = ('#48a0f0', '#38d0a0', '#c8d8f0', '#f0b840', '#f86848', '#4878e8', '#a860e8', '#e89058', '#58d0f0',
        '#f078a8', '#78e078', '#f0d060', '#c878f8')

star_map = Atlas('ui_star')


def sky(hue, chance):
    """A nebula of the page's hue, dust of far stars, and the rings of an astrolabe."""
    drawn = flat(box(0, 0, WIDTH, HEIGHT), linear(NIGHT, mix(NIGHT, hue, .24)))
    for step in range(6):
        drawn += glow(step * 95, 220 - step * 32 + chance.uniform(-30, 30), chance.uniform(80, 130), hue, .24)
    for _ in range(130):
        drawn += dot(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(.3, 1.1), WHITE,
                     chance.uniform(.3, .9))
    rings = ''.join(line(oval(WIDTH / 2, HEIGHT / 2, radius), GOLD, .8, .2) for radius in (160, 166, 226))
    wisp = cloud(mix(NIGHT, hue, .4), mix(NIGHT, hue, .7))
    return (drawn + rings + at(bagua(124, PALE, .08), WIDTH / 2, HEIGHT / 2)
            + at(wisp, 50, HEIGHT + 4, .6, opacity=.7)
            + at(wisp, WIDTH - 60, HEIGHT + 6, .55, flip=True, opacity=.7))


def constellation(spots, hue):
    path = 'M' + ' L'.join(f'{x} {y}' for x, y in spots)
    sockets = ''.join(dot(x, y, 6.5, NIGHT) + line(oval(x, y, 6.5), light(hue), 1.4)
                      + dot(x, y, 2, light(hue), .7) for x, y in spots)
    return line(path, hue, 5, .2) + line(path, light(hue, .5), 1.3, .85) + sockets


def page_picture(layout, hue):
    spots = [tuple(map(int, pair.split(':'))) for pair in layout['positions'].split('|')]
    outline = box(2, 2, WIDTH - 4, HEIGHT - 4, 8)
    return piece(WIDTH, HEIGHT,
                 clip(outline, sky(hue, Random(layout['page'])) + constellation(spots, hue))
                 + line(outline, INK, 4) + line(outline, gilt(), 2)
                 + corners(7, 7, WIDTH - 14, HEIGHT - 14, .4))


def lit_star(hue):
    return centred(56, 56, glow(0, 0, 28, hue, .95) + spark(0, 0, 19, light(hue, .7)) + dot(0, 0, 5.5, WHITE))


for page, colour in zip(read_table('xianluPage'), HUES):
    picture(f'picture_{page["page"]}', *page_picture(page, colour), density=1.5)
    star_map.add(f'point_{page["page"]}', *lit_star(colour))

star_map.add('zi_xingtu', *plaque('星图'))
star_map.add('point_light_3', *centred(64, 64, glow(0, 0, 32, GOLD, 1) + line(oval(0, 0, 15), PALE, 2)))
star_map.add('point_gray',
             *centred(22, 22, dot(0, 0, 9.5, INK) + dot(0, 0, 8, '#a8b0c0') + dot(-2, -2, 3, WHITE, .7)))

# Played backwards: the sparks gather and end in a flash on the star.
Atlas('functionRoationIn', density=1.5).frames('gather', *burst(HOLY, 160, 10).topped(sparks(HOLY, 160, 10)))
