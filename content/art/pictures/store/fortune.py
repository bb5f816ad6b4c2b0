"""The money tree and the lottery's treasury."""

from bake.declare import Atlas, picture
from kit.icons import icon
from kit.ink import (GOLD, JADE, PALE, PLUM, RED, at, box, dark, each, flat, glow, light, line,
                     radial, shape)
from kit.interface import ORANGE, WELL, band, button, card_back, plaque, plate, scene_card, stamp
from kit.nature import bare_tree, crane
from kit.ornaments import cloud, rays
from kit.piece import piece
from kit.scenery import DAWN, dais, landscape, paving
from pictures.store.treasure import glints, heap

# Between the beam and the sill of a full screen.
VIEW = (1066, 568)
CARD = (147, 215)

BOUGHS = ((0, -268, 1.25), (-112, -232, 1.15), (112, -232, 1.15), (-178, -168, 1), (178, -168, 1),
          (-66, -178, 1.05), (70, -182, 1.05))


def bough(x, y, scale):
    """A cloud of jade leaves, with strings of coins hanging from it."""
    def string(across, length):
        return (line(f'M{across},10v{length}', RED, 2) + icon('coin', across, 10 + length, 27)
                + icon('coin', across, length - 13, 20))

    return at(each(string, ((-36, 40), (2, 56), (38, 36)))
              + cloud(JADE, dark(JADE, .55), tail=False, width=2.2)
              + icon('ingot', 0, -22, 36), x, y, scale)


def money_tree():
    """The tree in its pot, which stands on the origin."""
    pot = (shape('M-78,-52H78L60,0H-60Z', RED, depth=9) + shape(box(-88, -64, 176, 18, 7), GOLD, depth=4)
           + icon('coin', 0, -23, 36))
    return (at(rays(360, PALE, 32, .55), 0, -190) + glow(0, -190, 270, PALE, .7)
            + at(bare_tree('#8c5430'), 0, -52, 2.1, scale_y=1.85) + each(bough, BOUGHS) + pot
            + glints(520, 300, 16, 3, 0, -190))


@picture('bg_zhaocai', *VIEW, density=1.5, opaque=True)
def courtyard():
    """The money tree on its terrace, among heaps of what it has shed."""
    front = (dais(533, 386, 230) + at(money_tree(), 533, 384) + at(heap(3, 48), 388, 396)
             + at(heap(3, 48, 2), 678, 396) + icon('treasure_bowl', 900, 372, 170)
             + at(heap(5, 54, 6), 910, 486) + at(crane(), 880, 130))
    return landscape(*VIEW, DAWN, floor=paving, horizon=.56, front=front)


tree = Atlas('ui_zhaocai')
tree.add('zi_zhaocai', *plaque('招财'))
tree.add('btn_zhaocai', *button(colour=ORANGE, width=210, height=70))


def card_ground():
    """The front of a card, lit where its prize lies."""
    width, height = CARD
    lit = (flat(box(0, 0, width, height), radial(light(RED, .1), dark(RED, .72)))
           + at(rays(100, PALE, 20, .45), width / 2, 97) + glow(width / 2, 97, 64, PALE, .5))
    name_strip = flat(box(9, 168, width - 18, 38, 4), '#1c1019')
    return piece(width, height, scene_card(width, height, lit).draw() + name_strip)


lottery = Atlas('ui_shengbing')
lottery.add('zi_taiyibaoku', *plaque('太乙宝库'))
lottery.add('pai_bg', *card_ground())
lottery.add('pai_bei_di', *card_back(134, 196))
lottery.add('flag_geted', *stamp('已获得', size=19))
lottery.add('shengbing_text_di',
            *piece(250, 48, plate(250, 48, PLUM, lit=True).draw() + icon('token', 28, 24, 40, JADE)))
