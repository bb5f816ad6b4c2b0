"""The large hero card. The portrait goes between the base and the frame."""
from functools import partial

from bake.declare import Atlas
from kit.icons import icon
from kit.ink import (GOLD, INK, OCHRE, PALE, QUALITY, RED, at, box, clip, dark, each, flat, gilt, glow,
                     light, line, linear, mix, oval, polygon, radial)
from kit.interface import GREEN, corners, edged, enamel, lacquer, rank_star, stamp
from kit.nature import ridge
from kit.ornaments import bagua, cloud, fret
from kit.parts import cloud_clasp
from kit.piece import centred, piece

WIDTH, HEIGHT = 230, 337
FACE = box(-109, -159, 218, 321, 10)
NIGHT, EMPTY = '#303878', '#288868'

cards = Atlas('herocard')


def on_card(body):
    return at(body, WIDTH / 2, HEIGHT / 2)


def sky(colour):
    beam = flat(polygon('0,0 -13,-260 13,-260'), PALE, .09)
    return (flat(FACE, linear(dark(colour, .25), light(colour, .1), light(colour, .55)))
            + each(lambda turn: at(beam, 0, -50, turn=turn), range(0, 360, 15)))


def crags(colour):
    return ridge([(-90, 120, 70, 150), (96, 120, 70, 130)], dark(colour, .35), colour, light(colour, .4), 2)


def hero_base(colour):
    """A sun between two crags."""
    sun = (glow(0, -50, 150, PALE, .6) + flat(oval(0, -52, 84), radial('#fffbe8', mix(colour, PALE, .85)))
           + line(oval(0, -52, 91), PALE, 1.8))
    return on_card(clip(FACE, sky(colour) + sun + crags(colour)))


def rim(inlay):
    return (line(FACE, INK, 11) + line(FACE, gilt(), 8) + line(FACE, '#70340c', 4.6) + line(FACE, inlay, 2.8)
            + corners(-101, -151, 202, 305, .7) + at(cloud_clasp(GOLD, RED), 0, -155, .85))


def name_plate():
    return (flat(box(-111, 102, 222, 64), lacquer()) + line('M-111,102H111', GOLD, 2)
            + fret(-70, 144, 140, unit=1.9, opacity=.45))


def frame(inlay):
    """Clouds hide the portrait's feet and carry the stars."""
    puff = cloud('#ece0e8', '#8878a8')
    shade = flat(box(-111, 58, 222, 46), linear((0, INK, 0), (1, INK, .7)))
    clouds = at(puff, -84, 94, .62, flip=True) + at(puff, 88, 96, .58)
    return on_card(clip(FACE, clouds + shade + name_plate()) + rim(inlay))


@cards.add('card_lock', WIDTH, HEIGHT)
def locked():
    """The level is written on the band below the padlock."""
    ribbon = (flat(box(-111, -2, 222, 36), INK, .7)
              + each(lambda y: line(f'M-111,{y}H111', GOLD, 1, .6), (-2, 34)))
    return on_card(clip(FACE, sky(NIGHT) + at(bagua(88, PALE, .4), 0, -52) + crags(NIGHT) + ribbon
                        + glow(0, -52, 70, GOLD, .5) + icon('lock', 0, -52, 84) + name_plate())
                   + rim('#9890a8'))


cards.add('card_di', WIDTH, HEIGHT, lambda: hero_base(EMPTY) + on_card(at(bagua(76, OCHRE, .8), 0, -52)))
cards.add('kuang_gold', WIDTH, HEIGHT, partial(frame, QUALITY[5]))
cards.add('kuang_green', WIDTH, HEIGHT, partial(frame, QUALITY[1]))
cards.add('main_star', *rank_star(28))
cards.add('bantoudi_wenzi',
          *piece(68, 32, edged(polygon('2,2 66,2 60,16 66,30 2,30'), enamel('#901820'), 1.4)))
cards.add('flag_has', *centred(104, 84, stamp('已拥有', GREEN, 20).at(-4, 0)))
