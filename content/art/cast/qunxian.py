"""The camp of 群仙: the immortals of the mountains and the isles."""
from kit.ink import (AZURE, CORAL, GOLD, HAIR, INK, JADE, NIGHT, OCHRE, PALE, PAPER, PINK, PLUM, RED, SKIN,
                     SNOW, STEEL, TEAL, WHITE, at, both, box, brush, curl, dark, dot, each, flat, gem, light,
                     line, oval, polar, polygon, ribbon, rod, shape, symmetric, taper)
from kit.parts import blossom, cape, cloud_clasp, mace, petal, scales, sword, taiji, tassel
from .costume import Armour, Robe, Tunic
from .face import (BANGS, FAIR, PARTED, SWEPT, TOUSLED, bun, ear, face, lock, long_hair, moustache, mouth,
                   round_nose, side_locks, tresses, whiskers)
from .poses import Pose, hurl, thrust
from .rig import Puppet
from .wardrobe import (FIVE_COLOURS, HOOD, fan_of, hairpin, inscription, leaf_skirt, orb, sash, temple_wing,
                       wings)


def guangchengzi():
    """广成子: a lotus crown, a halo of the eight trigrams and the seal that overturns heaven."""
    def head(mood):
        crown = (rod('M-40,-76L48,-80', GOLD, 3.5) + gem(-42, -76, 5, JADE)
                 + fan_of(petal(JADE, '#c8f8d8', 44), (-30, 30, 0), 4, -62)
                 + fan_of(petal(GOLD, PALE, 28), (-66, 66, -24, 24), 4, -60) + gem(4, -63, 6))
        return (face(mood, 'sharp', '#8858c0', 'smile', SWEPT.outline, rouge='#f0a088',
                     marks=dot(12, -12, 3.4, RED),
                     brow=(HAIR, 4.4)) + SWEPT.draw(HAIR) + brush('-42,-6 -40,-34 -22,-58', SNOW, 1, 7, 0)
                + ear()
                + lock('-38,0 -38,30 -30,56 -34,82', HAIR, 0, 10, 8, 0)
                + lock('52,0 53,28 48,50 51,70', HAIR, 0, 8, 6, 0)
                + lock('13,42 14,60 12,78 16,94', HAIR, 8, 17, 11, 0) + whiskers(HAIR, 52) + crown)

    def trigram(index):
        bars = ''.join(f'M-9,{-79 - row * 5}h18' if index >> row & 1 else f'M-9,{-79 - row * 5}h7m4,0h7'
                       for row in range(3))
        return at(line(bars, PLUM, 2.6), turn=index * 45 + 22)

    halo = shape(oval(0, 0, 97), PALE, dot(0, 0, 72, '#fff8e0') + line(oval(0, 0, 72), GOLD, 2), 0, trim=GOLD)
    halo += each(trigram, range(8))
    script = inscription('天', 0, -18, 25, PALE)
    seal = (rod('M-12,-50a12,15 0 1 1 24,0', GOLD, 8)
            + shape(box(-25, -46, 50, 38, 5), JADE, script, 5, trim=GOLD)
            + shape(box(-21, -54, 42, 10, 4), GOLD, depth=2) + gem(0, -72, 4.5)
            + tassel(24, -40, RED, .9, -10))
    return Puppet(head, Robe('#8452b0', PAPER, GOLD), '#ffe070', at(seal, 12, 0),
                  back=lambda wind: at(halo, 2, -112, .94, wind * 12),
                  stance=Pose((60, 104), (-24, 84), grip=4), attack=hurl)


def nuwa():
    """女娲: a serpent's tail, a crown like the sun, and the five stones that mended the sky."""
    hair, scale_colour = '#283858', '#38b8a0'

    def head(mood):
        rays = (fan_of(petal(GOLD, PALE, 56), range(-72, 73, 24), 4, -56)
                + each(lambda angle: gem(*polar(44, angle, 4, -56), 3, RED), range(-60, 61, 24)))
        chain = line('-24,-36 -6,-26 13,-30 30,-26 44,-34', GOLD, 2) + gem(13, -24, 4.4, JADE)
        return (rays + bun(4, -70, 21, hair)
                + face(mood, 'gentle', '#20a090', 'lips', PARTED.outline, FAIR, '#f8a040', brow=(hair, 2.2))
                + PARTED.draw(hair) + side_locks(hair) + chain + at(cloud_clasp(GOLD, RED), 7, -60, 1.1)
                + tassel(-56, -14, GOLD, 1.3, 4) + at(temple_wing(0, 0, JADE), -50, -16, .7))

    def tail(wind):
        spine = [(0, -82), (12, -46), (10, -20), (-30, -15), (-74 - wind * 8, -22),
                 (-92 - wind * 16, -54 + wind * 16),
                 (-80 - wind * 40, -84 + wind * 30), (-100 - wind * 36, -106 + wind * 50)]
        belly = at(line(spine, PALE, 13) + line(spine, GOLD, 13, dashes=(1.4, 6)), 14, 11)
        return shape(taper(spine, 46, 42, 30, 20, 12, 1), scale_colour,
                     scales(scale_colour, -130, -104, 19, 16) + belly, 6)

    def stones(wind):
        def stone(index, angle):
            rock = shape(polygon('0,-14 11,-6 10,8 -1,14 -11,5 -9,-8'), light(FIVE_COLOURS[index], .15),
                         flat(polygon('0,-14 11,-6 3,2 -4,-3'), WHITE, .5), 3)
            return at(rock, *polar(94, angle + wind * 16, 0, -104), turn=angle)

        return each(stone, enumerate((-100, -70, -42, 44, 74)))

    hips = leaf_skirt(RED, CORAL, 44, (-52, 52, -20, 20)) + leaf_skirt(GOLD, PALE, 30, (-36, 36, 0))
    return Puppet(head, Robe(PAPER, RED, GOLD, skin=FAIR, girth=.84, skirt=hips), '#80f0c8',
                  orb(4, -24, 16, '#ffb848'), back=stones, hair=long_hair(hair), tail=tail, hover=2,
                  stance=Pose((54, 108), (-44, -80), grip=8, nod=3), attack=hurl)


def tongtian():
    """通天教主: white hair, a black and crimson robe, and the four swords that slay immortals."""
    hair, black = '#e8e4f4', '#2e2840'

    def head(mood):
        crown = (both(shape('8,0! 24,-10 36,-36! 20,-26 8,-24!', GOLD, curl(19, -16, 5, OCHRE, 1.4), 2))
                 + shape(symmetric('0,-52! 13,-34 15,2! 0,4'), black, '', 2, trim=GOLD)
                 + at(taiji(9, PAPER, RED), 0, -18))
        return (face(mood, 'sharp', '#e02030', 'firm', PARTED.outline, FAIR, '#a01840',
                     flat('12,-30! 17,-16 12,-4! 7,-16', RED), ('#8880a8', 5)) + PARTED.draw(hair, False)
                + ear(FAIR) + lock('-34,-14 -39,20 -32,52 -38,86', hair, 0, 14, 11, 0)
                + lock('50,-12 55,22 50,48 55,74', hair, 0, 10, 8, 0) + at(crown, 5, -62))

    def swords(wind):
        def flying(angle, colour):
            return at(at(sword(colour, 70), 0, -134, .92, 180), 0, -58, turn=angle * (1 + wind * .1))

        collar = both(shape('10,-56! 44,-58 74,-78! 62,-48 34,-38!', black, '', 2, trim=RED))
        return (each(flying, [(-66, '#ff7060'), (66, '#70e0a8'), (-38, '#ffd860'), (38, '#70b8ff')])
                + cape(black, dark(RED), wind) + collar)

    return Puppet(head, Robe(black, '#c02038', '#8c1830', STEEL, FAIR, 1.04), '#ff4860', sword('#98f0e0', 92),
                  back=swords, hair=long_hair(hair), stance=Pose((30, 70), (-20, 100), grip=132))


def taiyi():
    """太乙真人: bald, round and merry, with a horsetail whisk and a great gourd."""
    grey = '#d8d4e0'

    def head(mood):
        dome = oval(2, -64, 16, 8)
        tuft = tresses('-40,-34! -60,-34 -72,-18! -62,-16! -72,0! -58,0! -58,14! -44,0', grey)
        knot = (bun(2, -72, 14, grey) + rod('M-24,-70L30,-78', OCHRE, 3)
                + shape(box(-11, -64, 26, 8, 4), RED, depth=2))
        shine = at(flat(oval(0, 0, 12, 5), WHITE, .7), 26, -42, turn=24) + dot(12, -16, 3.6, RED)
        brows = (lock('0,-8 -14,-14 -28,-8 -32,4', grey, 5, 12, 8, 0)
                 + lock('25,-8 38,-14 50,-8 54,4', grey, 5, 11, 7, 0))
        return (at(tuft, 4, 0, .92, flip=True)
                + face(mood, 'laughing', OCHRE, None, dome, rouge='#ffb098', marks=shine, brow=None)
                + tuft + shape(oval(-49, 20, 9, 16), SKIN, line('-47,11 -52,14 -50,24', CORAL, 1.6), 2,
                               shade=CORAL)
                + knot + lock('13,46 14,58 10,70', grey, 10, 14, 0) + at(mouth(mood, 'grin'), -4, -8, 1.3)
                + brows + round_nose('#f87868', 8))

    gourd = (shape(box(-7, -104, 14, 18, 3), OCHRE, depth=2)
             + shape(symmetric('0,-92 16,-86 24,-66 14,-44! 36,-24 38,8 22,28 0,32'), '#f09030',
                     at(taiji(15), 0, -6), 7)
             + rod('M-15,-44H15', RED, 5) + tassel(-15, -44, RED, 1.1, 30))
    whisk = (rod('M0,18V-62', OCHRE, 4.5)
             + tresses(taper('0,-62 8,-90 34,-92 46,-58 40,-20 52,6', 7, 18, 24, 16, 0), SNOW,
                       ['10,-86 34,-86 42,-54 38,-24']) + shape(box(-6, -70, 12, 12, 3), GOLD, depth=2))
    belly = shape(oval(5, -30, 17, 20), SKIN, curl(6, -28, 3, CORAL, 1.3), 3, shade=CORAL)
    return Puppet(head, Robe('#e86838', NIGHT, TEAL, girth=1.5, chest=belly), '#ff9850', whisk,
                  back=lambda wind: at(gourd, -58, -34, 1, -28 - wind * 8),
                  stance=Pose((40, 96), (-36, 20), grip=10, nod=-4))


def zhao_gongming():
    """赵公明: the god of wealth, with coins on his cap, an iron rod, an ingot and the sea-calming pearls."""
    skin, black = '#c88860', '#2a2434'

    def head(mood):
        cap = '-57,-14! -50,-50 2,-66 50,-52 58,-18! 34,-28 8,-31 -26,-26'
        coin = shape(oval(0, 0, 16), GOLD,
                     line(oval(0, 0, 12), OCHRE, 1.2) + flat(box(-4.5, -4.5, 9, 9), dark(RED)), 3)
        flaps = both(rod('M30,-52Q56,-52 68,-66', GOLD, 4) + at(coin, 78, -72))
        beard = tresses('-43,10! -26,32 12,30 42,30 52,12! 54,44 40,72 14,92! -14,74 -38,48', black)
        return (at(flaps + shape(symmetric('0,-102 26,-94 32,-56! 0,-56'), RED, '', 4, trim=GOLD), 3, 0)
                + face(mood, 'fierce', '#e0a020', None, cap, skin, '#803020', brow=(black, 8)) + ear(skin)
                + beard + at(mouth(mood, 'grin'), 0, 7) + moustache(light(black, .12), 10) + round_nose(skin)
                + shape(cap, black, '', 4, trim=GOLD) + at(cloud_clasp(GOLD, JADE), 9, -47, 1.25)
                + gem(4, -84, 7, PAPER))

    def pearls(wind):
        ring = each(lambda angle: orb(*polar(92, angle + wind * 14, 0, -52), 10, '#58c8f8'),
                    (-72, -94, -116, -138, 96, 118))
        return cape('#207858', dark(GOLD), wind) + ring

    ingot = (shape(oval(0, -20, 13, 12), PALE, depth=3)
             + shape(symmetric('0,-15 14,-18 28,-27! 22,-6 12,2 0,3'), GOLD, depth=4))
    return Puppet(head, Armour(GOLD, '#207858', black, skin=skin, girth=1.26), '#58c8f8', mace('#686880', 8),
                  at(ingot, -6, -6), pearls, stance=Pose((40, 82), (-40, -84), ((-24, -10), (26, 6)), 28))


def bixiao():
    """碧霄: hair in two high loops, sky-blue silks and the golden dragon shears."""
    hair = '#2c4888'

    def head(mood):
        hank = shape(taper('0,0 -18,-22 -12,-48 10,-48 16,-24 2,0', 10, 13, 13, 10), hair, depth=3)
        loops = at(hank, -16, -62, turn=-28) + at(hank, 22, -62, turn=26)
        return (loops + ribbon('-20,-64 -56,-60 -72,-30 -92,-20', PINK, PAPER, 10, 2)
                + face(mood, 'round', '#3890e0', 'smirk', BANGS.outline, FAIR, '#ff8898', brow=(hair, 2.4))
                + BANGS.draw(hair) + lock('-44,-4 -47,26 -38,54', hair, 0, 15, 0)
                + hairpin(-36, -44, -64, 30, PAPER)
                + blossom(3, -66, 13, PAPER) + blossom(-16, -63, 8) + blossom(22, -63, 8))

    half = (rod(oval(-13, 14, 11, 15), GOLD, 4.5)
            + shape('-8,0! -6,-30! 4,-80 26,-128! 28,-84 16,-40 0,-6!', GOLD,
                    scales(GOLD, 6, -120, 4, 14) + line('-6,-30 4,-80 26,-128', WHITE, 9), 2)
            + dot(19, -92, 2.6, RED))
    shears = both(half) + gem(0, -26, 7, RED) + tassel(14, 28, RED, .8)
    petals = (leaf_skirt(PAPER, '#b8e8f8', 52, (-44, 44, -15, 15))
              + leaf_skirt(AZURE, '#68c0f0', 38, (-56, 56, -28, 28, 0)))
    return Puppet(head, Tunic('#68c0f0', PINK, PAPER, skin=FAIR, girth=.84, skirt=petals), '#ffd860',
                  at(shears, scale=.88),
                  back=sash(PAPER, '#a0d8f8', False), size=.96, stance=Pose((50, 94), (-52, -70), grip=20),
                  attack=thrust)


def crane_boy():
    """白鹤童子: a child in a crane's hood, with black-tipped wings and a jade sceptre."""
    black = '#38344c'

    def head(mood):
        neck = '-6,-62 -18,-84 -10,-104 10,-104'
        crane = (shape('16,-110! 58,-98! 16,-97!', GOLD, line('M16,-102L56,-98', OCHRE, 1), 0, 1.6)
                 + shape(taper(neck, 30, 15, 15, 16), SNOW, line('M-36,-86L0,-82', black, 15), 3)
                 + shape(oval(8, -105, 15, 12), SNOW, flat(oval(8, -117, 12, 7), RED), 2)
                 + dot(13, -104, 2.4, INK))
        quills = each(lambda angle, length: at(petal(SNOW, black, length), turn=angle),
                      [(-130, 32), (-102, 38), (-74, 34)])
        return (face(mood, 'round', '#586078', 'smile', TOUSLED.outline, rouge='#ff9888',
                     marks=dot(12, -12, 3.4, RED))
                + TOUSLED.draw(black) + crane + at(shape(HOOD, SNOW, '', 6, trim=RED), 0, -5, 1.02)
                + at(quills + gem(0, 0, 6, GOLD), -54, -10))

    sceptre = (shape(taper('0,22 -3,-10 6,-44 0,-76', 9, 7, 8, 9), '#88e0b0', depth=2)
               + at(cloud_clasp('#88e0b0', RED), 0, -86, 1.5) + tassel(0, 22, RED, .9))
    return Puppet(head, Robe(SNOW, black, RED, girth=.9), '#c0f8e0', sceptre,
                  back=wings(SNOW, black, .8, SNOW),
                  size=.9, stance=Pose((50, 100), (-20, 90), grip=24), attack=hurl)
