"""The pictures of the result screens."""
from bake.declare import Atlas
from kit.icons import icon
from kit.ink import AZURE, GOLD, RED, at, both, glow, polygon, shape, spark
from kit.interface import FIRE_INK, GREEN_INK, GREY_INK, button, edged, enamel, lettering, rank_star, shout
from kit.ornaments import cloud, gold_cloud, rays
from kit.piece import centred

fight = Atlas('ui_fight')


def banner(words, colour, inks, behind, clouds):
    """Large words on a swallow-tailed ribbon between clouds."""
    tail = shape(polygon([(150, -14), (252, -14), (230, 16), (252, 46), (150, 46)]), colour, depth=6)
    ribbon = edged('M-186,-34Q0,-58 186,-34V36Q0,12 -186,36Z', enamel(colour), 3)
    return centred(640, 168, behind + at(both(tail) + ribbon + both(at(clouds, 206, 40, .6)), 0, 14)
                   + at(lettering(words, 70, inks), 0, -4))


GLORY = (at(glow(0, 0, 300, GOLD, .7) + rays(310, GOLD, 36, .9), scale_y=.27)
         + both(at(icon('pennant', size=96), 196, -28, turn=14) + spark(276, -30, 11) + spark(128, -62, 8)))
RUIN = glow(0, 0, 300, AZURE, .4, 80) + both(at(icon('curved_sword', size=96, colour='#8890a8'), 200, -26))

fight.add('fight_win', *banner('战斗胜利', RED, FIRE_INK, GLORY, gold_cloud()))
fight.add('fight_fail', *banner('战斗失败', '#48507c', GREY_INK, RUIN, cloud('#a8b0c8', '#505878')))
fight.add('star_fight', *rank_star(54))
fight.add('star_no_fight', *rank_star(54, lit=False))
fight.add('shengjile', *shout('升级了', 32, GREEN_INK))
fight.add('btnContinue', *button('继续', width=170, height=64))
