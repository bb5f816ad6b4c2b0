"""The daily panel's tabs and the cards of the bounty orders."""
from bake.declare import Atlas
from kit.icons import icon
from kit.ink import AZURE, GOLD, INK, LACQUER, PLUM, RED, TEAL, at, box, clip, flat, gilt, line, linear, mix
from kit.interface import band, corners, divider, medallion, plaque, stamp, sunburst, well
from kit.ornaments import bagua, gold_cloud
from kit.piece import centred, piece

# Five cards fill the tab's 988-point row at their pitch of 202, and three stand centred in the soul shop.
CARD_WIDTH, CARD_HEIGHT = 180, 426
MIDDLE = CARD_WIDTH / 2
TAB_SIZE = 80

daily = Atlas('ui_daily')
bounty = Atlas('ui_bounty')


def order_card(colour, lit=False):
    """A posted order: a heading, the errand, and a hollow for the rewards."""
    outline = box(4, 4, CARD_WIDTH - 8, CARD_HEIGHT - 8, 9)
    inside = (flat(outline, linear(colour, mix(colour, LACQUER, .6), mix(colour, LACQUER, .8)))
              + at(bagua(78, GOLD, .1), MIDDLE, 166) + band(CARD_WIDTH, 40, INK, .75).at(MIDDLE, 38)
              + at(gold_cloud(), CARD_WIDTH - 30, 40, .24) + at(gold_cloud(), 30, 40, .24, flip=True)
              + divider(160).at(MIDDLE, 98) + well(160, 116, .5).at(MIDDLE, 284))
    return piece(CARD_WIDTH, CARD_HEIGHT,
                 clip(outline, inside) + line(outline, INK, 7.5) + line(outline, gilt(), 5 if lit else 2.4)
                 + corners(12, 12, CARD_WIDTH - 24, CARD_HEIGHT - 24, .45))


daily.add('zi_richang', *plaque('日常'))
daily.add('zi_xuanshangling', *plaque('悬赏令'))
daily.add('btnsub_husong', *medallion('cart', '护送', TEAL, TAB_SIZE))
daily.add('btnsub_xuan', *medallion('scroll', '悬赏令', AZURE, TAB_SIZE))
daily.add('btnsub_boss', *medallion('demon', '战纣王', RED, TAB_SIZE))
daily.add('btnsub_baoxiang', *medallion('chest', '夺宝箱', PLUM, TAB_SIZE))

bounty.add('bounty_cell_di_1', *order_card('#a82c28', lit=True))
bounty.add('bounty_cell_di_2', *order_card('#284878'))
bounty.add('icon_yijie', *stamp('已接', size=16))
