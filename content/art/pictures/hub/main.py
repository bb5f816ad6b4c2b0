"""The hub's bars and buttons. Their sizes fit the touch areas and tutorial frames of the hub's code."""
from bake.declare import Atlas, picture
from kit.icons import icon
from kit.ink import CORAL, PLUM, RED, TEAL, at, both, box, each, gem, linear, title
from kit.interface import GREEN, INDIGO, arrow, band, button, edged, fill, lacquer, medallion, trough, well
from kit.ornaments import fret, gold_cloud
from kit.piece import centred, piece

WIDTH = 1066
hub = Atlas('ui_main_atlas')


def feature(name, art, words, colour, width, height, scale):
    """A lettered medallion on a canvas of exactly this size."""
    hub.add(name, *centred(width, height, medallion(art, words, colour).at(0, 0, scale)))


for top in [('btn_qiyu', 'vista', '奇遇'), ('btn_fuli', 'gift', '福利'), ('btn_guaji', 'lotus_seat', '挂机'),
            ('btn_moneytree', 'money_tree', '招财'), ('btn_richang', 'scroll', '日常'),
            ('btn_jingjichang', 'shield', '竞技场'), ('btn_tongtianta', 'tower', '通天塔')]:
    feature(*top, TEAL, 75, 86, .98)
feature('btn_chuangguan', 'gate', '闯关', CORAL, 84, 92, 1.05)
feature('btn_reward_ol', 'chest', '在线奖励', TEAL, 86, 86, .98)
feature('btn_monthcard', 'moon_card', '月卡', PLUM, 86, 80, .9)
feature('btn_shengbing', 'heaven_sword', '神兵天降', PLUM, 84, 80, .9)

for bottom in [('btn_b_juese', 'helmet', '角色'), ('btn_b_equip', 'cuirass', '装备'),
               ('btn_b_card', 'cards', '命格卡牌'), ('btn_b_huntming', 'compass', '神迹猎命'),
               ('btn_b_rob', 'swords', '抢夺'), ('btn_b_zhaomu', 'wine', '招募'),
               ('btn_b_chip', 'shards', '碎片'), ('btn_b_break', 'furnace', '分解'),
               ('btn_banghui', 'pennant', '帮会'), ('btn_b_friend', 'friends', '好友'),
               ('btn_b_tujian', 'book', '图鉴'), ('btn_b_set', 'cog', '设置')]:
    # The strip cuts off what rises above it, so these leave room for a counter ball.
    hub.add(bottom[0], *centred(84, 79, medallion(*bottom[1:], INDIGO).at(0, -.5, .9)))
feature('btn_b_chat', 'chat', '聊天', TEAL, 70, 78, .9)
feature('btn_b_bag', 'bag', '背包', TEAL, 70, 85, .91)

hub.add('msg_xinjian', *medallion('letter', colour=RED, size=64))
hub.add('button_chong', *button('充值', RED, 86, 48))
hub.add('button_shop', *button('商城', GREEN, 86, 48))
hub.add('buttom_arrow', *arrow(30))
hub.add('tiao_exp', *fill(130, 18))
hub.add('main_buttom', *piece(WIDTH, 49, edged(box(-9, 3, WIDTH + 18, 60), lacquer(), 3)
                              + fret(0, 11, WIDTH, opacity=.25)))


@hub.add('mian_up', WIDTH, 92)
def info_bar():
    """A board that hangs from a beam. The beam stays quiet, because the broadcast ticker writes on it.
    The money and stamina wells lie within the areas where the hub takes touches for them."""
    def counter(art, x, y, width):
        return at(well(width, 25, radius=11.5).draw(), x, y) + icon(art, x + 7, y + 12, 31)

    board = edged('M96,10H970V60Q970,87 940,89H126Q96,87 96,60Z', lacquer(), 3)
    beam = (edged('M62,-6H1004V10Q1002,25 984,27H82Q64,25 62,10Z', linear('#701824', '#40101c'), 2)
            + fret(96, 8, 874, opacity=.2) + each(lambda x: gem(x, 12, 4.5, '#3fb08a'), (80, 986)))
    return (at(both(at(gold_cloud(), 452, 58, .5)), WIDTH / 2, 0) + board + beam
            + title('等级', 315, 51, 17) + at(trough(130, 18).draw(), 295, 61)
            + counter('ingot', 446, 31, 110) + counter('silver', 446, 59, 110)
            + counter('peach', 600, 31, 135) + counter('swords', 600, 59, 135))


picture('zhongzhanlibg', *band(520, 56).topped(icon('swords', -124, 0, 44) + title('总战力', -52, 10, 27)))
