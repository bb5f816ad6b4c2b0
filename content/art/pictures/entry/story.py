"""The pictures of the intro story."""
from bake.declare import picture
from kit.buildings import balustrade, brazier, palace, stone_lamp
from kit.ink import GOLD, PINK, at, glow
from kit.nature import blossom_tree
from kit.scenery import MOONLIT, dais, landscape, paving

WIDTH, HEIGHT = 1376, 768


@picture('90102', WIDTH, HEIGHT, density=1.5, opaque=True)
def temple():
    """Nüwa's temple by moonlight. The screen shows only the middle 1066 x 640 of it."""
    middle, level = WIDTH / 2, HEIGHT * .56
    hall = glow(middle, level - 60, 380, GOLD, .4, 190) + at(palace(), middle, level + 4, 1.75)
    court = (at(balustrade(410), 0, level + 14, .9) + at(balustrade(410), WIDTH, level + 14, .9, flip=True)
             + dais(middle, level + 130, 190))
    for way in (-1, 1):
        court += (at(blossom_tree(PINK), middle + way * 470, level + 60, 2, flip=way > 0)
                  + at(stone_lamp(), middle + way * 350, level + 74, 1.05)
                  + at(brazier(), middle + way * 236, level + 50, .9))
    return landscape(WIDTH, HEIGHT, MOONLIT, hall, court, paving, .56, seed=2)

