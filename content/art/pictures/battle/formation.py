"""The formation screen."""
from bake.declare import Atlas, picture
from kit.buildings import palisade, tent
from kit.icons import icon
from kit.ink import AZURE, GOLD, INK, PALE, RED, at, box, each, flat, glow, line, linear, tint
from kit.interface import (GREEN, band, button, edged, frame, panel, pedestal, plaque, plate, scene_card,
                           upright, well)
from kit.ornaments import bagua, rays
from kit.piece import centred
from kit.scenery import DUSK, MOONLIT, landscape, paving, vignette

formation = Atlas('ui_buzhen')

FRONT_X, BACK_X = 334, 154


def board():
    """The two lines of places, on the trigrams."""
    def lane(x, colour):
        return (flat(box(x - 66, 132, 132, 346, 10), linear((0, colour, .5), (1, colour, .12)))
                + line(box(x - 66, 132, 132, 346, 10), GOLD, 1, .4) + band(160, 34, colour).at(x, 111))

    chevrons = each(lambda y: line(f'M414,{y - 12}l12,12l-12,12M426,{y - 12}l12,12l-12,12', GOLD, 2.4, .55),
                    (190, 305, 420))
    return (panel(440, 480).at(244, 310) + at(bagua(186, GOLD, .13), 244, 305) + lane(BACK_X, AZURE)
            + lane(FRONT_X, RED) + chevrons + well(408, 38).at(244, 506))


def stage():
    """A war camp at dusk, where the chosen hero stands."""
    camp = (each(lambda x, colour: at(tent(colour), x, 246, .5), [(92, AZURE), (470, RED)])
            + at(palisade(562), 0, 250, scale_y=.5))
    view = landscape(562, 480, DUSK, front=camp, floor=paving, horizon=.5)
    lights = (flat(box(0, 0, 562, 480), linear((0, INK, .1), (.55, INK, .25), (.78, INK, .8), (1, INK, .9)))
              + at(glow(0, 0, 170, PALE, .5) + rays(200, PALE, 24, .4), 281, 160)
              + pedestal(240).at(281, 274))
    return scene_card(562, 480, view + lights).at(761, 310)


def backdrop():
    return landscape(1066, 640, MOONLIT, floor=paving) + vignette(1066, 640, .7) + board() + stage()


picture('buzhengdi', 1066, 640, backdrop, density=1.5, opaque=True)


def socket(size, art, art_size):
    """An empty place that hints at what belongs there."""
    ground = edged(box(-size / 2 + 2, -size / 2 + 2, size - 4, size - 4, 9), linear('#1c1020', '#3c2838'),
                   1.6)
    return centred(size, size, ground + at(tint(icon(art, size=art_size), '#b89880', .85), opacity=.45))


formation.add('zi_buzheng', *plaque('布阵'))
formation.add('head_icon_none2', *socket(96, 'plus', 40))
formation.add('kuangguangdi_2', *frame(116, 116))
for number, worn in enumerate(('robe', 'long_sword', 'crown', 'talisman'), 1):
    formation.add(f'icon_di_{number}', *socket(84, worn, 58))
formation.add('zi_tian_ming', *upright('天命'))
formation.add('di_tian_ming', *plate(222, 44, '#3c2838'))
formation.add('btn_goto_juese', *button('角色', GREEN, 166, art='helmet'))
