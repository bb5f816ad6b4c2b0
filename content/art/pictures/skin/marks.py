"""Currencies, stars, flags, head frames and digits."""
from bake.declare import Atlas
from kit.effects import HOLY
from kit.icons import SOUL_COLOURS, icon
from kit.ink import (AZURE, DIGITS, GOLD, JADE, LACQUER, PALE, PLUM, RED, TEAL, WHITE, at, both, box, cutout,
                     dark, dot, flat, gem, glow, radial, rod, shape, spark, title)
from kit.interface import (BLUE_INK, FIRE_INK, GREEN_INK, INDIGO, WELL, badge, digit, frame, halo, item,
                           lettering, pedestal, plate, rank_star, scene_card, slot_frame, slot_ground, symbol,
                           tag)
from kit.ornaments import bagua, rays
from kit.piece import centred

base = Atlas('ui_base_atlas')
EXPERIENCE = lettering('EXP', 36, GREEN_INK, DIGITS)

for names, art in [(('icon_yuanbao', 'item_yuanbao', 'icon_gold_ts'), 'ingot'),
                   (('icon_sliver', 'icon_sliver_ts'), 'silver'), (('icon_tili_ts',), 'peach'),
                   (('zi_shengwang',), 'medal'), (('small_ico_lingqi',), 'spirit')]:
    for name in names:
        base.add(name, *symbol(art))
base.add('item_jifen', *symbol('jade_disc', 40))
base.add('zi_exp', *centred(54, 36, at(EXPERIENCE, scale=.64)))

base.add('icon_jinyuanbao', *item('ingot', '#e84830'))
base.add('icon_yinliang', *item('silver', 2))
base.add('icon_shengwang', *item('medal', 3))
base.add('icon_lingqi', *item('spirit', TEAL))
base.add('icon_tili', *item('peach', 1))
base.add('jinengtubiao', *item('bag'))

items = Atlas('icon_item')
items.add('icon_exp', *item(icon('book', colour=JADE) + at(EXPERIENCE, 0, 22, .85), 1))
items.add('icon_huobi', *item('coins', 3))
items.add('icon_card', *item('cards', 2))
items.add('icon_chip', *item('shards', 4))
items.add('icon_equip', *item('cuirass', 3))

souls = Atlas('icon_hun')
for quality, (kind, colour) in enumerate(SOUL_COLOURS.items(), 1):
    night = slot_ground(dark(colour, .55))
    souls.add(f'hun_{kind}',
              *night.topped(icon('soul', size=64, colour=colour) + slot_frame(quality).at(0, 0)))

base.add('star_small', *rank_star(30))
base.add('star_small_empty', *rank_star(30, lit=False))
base.add('star_tip', *rank_star(36))
base.add('tip_ball_red', *badge())
base.add('icon_lock', *symbol('lock', 48))
base.add('dian_white', *halo(44, colour=HOLY, opacity=1).topped(dot(0, 0, 6, WHITE) + spark(0, 0, 17)))
base.add('card_frag', *badge('碎', PLUM, 42))
base.add('card_add', *scene_card(114, 146, flat(box(0, 0, 114, 146), radial(INDIGO, LACQUER)))
         .topped(bagua(42, PALE, .16) + icon('plus', size=48)))
base.add('flag_onfight', *tag('出战', RED, 20))
base.add('icon_shadow', *centred(110, 32, glow(0, 0, 55, WELL, .9, 16)))
base.add('role_bg_quan', *pedestal(280))
base.add('role_bg_guang', *halo(380, colour=GOLD, opacity=.5).topped(rays(190, PALE, 24, .4)))


def camp_flag(words, colour):
    """A hanging standard with the camp's name."""
    cloth = shape('-27,-30! 27,-30! 27,22! 0,37! -27,22!', colour, depth=4, trim=GOLD)
    return centred(72, 80, cutout(cloth + rod('M-30,-32H30', GOLD, 3.6) + both(gem(31, -32, 3.4)), 1)
                   + title(words[0], 0, -4, 22, 0) + title(words[1], 0, 19, 22, 0))


for names, camp, colour in [(('camp_xizhou',), '西周', AZURE), (('camp_shang', 'camp_yishang'), '殷商', RED),
                            (('camp_qunxian',), '群仙', '#d09020'),
                            (('camp_xluan', 'camp_luanru'), '乱入', PLUM)]:
    for name in names:
        base.add(name, *camp_flag(camp, colour))

# The hero list shows "normal" for the selected hero and "selected" for the others.
base.add('head_cell_di_normal', *plate(286, 114, '#701c28', lit=True).topped(frame(292, 120).at(0, 0)))
base.add('head_cell_di_selected', *plate(286, 114, '#402838'))

heads = Atlas('head_icon_bg')
for colour_name, quality in (('blue', 2), ('purple', 3), ('orange', 4), ('red', 6)):
    heads.add(f'head_bg_{colour_name}', *slot_ground(quality, 92))
    heads.add(f'head_kuang_{colour_name}', *slot_frame(quality, 96))

numbers = Atlas('number_normal')
numbers.add('number_jian', *digit('-', FIRE_INK))
numbers.add('number_jia', *digit('+', GREEN_INK))
numbers.add('number_blue_sub', *digit('-', BLUE_INK))
for colour_name, inks in (('red', FIRE_INK), ('green', GREEN_INK), ('blue', BLUE_INK)):
    for figure in '0123456789':
        numbers.add(f'number_{colour_name}_{figure}', *digit(figure, inks))
