"""The login, account, registration and server list screens."""
from bake.declare import Atlas
from kit.icons import icon
from kit.ink import GOLD, PALE, RED, at, both, box, cutout, flat, gem, glow, line, polygon, shape, title
from kit.interface import (BRASS, GREEN, GREY, ORANGE, button, corners, edged, medallion, plaque, plate,
                           tag)
from kit.ornaments import gold_cloud
from kit.piece import centred, piece

login = Atlas('ui_login_atlas')


def window(paint):
    """A lacquer window for a nine-slice picture: only its middle point stretches."""
    return piece(112, 112, edged(box(4, 4, 104, 104, 6), paint, 3) + line(box(12, 12, 88, 88), GOLD, .8, .5)
                 + corners(12, 12, 88, 88))


login.add('ditu1', *window('#2c1a26'))
login.add('di3', *window('#24161f'))
login.add('ditu2', *plate(48, 48))
login.add('di_input', *piece(40, 40, flat(box(1, 1, 38, 38, 7), '#20121e') + line(box(1, 1, 38, 38, 7), BRASS, 1.6)))
login.add('jiao_input', *centred(48, 48, shape(polygon('-12,-7 12,-7 0,11'), PALE, depth=0, to=GOLD)))


def grand_button(words):
    """The one button that a screen is about, between gold clouds."""
    clouds = cutout(both(at(gold_cloud(), 132, 6, .44)), 1.2)
    return centred(400, 80, clouds + button('', RED, 250, 74).at(0, 0) + title(words, 0, 12, 35, 5))


login.add('btnEntergame', *grand_button('进入游戏'))
login.add('buttonFinish', *medallion(icon('tick', colour=PALE, size=70), '完成', GREEN, 76))
login.add('zi_fuwuqixuanzhe', *plaque('选择服务器', 28))

login.add('zi_tuijian', *tag('推荐', ORANGE, 22))
login.add('zi_huobao', *tag('火爆', RED, 22))
login.add('zi_liuchang', *tag('流畅', GREEN, 22))
for name, colour in (('icon_green_empty', '#48d058'), ('icon_read_full', '#f03828'), ('icon_gray_stop', GREY)):
    login.add(name, *centred(36, 36, glow(0, 0, 18, colour) + gem(0, 0, 11, colour)))
