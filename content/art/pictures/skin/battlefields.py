"""The battle fields. The screen shows the middle 1066 x 640; fighters stand between y 384 and 640."""
from functools import partial

from bake.declare import picture
from kit.buildings import (archway, balustrade, brazier, bridge, gatehouse, lantern, pagoda, palace, palisade,
                           pillar, stone_lamp, tent, wall, war_banner, war_drum)
from kit.effects import FIRE, flames
from kit.ink import (AZURE, GOLD, INK, JADE, PAPER, PINK, RED, SNOW, TEAL, WHITE, at, both, box, brush, clip,
                     dot, each, flame, flat, glow, light, line, mix, oval, shape, symmetric)
from kit.nature import (bamboo, bare_tree, blossom_tree, coral, crane, crystals, lotus, mist, pine, rock,
                        scatter, seaweed, water, willow)
from kit.ornaments import bagua, cloud, rays
from kit.parts import petal
from kit.scenery import (AUTUMN, DAWN, DESERT, DUSK, EMBER, GLOOM, HEAVEN, MOONLIT, OCEAN, SPRING, WINTER,
                         cloud_sea, clouds, dais, ground, mountains, paving, sky, vignette)

WIDTH, HEIGHT, HORIZON = 1376, 768, 296
MIDDLE = WIDTH / 2
SCREEN = (155, 64, 1066, 640)

field = partial(picture, width=WIDTH, height=HEIGHT, density=1.5, opaque=True)


def distance(mood, sun, seed, horizon=HORIZON):
    """Sky and mountains."""
    return (flat(box(0, 0, WIDTH, HEIGHT), mood.haze) + sky(WIDTH, horizon, mood, sun)
            + mountains(WIDTH, horizon - 10, 205, mood, seed)
            + clouds(mood, [(410, 200, .5), (968, 192, -.5)]))


def pair(body, offset, y, scale=1):
    """A thing on either side of the middle, the left one mirrored."""
    return at(both(at(body, offset, y, scale)), MIDDLE, 0)


def ring(mood, colour=None):
    """The place of the fight: a dais of the given colour, or trigrams traced on the ground."""
    if colour:
        return dais(MIDDLE - 16, 516, 368, colour)
    return at(glow(0, 0, 430, light(mood.floor[0]), .45) + bagua(350, light(mood.floor[0], .7), .24),
              MIDDLE - 16, 516, scale_y=.46)


def foreground(mood):
    """Clouds in the lower corners, and the vignette."""
    puff = at(cloud(mix(mood.clouds[0], mood.floor[2], .25), mix(mood.clouds[1], mood.floor[2], .6)),
              flip=True)
    return (pair(puff, 520, 650, 1.2) + pair(puff, 420, 698, 1.35)
            + at(vignette(WIDTH - 160, HEIGHT - 60, .4), 80, 30))


def drifting(colour, count=36):
    """Petals or leaves in the air."""
    return scatter(lambda size: at(petal(light(colour, .6), colour, 13), scale=size, turn=size * 900), count,
                   SCREEN)


def motes(colour, count=40):
    """Fireflies, embers or snowflakes."""
    return scatter(lambda size: glow(0, 0, 9 * size, colour, .7) + dot(0, 0, 2.4 * size, light(colour, .7)),
                   count, SCREEN, 2)


@field('90001')
@field('90101')
def peach_orchard():
    """The hills of Western Qi in spring."""
    return (distance(SPRING, (820, 140, 40), 2) + at(crane(), 690, 140, .5, -8)
            + ground(WIDTH, HORIZON, HEIGHT, SPRING, '#3c9058') + at(pagoda(3), 610, 296, .8) + ring(SPRING)
            + pair(blossom_tree('#f8b0c0'), 215, 306, .7) + pair(blossom_tree(), 330, 322, 1.05)
            + pair(blossom_tree(), 500, 400, 1.8) + pair(rock(cap=JADE), 470, 440, .7)
            + drifting(PINK) + foreground(SPRING))


@field('90002')
def river_bank():
    """Willows on the Wei."""
    mood = DAWN._replace(floor=('#dcd8a0', '#90ac80', '#3c6470'))
    shore = '0,300! 300,312 688,326 1076,312 1376,300! 1376,768! 0,768!'
    return (distance(mood, (560, 150, 46), 3, 256) + water(244, 340, WIDTH) + at(bridge(), 760, 268, .95)
            + each(lambda x, y: at(lotus(), x, y, .42), [(470, 292), (530, 304), (930, 296)])
            + each(lambda x: at(rock(cap=JADE), x, 272, .5), (642, 880))
            + line(shore, PAPER, 7, .6) + clip(shore, ground(WIDTH, 296, HEIGHT, mood, TEAL)) + ring(mood)
            + pair(willow(), 470, 380, 2.1) + pair(rock(), 420, 400, .6) + at(crane(), 850, 130, .55, -8)
            + foreground(mood))


@field('90003')
def frontier_pass():
    """Before the gate of Chentang Pass."""
    return (distance(AUTUMN, (900, 130, 44), 4) + at(wall(WIDTH, 60), 0, HORIZON)
            + at(gatehouse('陈塘关'), MIDDLE, HORIZON + 1, .95) + paving(WIDTH, HORIZON, HEIGHT, AUTUMN)
            + ring(AUTUMN) + pair(blossom_tree('#f07838'), 490, 370, 1.6)
            + each(lambda x: at(war_banner(RED, '关'), x, 330, .78), (400, 976))
            + drifting('#f07838', 24) + foreground(AUTUMN))


@field('90004')
def dragon_palace():
    """The floor of the Eastern Sea."""
    bubbles = scatter(lambda size: dot(0, 0, 9 * size, WHITE, .12) + line(oval(0, 0, 9 * size), WHITE, 1, .55)
                      + dot(3 * size, -3 * size, 2 * size, WHITE, .8), 34, SCREEN)
    return (sky(WIDTH, HORIZON, OCEAN) + mountains(WIDTH, HORIZON, 200, OCEAN, 6)
            + at(rays(560, '#d8fff4', 36, .4), MIDDLE, -70)
            + at(palace('#58c8d8', '#e87868'), MIDDLE, HORIZON, 1.35) + paving(WIDTH, HORIZON, HEIGHT, OCEAN)
            + ring(OCEAN, '#205888') + pair(pillar(200, '#38a8b8'), 320, 326, .95)
            + pair(seaweed(), 420, 340, 1.2) + pair(coral(PINK), 385, 350, .7) + pair(coral(), 490, 420, 1.5)
            + pair(rock('#5880b0'), 500, 450, .7) + bubbles + foreground(OCEAN))


@field('90005')
def bamboo_grove():
    """Bamboo under the moon."""
    def stand(spots, colour, scale):
        return each(lambda x, y: pair(at(bamboo(352, colour, x), turn=x % 7 - 4), x, y, scale), spots)

    return (distance(MOONLIT, (MIDDLE, 160, 56), 7)
            + stand([(x, 300) for x in range(230, 690, 46)], '#2c6870', .7)
            + ground(WIDTH, HORIZON, HEIGHT, MOONLIT, '#48a088') + mist(HORIZON, 36, WIDTH, '#88b8c8', .5)
            + at(pagoda(1), MIDDLE, HORIZON + 4, 1.5) + ring(MOONLIT)
            + stand([(400, 336), (452, 362), (496, 400), (530, 440)], '#349078', 1.1)
            + pair(stone_lamp('#90a0b0'), 320, 350, .95) + motes('#d8f878') + foreground(MOONLIT))


@field('90006')
def army_camp():
    """The camps on the plain of Muye."""
    return (distance(DESERT, (MIDDLE, 190, 70), 9) + ground(WIDTH, HORIZON, HEIGHT, DESERT)
            + at(palisade(WIDTH), 0, HORIZON, 1, scale_y=.8) + ring(DESERT) + at(tent(GOLD), MIDDLE, 304, .8)
            + at(tent(AZURE), 460, 312, .85) + at(tent(), 916, 312, .85)
            + at(war_banner(AZURE, '周'), 310, 360, .95) + at(war_banner(RED, '商'), 1066, 360, .95)
            + pair(war_drum(), 470, 430) + foreground(DESERT))


@field('90007')
def kunlun_snows():
    """The gate of the Jade Void in the snow."""
    return (distance(WINTER, (520, 130, 36), 10) + ground(WIDTH, HORIZON, HEIGHT, WINTER)
            + ring(WINTER, '#5880b8') + at(archway('玉虚宫', '#a8c0e0'), MIDDLE, HORIZON + 6, .95)
            + pair(pine(snow=True), 290, 312, 1) + pair(pine(snow=True), 480, 380, 2)
            + pair(rock(cap=SNOW), 440, 410, .75) + pair(crystals('#88d0f8'), 510, 500, .7) + motes(WHITE, 90)
            + foreground(WINTER))


@field('90008')
def burning_mountain():
    """Cracked rock beside a river of fire."""
    fissures = each(lambda spine: brush(spine, FIRE, 0, 12, 9, 0, opacity=.35)
                    + brush(spine, '#ffc040', 0, 4, 3, 0),
                    ['250,330! 310,352! 370,348! 420,380! 520,388!',
                     '380,470! 430,500! 420,530! 480,566! 540,570!', '140,690! 220,660! 290,676! 350,640!'])
    volcano = (glow(MIDDLE, 130, 150, FIRE, .9) + at(flame(width=0), MIDDLE, 140, 1.5, scale_y=1.1)
               + at(shape(symmetric('0,-128 34,-136! 70,-70 190,0! 0,0!'), '#482030',
                          each(lambda spine: brush(spine, '#ff8830', 12, 6, 7, 0),
                               ['-14,-134 -28,-84 -66,-40 -80,0', '16,-134 20,-90 48,-50 52,-6']), 0, 0,
                          to='#a03830'), MIDDLE, 276))
    return (distance(EMBER, None, 11) + volcano + water(256, HORIZON + 4, WIDTH, '#ffd860', '#f05020')
            + ground(WIDTH, HORIZON, HEIGHT, EMBER) + mist(HORIZON, 40, WIDTH, FIRE, .45)
            + at(both(fissures), MIDDLE, 0) + ring(EMBER) + pair(bare_tree('#201018'), 470, 380, 1.9)
            + pair(rock('#604050'), 330, 326, .8) + pair(rock('#604050'), 500, 420) + motes(FIRE)
            + foreground(EMBER))


@field('90009')
def royal_court():
    """The palace of Zhaoge, lit for a feast."""
    lanterns = (line('M170,70Q360,170 560,56', INK, 1.6)
                + each(lambda x, y: at(lantern(), x, y, .7), [(250, 102), (360, 116), (470, 96)]))
    return (distance(DUSK, (MIDDLE, 190, 96), 12) + at(palace('#d89830'), MIDDLE, HORIZON - 14, 1.5)
            + paving(WIDTH, HORIZON, HEIGHT, DUSK)
            + at(balustrade(WIDTH, '#d0a8b0'), 0, HORIZON + 1, scale_y=.8) + ring(DUSK, '#782838')
            + pair(pillar(330), 490, 400) + at(both(lanterns), MIDDLE, 0) + pair(brazier(), 370, 366, .8)
            + foreground(DUSK))


@field('90010')
def gate_of_heaven():
    """The Southern Gate above the clouds."""
    return (distance(HEAVEN, (MIDDLE, 190, 84), 13) + at(rays(420, WHITE, 28, .5), MIDDLE, 190)
            + pair(pagoda(3, GOLD), 250, 262, .9) + cloud_sea(WIDTH, 256, 270, HEAVEN)
            + paving(WIDTH, HORIZON, HEIGHT, HEAVEN)
            + at(balustrade(WIDTH, PAPER), 0, HORIZON + 1, scale_y=.8)
            + at(archway('南天门', '#e8b040'), MIDDLE, HORIZON + 4) + ring(HEAVEN, '#6878b8')
            + pair(pillar(240, '#f0e8e8'), 460, 400) + at(crane(), 350, 130, .6, -8)
            + clouds(HEAVEN, [(220, 404, .75), (1156, 404, -.75)]) + foreground(HEAVEN))


@field('90011')
def demon_cave():
    """The tomb where the fox spirits live."""
    def stalactite(x):
        length = 96 + x * 37 % 50 + abs(x - MIDDLE) ** 2 / 2600
        return shape([(x - 44, 0, True), (x + 44, 0, True), (x + 16, length * .62), (x, length, True),
                      (x - 18, length * .6)], '#241848', depth=7, width=1.2, to='#584090')

    return (distance(GLOOM, (MIDDLE, 200, 50), 14) + ground(WIDTH, HORIZON, HEIGHT, GLOOM)
            + at(archway('轩辕坟', '#484070', '#705878'), MIDDLE, HORIZON + 4, .75)
            + mist(HORIZON, 34, WIDTH, '#70d8b0', .35) + each(stalactite, range(20, WIDTH, 58)) + ring(GLOOM)
            + pair(brazier('#38d8a0', '#e0fff0'), 230, 322, .65) + pair(crystals('#48c0e8'), 370, 336, .8)
            + pair(crystals(), 490, 420, 1.4) + motes('#70f0c0', 26) + foreground(GLOOM))


@field('jingjichang')
def arena():
    """The arena's terrace at dawn."""
    return (distance(DAWN, (MIDDLE, 186, 60), 4) + at(palace(), MIDDLE, 268, .95)
            + at(crane(), 875, 150, .45, -8) + paving(WIDTH, HORIZON, HEIGHT, DAWN) + ring(DAWN, '#2c5470')
            + pair(pine(), 505, 288, 1.3) + at(balustrade(WIDTH), 0, HORIZON + 1, scale_y=.8)
            + at(war_banner(AZURE, '周'), 325, 364, .9) + at(war_banner(RED, '商'), 1051, 364, .9)
            + pair(brazier(), 457, 442, .85) + foreground(DAWN))


@field('worldbossfightbg')
def deer_terrace():
    """The tyrant's tower under a red sky."""
    mood = EMBER._replace(floor=('#a06858', '#644050', '#2c1c34'))
    return (distance(mood, (MIDDLE, 180, 92), 15) + at(palace('#382840', '#a02828'), MIDDLE, 286, 1.3)
            + at(pagoda(3, '#382840'), MIDDLE, 180, .9) + pair(flames(size=150, loop=True).draw(0), 190, 170)
            + paving(WIDTH, HORIZON, HEIGHT, mood)
            + at(balustrade(WIDTH, '#886070'), 0, HORIZON + 1, scale_y=.8) + ring(mood, '#481828')
            + each(lambda x: at(war_banner('#382840', '纣'), x, 364, .95), (325, 1051))
            + pair(brazier(), 460, 446) + motes(FIRE) + foreground(mood))
