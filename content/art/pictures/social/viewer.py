"""Another player's screen and the handbook."""
from functools import partial

from bake.declare import Atlas, picture
from cast.luanru import xiaowei
from cast.qunxian import guangchengzi
from cast.xizhou import king_wu
from cast.yinshang import king_zhou
from kit.buildings import archway, brazier, ding, gatehouse, pagoda, palace, pillar, stone_lamp, war_banner
from kit.icons import icon
from kit.ink import AZURE, GOLD, JADE, PALE, PLUM, RED, TEAL, at, each, tint
from kit.interface import corners, plaque, plate, rank_star
from kit.nature import bamboo, blossom_tree, crane, pine
from kit.ornaments import bagua, rays, shadow
from kit.scenery import DAWN, DUSK, HEAVEN, MOONLIT, SPRING, cloud_sea, dais, ground, landscape, paving

PAGE = (1020, 450)
PLACE = 100
CARD_FRAME = (150, 190)

viewer = Atlas('ui_other_role')
beast = Atlas('ui_beast')
backdrop = partial(picture, density=1.5, opaque=True)


@backdrop('bg_other_role', 754, 470)
def terrace():
    """Where another player's heroes stand to be seen."""
    return landscape(754, 470, DAWN, floor=paving, seed=3,
                     front=at(pagoda(3), 620, 296, .9) + at(pine(), 60, 310, 1.1) + at(crane(), 560, 110, .5, -8))


@backdrop('bg_beast', 755, 394)
def sanctum():
    """Where a divine beast is shown, in a gap between the peaks."""
    return landscape(755, 394, MOONLIT, floor=paving, horizon=.6, seed=8, front=(
        at(rays(190, PALE, 24, .35), 377, 200) + each(lambda x: at(pillar(390), x, 404), (44, 711))
        + each(lambda x: at(brazier(), x, 300), (160, 595))))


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


def homeland(mood, floor, seat, ornament, banner, leader):
    """A camp's page: its leader before its seat, below the row of heads."""
    figure = leader()
    return landscape(*PAGE, mood, floor=floor, horizon=.8, front=(
        at(seat, 400, 400, .95) + each(lambda x: at(ornament, x, 420), (70, 640))
        + at(banner, 950, 440, .95) + shadow(820, 432, 60) + at(figure.draw(figure.stance), 820, 432, .8, flip=True)))


@backdrop('bg_tujian', *PAGE)
def treasury():
    """The hall in the clouds where equipment and cards are shown."""
    return landscape(*PAGE, MOONLIT, floor=cloud_sea, horizon=.75, seed=5, front=(
        at(bagua(200, GOLD, .14), 510, 225) + each(lambda x: at(pillar(440), x, 460), (40, 980))
        + each(lambda x: at(ding(), x, 440), (120, 900))))


for name, art in {'weapon': 'long_sword', 'clothes': 'robe', 'hat': 'helmet', 'amulet': 'talisman'}.items():
    viewer.add(f'other_place_{name}', PLACE, PLACE, partial(place, art))

HOMELANDS = (
    (SPRING, ground, gatehouse('西岐'), blossom_tree(), war_banner(AZURE, '周'), king_wu),
    (DUSK, paving, palace(GOLD), brazier(), war_banner(RED, '商'), king_zhou),
    (HEAVEN, cloud_sea, archway('昆仑'), stone_lamp(), war_banner(JADE, '仙'), guangchengzi),
    (MOONLIT, ground, pagoda(3, PLUM), bamboo(200), war_banner(TEAL, '奇'), xiaowei),
)
for camp, land in enumerate(HOMELANDS, 1):
    backdrop(f'bg_tujian_{camp}', *PAGE, partial(homeland, *land))

beast.add("dizuo'", 300, 150, partial(dais, 150, 73, 124))
beast.add('star_beast', *rank_star(38))
beast.add('star_no_beast', *rank_star(38, lit=False))

Atlas('ui_illustrated').add('zi_tujian', *plaque('图鉴'))
