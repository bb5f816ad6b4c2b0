"""The escort: a road that repeats sideways, the scene's counters, and its two windows."""
from bake.declare import Atlas, picture
from kit.buildings import archway, pagoda, stone_lamp
from kit.icons import icon
from kit.ink import GOLD, INK, JADE, OCHRE, PAPER, RED, at, box, brush, each, flat, linear, oval
from kit.interface import badge, edged, frame, lacquer, medallion, panel, plaque, plate, pointer, well
from kit.nature import blossom_tree, grass, mist, pine, ridge, rock, scatter, willow
from kit.piece import piece
from kit.scenery import SPRING, clouds, sky

WIDTH, HEIGHT = 1280, 640
HORIZON, ROAD_TOP, ROAD_BOTTOM = 150, 196, 528
EARTH = ('#ecd4a0', '#d0a874', '#b08860')

escort = Atlas('ui_escort')


def repeating(fragment):
    """What leaves the picture on one side comes in on the other."""
    return each(lambda shift: at(fragment, shift), (-WIDTH, 0, WIDTH))


def verge(y, towards, colour):
    """Grass from a wavy edge at `y` to a straight one at `towards`."""
    waves = 'q40,-9 80,0t80,0' * (WIDTH // 160)
    return flat(f'M0,{y}{waves}V{towards}H0Z', colour)


def distance():
    """The sky and two ranges of mountains."""
    far = ridge([(x, HORIZON + 14, 70, tall) for x, tall in ((90, 120), (400, 96), (700, 132), (1010, 104))],
                *SPRING.far, SPRING.haze, 3, .5)
    near = ridge([(x, HORIZON + 20, 64, tall) for x, tall in ((240, 118), (560, 84), (860, 110), (1160, 96))],
                 *SPRING.near, SPRING.haze, 4)
    return (sky(WIDTH, HORIZON, SPRING)
            + repeating(far + near + clouds(SPRING, [(330, 60, .45), (930, 48, -.4)]))
            + mist(HORIZON, 22, WIDTH, SPRING.haze, .7))


@picture('yuepaobg', WIDTH, HEIGHT, density=1.5, opaque=True)
def road():
    """The way to Western Qi."""
    ruts = scatter(lambda size: brush('-70,0 0,2 70,0', OCHRE, 0, 4 * size, 0, opacity=.22), 34,
                   (0, ROAD_TOP + 24, WIDTH, 290), 2)
    pebbles = scatter(lambda size: flat(oval(0, 0, 8 * size, 3.4 * size), '#80604c', .45)
                      + flat(oval(1, -1, 6 * size, 2 * size), PAPER, .7),
                      46, (0, ROAD_TOP + 20, WIDTH, 300), 3)
    wayside = each(lambda thing, x, scale: at(thing, x, 182, scale),
                   [(willow(), 70, .75), (blossom_tree(), 250, .7), (stone_lamp(), 350, .45),
                    (pine(), 480, .8), (archway('西岐'), 680, .52), (blossom_tree(), 860, .62),
                    (pagoda(3), 1010, .75), (rock(cap=JADE), 1130, .5), (pine(), 1200, .65)])
    meadow = (scatter(lambda size: at(grass(), scale=size * 1.5), 54, (0, ROAD_BOTTOM + 20, WIDTH, 96), 5)
              + each(lambda x, y, scale: at(rock(cap=JADE), x, y, scale), [(200, 626, .8), (820, 610, .55)]))
    return (distance() + flat(box(0, ROAD_TOP - 12, WIDTH, HEIGHT), linear(*EARTH))
            + repeating(ruts + pebbles) + verge(ROAD_TOP, HORIZON, linear('#c4dc90', '#78b070'))
            + verge(ROAD_BOTTOM, HEIGHT, linear('#68a868', '#24585c')) + repeating(wayside + meadow))


def window():
    """The game closes it on a touch within the 102 x 81 points of its top right corner."""
    close = badge(colour=RED, size=58).topped(icon('cross', size=30, colour=PAPER))
    return piece(842, 470, at(panel(822, 448).draw(), 10, 20) + close.at(806, 40))


escort.add('hs_shengwang_di', *piece(250, 48, plate(236, 42).at(130, 24) + icon('medal', 26, 24, 46)))
escort.add('hs_center_di', *piece(240, 80, edged('M3,-4H237V56q0,18 -20,18H23q-20,0 -20,-18Z', lacquer())))
escort.add('hs_text_di', *plate(210, 40))
escort.add('hs_bottom_di', *well(420, 78, .7))
escort.add('btn_hs', *medallion('cart', '护送', RED, 116))
escort.add('hs_pop_panel', *window())
escort.add('zi_qinqing', *plaque('护送封神令'))
escort.add('hs_jiantou', *pointer(44, GOLD))
escort.add('icon_select_guang', *frame(116, 116, radius=12))
escort.add('icon_hei_mask', *piece(96, 96, flat(box(0, 0, 96, 96, 10), INK)))
