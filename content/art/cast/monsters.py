"""Monsters that walk upright: the puppet with another head."""
from kit.ink import (AZURE, CORAL, GOLD, INK, NIGHT, OCHRE, PALE, PAPER, PINK, PLUM, RED, SNOW, STEEL, TEAL,
                     WHITE, at, both, box, brush, curl, dark, dot, each, flame, flat, gem, glow, light, line,
                     oval, polygon, rod, shape, symmetric, taper)
from kit.parts import club, fox_tail, petal, sabre, scales
from .costume import Armour, Bare, Robe, Tunic
from .face import earring, eyes, face, lock, paired, pointed_ear, tresses
from .poses import Mood, Pose, hurl, thrust
from .rig import Puppet
from .wardrobe import (animal_ear, antler, axe, cloak, fan_of, fang, fork, inscription, leaf_skirt, muscles,
                       orb, pelt_skirt)

SKULL = '-52,-10 -36,-46 4,-56 42,-44 55,-8 60,22 44,44 10,51 -30,44 -54,22'
MAW, IRON = '#601828', '#a8b4bc'
SQUAT = ((-30, -6), (34, 2))


def _scowl(mood, iris, brow):
    brows = paired(lambda _: brush('14,-6 0,-14 -18,-21', brow, 6, 8, 1))
    return at(eyes(mood, 'fierce', iris) + brows, 0, -14)


def _gape(mood):
    """How far the jaw drops."""
    return 9 if mood is Mood.SHOUTING else 0


def boar():
    """山猪妖: tusks, bristles, a skirt of leaves and a studded club."""
    hide, bristle = '#b0806c', '#5c3440'

    def head(mood):
        mane = ('-46,34! -70,22! -60,8! -80,-10! -62,-20! -74,-48! -48,-48! '
                '-48,-78! -24,-64! -10,-92! 6,-68! 26,-84! 30,-58! 44,-30')
        lug = shape('0,12! -8,-8 -34,-22! -34,2 -20,18', hide, flat('-6,10 -12,-2 -28,-13! -27,2', PINK), 3)
        tusk = shape('0,4! -12,-2 -16,-24! -6,-11 5,-6!', PAPER, depth=2.5)
        markings = (flat('-14,-60! 30,-60! 22,-36! 16,-42! 10,-24! 2,-42! -6,-34!', bristle)
                    + each(lambda y: brush([(-50, y), (-38, y + 3), (-24, y + 2)], PAPER, 4, 4, 0), (14, 23)))
        nostrils = flat(oval(15, 19, 3.6, 6), '#6a2838') + flat(oval(31, 19, 3.4, 6), '#6a2838')
        jaw = shape([(-12, 30, True), (18, 34), (48, 28, True), (38, 42), (16, 46 + _gape(mood)), (-4, 42)],
                    MAW, depth=0)
        return (shape(mane, bristle, depth=5) + at(lug, 42, -40, .9, -14, True)
                + shape(SKULL, hide, markings, 6)
                + at(lug, -36, -38, turn=8) + _scowl(mood, '#f0b020', '#3c2030') + jaw
                + at(tusk, 46, 36, .9, flip=True)
                + shape(oval(22, 19, 22, 15), '#f49c9c', nostrils, 4) + at(tusk, -4, 38, 1.1))

    belly = flat(oval(3, -18, 18, 24), '#ecc8a8') + curl(4, -20, 3.5, OCHRE, 1.5)
    leaves = leaf_skirt('#3c7848', '#88b850', 38, (-50, 50, -25, 25, 0))
    return Puppet(head, Bare(OCHRE, RED, '#46604a', IRON, hide, 1.4, belly, leaves), '#f0c070', club(),
                  stance=Pose((40, 90), (-40, -6), SQUAT, 24))


def wolf():
    """苍狼妖: a grey wolf bandit with a scar, a red scarf and a sabre."""
    fur, pale = '#7888a8', '#e4e8f0'

    def head(mood):
        ruff = ('-50,-16 -34,-46 4,-56 42,-44 54,-12 66,14! 54,18! 56,36! '
                '36,42 6,50 -26,46 -52,48! -48,36! -74,28! -58,16! -72,0!')
        cheeks = (flat('-76,20! -30,12 0,14 14,-8! 30,12 70,12! 60,60! -60,60!', pale)
                  + flat('2,-58! 24,-58! 13,-26!', dark(fur)))
        drop = _gape(mood)
        jaw = shape([(-8, 28, True), (58, 26, True), (50, 42 + drop), (20, 48 + drop)], MAW,
                    dot(30, 52 + drop, 12, CORAL), 0)
        muzzle = shape('-10,28! 4,12 24,4 58,8 68,18 58,31 26,35', pale, flat('10,0! 70,0! 66,14 30,12', fur),
                       3)
        lug = animal_ear(fur, PINK, dark(fur), 52)
        return (at(lug, 36, -46, turn=18, flip=True) + at(lug, -30, -44, turn=-20)
                + shape(ruff, fur, cheeks, 5)
                + _scowl(mood, '#f8d020', dark(fur, .6))
                + line('M-28,-30L-18,14M-30,-18l8,-2M-24,9l8,-2', '#c85868', 2.2)
                + jaw + each(lambda x: at(fang(12), x, 32, turn=180), (10, 30, 48)) + muzzle
                + gem(62, 12, 8, NIGHT))

    scarf = shape('-26,-66! 28,-66! 22,-48 4,-34! -16,-48', RED, depth=3)
    return Puppet(head, Tunic('#4c4460', OCHRE, '#6c5848', IRON, fur, 1.05, scarf), '#b0d0ff', sabre(),
                  back=lambda wind: at(fox_tail(fur, pale), -12, 18, .72, -70 - wind * 16),
                  stance=Pose((44, 84), (-50, -10), SQUAT, 34, 5, -4))


def bull():
    """蛮牛妖: wide horns, a ring in the nose, iron armour and an axe."""
    hide = '#8c4438'

    def head(mood):
        horn = shape(taper('26,-38 62,-44 80,-68 68,-100', 24, 22, 14, 0), PAPER,
                     line('M48,-62L52,-26', GOLD, 7), 4)
        lug = shape('0,0! -16,-10 -34,-2! -18,12', hide, flat('-6,1! -17,-4 -27,-1! -17,6', PINK), 2)
        forelock = tresses('-22,-50! -10,-68 8,-76! 8,-66! 28,-68! 24,-58! '
                           '36,-48! 22,-40! 12,-28! 2,-40! -10,-34!', NIGHT)
        nose = (flat(oval(4, 22, 4.6, 6), MAW) + flat(oval(34, 22, 4.2, 6), MAW)
                + brush('-8,38 18,42 44,37', MAW, 1, 3 + _gape(mood), 1))
        return (at(both(horn), 4, 0) + at(lug, 50, -18, flip=True) + shape(SKULL, hide, depth=6)
                + at(lug, -46, -14)
                + forelock + _scowl(mood, RED, NIGHT) + shape(oval(18, 30, 36, 23), '#e8b090', nose, 4)
                + rod('M11,26a12,13 0 1 0 16,0', GOLD, 3.6))

    return Puppet(head, Armour('#606878', '#c07828', '#3c3448', IRON, hide, 1.45), '#ff8050',
                  axe(IRON, dark(OCHRE), WHITE), size=.99, stance=Pose((50, 96), (-42, -6), SQUAT, 8))


def skeleton():
    """白骨兵: a hooded skull with ghost fire in its eyes, carrying a soul banner."""
    bone, shroud, ghost = '#f0ead8', '#4c3c70', '#60f0c0'

    def head(mood):
        hood = '-66,-6 -54,-52 -24,-76 -36,-96! 10,-82 50,-58 66,-12 60,36 30,54 -30,54 -74,50! -60,34'
        socket = paired(lambda _: flat('14,2! 2,-10 -14,-12 -17,4 -6,14 8,12', INK)
                        + glow(0, 2, 13, ghost, .9) + dot(0, 2, 3.6, WHITE))
        teeth = line('M-6,30v12M4,31v13M14,31v13M24,31v13M33,30v11', dark(bone, .6), 1.6)
        cracks = line('M-8,-46l6,12l-6,7l5,8M-2,-34l9,2', dark(bone, .6), 1.6)
        return (shape(hood, shroud, flat(oval(6, 0, 54, 54), dark(shroud, .7)), 6)
                + at(shape(box(-14, 34, 52, 18, 8), bone, depth=3), 0, _gape(mood))
                + shape('-42,-8 -30,-40 6,-50 42,-38 52,-6 50,18 '
                        '40,27! 38,41! 12,44 -14,41! -18,28! -36,20', bone, cracks + teeth, 5)
                + at(socket, 0, -9) + flat('13,14! 19,26! 13,24! 7,26!', INK))

    streamer = shape('8,-140! 44,-140! 46,-96 52,-56! 38,-68! 32,-50! 24,-68! 12,-58! 10,-100', PAPER,
                     inscription('招魂', 27, -113, 25, PLUM), 3)
    banner = rod('M0,80V-146M-6,-142H50', dark(OCHRE), 4) + streamer + at(flame(ghost, WHITE), 0, -152, .55)
    ribs = (flat(box(-20, -58, 44, 46, 12), dark(shroud, .6)) + line('M3,-60V-12', bone, 5)
            + each(lambda y: line([(-20, y - 3), (3, y + 2), (25, y - 3)], bone, 4.4), (-48, -37, -26)))
    rags = Bare(shroud, OCHRE, dark(shroud), IRON, bone, .8, ribs, pelt_skirt(shroud, dark(shroud, .5)))
    return Puppet(head, rags, ghost, banner, back=cloak(shroud, dark(shroud, .6)), size=.95,
                  stance=Pose((62, 100), (-40, -50), grip=12), attack=hurl)


def shrimp():
    """虾兵: a red shell, eyes on stalks, long feelers and a fork."""
    shell, belly = '#f06840', '#ffd8b8'

    def head(mood):
        def stalk(x, y):
            pupil = (line([(x - 8, y), (x + 8, y)], INK, 3)
                     if mood is Mood.FOCUSED else gem(x + 3, y + 1, 7, NIGHT))
            return rod([(x - 2, y + 26), (x, y)], shell, 10) + shape(oval(x, y, 15), WHITE, pupil, 3)

        feelers = (rod('30,-20 40,-84 -10,-112 -76,-92', CORAL, 2.4)
                   + rod('20,-20 4,-78 -50,-84 -92,-48', CORAL, 2.4))
        plates = (flat('-60,26! 0,14 64,8! 60,60! -60,60!', belly) + dot(-22, 26, 8, PINK, .7)
                  + each(lambda x: line([(x + 14, -52), (x, -18), (x + 2, 18)], dark(shell), 2), (-42, -24)))
        carapace = shape('-52,0 -38,-36 0,-48 30,-42! 40,-50! 44,-38! 56,-44! '
                         '58,-32! 84,-34! 56,-6 50,26 30,46 -6,50 -40,36', shell, plates, 6)
        return (feelers + stalk(-8, -58) + stalk(28, -58) + carapace
                + shape([(-8, 6, True), (18, 8), (44, 0, True), (34, 20), (14, 26 + _gape(mood))], MAW,
                        dot(18, 34, 14, CORAL), 0)
                + each(lambda x: at(fang(8), x, 7, turn=180), (6, 30))
                + rod('-4,-4 -24,6 -30,34', CORAL, 1.6) + rod('42,-8 60,2 66,28', CORAL, 1.6))

    def tail(wind):
        spine = '-6,-6 -38,18 -68,10 -78,-16'
        return at(fan_of(petal(shell, GOLD, 34), (-56, -20, 16), -78, -14)
                  + shape(taper(spine, 36, 32, 24, 14), shell, line(spine, dark(shell), 40, dashes=(2, 13)),
                          4), turn=wind * 10)

    return Puppet(head, Armour(belly, TEAL, shell, '#88d0c8', shell, .9), '#70e0f0', fork(), back=tail,
                  size=.9, stance=Pose((60, 98), (-50, -20), grip=14), attack=thrust)


def yaksha():
    """巡海夜叉: a green sea demon with red hair, one horn, tusks and a golden fork."""
    skin, fire = '#68b878', '#d83038'

    def head(mood):
        hairline = oval(12, -46, 16, 6)
        tufts = each(lambda x, y, scale, turn: at(flame(fire, CORAL), x, y, scale, turn, turn < 0),
                     [(-46, 4, 1, -96), (50, -8, .8, 70), (-42, -26, 1.25, -56), (42, -34, 1.1, 42),
                      (-16, -46, 1.1, -22)])
        horn = shape('-2,-42! 4,-66 20,-88! 22,-62 26,-42! 12,-38', GOLD,
                     line('M0,-52H26M4,-64H24', OCHRE, 1.4), 3)
        jaw = shape([(-12, 28, True), (14, 31), (40, 26, True), (32, 40), (13, 43 + _gape(mood)), (-4, 40)],
                    MAW, depth=0)
        warts = each(lambda x, y: dot(x, y, 2.6, dark(skin, .25)),
                     [(-26, -34), (-18, -40), (-32, -26), (38, -32)])
        return (tufts + face(mood, 'glaring', RED, None, hairline, skin, TEAL, warts, (fire, 9)) + horn
                + pointed_ear(skin)
                + earring() + jaw + at(fang(19), -3, 40, turn=-12) + at(fang(18), 31, 39, turn=12)
                + shape(oval(14, 21, 10, 6), dark(skin, .12), dot(10, 23, 1.8, INK) + dot(19, 23, 1.8, INK),
                        0, 1.4))

    shells = muscles(skin) + each(lambda x, y: gem(x, y, 4.4, PAPER),
                                  [(-16, -54), (-7, -47), (4, -45), (14, -48), (22, -55)])
    weed = leaf_skirt(NIGHT, AZURE, 42, (-50, 50, -25, 25, 0))
    return Puppet(head, Bare(TEAL, RED, PLUM, GOLD, skin, 1.24, shells, weed), '#50d8e8', fork(GOLD, NIGHT),
                  stance=Pose((58, 98), (-54, -20), SQUAT, 12), attack=thrust)


def dragon_king():
    """东海龙王: an azure dragon in royal robes, with antlers, long barbels and his pearl."""
    hide = '#48a8d0'

    def head(mood):
        mane = tresses('-30,50! -62,58! -56,40! -84,34! -66,18! -90,0! -66,-8! -82,-36! '
                       '-56,-34! -56,-62! -30,-50 40,-44 68,-30! 58,-12! 72,4! 50,20', SNOW)
        drop = _gape(mood)
        jaw = (lock([(26, 44 + drop), (26, 64 + drop), (16, 86 + drop)], SNOW, 26, 22, 0)
               + shape([(-12, 26, True), (62, 26, True), (54, 44 + drop), (16, 50 + drop)], PALE,
                       flat([(-6, 24, True), (60, 24, True), (50, 37 + drop), (16, 41 + drop)], MAW), 0))
        snout = shape('-14,26! 0,12 22,6 42,4 54,-2 68,6 69,22 56,32 22,34', light(hide, .25),
                      curl(56, 11, 5.5, NIGHT, 2.4) + line('M20,8q4,5 2,11M31,6q4,5 2,11', dark(hide), 1.4),
                      3)
        barbels = (rod('40,22 10,28 -14,50 -40,52 -46,70', GOLD, 2.2)
                   + rod('66,20 82,30 78,52 88,66', GOLD, 2.2))
        brows = (lock('2,-14 -14,-24 -30,-26 -46,-40', SNOW, 4, 11, 8, 0)
                 + lock('22,-14 34,-24 48,-28 60,-42', SNOW, 4, 10, 7, 0))
        crown = (shape(symmetric('0,-34 14,-30 18,0! 0,2'), GOLD, line('M-6,-32V0M6,-32V0', OCHRE, 1.4), 3)
                 + gem(0, -8, 6, RED))
        return (mane + at(both(at(antler(), 26, -44, 1, 14)), 4, 0)
                + shape(SKULL, hide, scales(hide, -60, -56, 13, 4), 6)
                + pointed_ear(hide) + at(eyes(mood, 'fierce', GOLD), 0, -14) + brows + jaw
                + each(lambda x: at(fang(11), x, 31, turn=180), (8, 48)) + snout + barbels
                + at(crown, 5, -52))

    def tail(wind):
        spine = [(-10, 40), (-58, 44), (-84 - wind * 10, 16), (-84 - wind * 22, -20)]
        return (at(flame(SNOW, STEEL), *spine[-1], .9, -wind * 20)
                + shape(taper(spine, 30, 24, 17, 9), hide, scales(hide, -120, -30, 13, 13), 4))

    return Puppet(head, Robe('#284898', GOLD, RED, skin=hide, girth=1.24), '#60c8ff',
                  at(flame('#70d8ff', WHITE), 14, -20, 1.1) + orb(14, -22, 15, '#fff0b0'), back=tail,
                  size=1.04, stance=Pose((56, 84), (-44, -40), grip=10), attack=hurl)


def zhuyan():
    """朱厌: the white-headed, red-limbed ape whose coming means war; it swings a stone maul."""
    red = '#d84838'

    def head(mood):
        mane = tresses('-20,58! -44,64! -46,48! -72,48! -64,30! -86,18! -68,4! -84,-18! '
                       '-62,-24! -68,-54! -42,-52! -34,-80! -14,-64! 4,-90! 18,-66! 42,-78! '
                       '44,-52! 68,-48! 60,-24! 76,-6! 64,8! 74,30! 56,36! 54,58! 34,54! 14,72!',
                       SNOW, ['-46,-20 -58,-34 -62,-48', '-48,18 -62,18 -76,18', '2,-48 2,-64 4,-80'])
        mask = shape('12,-24! -10,-38 -36,-26 -38,4 -26,18! -26,38 '
                     '12,52 46,38 46,16! 54,0 52,-26 32,-37', red, depth=5)
        jaw = shape([(-14, 26, True), (13, 24), (40, 24, True), (33, 39), (13, 43 + _gape(mood)), (-6, 40)],
                    MAW, flat(box(-14, 22, 56, 8), PAPER), 0)
        return (mane + mask + _scowl(mood, GOLD, SNOW) + jaw
                + each(lambda x: at(fang(15), x, 26, turn=180), (-4, 31))
                + flat(oval(9, 15, 2.6, 3.6), MAW) + flat(oval(18, 15, 2.6, 3.6), MAW)
                + at(flame(RED, GOLD, 0), 10, -44, .4))

    rock = shape(polygon('-30,-104 -8,-118 26,-112 36,-88 26,-64 -12,-60 -34,-76'), '#787088',
                 line('M-20,-100l12,12l-6,14M20,-104l-6,14l10,10', '#ff9040', 2.4), 6)
    maul = rod('M0,26V-70', OCHRE, 8) + rock + rod('M-8,-116L8,-62M8,-114L-8,-62', GOLD, 2.4)
    pelt = tresses('-32,-68! 32,-68! 32,-30! 22,-36! 16,-18! 4,-28! -8,-16! -16,-34! -32,-26!', SNOW)
    return Puppet(head, Bare(SNOW, NIGHT, SNOW, GOLD, red, 1.5, pelt, pelt_skirt('#585068', NIGHT)),
                  '#ff6838', maul, stance=Pose((36, 80), (-30, -4), ((-40, 2), (46, -6)), 16, 7, -7))
