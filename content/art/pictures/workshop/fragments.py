"""Fragments, robbing and decomposing."""
from bake.declare import Atlas
from kit.ink import PALE
from kit.interface import GREEN, ORANGE, badge, button, panel, plaque, symbol
from kit.ornaments import shadow
from kit.piece import piece
from pictures.workshop.equipment import tablet

chip = Atlas('ui_chip')
chip.add('zi_suipian', *plaque('碎片'))
chip.add('zi_qiangduo', *plaque('碎片抢夺'))
chip.add('zi_qiangduo2', *plaque('选择对手'))
chip.add('chip_tiao_bg', *tablet(185, 394))
chip.add('card_shadow', *piece(130, 28, shadow(65, 14, 60, .5)))
chip.add('btnOrange', *button('', ORANGE, 136, 52))
chip.add('chip_pop_panel', *panel(660, 540))

decompose = Atlas('ui_break')
decompose.add('zi_fenjie', *plaque('分解'))
decompose.add('flag_seleceted', *badge('', GREEN, 46).topped(symbol('tick', 32, PALE).at(0, 0)))

result = Atlas('tip_pop')
result.add('tip_pop_di', *panel(648, 366))
result.add('tip_pop_title', *plaque('分解成功'))
