"""The arena screen: the players' frames and their leaders' faces."""
from bake.declare import Atlas
from cast.luanru import xiaowei
from cast.qunxian import guangchengzi
from cast.xizhou import king_wu
from cast.yinshang import king_zhou
from kit.icons import icon
from kit.ink import (AZURE, GOLD, INK, JADE, LACQUER, PALE, PLUM, STEEL, TEAL, at, box, clip, dark, flat,
                     gilt, light, line, linear, mix, oval, radial)
from kit.interface import band, button, corners, plaque
from kit.ornaments import fret, rays
from kit.piece import centred, piece

WIDTH, HEIGHT = 152, 294
MIDDLE = WIDTH / 2
COPPER = '#d08050'

arena = Atlas('ui_jingjichang')


def frame(ground, metal=None, prize=None):
    """A player's board. The top ten's is rimmed in a metal and has a prize where the others have a button."""
    outline = box(4, 4, WIDTH - 8, HEIGHT - 8, 9)
    inside = (flat(outline, linear(light(ground, .1), mix(ground, LACQUER, .6), LACQUER))
              + at(rays(120, PALE, 20, .35 if metal else .16), MIDDLE, 62)
              + band(WIDTH, 28, INK, .7).at(MIDDLE, 130) + fret(10, HEIGHT - 20, WIDTH - 20, opacity=.3))
    rim = linear(light(metal, .7), metal, dark(metal, .3), light(metal, .4)) if metal else gilt()
    return piece(WIDTH, HEIGHT,
                 clip(outline, inside) + line(outline, INK, 7.5) + line(outline, rim, 5 if metal else 2.2)
                 + corners(12, 12, WIDTH - 24, HEIGHT - 24, .45)
                 + (icon(prize, MIDDLE, 254, 54, metal) if prize else ''))


def face(figure, colour):
    """A leader in a round gilt frame."""
    disc = oval(0, 0, 47)
    return centred(104, 104, flat(disc, radial(light(colour, .5), colour))
                   + clip(disc, at(figure.bust(), -1, 10, .56)) + line(disc, INK, 7) + line(disc, gilt(), 4))


arena.add('zi_jingjichang', *plaque('竞技场'))
arena.add('btnJingji', *button(width=120, height=52))
arena.add('jj_kuang_normal', *frame(TEAL))
arena.add('jj_kuang_gold', *frame('#b8302c', GOLD, 'crown'))
arena.add('jj_kuang_sliver', *frame(AZURE, STEEL, 'trophy'))
arena.add('jj_kuang_crop', *frame(PLUM, COPPER, 'medal'))
arena.add('jingji_head_1', *face(xiaowei(), PLUM))
arena.add('jingji_head_2', *face(king_zhou(), '#c87830'))
arena.add('jingji_head_3', *face(king_wu(), AZURE))
arena.add('jingji_head_4', *face(guangchengzi(), JADE))
