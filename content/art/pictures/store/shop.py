"""The shop: the offers of heroes, and the cells and details of goods."""
from bake.declare import Atlas
from kit.ink import NIGHT, PALE, at, box, flat, glow, linear
from kit.interface import WELL, button, corners, divider, plaque, plate, rank_star, scene_card
from kit.ornaments import bagua, rays
from kit.piece import piece
from kit.scenery import HEAVEN, cloud_sea, landscape

OFFER = (290, 316)
CELL = (294, 140)
DETAILS = (410, 446)

shop = Atlas('ui_shop')
shop.add('zi_shangcheng', *plaque('商城'))
shop.add('btnpull', *button(width=196, height=64))
shop.add('pingji', *rank_star(25))
shop.add('pullbg', *scene_card(*OFFER, landscape(*OFFER, HEAVEN, floor=cloud_sea, horizon=.74)
                               + at(rays(190, PALE, 26, .6), 145, 150) + glow(145, 160, 120, PALE, .6)))
shop.add('pullbg2', *piece(272, 41, flat(box(0, 0, 272, 41, 4), linear(WELL, '#45242e'))))
shop.add('item_cell_1', *plate(*CELL))
shop.add('item_cell_2', *plate(*CELL, '#b83830', lit=True))
shop.add('iten_Info_di',
         *piece(*DETAILS, plate(*DETAILS, NIGHT, lit=True).draw() + at(bagua(140, PALE, .06), 205, 270)
                + glow(88, 86, 82, PALE, .22) + divider(340).at(205, 167) + corners(11, 11, 388, 424, .5)))
