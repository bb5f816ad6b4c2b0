"""The card hunt: five places on the way from the town to the palace of the gods."""
from random import Random

from bake.declare import Atlas, picture
from kit.buildings import archway, bridge, gatehouse, pagoda, palace
from kit.ink import GOLD, INK, PALE, PLUM, RED, at, box, clip, flat, gilt, glow, line, linear, oval, spark
from kit.interface import GREEN, ORANGE, badge, button, medallion, plaque, pointer
from kit.nature import crane, pine
from kit.ornaments import bagua, rays
from kit.piece import piece
from kit.scenery import DAWN, DUSK, HEAVEN, MOONLIT, SPRING, cloud_sea, ground, landscape, mountains, paving
from pictures.workshop.fate import constellation, night_sky

SIZE = 120

hunt = Atlas('ui_hunt_mingge')


def roundel(scene):
    """A view in a gilt ring."""
    ring = oval(SIZE / 2, SIZE / 2, SIZE / 2 - 6)
    return piece(SIZE, SIZE, clip(ring, scene) + line(ring, INK, 10) + line(ring, gilt(), 6.5)
                 + line(ring, PALE, 1, .7))


def view(mood, front, floor=ground):
    return landscape(SIZE, SIZE, mood, front=front, floor=floor, horizon=.72)


STAGES = [
    view(DAWN, at(gatehouse(), 60, 100, .36), paving),
    view(SPRING, at(pine(), 32, 98, .55) + at(bridge(), 72, 100, .3)),
    view(MOONLIT, at(constellation(0, 0, Random(3)), 18, 40, .8) + at(pagoda(), 60, 104, .5)),
    view(DUSK, at(archway(), 60, 98, .3) + at(crane(), 40, 30, .32), cloud_sea),
    view(HEAVEN, at(rays(70, GOLD, opacity=.8), 60, 66) + at(palace(), 60, 88, .34) + spark(86, 32, 7),
         cloud_sea),
]
for number, scene in enumerate(STAGES, 1):
    hunt.add(f'sj_btn_{number}', *roundel(scene))
    if number > 1:
        hunt.add(f'sj_btn_{number}_hei', *roundel(scene).dimmed().topped(flat(oval(0, 0, 51), '#100820', .5)))

hunt.add('hong_jiantou', *pointer(40, RED))
hunt.add('tan_hao', *badge('!', size=38))
hunt.add('zhaohuanicon', *button('召唤', ORANGE, 104, 40))
hunt.add('zi_tansuohuode', *plaque('探索获得'))
hunt.add('zi_tuichu', *button('退出', RED, 116, 48))
hunt.add('quanbumaichu', *button('全部卖出', RED, 164, 56))
hunt.add('quanbushiqu', *button('全部拾取', GREEN, 164, 56))
hunt.add('submingg', *medallion('cards', '命格卡包', PLUM, 100))


@picture('sj_beijing2', 1066, 640, density=1, opaque=True)
def backdrop():
    """A sea of clouds under the stars."""
    return (night_sky(1066, 640, [(60, 130), (260, 270), (760, 120), (900, 280)])
            + glow(533, 230, 330, '#88a8ff', .4) + at(bagua(190, PALE, .35), 533, 220)
            + mountains(1066, 520, 260, DUSK) + cloud_sea(1066, 500, 640, DUSK)
            + flat(box(0, 340, 1066, 300), linear((0, '#201848', 0), (.6, '#201848', .7), (1, '#181038', .8))))
