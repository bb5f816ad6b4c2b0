"""The camp of 殷商: the last king of Shang and his court."""
from kit.ink import (AZURE, CORAL, GOLD, HAIR, INK, JADE, OCHRE, PALE, PAPER, PINK, PLUM, RED, SNOW, STEEL,
                     TEAL, at, both, box, curl, dark, dot, each, flame, flat, gem, line, oval, polar, polygon,
                     rod, shape, symmetric, taper)
from kit.parts import (blossom, cape, cloud_clasp, fox_tail, mace, peacock_plume, petal, round_fan, sabre,
                       scales, sword, tassel, war_flag)
from .costume import Armour, Robe
from .face import (BANGS, FAIR, PARTED, SIDELONG, SWEPT, TAN, bun, bushy_brows, ear, face, huadian, lock,
                   long_hair, moustache, mouth, side_locks, third_eye, tresses, whiskers)
from .poses import Pose, hurl
from .rig import Puppet
from .wardrobe import (FIVE_COLOURS, HELM, HOOD, animal_ear, cloak, fan_of, fang, hairpin, orb,
                       pheasant_plume, temple_wing)


def king_zhou():
    """纣王: the flat crown with its strings of beads, a black beard and a red cloak."""
    black = '#2e2438'

    def beads(x):
        def bead(index):
            return shape(oval(x, top + 8 + index * 8, 3.1), (JADE, GOLD, RED)[index % 3], depth=0, width=1)

        top = -86 - x * .04
        return line(f'M{x},{top}v48', INK, 1) + each(bead, range(6))

    def head(mood):
        beard = ('-42,8! -34,28 -14,40 4,42 13,39! 24,41 42,32 52,12! 52,38 '
                 '38,54! 34,51! 26,64 14,78! 2,64 -6,55! -12,60! -34,44')
        crown = (rod('M-48,-64L56,-66', GOLD, 3.5)
                 + shape('-26,-84! 32,-84! 37,-48! 6,-44 -31,-48!', RED, depth=3, trim=GOLD)
                 + at(cloud_clasp(), 6, -62) + each(beads, (-68, -60, -52, 58, 66, 74))
                 + shape(polygon('-74,-82 80,-88 66,-103 -58,-98'), black, depth=0)
                 + shape(polygon('-74,-82 80,-88 80,-82 -74,-76'), GOLD, depth=0))
        return (face(mood, 'fierce', '#d82828', 'grin', SWEPT.outline, TAN, '#8a2c8c', brow=(black, 7))
                + SWEPT.draw(black) + shape(beard, black, depth=3) + ear(TAN)
                + lock('12,28 0,29 -10,32 -20,26', black, 3, 6, 4, 0)
                + lock('14,28 25,28 34,30 43,24', black, 3, 6, 4, 0) + crown)

    return Puppet(head, Robe('#43325a', RED, '#b02828', skin=TAN, girth=1.22), '#ff5040',
                  sword('#ffc8a0', 104),
                  back=cloak(RED, dark(RED, .5)), stance=Pose((40, 86), (-44, -42), grip=26))


def daji():
    """妲己: fox ears, nine tails, a round fan and a foxfire."""
    hair = '#4a2a58'

    def head(mood):
        fox_ear = animal_ear(SNOW, PINK, '#e0507c')
        return (each(lambda angle: hairpin(2, -72, angle, 48), (-24, 0, 24)) + bun(2, -75, 23, hair)
                + at(fox_ear, 42, -52, turn=26, flip=True) + at(fox_ear, -38, -52, turn=-28)
                + face(mood, 'fox', '#e89820', 'lips', PARTED.outline, FAIR, '#f04878',
                       huadian('#e02858', (-60, 0, 60, 180)) + dot(-22, 26, 1.2, INK), (hair, 2.2))
                + PARTED.draw(hair) + side_locks(hair) + fan_of(petal(GOLD, PALE, 19), (-60, 60, 0), 8, -56)
                + gem(8, -57, 4.5) + tassel(-58, -20, RED, 1.1, 6) + blossom(-50, -26, 15, '#f4608c')
                + blossom(-35, -39, 9, PAPER))

    def tails(wind):
        tail = fox_tail()
        return each(lambda angle: at(tail, 0, 26, 1.36 - abs(angle) * .0056, angle - wind * 14, angle > 0),
                    (0, -24, 24, -46, 46, -72, 72, -102, 102))

    return Puppet(head, Robe('#f8a8bc', '#c82858', PLUM, skin=FAIR, girth=.84), '#ff78b8', round_fan(),
                  at(flame('#8a78ff', '#e0f8ff'), -6, -22, .62), tails, long_hair(hair),
                  stance=Pose((34, 112), (-40, -95), grip=26, nod=5), attack=hurl)


def kong_xuan():
    """孔宣: a peacock's crest and a tail of the five-coloured light."""
    hair = '#1f6a78'

    def head(mood):
        eyelet = shape(symmetric('0,-56! 8,-42 0,-31'), JADE,
                       dot(0, -41, 4.6, PALE) + dot(0, -41, 2.8, AZURE), 0, 1.6)
        crest = fan_of(rod('M0,0V-34', GOLD, 1.2) + eyelet, (-44, 44, -22, 22, 0), 4, -62)
        coronet = shape(symmetric('0,-20! 8,-8 22,-12! 16,5 0,7'), GOLD, depth=3) + gem(0, -3, 4.6, AZURE)
        return (crest + face(mood, 'sharp', '#20b088', 'smile', SIDELONG.outline, rouge='#10a8b8',
                             marks=dot(-24, 24, 1.5, TEAL) + dot(-29, 19, 1.5, TEAL), brow=(dark(hair), 5.4))
                + SIDELONG.draw(hair) + ear() + tassel(-49, 21, JADE, .75)
                + at(temple_wing(0, 0, AZURE), -46, -18, .8) + at(coronet, 4, -63))

    def train(wind):
        def pair(index, colour):
            return both(at(peacock_plume(colour, 118 + index * 16), turn=108 - index * 19))

        return at(each(pair, enumerate(FIVE_COLOURS)), 0, -30, turn=-wind * 10)

    return Puppet(head, Robe('#2aa890', PAPER, AZURE, girth=.94), '#50e8c0', sabre(), back=train,
                  hair=lock('-20,-20 -52,6 -60,44 -80,74', hair, 20, 30, 18, 0),
                  stance=Pose((36, 78), (-42, -50), grip=38, nod=-3))


def wen_zhong():
    """闻仲: the grand tutor, with a third eye, pheasant plumes, back flags and twin rods."""
    skin = '#f2b488'

    def head(mood):
        beard = tresses('-42,14! -22,33 12,30 40,30 52,14! 55,42 46,62! '
                        '42,56! 32,80 14,98! -4,82 -16,60! -24,68! -38,46',
                        '#b8b8cc', ['-26,38 -22,52 -16,60', '0,50 4,70 12,88', '26,50 25,68 18,86'])
        ribs = each(lambda spine: line(spine, GOLD, 2), ['-36,-24 -28,-52 0,-72', '42,-26 34,-54 8,-72'])
        fin = shape('-46,-12! -66,-20 -80,-50! -66,-42! -66,-60! -52,-42 -40,-28', GOLD,
                    curl(-54, -27, 8, OCHRE), 3)
        return (pheasant_plume('-2,-72 -22,-110 -66,-122 -102,-96 -110,-60')
                + pheasant_plume('8,-72 26,-112 66,-124 98,-102 104,-70')
                + face(mood, 'fierce', '#c03020', None, HELM, skin, RED, brow=None) + third_eye(mood) + beard
                + at(mouth(mood, 'firm'), 0, 5) + moustache(SNOW, 10)
                + shape(HELM, '#3a3654', scales('#b0a8d0', -70, -6, 4, 7) + ribs, 6, trim=GOLD)
                + bushy_brows(SNOW)
                + at(flame(RED, CORAL), 4, -76, .75) + fin + at(cloud_clasp(GOLD, RED), 11, -51, 1.3))

    flags = both(at(war_flag(RED), -8, -24, .92, -36) + at(war_flag(TEAL), -8, -20, .86, -62))
    return Puppet(head, Armour('#58527a', RED, '#8a2430', skin=skin, girth=1.18), '#b090ff', mace(),
                  at(mace(STEEL), turn=-32), lambda wind: flags + cape('#3a3654', dark(RED), wind),
                  stance=Pose((40, 80), (-36, -62), ((-24, -10), (26, 6)), 28))


def shen_gongbao():
    """申公豹: a leopard's hood over a sly face, and the heaven-opening pearl on a crooked staff."""
    fur, skin = '#eeb040', '#ecdcc0'

    def rosettes(spots):
        return each(lambda x, y: line(oval(x, y, 4, 3.4), '#50281c', 3, dashes=(6, 2.4)), spots)

    def head(mood):
        lug = shape(oval(0, 0, 16, 17), fur, dot(1, 3, 9, '#50281c'), 3)
        spots = rosettes([(-50, -22), (-52, 4), (-50, 28), (-36, -46), (-14, -62), (10, -64), (32, -58),
                          (54, -26)])
        stare = shape('7,-2! 16,-11 28,-12! 23,-2', '#b8f060', flat(oval(17, -6, 1.8, 5), INK), 0, 2)
        muzzle = both(at(fang(13), 13, 11, turn=180) + shape(oval(9, 7, 12, 8), PAPER, depth=2) + stare)
        leopard = at(muzzle + shape(symmetric('0,-3 7,-2! 0,6!'), '#50281c', depth=0), 11, -39)
        return (at(lug, 44, -60) + at(lug, -40, -60)
                + face(mood, 'sly', '#70a020', 'smirk', HOOD, skin, '#6a4898', brow=(HAIR, 3))
                + lock('14,43 15,58 10,72 16,84', HAIR, 6, 11, 6, 0) + whiskers(HAIR, 66)
                + shape(HOOD, fur, spots, 6) + leopard)

    def tail(wind):
        spine = [(-16, 30), (-60, 40), (-86 - wind * 12, 12), (-80 - wind * 20, -26), (-100 - wind * 20, -44)]
        return shape(taper(spine, 12, 14, 15, 9), fur, line(spine, '#50281c', 20, dashes=(4, 11)), 3)

    staff = (shape(taper('2,84 -2,10 4,-60 -4,-96 -20,-122 -6,-150 20,-146 26,-128', 5, 8, 9, 11, 3),
                   '#6a4438', depth=3)
             + orb(3, -124, 15, '#a860f0') + tassel(-4, -94, JADE, 1, 14))
    return Puppet(head, Robe('#2f5048', PLUM, fur, skin=skin, girth=.9), '#b070ff', staff, back=tail,
                  stance=Pose((56, 104), (-30, 60), grip=14, lean=3), attack=hurl)


def deng_chanyu():
    """邓婵玉: an opera heroine's crown of pompoms, a glaive, and the five-light stone."""
    rose = '#e8506c'

    def head(mood):
        def pompom(angle):
            return gem(*polar(66, angle, 4, -22), 9, RED if angle % 40 else PAPER)

        pearls = each(lambda angle: gem(*polar(48, angle, 5, -18), 3, PAPER), range(-60, 61, 20))
        diadem = shape('-54,-26! -46,-62 4,-82 52,-62 60,-28! 38,-46 6,-52 -28,-44', AZURE, '', 3, trim=GOLD)
        return (face(mood, 'sharp', '#c04848', 'lips', BANGS.outline, FAIR, '#ff5878', brow=(HAIR, 2.6))
                + BANGS.draw(HAIR) + lock('-42,-6 -43,22 -34,44', HAIR, 0, 13, 0)
                + each(pompom, range(-60, 61, 20)) + diadem + pearls + at(cloud_clasp(GOLD, RED), 7, -60, .9)
                + tassel(-58, -24, rose, 1.7, 4) + gem(-54, -26, 8, GOLD) + gem(-54, -26, 4, JADE))

    edge = line('0,-108 16,-130 16,-160 -6,-190', PAPER, 9)
    glaive = (rod('M0,82V-106', rose) + tassel(-3, -100, RED, 1.1, 20)
              + shape('-6,-108! -6,-140! -16,-146! -6,-154! -8,-188! 12,-166 18,-136 8,-108!', STEEL, edge, 2)
              + at(cloud_clasp(GOLD, JADE), 1, -106, .85) + gem(0, 82, 5, GOLD))
    stone = fan_of(petal(PALE, '#80e8f0', 20), range(0, 360, 72), -6, -18) + orb(-6, -18, 10, '#f890d0')
    return Puppet(head, Armour(PINK, rose, PAPER, skin=FAIR, girth=.88), '#ff90b0', glaive, stone,
                  cloak(rose, PLUM), lock('-30,-40 -66,-20 -70,30 -88,70', HAIR, 20, 28, 20, 0),
                  stance=Pose((56, 100), (-46, -92), grip=10))


def hu_ximei():
    """胡喜媚: the pheasant spirit, with a golden crest, a barred train and a lute."""
    hair = '#8c3428'

    def head(mood):
        crest = each(lambda spine: shape(taper(spine, 5, 15, 11, 0), GOLD, '', 3, to=CORAL),
                     ['4,-62 -24,-84 -52,-84 -70,-68', '6,-62 -8,-94 -34,-106 -54,-100',
                      '8,-62 12,-92 -2,-112 -20,-118'])
        return (bun(54, -4, 15, hair) + crest
                + face(mood, 'gentle', '#e07018', 'lips', SIDELONG.outline, FAIR, '#ff8030', brow=(hair, 2.4))
                + SIDELONG.draw(hair) + lock('-56,14 -62,40 -50,62 -56,82', hair, 10, 18, 12, 0)
                + bun(-56, 0, 20, hair)
                + blossom(-48, -20, 12, GOLD) + tassel(-68, 10, TEAL, 1)
                + at(cloud_clasp(GOLD, TEAL), 8, -62, .9))

    def train(wind):
        spines = ['-10,20 -56,0 -82,-60 -78,-130', '-10,24 -66,14 -104,-30 -114,-92',
                  '-10,30 -60,34 -104,14 -128,-34']
        return at(each(lambda spine: pheasant_plume(spine, '#f8c860', '#8c3428', 22), spines),
                  turn=-wind * 12)

    frets = each(lambda y: line(f'M-9,{y}H9', OCHRE, 2), (-44, -34, -24, -14))
    strings = (line('M-3,-70V24M0,-70V24M3,-70V24', INK, .6)
               + shape(box(-11, 22, 22, 6, 2), dark(RED), depth=0, width=1))
    pegs = each(lambda y: rod([(-13, y - 2), (13, y + 2)], PAPER, 2.6), (-76, -66))
    lute = (pegs + shape(symmetric('0,-82 5,-78 6,-46 18,-14 28,16 20,38 0,44'), '#f4d498', frets, 4,
                         trim='#a84828')
            + strings + blossom(0, -86, 9, JADE))
    return Puppet(head, Robe('#f49838', TEAL, RED, skin=FAIR, girth=.86), '#ffb040', at(lute, 4, -22),
                  back=train, stance=Pose((34, 84), (-10, 80), grip=22, nod=4), attack=hurl)
