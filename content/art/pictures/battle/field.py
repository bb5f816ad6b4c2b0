"""What the replay shows besides fighters and effects: the curtain, the bars, the round counter, the words."""
from bake.declare import Atlas
from kit.effects import HOLY, animate, burst, ease
from kit.icons import icon
from kit.ink import (AZURE, GOLD, INK, RED, at, both, box, flat, glow, light, line, linear, oval, polygon,
                     radial, title)
from kit.interface import (BLUE_INK, FIRE_INK, GREEN_INK, GREY_INK, PURPLE_INK, RED_INK, band, edged, enamel,
                           lacquer, lettering, shout)
from kit.ornaments import gold_cloud, rays
from kit.piece import centred, piece

fight = Atlas('ui_fight')


def bar(name, height, colour):
    """A bar over a head, and its trough."""
    fight.add(f'{name}_di', *piece(64, height, flat(box(0, 0, 64, height, height / 2), INK)
                                   + line(box(.5, .5, 63, height - 1, height / 2), GOLD, .7, .7)))
    fight.add(name, *piece(64, height, flat(box(1.6, 1.6, 60.8, height - 3.2, height / 2 - 1.6),
                                            linear(light(colour, .55), colour, colour))))


bar('hp_bar', 9, '#48d040')
bar('nuqi_bar', 6, '#ffb020')
fight.add('yingzi', *piece(60, 40, at(flat(oval(0, 0, 30), radial((0, INK, .55), (.7, INK, .4), (1, INK, 0))),
                                      30, 20, scale_y=.36)))


@fight.add('di_huihe', 660, 64)
def round_counter():
    """A name goes into the outer 199 points of each wing, and the round onto the plaque."""
    def wing(colour):
        return (edged(polygon([(110, -4), (328, -4), (312, 41), (110, 41)]), lacquer())
                + flat(polygon([(306, 0), (321, 0), (308, 37), (293, 37)]), enamel(colour)))

    plaque = 'M-72,8H72q4,14 17,22q-13,8 -17,22H-72q-4,-14 -17,-22q13,-8 17,-22Z'
    return at(at(wing(AZURE), flip=True) + wing(RED) + both(at(gold_cloud(), 98, 38, .4))
              + edged(plaque, enamel(RED)), 330)


fight.add('zi_huiheshu', *piece(68, 36, title('回合', 32, 28, 27, 3)))
for figure in '0123456789':
    fight.add(f'huihe_{figure}', *piece(19, 36, title(figure, 9.5, 28, 28, 0)))
fight.add('skillReportDi', *centred(400, 70, band(340, 60, '#b01820', 1).at(-15, 0)
                                    + at(both(at(gold_cloud(), 122, 4, .36)), -15)))


def curtain(time):
    """Two swords fly together behind the word for battle."""
    meeting = ease(time * 2.4)
    swords = both(at(icon('long_sword', size=200), -190 * (1 - meeting), 0, turn=-50 * (1 - meeting)))
    landed = time * 2.4 - 1
    if landed < 0:
        return glow(0, 0, 150 * meeting, RED, .7) + swords
    flash = burst(HOLY, 340)
    return (glow(0, 0, 180, RED, .8) + at(rays(180, HOLY, 24, .8), turn=time * 24) + swords
            + at(flash.draw(min(int(landed * 5), flash.count - 1)), -170, -170)
            + at(lettering('战', 120), scale=1.5 - .5 * ease(landed * 2)))


Atlas('fight_loading', density=1.5).frames('loading', *animate(560, 380, 7, curtain))

words = Atlas('zi_number')
words.add('zi_baoji', *shout('暴击', 46, RED_INK))
words.add('zi_shanbi', *shout('闪避', 52, BLUE_INK))
words.add('zi_gedang', *shout('格挡', 52, GREY_INK))
words.add('fuhuo', *shout('复活', 56, GREEN_INK))

RAISED = {
    'wugong': '物攻', 'fagong': '法攻', 'wukang': '物抗', 'fakang': '法抗', 'wufang': '物防', 'fafang': '法防',
    'baoji': '暴击', 'shanbi': '闪避', 'mingzhong': '命中', 'shengming': '生命', 'renxing': '韧性',
    'fantan': '反弹', 'xixue': '吸血', 'wuchuan': '物穿', 'fachuan': '法穿', 'jiyun': '击晕', 'kangyun': '抗晕',
    'gedang': '格挡', 'pofang': '破防', 'sudu': '速度', 'shengminggongji': '生命攻击',
}
LOWERED = ('wugong', 'fagong', 'wufang', 'fafang', 'shanbi', 'shengming', 'mingzhong', 'gedang', 'pofang',
           'sudu')

for spelling, attribute in RAISED.items():
    words.add(f'jia{spelling}', *shout(f'{attribute}↑', 42, FIRE_INK))
for spelling in LOWERED:
    words.add(f'jian{spelling}', *shout(f'{RAISED[spelling]}↓', 42, PURPLE_INK))
words.add('jiangbaoji', *shout('暴击↓', 42, PURPLE_INK))
