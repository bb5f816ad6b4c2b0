"""Another player's screen and the handbook."""
from functools import partial

from bake.declare import Atlas
from kit.icons import icon
from kit.ink import PALE, PLUM, at, tint
from kit.interface import corners, plaque, plate, rank_star
from kit.ornaments import bagua
from kit.scenery import dais

PAGE = (1020, 450)
PLACE = 100
CARD_FRAME = (150, 190)

viewer = Atlas('ui_other_role')
beast = Atlas('ui_beast')


def place(art):
    """An empty place, with the shadow of what belongs there."""
    middle = PLACE / 2
    return plate(PLACE, PLACE, lit=True).at(middle, middle) + at(tint(icon(art, 0, 0, 64), PALE, 1), middle, middle,
                                                                opacity=.2)


@viewer.add('other_card_kuang', *CARD_FRAME)
def card_frame():
    """Holds one fate card."""
    width, height = CARD_FRAME
    return (plate(width, height, PLUM, lit=True).at(width / 2, height / 2)
            + at(bagua(46, PALE, .25), width / 2, height / 2) + corners(9, 9, width - 18, height - 18, .45))


for name, art in {'weapon': 'long_sword', 'clothes': 'robe', 'hat': 'helmet', 'amulet': 'talisman'}.items():
    viewer.add(f'other_place_{name}', PLACE, PLACE, partial(place, art))

beast.add("dizuo'", 300, 150, partial(dais, 150, 73, 124))
beast.add('star_beast', *rank_star(38))
beast.add('star_no_beast', *rank_star(38, lit=False))

Atlas('ui_illustrated').add('zi_tujian', *plaque('图鉴'))
