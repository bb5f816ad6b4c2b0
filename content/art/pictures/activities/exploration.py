"""The exploration: a painted map, its two buttons, and the box that tells the outcome."""
from bake.declare import Atlas, picture
from kit.buildings import archway, bridge, pagoda
from kit.icons import icon
from kit.ink import (INK, PALE, PAPER, PLUM, RED, TEAL, at, box, dark, each, flat, glow, light, line, linear,
                     oval, radial)
from kit.interface import digit, edged, fill, item, panel, plaque, scene_card, shout, trough, upright, well
from kit.nature import blossom_tree, crane, pine, rock, willow
from kit.ornaments import rays, shadow
from kit.piece import piece
from kit.scenery import DAWN, landscape

WIDTH, HEIGHT = 960, 490
TRAIL = '30,440 150,392 250,410 380,372 480,392 580,366 720,404 830,372 940,410'

explore = Atlas('ui_tansuo')


def country():
    """A trail that winds past the places where something may be found."""
    trail = line(TRAIL, PAPER, 26, .4) + line(TRAIL, RED, 3.4, .8, (9, 9))
    sights = (at(pagoda(4), 96, 372, .8) + at(pine(), 40, 400, .9) + at(blossom_tree(), 180, 368, .72)
              + at(archway('洞天'), 480, 372, .56) + at(bridge(), 836, 382, .5) + at(willow(), 912, 392, .8)
              + at(rock(cap=TEAL), 70, 470, .8) + glow(892, 446, 56, PALE) + icon('open_chest', 892, 446, 62)
              + each(lambda x, y: at(crane(), x, y, .42), [(770, 262), (812, 280)]))
    return landscape(WIDTH, HEIGHT, DAWN, front=trail + sights, horizon=.7, seed=4)


@picture('ts_di_tu', WIDTH, HEIGHT, density=1.5)
def travel_map():
    """The purses and the possible finds are written in its two hollows."""
    dusk = flat(box(0, 400, WIDTH, 90), linear((0, INK, 0), (1, INK, .55)))
    return (scene_card(WIDTH, HEIGHT, country() + dusk).draw() + well(900, 62, .78).at(WIDTH / 2, 49)
            + well(900, 140, .6).at(WIDTH / 2, 158))


def sortie(words, art, colour):
    """A banner beside a disc, on which the game's ring of light lies 17 to the right of the middle."""
    disc = (glow(0, 0, 66, PALE, .6) + edged(oval(0, 0, 47), radial(light(colour, .35), dark(colour, .4)), 3)
            + rays(44, PALE, 16, .4) + icon(art, size=70))
    banner = upright(words, 26 if len(words) < 3 else 22, colour)
    return piece(176, 140, shadow(105, 128, 46) + banner.at(40, 70) + at(disc, 105, 67))


explore.add('zi_qiyu', *plaque('奇遇'))
explore.add('btn_tansuo', *sortie('探索', 'compass', RED))
explore.add('btn_tansuo_2', *sortie('一键探索', 'boots', PLUM))
explore.add('exp_di_ts', *trough(230, 24))
explore.add('exp_bar_ts', *fill(230, 24))
explore.add('ts_get_pop', *panel(440, 170))
explore.add('zi_beigaoji', *shout(' 倍暴击', 40))
explore.add('xunbao_ico_zhouf', *item('talisman', 5))
for figure in '0123456789':
    explore.add(f'ts_num_{figure}', *digit(figure, size=72))
