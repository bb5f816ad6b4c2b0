"""The tavern, the hero screen, and the screens for advancing and for souls."""
from bake.declare import Atlas
from kit.effects import HOLY, beam, burst, fireworks
from kit.ink import (GOLD, INK, LACQUER, PALE, PLUM, RED, at, box, clip, flat, gem, gilt, glow, line, linear,
                     mix)
from kit.interface import (GREEN, band, button, corners, divider, panel, plaque, plate, pointer, shout,
                           sunburst, well)
from kit.ornaments import bagua, gold_cloud
from kit.piece import centred, piece

tavern = Atlas('ui_zhaomu')
hero = Atlas('ui_role_panel')
advance = Atlas('ui_upgrade')
souls = Atlas('ui_xihun')


def success_window(width=440, height=500):
    """A lacquer window under a red banner, with rays behind the hero's head."""
    middle = width / 2
    return piece(width, height,
                 panel(width - 40, height - 50).at(middle, height / 2 + 25) + sunburst(220).at(middle, 170)
                 + well(300, 220, .5).at(middle, 352) + band(width, 70).at(middle, 56)
                 + at(gold_cloud(), width - 62, 70, .45) + at(gold_cloud(), 62, 70, .45, flip=True))


tavern.add('zi_zhaomu', *plaque('招募'))

hero.add('title_jsxx', *plaque('角色信息'))
hero.add('btnGreenBreak', *button('分解', GREEN, art='furnace'))
hero.add('jiewei_text_di', *plate(64, 64, '#3c3050'))
hero.add('jiewei_di_1', *centred(28, 28, glow(0, 0, 14, GOLD) + gem(0, 0, 8, RED)))
hero.add('jiewei_di_2', *divider(690))

advance.add('zi_jinjie', *plaque('进阶'))
advance.add('arrow_jie', *centred(120, 120, glow(0, 0, 60, PALE, .6) + pointer(84, GOLD).at(0, 0)))
advance.add('btn_fengsheng', *button(colour='#f8e0a0'))
advance.add('bg_jie_chenggong', *success_window())
advance.add('zi_jingjiechenggong', *shout('进阶成功', 48))
advance.add('dikuang_fs', *well(48, 48))
advance.add('youhuadongtishi', *pointer(44, GOLD))
advance.add('huadongtishi', *pointer(44, GOLD).mirrored())
Atlas('chuanchengguang', density=1).frames(
    'light', *beam(HOLY, 460, 460, 12).topped(burst(HOLY, 460, 12)).topped(fireworks(460, 12)))

souls.add('zi_shengji', *plaque('升级'))
