"""The equipment screens and the bag."""
from bake.declare import Atlas
from kit.effects import HOLY, announcement, beam, sparks
from kit.ink import AZURE, GOLD, OCHRE, PLUM, RED, TEAL, box, linear
from kit.interface import corners, edged, medallion, plaque, slot_frame, slot_ground, symbol
from kit.piece import piece

equip = Atlas('ui_equip')
tips = Atlas('ui_equip_tips')


def tablet(width, height, margin=2):
    """A tall lacquer tablet, a little translucent so that a highlight behind it shows."""
    inner_width = width - 2 * margin
    outline = box(margin + 1, 3, inner_width - 2, height - 6, 10)
    return piece(width, height,
                 edged(outline, linear((0, '#54283c', .82), (.5, '#301828', .82), (1, '#20121c', .82)))
                 + corners(margin + 9, 11, inner_width - 18, height - 22, .6))


equip.add('zi_equip', *plaque('装备'))
equip.add('zi_bag', *plaque('背包'))
equip.add('equip_cell_di', *tablet(260, 478, 5))
for name, art, words, colour in (
        ('equip_type_all', 'chest', '全部', TEAL), ('equip_type_weapen', 'swords', '武器', RED),
        ('equip_type_clothes', 'cuirass', '战袍', AZURE), ('equip_type_fg', 'crown', '法冠', PLUM),
        ('equip_type_hf', 'talisman', '护符', OCHRE), ('bag_tab_all', 'bag', '全部', TEAL),
        ('bag_tab_box', 'chest', '宝箱', AZURE), ('bag_tab_mati', 'herb', '材料', PLUM)):
    equip.add(name, *medallion(art, words, colour, 78))

tips.add('equip_slot_empty', *slot_ground('#504060', 88).topped(symbol('plus', 44).at(0, 0)
                                                                + slot_frame(GOLD, 88).at(0, 0)))

Atlas('strength_success', density=1).frames('success', *announcement('强化成功', 44, count=10))
Atlas('nvpu_huanhua', density=1).frames('change', *beam(HOLY, 200, 260, 8).topped(sparks(HOLY, 200)))
