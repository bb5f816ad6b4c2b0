"""The fate-card screen, the feeding panel and the active skill card."""
from random import Random

from bake.declare import Atlas
from kit.effects import running_light
from kit.ink import PALE, PLUM, box, dot, flat, glow, line, linear, spark
from kit.interface import frame, medallion, plaque

panel = Atlas('ui_card_panel')


def constellation(x, y, chance):
    """Five stars joined by faint lines."""
    stars = [(x + step * 26 + chance.uniform(-8, 8), y + chance.uniform(-24, 24)) for step in range(5)]
    path = 'M' + 'L'.join(f'{star_x:.0f},{star_y:.0f}' for star_x, star_y in stars)
    return line(path, PALE, 1, .35) + ''.join(glow(*star, 9, PALE, .6) + spark(*star, 4.5) for star in stars)


def night_sky(width, height, figures):
    """Stars, with constellations at the places given."""
    chance = Random(11)
    dust = ''.join(dot(chance.uniform(0, width), chance.uniform(0, height * .7), chance.uniform(.5, 1.5),
                       PALE, chance.uniform(.3, .9)) for _ in range(width * height // 2200))
    return (flat(box(0, 0, width, height), linear('#0c1034', '#282868', '#684890')) + dust
            + ''.join(constellation(x, y, chance) for x, y in figures))


panel.add('zi_minggeka', *plaque('命格卡'))
panel.add('zi_kapai', *plaque('卡牌'))
panel.add('zi_jinengka', *plaque('技能卡'))
panel.add('card_select', *frame(130, 162))
Atlas('ui_base_atlas').add('btn_suipian', *medallion('shards', '碎片', PLUM, 78))
# Short tails, since along a card's straight edges a long one lies there as a streak rather than runs.
Atlas('active_skill_card_light', density=1).frames('light', *running_light(124, 164, tail=.12))
