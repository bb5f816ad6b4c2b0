"""The role-creation screen: the leaders' cards and what stands round them."""
from math import pi, sin

from bake.declare import Atlas
from kit.ink import (AZURE, GOLD, INK, PALE, PLUM, RED, WHITE, at, blur, box, clip, dark, flat, glow, line, linear,
                     oval, polygon, radial, spark)
from kit.interface import band, corners, edged, plaque
from kit.ornaments import bagua
from kit.parts import cloud_clasp
from kit.piece import centred, piece
from kit.scenery import DUSK, cloud_sea, mountains, sky
from pictures.entry.login import grand_button

CARD_WIDTH, CARD_HEIGHT = 200, 300
BACK_WIDTH, BACK_HEIGHT = CARD_WIDTH - 8, CARD_HEIGHT - 8
SWEEP_FRAMES = 6

creation = Atlas('ui_create_role')


@creation.add('create_kuang_di', BACK_WIDTH, BACK_HEIGHT)
def card_back():
    """Evening mountains, with a halo where the leader's head will be."""
    halo = glow(96, 110, 110, PALE, .7) + at(bagua(82, PALE, .55), 96, 110)
    return clip(box(0, 0, BACK_WIDTH, BACK_HEIGHT, 6),
                sky(BACK_WIDTH, BACK_HEIGHT, DUSK) + halo + mountains(BACK_WIDTH, 250, 110, DUSK)
                + cloud_sea(BACK_WIDTH, 262, BACK_HEIGHT, DUSK))


@creation.add('create_kuang', CARD_WIDTH, CARD_HEIGHT)
def card_frame():
    """A gilt frame, open in the middle."""
    outline = box(4.5, 4.5, CARD_WIDTH - 9, CARD_HEIGHT - 9, 8)
    return (line(outline, INK, 9) + line(outline, linear(PALE, GOLD, '#b9772b', GOLD), 5.5)
            + line(outline, PALE, 1) + corners(13, 13, CARD_WIDTH - 26, CARD_HEIGHT - 26)
            + at(cloud_clasp(GOLD, RED), CARD_WIDTH / 2, 10, .74))


@creation.add('kuang_select', CARD_WIDTH + 40, CARD_HEIGHT + 40)
def selection():
    """A glow round the frame."""
    outline = box(19, 19, CARD_WIDTH + 2, CARD_HEIGHT + 2, 12)
    return blur(line(outline, GOLD, 8), 5) + line(outline, '#fff8d8', 2.6)


creation.add('zi_di', *band(136, 36))
creation.add('zi_kuang', *band(310, 42, '#3a1c34'))
creation.add('zi_xuanzezhujiang', *plaque('选择主将', 30))
creation.add('btn_enter_c', *grand_button('开始封神'))
creation.add('create_name_di', *piece(260, 56, edged(box(2.5, 2.5, 255, 51, 8), '#1c101c', 1.8)))
for name, colour in (('blue', AZURE), ('red', RED), ('yellow', '#d89018'), ('purple', PLUM)):
    disc = edged(oval(0, 0, 35), radial(colour, dark(colour, .45)), 3) + line(oval(0, 0, 30.5), PALE, .8, .5)
    creation.add(f'quan_{name}', *centred(78, 78, disc))


@Atlas('createrole_select_eff').frames('select', 184, 240, SWEEP_FRAMES)
def sweep(index):
    """A gleam passing down the card."""
    time = (index + .5) / SWEEP_FRAMES
    y, strength = 20 + 200 * time, sin(time * pi)
    gleam = flat(polygon([(8, y), (176, y - 44), (176, y - 8), (8, y + 36)]), '#fff8d8', .4 * strength)
    return (blur(gleam, 5) + spark(30 + index * 23, y + 14 - index * 6, 15 * strength, WHITE)
            + spark(160 - index * 19, y - 20, 9 * strength, PALE))
