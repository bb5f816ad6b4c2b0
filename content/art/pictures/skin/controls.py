"""Frames, buttons, tabs, bars and arrows that every screen may use."""
from bake.declare import Atlas, picture
from kit.icons import icon
from kit.ink import (GOLD, INK, OCHRE, PALE, RED, SKIN, at, blur, both, box, cutout, dot, flat, line, linear,
                     oval, polygon, shape)
from kit.interface import (BRASS, GREEN, GREY, ORANGE, WELL, arrow, band, button, corners, divider, edged,
                           fill, halo, medallion, notched, panel, plate, symbol, tab, trough, well)
from kit.ornaments import gold_cloud
from kit.parts import cloud_clasp
from kit.piece import centred, piece

base = Atlas('ui_base_atlas')


@base.add('panel_box', 38, 72)
def window_frame():
    """The nine-slice grid leaves 8 points at the sides and 23 above and below for the corner clasps."""
    outline = box(3.5, 3.5, 31, 65, 3)
    clasp = (shape('M1,4Q1,1 4,1H7.4V17L4.2,22L1,17Z', GOLD, depth=0, width=1.2, to=OCHRE)
             + dot(4.2, 6, 1.7, RED))
    clasps = at(both(at(clasp, -19, 0)), 19, 0)
    return (flat(outline, WELL, .3) + line(outline, INK, 6) + line(outline, '#d8a448', 3.2)
            + line(outline, PALE, 1) + clasps + at(clasps, 0, 72, scale_y=-1))


base.add('panel_heidi', *well(32, 33, .66, 5))
base.add('panel_text_di', *piece(36, 33, flat(box(1, 1, 34, 31, 7), '#1c101c', .82)
                                 + line(box(1, 1, 34, 31, 7), BRASS, 1.2, .8)))
base.add('di_zm_2', *piece(41, 41, edged(box(2.5, 2.5, 36, 36, 7), '#2c1a26', 1.6)))
base.add('panel_row', *plate(48, 48))
base.add('panel_row_lit', *plate(48, 48, RED, lit=True))
base.add('panel_window', *piece(112, 112, edged(box(4, 4, 104, 104, 5), '#2c1a26', 3)
                                + line(box(12, 12, 88, 88), GOLD, .8, .5) + corners(12, 12, 88, 88)),
         stretched=True)
base.add('line_gold', *divider(400))
base.add('bg_role_desc', *well(64, 64))
base.add('bantoudi', *plate(240, 75))
base.add('list_select', *plate(240, 75, RED, lit=True))
base.add('role_name_di', *band(280, 48, WELL, .85))
base.add('name_hei_di', *well(260, 70))

base.add('buttonNormal', *button())
base.add('buttonNormal2', *button('', GREEN, 64, 48))
base.add('button_2_normal', *button('', GREEN))
base.add('button_2_down', *button('', GREEN, down=True))
base.add('button_grey', *button('', GREY))
base.add('btn_buy', *button('', RED, 124, 52))
base.add('btn_fuli_orange', *button('', ORANGE, 184, 64))
base.add('btn_refresh', *button('刷新', GREEN, 160, 64, art=icon('renew', colour=PALE)))

RETURN_ARROW = cutout(shape('-36,-10! -6,-35! -6,-21! 20,-15 34,6 24,32! 19,10 -6,2! -6,15!', PALE, to=GOLD),
                      1.3)
base.add('buttonBack', *medallion(at(RETURN_ARROW, 0, 2, .8), '返回', RED, 76))

for lit_name, unlit_name in (('btn_tab_selected', 'btn_tab_no_select'), ('chat_tab_1', 'chat_tab_2')):
    base.add(lit_name, *tab(lit=True))
    base.add(unlit_name, *tab())

CHECK_BOX = centred(56, 56, edged(notched(-20, -20, 40, 40, 4), linear(WELL, '#40283c')))
base.add('check_kuang_0', *CHECK_BOX)
base.add('check_kuang_1', *CHECK_BOX.topped(icon('tick', 3, -3, 48)))

base.add('exp_bar_di', *trough(300, 24))
base.add('exp_bar', *fill(300, 24))
base.add('exp_bar_pre', *fill(300, 24, '#68d848'))

base.add('arrow_normal', *arrow(52))
base.add('mian_arrow_big', *arrow(72))
base.add('xiaosanjiao', *piece(24, 20, shape(polygon('12,2 22,18 2,18'), PALE, depth=0, to=GOLD)))

base.add('btnLight1', *centred(176, 84, blur(flat(box(-72, -26, 144, 52, 10), '#fff8d8'), 5)))
base.add('btnLight3', *halo(104, colour='#fff8d8', opacity=.7))
base.add('btnsub_guang', *halo(150, 110, GOLD, 1))


@base.add('finger', 64, 78)
def finger():
    """The tip is at (10, 0), which the tutorial puts on its target."""
    creases = line('M8,30V41M18,33V43M-6,40V50', '#c88870', 1.4) + flat(oval(0, 7, 3.2, 4), '#fff4ec')
    hand = shape('0,0 6,5 7,27! 13,24 18,30! 23,28 28,34! 33,35 34,48 27,63! 0,63! -12,50 -18,38 -13,35 '
                 '-6,41! -6,5', SKIN, creases, 3, shade='#e06868')
    cuff = shape(box(-4, 60, 35, 13, 3), RED, line('M-4,63H31', GOLD, 3), 2)
    return at(cutout(hand + cuff, 1.2), 10, 3, .98, -17)


tips = Atlas('ui_tip')
tips.add('tip_di',
         *panel(520, 410).topped(at(both(at(gold_cloud(), 34, 3, .3)) + cloud_clasp(GOLD, RED), 0, -189)))
tips.add('tip_close_btn', *medallion(icon('cross', colour=PALE, size=72), colour=RED, size=54))

picture('little_tishi', *piece(48, 50, edged(box(2.5, 2.5, 43, 45, 8), '#281824', 1.8)))
picture('lvduihuo', *symbol('tick', 32))
