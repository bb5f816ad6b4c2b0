"""The camp of 乱入: gatecrashers from other tales."""
from kit.ink import (AZURE, CORAL, GOLD, HAIR, INK, JADE, NIGHT, OCHRE, PALE, PAPER, PINK, RED, SNOW, STEEL,
                     TEAL, WHITE, at, both, box, brush, clip, curl, dark, dot, each, flame, flat, gem, glow,
                     light, line, oval, ribbon, rod, shape, star, symmetric, taper)
from kit.parts import blade, blossom, fox_tail, petal, sword, tassel
from .costume import Bare, Robe, Tunic
from .face import (BANGS, BRONZE, FAIR, PARTED, SIDELONG, TOUSLED, bun, bushy_brows, ear, earring, face,
                   huadian, lock, long_hair, moustache, mouth, round_nose, side_locks, tresses)
from .poses import Pose, hurl, thrust
from .rig import Puppet
from .wardrobe import cloud, fan_of, hairpin, inscription, leaf_skirt, muscles, pelt_skirt, sash, wings


def xiaowei():
    """小唯: the fox who wears a painted skin: silver hair, a fox mask pushed aside, and a lantern."""
    hair = '#e4e0f8'

    def head(mood):
        paint = both(flat('12,-14! 20,-32! 23,-12!', RED) + brush('5,4 13,-1 22,-6', RED, 1, 5, .5)
                     + brush('14,11 20,9 26,5', RED, .5, 2.4, .5)) + flat(symmetric('0,-14! 3,-8 0,-2!'), RED)
        mask = shape(symmetric('0,-18 9,-19! 22,-40! 28,-12 27,6 12,20 0,30'), WHITE,
                     paint + dot(0, 26, 3.6, INK), 3)
        return (face(mood, 'fox', '#b048d0', 'lips', BANGS.outline, FAIR, '#e85890', brow=('#9080b8', 2.2))
                + BANGS.draw(hair, False) + side_locks(hair) + rod('-30,-54 10,-60 52,-42', RED, 2.4)
                + blossom(48, -42, 10, RED) + tassel(-62, -26, RED, 1.3, 6) + at(mask, -40, -50, 1.1, -26))

    ribs = each(lambda width: line(oval(0, 26, width, 21), dark(RED, .2), 1), (7, 14))
    lantern = (line('M0,0V8', INK, 1.6) + tassel(0, 46, GOLD, .8)
               + shape(oval(0, 26, 20, 20), RED, glow(0, 26, 20, PALE, 1) + ribs, 2)
               + each(lambda y: shape(box(-9, y, 18, 6, 2), GOLD, depth=0, width=1.4), (4, 43)))
    pole = rod('0,22 2,-40 14,-78 36,-88', dark(OCHRE), 3.4) + at(lantern, 36, -88, turn=-10)
    return Puppet(head, Robe('#6a48a8', WHITE, RED, skin=FAIR, girth=.84), '#d890ff', pole,
                  at(flame('#58c8ff', WHITE), -6, -22, .62),
                  lambda wind: at(fox_tail(SNOW, '#b090f0'), -14, 44, 1.05, -50 - wind * 18), long_hair(hair),
                  stance=Pose((44, 104), (-40, -95), grip=10, nod=4), attack=hurl)


def sun_wukong():
    """孙悟空: golden fur and circlet, a tiger-skin kilt, the wishing staff and the somersault cloud."""
    fur, skin = '#b46420', '#ffe4c0'

    def head(mood):
        ruff = ('-30,48! -52,46! -50,38! -68,30! -60,20! -72,4! -62,-4! -62,-36 '
                '-40,-60 -16,-68! -14,-84! 0,-72! 12,-90! 18,-70! 34,-76! '
                '36,-60! 56,-42 62,-10! 70,6! 60,14! 66,30! 52,34! 48,46! 10,48')
        cowl = ('-56,-18 -40,-54 2,-66 44,-54 57,-20 55,14! 50,-12 '
                '32,-26 12,-10! -10,-28 -32,-16 -37,10 -30,36! -50,22')
        heart = flat('12,-12! -10,-28 -32,-14 -30,14 -8,26 14,30! 36,24 50,10 50,-14 32,-26', '#f05848', .55)
        lug = shape(oval(0, 0, 15, 17), skin, curl(0, 0, 9, CORAL, 2.4), 3, shade=CORAL)
        circlet = (rod('-58,-22 -30,-36 2,-38 8,-48 0,-53 -4,-47', GOLD, 5)
                   + rod('58,-26 40,-36 20,-38 15,-48 23,-53 27,-47', GOLD, 5))
        return (at(lug, 60, 6, .85) + shape(ruff, fur, depth=5)
                + face(mood, 'sharp', '#f8b810', None, cowl, skin, GOLD, heart, (dark(fur), 4))
                + clip(cowl, shape(ruff, fur, depth=5, width=0)) + at(mouth(mood, 'grin'), -4, -7, 1.25)
                + at(lug, -56, 10) + circlet)

    def tail(wind):
        spine = [(-10, 10), (-52, 22), (-78 - wind * 14, -4), (-70 - wind * 24, -36), (-90 - wind * 22, -52),
                 (-102 - wind * 22, -36)]
        return (shape(taper(spine, 10, 10, 11, 7), fur, depth=3)
                + ribbon([(-10, -60), (-50, -62 - wind * 6), (-84 - wind * 16, -78)], RED, CORAL, 18, 1))

    engraving = line('M-7,-6H7M-7,10H7', OCHRE, 1.4) + curl(0, 2, 4, OCHRE, 1.2)
    cap = shape(box(-7, -13, 14, 30, 4), GOLD, engraving, 3)
    staff = rod('M0,70V-130', RED, 8) + at(cap, 0, -140) + at(cap, 0, 66)
    scarf = (shape('-22,-64! 26,-64! 20,-50 6,-44! -12,-50', RED, depth=2)
             + fan_of(petal(RED, RED, 18), (150, 210), 6, -46))
    return Puppet(head, Tunic('#f8d040', AZURE, RED, skin=skin, girth=.94, chest=scarf, skirt=pelt_skirt()),
                  '#ffc030', staff, back=tail, mount=at(cloud(), 6, 4, .9), hover=26, size=.96,
                  stance=Pose((56, 102), (-60, 10), ((-26, -4), (40, -8)), 18, nod=-4))


def chang_e():
    """嫦娥: the full moon behind her, a crescent in her hair and the jade rabbit on her arm."""
    lilac = '#b8b0f0'
    crescent = shape('-4,-22! -18,-8 -14,12 4,19 22,6! 6,8 -5,-2', PALE, depth=2, to=GOLD)

    def head(mood):
        return (shape(taper('6,-58 14,-84 -4,-102 -30,-94 -34,-76', 34, 32, 24, 6), HAIR,
                      brush('8,-68 6,-88 -12,-96 -28,-88', '#7c78b0'), 4) + hairpin(14, -70, 64, 42, PAPER)
                + face(mood, 'gentle', '#7868d8', 'lips', PARTED.outline, FAIR, '#f890b0', huadian(AZURE),
                       (HAIR, 2))
                + PARTED.draw(HAIR) + side_locks(HAIR) + at(crescent, 8, -66, .95, -20)
                + tassel(-56, -22, lilac, 1.3, 4) + blossom(-48, -30, 11, PAPER) + blossom(-35, -44, 8, PALE))

    craters = each(lambda x, y, radius: dot(x, y, radius, GOLD, .25),
                   [(-66, -30, 13), (-74, 6, 7), (62, -50, 10), (76, -16, 6)])
    moon = shape(oval(0, 0, 94), '#fff4c0', craters, 6, shade=GOLD)
    silk = sash(lilac, WHITE, False)
    long_ear = shape(oval(0, -14, 5.5, 15), WHITE, flat(oval(0, -13, 2.4, 10), PINK), 0, 1.6)
    features = dot(-1, -28, 2.4, RED) + dot(9, -28, 2, RED) + dot(5, -23, 1.4, PINK)
    rabbit = (shape(oval(-24, -8, 6), WHITE, depth=0) + shape(oval(-8, -12, 17, 13), WHITE, depth=3)
              + fan_of(long_ear, (-30, 2), -4, -34) + shape(oval(0, -27, 13, 11), WHITE, features, 2))
    wand = (rod('M0,20V-62', STEEL, 3.4) + at(crescent, 0, -78, 1.1) + gem(4, -84, 5, AZURE)
            + tassel(0, 20, lilac, .8))
    return Puppet(head, Robe('#f0f0ff', '#7880d8', lilac, skin=FAIR, girth=.82), '#c0d0ff', wand,
                  at(rabbit, -8, 0), lambda wind: at(moon, 0, -108) + silk(wind), long_hair(HAIR), hover=8,
                  stance=Pose((44, 100), (-36, -84), ((-6, -12), (10, -8)), 24, nod=4), attack=hurl)


def hou_yi():
    """后羿: the archer who shot down nine suns, in a fur mantle, with a red bow."""
    hair = '#4a2c28'

    def head(mood):
        mane = tresses('-40,40! -76,50! -66,30! -88,18! -70,4! -88,-18! -66,-24! -74,-52! -50,-52! '
                       '-46,-80! -24,-68! -6,-90! 8,-70! 32,-82! 36,-60! 60,-58! 54,-30 40,20', hair)
        warpaint = each(lambda y: brush([(-36, y), (-26, y + 2), (-14, y + 1)], RED, 3.4, 3, 0), (25, 32))
        sun = shape(star(17, 11, 10), GOLD, depth=0, width=1.4) + gem(0, 0, 7.5, RED)
        return (mane + each(lambda angle, tip: at(petal(PAPER, tip, 58), -50, -28, turn=angle),
                            [(-46, TEAL), (-20, RED)])
                + face(mood, 'sharp', '#d07818', 'firm', TOUSLED.outline, BRONZE, '#c85030', warpaint,
                       (dark(hair), 6))
                + TOUSLED.draw(hair) + ear(BRONZE) + earring(PAPER)
                + shape('-58,-30! -24,-44 14,-48 56,-38! 59,-26! 14,-36 -24,-32 -59,-18!', TEAL, depth=2.5)
                + at(sun, 12, -44))

    limb = shape(taper('2,0 4,-26 -6,-56 -24,-76 -20,-94', 9, 13, 10, 6, 3), RED,
                 line('M-12,-30H16M-22,-58H8', GOLD, 4), 3)
    arrow = (rod('M-34,0H32', PAPER, 2.2) + at(flame(), 34, 0, .5, -90)
             + at(blade('0,-20! 7,2! 0,-2!', GOLD), 34, 0, turn=90))
    bow = line('M-24,-78L-34,0L-24,78', PAPER, 1.4) + limb + at(limb, scale_y=-1) + arrow
    fletching = fan_of(rod('M0,0V-34', OCHRE, 2) + at(petal(PAPER, RED, 26), 0, -30), (-20, 20, 0))
    quiver = at(fletching + shape(box(-14, -8, 28, 78, 7), OCHRE, line('M-14,2H14M-14,54H14', GOLD, 5), 4),
                -58, -44, turn=-44)
    mantle = shape('-30,-66! 30,-66! 30,-46! 20,-50! 14,-40! 4,-48! -6,-36! -14,-44! -30,-34!', PAPER,
                   depth=3)
    costume = Bare(OCHRE, OCHRE, TEAL, skin=BRONZE, girth=1.14, chest=muscles(BRONZE) + mantle,
                   skirt=pelt_skirt('#e8dcc0', OCHRE))
    return Puppet(head, costume, '#ff9030', bow, back=lambda wind: quiver, attack=hurl,
                  stance=Pose((74, 82), (-52, 10), ((-28, -8), (30, 2)), 10))


def zhong_kui():
    """钟馗: the demon queller: a judge's cap with drooping wings, a bristling beard, sword and talisman."""
    skin, black = '#d88868', '#282234'

    def head(mood):
        cap = '-57,-12! -52,-48 2,-66 50,-50 58,-16! 34,-28 8,-31 -26,-26'
        flaps = both(shape(taper('30,-54 62,-58 86,-44 94,-18', 5, 11, 22, 8), black, '', 2, 2))
        bristles = tresses('-44,0! -68,4! -56,16! -74,30! -54,36! -62,58! -38,54! '
                           '-36,78! -16,66! -4,90! 12,72! 30,88! 36,66! 58,72! '
                           '54,50! 74,44! 60,30! 70,12! 53,6! 44,28 12,28 -26,28', black)
        return (at(flaps + shape(symmetric('0,-98 24,-92 30,-56! 0,-56'), black, depth=4), 2, 0)
                + face(mood, 'glaring', '#302020', None, cap, skin, '#a01818', brow=None) + bristles
                + at(mouth(mood, 'grin'), -3, 0, 1.25) + moustache(light(black, .14), 9)
                + round_nose('#d06850', 8.5)
                + shape(cap, black, line('-58,-19 -26,-33 8,-38 34,-35 60,-23', RED, 7), 4)
                + shape(box(0, -52, 18, 18, 4), JADE, depth=2, trim=GOLD) + at(bushy_brows(black), 0, -5))

    spell = inscription('敕令', 0, 16, 18, RED)
    talisman = (at(shape(box(-11, -4, 22, 52, 1), '#f8d848', spell, 2), -10, -44, turn=-12)
                + at(flame(), -20, -50, .45))
    badge = shape(box(-11, -48, 30, 24, 2), NIGHT, curl(4, -36, 7, GOLD), 0, trim=GOLD)
    return Puppet(head, Robe('#c82830', black, black, skin=skin, girth=1.36, chest=badge), '#ff7040',
                  sword(STEEL, 100), talisman, stance=Pose((40, 84), (-50, -84), ((-24, -10), (26, 6)), 28))


def xiaoqing():
    """小青: the green snake, with a little snake coiled in her hair and a paper umbrella."""
    hair, green = '#1e4844', '#68c868'

    def head(mood):
        coil = '-44,-54 -22,-62 8,-66 22,-78 6,-88 -2,-100 12,-110'
        snake = (shape(taper(coil, 1, 10, 11, 9), green, line(coil, PALE, 3, dashes=(2, 5)), 2)
                 + line('M28,-108h9l4,-3m-4,3l4,3', RED, 1.4)
                 + shape(oval(18, -109, 12, 8), green, dot(21, -111, 2, INK), 2))
        glitter = each(lambda x, y: dot(x, y, 2, JADE), [(-28, 24), (-33, 19), (-34, 26)])
        return (bun(-6, -74, 20, hair)
                + face(mood, 'fox', '#58c030', 'smirk', SIDELONG.outline, FAIR, '#48c890', glitter,
                       (hair, 2.4))
                + SIDELONG.draw(hair) + snake + ear(FAIR) + tassel(-49, 21, green, .7)
                + fan_of(petal(JADE, '#c0f090', 28), (-100, -66, -32), -46, -22) + gem(-46, -22, 5, PAPER))

    def plait(index):
        return shape(oval(-58 - index * 4 - index ** 2 * .5, 6 + index * 15, 13 - index, 11), hair, depth=3)

    ribs = each(lambda x: line([(0, -142), (x * .7, -124), (x, -100)], TEAL, 1.2), (-48, -24, 0, 24, 48))
    canopy = shape('0,-140! 34,-128 60,-102! 42,-104! 24,-98! '
                   '0,-102! -24,-98! -42,-104! -60,-102! -34,-128', '#d8f4d0',
                   ribs + blossom(-18, -116, 7) + blossom(22, -118, 6) + line('M-60,-101H60', green, 9), 4)
    umbrella = rod('M0,22V-148', OCHRE, 3.4) + canopy + tassel(0, 22, RED, .8)
    skirt = (leaf_skirt(TEAL, JADE, 58, (-40, 40, -14, 14))
             + leaf_skirt(green, '#d8f4d0', 40, (-54, 54, -27, 27, 0)))
    return Puppet(head, Tunic(green, PAPER, '#d8f4d0', skin=FAIR, girth=.82, skirt=skirt), '#80f080',
                  umbrella,
                  hair=lock('-88,84 -96,102 -90,122', hair, 8, 15, 0) + each(plait, range(5, -1, -1))
                  + gem(-92, 90, 5, RED),
                  size=.97, stance=Pose((54, 110), (-46, -62), grip=19, nod=3), attack=thrust)


def jingwei():
    """精卫: the bird girl who would fill the sea, with red wings, a pebble and a flowering twig."""
    hair = '#5a3450'

    def head(mood):
        pigtail = tresses('0,0! -20,-10 -38,6 -40,34 -30,56! -26,40! -14,48! -14,24', hair,
                          ['-10,2 -28,12 -30,40'])
        crest = each(lambda angle, length: at(petal(RED, PALE, length), 6, -64, turn=angle),
                     [(-44, 30), (20, 30), (-12, 42)])
        wreath = each(lambda x, y, colour: blossom(x, y, 9, colour),
                      [(-48, -34, PAPER), (-32, -49, AZURE), (50, -40, PAPER), (34, -53, AZURE)])
        return (at(pigtail, 46, -38, .85, flip=True) + at(pigtail, -46, -36) + crest
                + face(mood, 'round', '#30a0c8', 'smile', TOUSLED.outline, FAIR, '#ff9070',
                       brow=(dark(hair), 2.6))
                + TOUSLED.draw(hair) + ear(FAIR) + wreath + gem(6, -64, 5.5, GOLD))

    twig = (rod('0,16 2,-30 -4,-56 6,-88', OCHRE, 3.6) + rod('2,-34 16,-48 24,-66', OCHRE, 2.6)
            + at(petal(JADE, '#a8e070', 20), 2, -26, turn=70) + blossom(6, -90, 11)
            + blossom(24, -66, 9, PAPER) + blossom(-5, -58, 8))
    feathers = (leaf_skirt(RED, GOLD, 44, (-48, 48, -16, 16))
                + leaf_skirt(PAPER, WHITE, 30, (-56, 56, -28, 28, 0)))
    return Puppet(head, Tunic(PAPER, AZURE, RED, skin=FAIR, girth=.82, skirt=feathers), '#70d0ff', twig,
                  shape(oval(-5, -12, 11, 9), STEEL, depth=3), wings('#d83030', '#ff9848', .9, PAPER),
                  hover=20, size=.9,
                  stance=Pose((54, 104), (-44, -84), ((-8, -36), (30, -24)), 26), attack=hurl)
