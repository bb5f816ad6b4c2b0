"""The idle slots: lotus seats in gilt frames."""
from bake.declare import Atlas, picture
from kit.icons import icon
from kit.ink import at, box, flat
from kit.interface import caption, plaque, plate, scene_card, slot_frame, slot_ground
from kit.piece import piece

WIDTH, HEIGHT = 1010, 406
FRAMES = {'green': '#2c8c58', 'blue': '#2c68b8', 'purple': '#8840a8'}
GRADES = ('上品', '中品', '下品')

idle = Atlas('ui_guaji')


@picture('guaji_pool', WIDTH, HEIGHT, density=1.5)
def pool():
    """The frame that holds the slots, dark within."""
    return scene_card(WIDTH, HEIGHT, flat(box(0, 0, WIDTH, HEIGHT), '#14304c', .8)).draw()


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
