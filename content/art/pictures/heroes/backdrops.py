"""The places behind the hero screens: the tavern's street, the terrace of the gods, the vale of souls."""
from bake.declare import picture
from kit.buildings import balustrade, ding, lantern, pagoda, palace, pillar, stone_lamp, war_banner
from kit.icons import icon
from kit.ink import GOLD, RED, TEAL, at, box, flat, glow
from kit.interface import edged, lacquer
from kit.nature import bare_tree, blossom_tree, crystals
from kit.ornaments import fret
from kit.piece import piece
from kit.scenery import DUSK, GLOOM, HEAVEN, cloud_sea, landscape, paving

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


def tavern():
    street = (at(palace(TEAL), MIDDLE, 440, 1.7) + mirrored(pagoda(2), 390, 440, 1.2)
              + mirrored(blossom_tree(), 490, 500, 1.1) + mirrored(war_banner(RED, '酒'), 270, 470))
    jars = ''.join(icon('wine', x, y, size)
                   for x, y, size in ((150, 572, 70), (204, 580, 52), (812, 576, 62)))
    lanterns = ''.join(glow(x, 44, 46, GOLD, .5) + at(lantern(), x, 22, .5)
                       for x in (60, 170, 280, 786, 896, 1006))
    view = landscape(WIDTH, HEIGHT, DUSK, front=street, floor=paving, horizon=.66)
    return backdrop(view, .3, jars + lanterns)


def terrace():
    front = at(balustrade(WIDTH), 0, 520) + mirrored(pillar(520), 482, 560)
    view = landscape(WIDTH, HEIGHT, HEAVEN, behind=at(pagoda(4), MIDDLE, 450, 1.1), front=front,
                     floor=cloud_sea, horizon=.68)
    return backdrop(view + glow(MIDDLE, 560, 620, '#181030', 1, 130), .45)


def vale():
    spots = ((70, 44, 26), (270, 50, 20), (820, 46, 24), (990, 52, 18), (330, 566, 30))
    wisps = ''.join(glow(x, y, 44, '#78f0c8', .5) + icon('soul', x, y, size) for x, y, size in spots)
    front = (mirrored(bare_tree(), 450, 500, 1.4) + at(ding(), 730, 520, 1.3) + at(crystals(), 190, 600, .6)
             + at(stone_lamp(), 400, 600, .6))
    return backdrop(landscape(WIDTH, HEIGHT, GLOOM, front=front, horizon=.66), .2, wisps)


picture('bg_zhaomu', *tavern(), density=1.5, opaque=True)
picture('bg_fengshentai', *terrace(), density=1.5, opaque=True)
picture('bg_xihun', *vale(), density=1.5, opaque=True)
