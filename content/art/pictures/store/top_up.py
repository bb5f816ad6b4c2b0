"""The top-up store: its product cards, their heaps of gold and their figures."""
from bake.declare import Atlas
from kit.icons import icon
from kit.ink import GOLD, PALE, RED, TEAL, TITLE, at, box, dark, flat, glow, linear, star, text, title
from kit.interface import (GREEN, band, button, caption, digit, divider, edged, enamel, plaque, scene_card,
                           shout, symbol)
from kit.ornaments import cloud, rays
from kit.piece import centred, piece
from pictures.store.treasure import glints, heap

CARD_WIDTH, CARD_HEIGHT = 210, 322
PACK = (190, 136)

store = Atlas('ui_charge')
store.add('zi_chongzhi', *plaque('充值'))
store.add('btn_chongzhi', *button(colour=GREEN, width=164))
store.add('jifen_tiao_left',
          *centred(120, 48, symbol('jade_disc', 48).at(-8, 0) + title('积分', 36, 7, 20)))
store.add('zi_yuanbao', *caption('元宝', 24))
store.add('shouchongdouble', *band(186, 34).topped(title('首充双倍', 0, 8, 21)))
store.add('charge_double_tip',
          *piece(640, 54, icon('ingots', 30, 27, 52) + shout('首充双倍', 36).at(148, 27)
                 + caption('充值送积分，积分换月卡', 24).at(392, 29)))
store.add('quan_jifen', *centred(76, 76, edged(star(35, 30, 14), enamel(TEAL), 1.8)
                                 + text('积分', 0, 21, 15, PALE, font=TITLE)))
for figure in '0123456789':
    store.add(f'chongzhi_{figure}', *digit(figure, size=36))


def card():
    """Gold shines on cinnabar above; the amounts stand on lacquer below."""
    ground = linear((0, dark(RED, .5)), (.3, RED), (.56, '#45242e'), (1, '#1a1019'))
    return scene_card(CARD_WIDTH, CARD_HEIGHT,
                      flat(box(0, 0, CARD_WIDTH, CARD_HEIGHT), ground) + at(rays(130, PALE, 22, .45), 105, 96)
                      + glow(105, 96, 80, GOLD, .6) + at(cloud(), 30, 160, .55)
                      + at(cloud(), 180, 160, .55, flip=True) + divider(160).at(105, 274))


store.add('box_chongzhi', *card())

PACKS = (
    icon('ingot', 0, 12, 92),
    icon('ingots', 0, 6, 116),
    icon('bag', 0, -2, 122) + at(heap(2, 44), -52, 62) + at(heap(1, 44), 56, 62),
    at(heap(4, 56), 0, 58),
    icon('open_chest', 0, -2, 128) + at(heap(2, 42), -58, 64) + at(heap(2, 42), 58, 64),
    icon('treasure_bowl', 0, -4, 134) + at(heap(3, 34), -52, 66) + at(heap(3, 34), 52, 66),
)
for number, pack in enumerate(PACKS, 1):
    store.add(f'chongzhi_pack_{number}', *centred(*PACK, pack + glints(150, 110, number + 1, number)))
