"""The stage screen: the chapter list, the tiles of the strip and their buttons."""
from bake.declare import Atlas
from kit.icons import icon
from kit.ink import (AZURE, GOLD, INK, LACQUER, PALE, PLUM, RED, TEAL, at, both, box, clip, dark, flat, gilt,
                     glow, light, line, linear, mix, polygon, text)
from kit.interface import (GREEN, GREY, INDIGO, corners, edged, enamel, item, medallion, notched, plaque,
                           plate, rank_star)
from kit.nature import ridge
from kit.ornaments import cloud, fret, gold_cloud, rays
from kit.piece import centred, piece

TILE_WIDTH, TILE_HEIGHT = 122, 452
CELL_WIDTH, CELL_HEIGHT = 278, 96

stages = Atlas('ui_guanka')


def chapter_cell(colour, lit=False):
    """A lacquer board with mountains along its foot; the game writes the name."""
    outline = notched(5, 6, CELL_WIDTH - 10, CELL_HEIGHT - 12, 9)
    peaks = [(26, 104, 40, 70), (74, 104, 32, 44), (204, 104, 32, 40), (254, 104, 42, 74)]
    view = at(ridge(peaks, light(colour, .25), colour, dark(colour, .4), 3, .5), opacity=.55)
    if lit:
        view = at(rays(170, PALE, 24, .3), CELL_WIDTH / 2, CELL_HEIGHT) + view
    wings = at(both(at(gold_cloud(), 92, 0, .3, flip=True)), CELL_WIDTH / 2, 80) if lit else ''
    paint = enamel(colour) if lit else linear(mix(colour, LACQUER, .3), mix(colour, LACQUER, .75))
    return piece(CELL_WIDTH, CELL_HEIGHT,
                 edged(outline, paint, 3 if lit else 1.8) + clip(outline, view)
                 + line(notched(11, 12, CELL_WIDTH - 22, CELL_HEIGHT - 24, 7), PALE, .7, .45) + wings)


def tile(colour, grand=False):
    """A hanging picture: a banner for the name, a hilltop for the enemy and a plinth for the button."""
    middle = TILE_WIDTH / 2
    outline = box(4, 4, TILE_WIDTH - 8, TILE_HEIGHT - 8, 8)
    haze = light(colour, .55)
    view = (flat(outline, linear((0, dark(colour, .6)), (.4, colour), (.72, haze), (1, haze)))
            + glow(middle, 282, 84, PALE, .75) + (at(rays(130, PALE, 20, .45), middle, 282) if grand else '')
            + ridge([(8, 356, 34, 130), (112, 356, 32, 104)], dark(colour, .2), colour, haze, 4, .6)
            + at(cloud(), 20, 346, .42) + at(cloud(), 104, 348, .42, flip=True)
            + flat(box(0, 352, TILE_WIDTH, 100), linear('#45242e', LACQUER))
            + line(f'M0,352H{TILE_WIDTH}', gilt(), 2.4) + fret(8, 434, TILE_WIDTH - 16, opacity=.35))
    banner = polygon([(47, 6), (97, 6), (97, 204), (72, 218), (47, 204)])
    return piece(TILE_WIDTH, TILE_HEIGHT,
                 clip(outline, view + flat(banner, INK, .5) + line(banner, GOLD, 1.2, .8))
                 + line(outline, INK, 7.5) + line(outline, gilt(), 4.6 if grand else 3)
                 + (line(outline, light(colour, .2), 1.4) if grand else ''))


def any_fate_card(quality, colour):
    """Stands for whichever fate card of that quality may drop."""
    mark = text('?', 22, 32, 36, PALE)
    return item(icon('cards', size=84, colour=colour) + mark, quality)


stages.add('zi_guanka', *plaque('闯关'))
stages.add('guanka_cell_di', *piece(96, 96, plate(96, 96, '#38284c').draw() + corners(10, 10, 76, 76, .55)))
stages.add('guanka_chapter_di1', *chapter_cell(TEAL))
stages.add('guanka_chapter_di2', *chapter_cell(RED, lit=True))
stages.add('guanka_chapter_di3', *chapter_cell(GREY).dimmed())
stages.add('guanka_di_1', *tile('#b8382c', grand=True))
stages.add('guanka_di_2', *tile(mix(AZURE, TEAL, .5)))
stages.add('guanka_di_3', *tile(mix(PLUM, INDIGO, .2), grand=True))
stages.add('star_guanka', *rank_star(34))
stages.add('btn_fight_gk', *medallion('swords', '战斗', RED, 82))
stages.add('btn_get_gk', *medallion('gift', '领取', GREEN, 82))
stages.add('card_random', *any_fate_card(3, PLUM))
stages.add('card_random2', *any_fate_card(4, '#d86414'))
