"""The boss map before the burning Deer Terrace, with its stands, bars and boxes."""
from bake.declare import Atlas, picture
from kit.buildings import balustrade, brazier, pagoda, palace, war_banner
from kit.effects import FIRE, flames
from kit.icons import icon
from kit.ink import GOLD, INK, PALE, RED, at, box, dot, each, flat, glow, line, linear, oval, radial, shape
from kit.interface import caption, fill, panel, plate, trough
from kit.nature import scatter
from kit.ornaments import bagua, fret, rays, shadow
from kit.piece import centred, piece
from kit.scenery import EMBER, landscape, paving

WIDTH, HEIGHT = 1066, 640
TILES = '#382840'
STONE = '#7c5868'

boss = Atlas('ui_worldboss')


@picture('bgBoss', WIDTH, HEIGHT, density=1.5, opaque=True)
def terrace():
    """Dimmed, so that the figures and their names stand out."""
    mood = EMBER._replace(floor=('#905850', '#54344c', '#24182c'))
    fire = flames(size=170, loop=True).draw(0)
    behind = (each(lambda x: at(fire, x - 85, 150), (270, 796))
              + each(lambda x: at(pagoda(4, TILES), x, 306, 1.15), (190, 876))
              + at(palace(TILES, '#a02828'), WIDTH / 2, 306, 1.6))
    front = (at(balustrade(WIDTH, '#886070'), 0, 309, scale_y=.7)
             + each(lambda x: at(war_banner(TILES, '纣'), x, 336, .9), (34, 990))
             + each(lambda x: at(brazier(), x, 338, .7), (400, 666))
             + scatter(lambda size: glow(0, 0, size * 7, FIRE) + dot(0, 0, size * 1.6, PALE), 46,
                       (0, 0, WIDTH, 480)))
    shade = flat(box(0, 0, WIDTH, HEIGHT), linear((0, INK, .3), (.45, INK, .3), (.6, INK, 0), (1, INK, .3)))
    return landscape(WIDTH, HEIGHT, mood, behind, front, paving, .48, 7) + shade


def stand():
    """A stone drum whose inlaid top has its middle 28 below the picture's edge."""
    side = 'M-78,0V26A78,24 0 0 0 78,26V0Z'
    top = (shape(oval(0, 0, 78, 24), '#c8a078', depth=2)
           + flat(oval(0, 0, 68, 19), radial('#a03030', '#481828'))
           + at(bagua(60, PALE, .6), scale_y=.28) + line(oval(0, 0, 68, 19), GOLD, 1.6))
    return piece(172, 88, at(shadow(0, 36, 86, .45) + shape(side, STONE, fret(-44, 30, 88, opacity=.7)) + top,
                             86, 28))


boss.add('zi_fightauto', *caption('自动战斗', 28))
boss.add('taizi', *stand())
boss.add('hp_di_boss', *trough(230, 24))
boss.add('hp_boss', *fill(230, 24, RED))
boss.add('hp_di_xiao_boss', *trough(130, 16))
boss.add('hp_xiao_boss', *fill(130, 16, '#f07828'))
boss.add('hurt_bang_di', *panel(440, 460, '伤害排行'))
boss.add('boss_box', *centred(160, 160, glow(0, 0, 80, GOLD, .7) + rays(80) + icon('chest', size=118)))
boss.add('box_zi_di', *plate(168, 70, lit=True))
boss.add('box_cd_di', *trough(150, 18))
boss.add('box_cd_tiao', *fill(150, 18, '#58d048'))
