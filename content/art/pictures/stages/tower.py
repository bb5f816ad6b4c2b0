"""The tower screen: a point's cell in each of its states."""
from bake.declare import Atlas
from kit.buildings import pagoda
from kit.icons import icon
from kit.ink import (GOLD, INK, LACQUER, PALE, RED, TEAL, WHITE, at, box, clip, flat, gilt, glow, line,
                     linear, polygon)
from kit.interface import GREEN, plaque, stamp
from kit.nature import mist
from kit.ornaments import fret, rays
from kit.piece import piece
from kit.scenery import DUSK, GLOOM, HEAVEN, cloud_sea, clouds, sky

WIDTH, HEIGHT = 148, 460
MIDDLE = WIDTH / 2
OUTLINE = box(4, 4, WIDTH - 8, HEIGHT - 8, 8)

tower = Atlas('ui_tongtianta')


def cell(mood, tiles, mark='', lit=False):
    """The tower above a sea of clouds, with a banner for its name and a plinth for the point's number."""
    banner = polygon([(MIDDLE - 26, 6), (MIDDLE + 26, 6), (MIDDLE + 26, 134), (MIDDLE, 148),
                      (MIDDLE - 26, 134)])
    view = (sky(WIDTH, 392, mood) + glow(MIDDLE, 250, 110, mood.sun, .6)
            + (at(rays(220, PALE, 24, .55), MIDDLE, 280) if lit else '')
            + clouds(mood, [(14, 190, .36), (138, 236, -.34)]) + at(pagoda(6, tiles), MIDDLE, 372, .92)
            + mist(372, 30, WIDTH, mood.haze) + at(cloud_sea(WIDTH * 2, 0, 40, mood), 0, 368, .5)
            + flat(box(0, 392, WIDTH, 68), linear('#45242e', LACQUER)) + line(f'M0,392H{WIDTH}', gilt(), 2.4)
            + fret(8, 443, WIDTH - 16, opacity=.35)
            + flat(banner, RED if lit else INK, .92 if lit else .55) + line(banner, GOLD, 1.4))
    return piece(WIDTH, HEIGHT, clip(OUTLINE, view) + mark + line(OUTLINE, INK, 7.5)
                 + line(OUTLINE, gilt(), 5 if lit else 2.6))


tower.add('zi_tongtianta', *plaque('通天塔'))
tower.add('t_cell_close', *cell(GLOOM, '#484070', icon('lock', MIDDLE, 340, 60)))
tower.add('t_cell_doing', *cell(HEAVEN, RED, lit=True))
tower.add('t_cell_passed', *cell(DUSK, TEAL, stamp('已通关', GREEN, 26).at(MIDDLE, 330)))
tower.add('t_cell_down', *piece(WIDTH, HEIGHT, flat(OUTLINE, WHITE, .6)))
