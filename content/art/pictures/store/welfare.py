"""The welfare screen's frame, tabs and headings, and the online reward."""
from bake.declare import Atlas, picture
from cast.xizhou import jiang_ziya
from kit.buildings import pagoda, palace
from kit.icons import icon
from kit.ink import (AZURE, GOLD, INK, JADE, PALE, PLUM, RED, TEAL, at, box, dark, flat, gilt, glow, line,
                     linear, polygon)
from kit.interface import (BLUE_INK, GREEN_INK, INDIGO, ORANGE, WELL, band, caption, corners, edged, enamel,
                           medallion, pedestal, plaque, plate, scene_card, shout, sunburst, symbol)
from kit.nature import blossom_tree, crane
from kit.ornaments import cloud, rays
from kit.piece import centred, piece
from kit.scenery import AUTUMN, MOONLIT, cloud_sea, landscape, paving
from pictures.store.treasure import glints, hanging_lantern, heap

TABS = (('first', 'gift', '首充礼包', RED), ('leiji', 'treasure_bowl', '累计充值', PLUM),
        ('login', 'calendar', '登录奖励', TEAL), ('challeng', 'trophy', '每日俸禄', AZURE),
        ('levelup', 'rise', '升级奖励', ORANGE), ('tili', 'peach', '领取体力', JADE),
        ('month', 'moon_card', '月卡', INDIGO))

base = Atlas('ui_fuli_1_base')
base.add('zi_fuli', *plaque('福利'))
for name, art, words, colour in TABS:
    base.add(f'btn_reward_{name}', *centred(112, 92, medallion(art, words, colour).at(0, 0)))
base.add('fuli_kuang', *piece(112, 112, line(box(3, 3, 106, 106, 5), INK, 6)
                              + line(box(3, 3, 106, 106, 5), gilt(), 3) + corners(9, 9, 94, 94, .5)))
base.add('fuli_box_di', *plate(64, 64, '#7c2c38', lit=True))
base.add('title_di_left',
         *piece(56, 250, edged(polygon([(3, 2), (53, 2), (53, 226), (28, 246), (3, 226)]), enamel(RED))
                + icon('coin', 28, 26, 26)))
base.add('plus_fuli', *symbol('plus', 64))
base.add('title_jiangli', *plaque('奖励', 24))
base.add('zi_leijichongzhifanli', *shout('累计充值返利', 44))
base.add('zi_leijichongzhi', *caption('累计充值：', 24))
base.add('fuli_hoard', *centred(730, 302, at(rays(170, PALE, 26, .3), 0, -20) + glow(0, -20, 120, GOLD, .35)
                                + at(heap(4), -268, 142) + at(heap(4, seed=4), 268, 142)))


def gift_card(width=860, height=292):
    """An autumn terrace, shaded enough for the writing on it."""
    maple = blossom_tree('#f08840')
    trees = at(maple, 40, 250, 1.7) + at(maple, width - 40, 250, 1.7, flip=True)
    shade = linear((0, WELL, .1), (.14, WELL, .62), (.86, WELL, .62), (1, WELL, .1), to=(1, 0))
    return scene_card(width, height, landscape(width, height, AUTUMN, floor=paving, front=trees)
                      + flat(box(0, 0, width, height), shade)
                      + flat(box(0, height - 60, width, 60), linear((0, WELL, 0), (1, WELL, .8))), RED)


def elder():
    """The old man who hands out peaches; the screen mirrors him."""
    figure = jiang_ziya()
    return at(figure.draw(figure.stance), 112, 234, .7, flip=True)


gifts = Atlas('ui_fuli_2_firstcharge')
gifts.add('firstcharge_bg', *gift_card())
gifts.add('zi_soucichong', *shout('首次充值 豪礼相送', 46))
gifts.add('zi_kehuodezi', *caption('即可获得以下全部奖励', 24))
gifts.add('ziTili1', *shout('一日三餐 体力免费', 46, GREEN_INK))
gifts.add('ziTili2', *caption('按时来吃蟠桃，闯关更有精神', 24))
picture('npc_laotou', 216, 240, elder)

online = Atlas('ui_fuli_3_online')
online.add('title_zaixianjiangli', *shout('在线奖励', 46))
online.add('zi_shijianjue', *band(380, 42).topped(caption('时间越久，奖励越丰厚', 24).at(0, 0)))
online.add('image_ol_jiangli', *plaque('本次奖励', 24))
online.add('fuli_box', *centred(380, 290, sunburst(290).at(0, 0) + pedestal(300).at(0, 96)
                                + icon('open_chest', 0, 4, 200) + at(heap(3, 44), -112, 118)
                                + at(heap(2, 44), 116, 118) + icon('hourglass', 128, -66, 64)))


def month_card(width=986, height=486):
    """The card rises over a moonlit palace; the lower part stays quiet for the terms and the button."""
    view = landscape(width, height, MOONLIT, floor=cloud_sea, horizon=.66,
                     behind=at(palace(), 140, 330, 1.1) + at(pagoda(4), 860, 330, 1.1))
    lanterns = hanging_lantern(60, 36) + hanging_lantern(width - 60, 36)
    shade = linear((0, WELL, 0), (.3, dark(INDIGO, .7), .85), (1, WELL, .92))
    return scene_card(width, height,
                      view + lanterns + at(crane(), 250, 130) + at(crane(), 740, 160, .8, flip=True)
                      + flat(box(0, 280, width, height - 280), shade)
                      + sunburst(330).at(493, 206) + icon('moon_card', 493, 204, 220)
                      + at(heap(4, 46), 322, 316) + at(heap(4, 46, 3), 664, 316) + at(cloud(), 400, 308, .7)
                      + at(cloud(), 586, 308, .7, flip=True) + glints(800, 240, 14, 5, 493, 160)
                      + shout('至尊月卡 天天领元宝', 46).at(493, 62), AZURE)


month = Atlas('ui_fuli_4_monthcard', density=1.5)
month.add('bg_monthcard', *piece(986, 509, at(month_card().draw(), 0, 23)))
month.add('zi_100yuanbao', *shout('每天领100元宝', 34))
month.add('zi_30tianjifen', *shout('30天仅需30积分', 34, BLUE_INK))
