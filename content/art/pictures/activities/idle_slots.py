"""The idle slots: lotus seats on the Jade Pool by night."""
from bake.declare import Atlas, picture
from kit.buildings import bridge, pagoda
from kit.icons import icon
from kit.ink import at, each
from kit.interface import caption, plaque, plate, scene_card, slot_frame, slot_ground
from kit.nature import lotus, water, willow
from kit.piece import piece
from kit.scenery import MOONLIT, landscape

WIDTH, HEIGHT = 1010, 406
FRAMES = {'green': '#2c8c58', 'blue': '#2c68b8', 'purple': '#8840a8'}
GRADES = ('上品', '中品', '下品')

idle = Atlas('ui_guaji')


@picture('guaji_pool', WIDTH, HEIGHT, density=1.5)
def pool():
    """What shows between the slots."""
    def lake(width, horizon, bottom, _mood):
        return water(horizon, bottom, width, '#5888a0', '#14385c')

    front = (at(bridge(), 505, 176, .6) + at(pagoda(3), 330, 166, .7) + at(willow(), 690, 176, .8)
             + each(lambda x, y, scale: at(lotus(), x, y, scale),
                    [(30, 390, .8), (344, 300, .5), (348, 390, .7), (664, 340, .6), (984, 386, .8)]))
    view = landscape(WIDTH, HEIGHT, MOONLIT, front=front, floor=lake, horizon=.4)
    return scene_card(WIDTH, HEIGHT, view).draw()


def slot_title(words, art):
    """The slot's name beside what it yields."""
    return piece(190, 34, icon(art, 20, 17, 32) + caption(words, 23).at(110, 17))


idle.add('zi_guaji', *plaque('挂机'))
idle.add('emptyHead', *slot_ground('#385878', 96).topped(
    at(icon('lotus_seat', size=66), opacity=.75) + slot_frame('#88a8c0', 96).at(0, 0)))
for name, colour in FRAMES.items():
    idle.add(f'guaji_box_{name}', *plate(64, 180, colour, lit=True))
for number, grade in enumerate(GRADES, 1):
    idle.add(f'gj_exp_{number}', *slot_title(f'{grade}经验池', 'book'))
    idle.add(f'gj_sliver_{number}', *slot_title(f'{grade}银两池', 'silver'))
