"""The place behind the absorb-souls screen: the vale of souls."""
from bake.declare import picture
from kit.buildings import ding, stone_lamp
from kit.icons import icon
from kit.ink import at, box, flat, glow
from kit.interface import edged, lacquer
from kit.nature import bare_tree, crystals
from kit.ornaments import fret
from kit.piece import piece
from kit.scenery import GLOOM, landscape

WIDTH, HEIGHT = 1066, 640
MIDDLE = WIDTH / 2


def backdrop(view, shade, hangings=''):
    """A view dimmed for white text, between the beam for the title and the sill for the buttons."""
    lintel = edged(box(-9, -9, WIDTH + 18, 39), lacquer(), 2.4) + fret(0, 9, WIDTH, opacity=.3)
    sill = edged(box(-9, 598, WIDTH + 18, 60), lacquer(), 2.4)
    dimmed = view + flat(box(0, 0, WIDTH, HEIGHT), '#181030', shade)
    return piece(WIDTH, HEIGHT, dimmed + hangings + lintel + sill)


def mirrored(thing, reach, y, scale=1):
    return at(thing, MIDDLE - reach, y, scale) + at(thing, MIDDLE + reach, y, scale, flip=True)


def vale():
    spots = ((70, 44, 26), (270, 50, 20), (820, 46, 24), (990, 52, 18), (330, 566, 30))
    wisps = ''.join(glow(x, y, 44, '#78f0c8', .5) + icon('soul', x, y, size) for x, y, size in spots)
    front = (mirrored(bare_tree(), 450, 500, 1.4) + at(ding(), 730, 520, 1.3) + at(crystals(), 190, 600, .6)
             + at(stone_lamp(), 400, 600, .6))
    return backdrop(landscape(WIDTH, HEIGHT, GLOOM, front=front, horizon=.66), .2, wisps)


picture('bg_xihun', *vale(), density=1.5, opaque=True)
