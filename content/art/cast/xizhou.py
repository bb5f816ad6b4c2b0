"""The camp of 西周: the king of Zhou and those who march with him."""
from kit.ink import (AZURE, CORAL, GOLD, HAIR, INK, JADE, NIGHT, OCHRE, PALE, PAPER, PLUM, RED, SNOW, STEEL,
                     TEAL, WHITE, at, both, box, brush, clip, curl, dark, dot, each, flat, gem, line, linear,
                     oval, ribbon, rod, shape, symmetric)
from kit.parts import (LIGHTNING, banner_staff, blossom, bolt, cloud_clasp, fire_wheel, hammer, hoop, mace,
                       petal, scales, spear, tassel, trident)
from .costume import Armour, Bare, Robe, Tunic
from .face import (BRONZE, PARTED, RECEDING, SWEPT, TOUSLED, bun, ear, earring, face, huadian, lock,
                   moustache, mouth, pointed_ear, round_nose, third_eye, tresses)
from .poses import Pose, hurl, thrust
from .rig import Puppet
from .wardrobe import HELM, axe, cloak, fan_of, leaf_skirt, muscles, pelt_skirt, sash, temple_wing, wings


def king_wu():
    """武王: a phoenix-winged helm, golden armour and the yellow axe of command."""
    def head(mood):
        plume = tresses('4,-78! 8,-102 -14,-114 -50,-104 -76,-74 '
                        '-96,-60! -74,-58! -80,-40! -54,-62 -24,-82', RED,
                        ['0,-96 -34,-98 -72,-62', '-8,-86 -40,-84 -66,-56'])
        ribs = each(lambda spine: line(spine, OCHRE, 1.8), ['-36,-24 -28,-52 0,-72', '42,-26 34,-54 8,-72'])
        phoenix = (fan_of(petal(RED, CORAL, 26), (-64, 64, -32, 32, 0), 11, -42) + gem(11, -43, 8, GOLD)
                   + gem(11, -43, 4.4, JADE))
        return (plume + at(temple_wing(0, 0, RED, PAPER, WHITE), 50, -32, .95, flip=True)
                + face(mood, 'sharp', '#b06820', 'smile', HELM, rouge='#f8a080', brow=(HAIR, 5.4))
                + lock('-36,-16 -39,10 -35,34', HAIR, 8, 9, 0)
                + shape(HELM, GOLD, scales(GOLD, -70, -6, 4, 7) + ribs, 6, trim=RED)
                + shape(symmetric('0,-88 7,-82 12,-68! 0,-68'), GOLD, depth=2) + phoenix
                + at(temple_wing(0, 0, RED, PAPER, WHITE), -48, -20, 1.2))

    return Puppet(head, Armour(GOLD, RED, PAPER, metal='#ffd870', girth=1.06), '#ffc040', axe(),
                  back=cloak(PAPER, RED), stance=Pose(lead=(56, 98), grip=8))


def nezha():
    """哪吒: two buns, a lotus skirt, red silk, and a fire wheel under each foot."""
    def head(mood):
        knot = (ribbon('0,10 -22,12 -34,32 -52,40', RED, CORAL, 11, 1) + bun(0, -4, 22, HAIR)
                + at(shape(box(-20, -5, 40, 10, 5), RED, depth=2) + gem(-14, 0, 4.5, GOLD), 9, 11, turn=-36))
        return (at(knot, 46, -62, flip=True)
                + face(mood, 'round', '#c8601c', 'grin', TOUSLED.outline, rouge='#ff6a50', marks=huadian(RED))
                + TOUSLED.draw(HAIR) + at(knot, -44, -62) + ear() + earring())

    bib = shape('-8,-56! 16,-56! 19,-42 28,-32! 26,0! -24,0! -24,-32! -12,-42', RED, blossom(4, -30, 8, PALE),
                3, trim=GOLD)
    lotus = (leaf_skirt(TEAL, JADE, 46, (-48, 48, -18, 18))
             + leaf_skirt(PAPER, '#f4688c', 36, (-60, 60, -32, 32, 0)))
    costume = Bare(RED, GOLD, PAPER, chest=bib + rod('-16,-60 4,-50 22,-60', GOLD, 3.5), skirt=lotus)
    return Puppet(head, costume, '#ff7a30', spear(), at(hoop(21), -14, 14), sash(RED, CORAL),
                  sole=at(fire_wheel(), 4, 27, .74), hover=36, size=.92, attack=thrust,
                  stance=Pose((58, 104), (-62, -78), ((-14, -22), (62, -6)), 16, nod=-4))


def yang_jian():
    """杨戬: the third eye, a three-peaked cap and the three-pointed lance."""
    def head(mood):
        cap = (both(shape('12,0! 14,-26 25,-32 32,-20 26,2!', NIGHT, depth=2, trim=STEEL))
               + gem(0, -52, 8, RED)
               + shape(symmetric('0,-48 14,-40 16,-18 13,0! 0,0'), AZURE,
                       line('M-5,-46V0M5,-46V0', PALE, 1.4), 3, trim=GOLD))
        return (face(mood, 'sharp', '#3888d8', 'firm', PARTED.outline, rouge='#f08070', brow=(HAIR, 4.6))
                + third_eye(mood) + PARTED.draw(HAIR) + ear()
                + lock('-34,-14 -39,16 -35,42 -40,64', HAIR, 0, 11, 8, 0)
                + at(cap, 5, -58) + rod('-48,-28 -26,-48 8,-55 38,-49 56,-30', STEEL, 5)
                + temple_wing(-46, -26, AZURE) + at(cloud_clasp(GOLD, AZURE), 10, -54))

    return Puppet(head, Armour('#e4edf4', AZURE, '#4a5a9c'), '#68c8ff', trident(), back=cloak(AZURE, NIGHT),
                  hair=lock('-10,-66 -56,-66 -76,-20 -72,30 -94,66', HAIR, 14, 30, 24, 0),
                  stance=Pose(lead=(56, 98), grip=8), attack=thrust)


def jiang_ziya():
    """姜子牙: white brows and beard, the apricot pennant and the rod that strikes gods."""
    def head(mood):
        wrinkles = brush('-2,-26 12,-29 26,-26', '#d09070') + brush('2,-20 12,-22 22,-20', '#d09070')
        beard = tresses('-38,22! -20,36 12,33 40,32 51,20! 49,46 36,68 '
                        '24,88 26,108! 6,94 -6,76! -10,82! -26,56',
                        SNOW, ['-18,42 -10,60 -4,74', '8,50 10,72 18,94', '34,44 28,62 20,80'])
        return (ribbon('-8,-74 -46,-78 -72,-56 -78,-20 -96,4', AZURE, STEEL, 10, 2) + bun(0, -86, 17, SNOW)
                + rod('M-34,-84L34,-90', JADE, 3.5)
                + face(mood, 'laughing', OCHRE, None, RECEDING.outline, rouge='#f8b090', marks=wrinkles,
                       brow=None)
                + RECEDING.draw(SNOW, False) + ear()
                + fan_of(petal(GOLD, PALE, 30), (-52, 52, -26, 26, 0), 0, -62)
                + gem(0, -66, 5, JADE) + beard + at(mouth(mood, 'grin'), 3, 11, .8) + moustache(SNOW, 11)
                + round_nose() + lock('2,-6 -14,-11 -30,-3 -38,20', SNOW, 5, 11, 8, 0)
                + lock('23,-6 38,-11 54,-3 62,18', SNOW, 5, 10, 7, 0))

    return Puppet(head, Robe(PAPER, AZURE, '#e8a830'), '#ffd860', banner_staff(),
                  at(mace(OCHRE, 5), scale=.85, turn=-38), stance=Pose((48, 100), (-40, -60), grip=3),
                  attack=hurl)


def leizhenzi():
    """雷震子: a blue face with a beak, hair like fire, wings and the thunder hammer."""
    skin, fire = '#6cb4e0', '#e8482a'

    def head(mood):
        mane = ('-48,30! -70,22 -84,4! -66,2! -82,-16 -92,-44! -68,-36! -74,-62 -68,-92! -48,-68! -40,-94 '
                '-16,-120! -14,-90! 4,-100 26,-112! 22,-84! 40,-86 58,-92! 52,-66! 64,-50 62,-20 52,8!')
        hairline = ('-56,-18 -40,-52 2,-64 44,-54 57,-20 54,0! 44,-26! '
                    '30,-28 12,-16! -8,-30 -30,-26! -42,6! -54,14!')
        strands = each(lambda spine: brush(spine, '#b02820'),
                       ['-50,-20 -68,-26 -84,-40', '-42,-50 -58,-66 -66,-84',
                                                               '-18,-60 -24,-86 -18,-110',
                        '16,-60 14,-84 22,-104'])
        beak = (shape('2,35! 24,35! 16,47', '#d8862c', depth=0)
                + shape('-3,31! 6,21 18,18 32,25 34,42! 22,35 8,35', GOLD, dot(16, 24, 1.4, INK), 3))
        return (shape(mane, '#ffa838', strands, 6, to=fire)
                + face(mood, 'fierce', '#f0a010', None, hairline, skin, '#2038a0', brow=(fire, 7))
                + clip(hairline, flat(mane, linear('#ffa838', fire)))
                + rod('-52,-24 -24,-39 12,-38 36,-40 54,-28', GOLD, 6) + gem(12, -40, 11, GOLD)
                + at(bolt(LIGHTNING), 12, -41, .5) + pointed_ear(skin) + earring() + beak)

    harness = muscles(skin) + rod('-24,-56 0,-34 24,-12', OCHRE, 6) + gem(0, -34, 6, GOLD)
    return Puppet(head, Bare(GOLD, RED, PLUM, skin=skin, girth=1.14, chest=harness, skirt=pelt_skirt()),
                  LIGHTNING,
                  hammer(), at(bolt(LIGHTNING), -3, -4, 1.3, -20), wings('#3c4ca8', '#58d0e0', .88),
                  stance=Pose((50, 95), (-55, -40), ((-32, -6), (36, 0)), 22))


def huang_tianhua():
    """黄天化: a boy with a red headband and two silver melon hammers."""
    chestnut = '#7a4430'

    def head(mood):
        tuft = tresses('-4,-64! -2,-92 16,-106! 8,-108 -10,-104! -14,-118! -30,-102 '
                       '-58,-104! -52,-90! -80,-74! -60,-70! -68,-50! -40,-62', chestnut,
                       ['-12,-70 -16,-90 -14,-110', '-20,-70 -36,-86 -52,-98'])
        plaster = at(shape(box(-7, -3, 14, 6, 2), PAPER, depth=0, width=1), -26, 29, turn=-18)
        return (ribbon('-52,-24 -76,-26 -88,-6 -106,0', RED, CORAL, 12, 2) + tuft
                + face(mood, 'sharp', '#a05820', 'grin', TOUSLED.outline, marks=plaster,
                       brow=(dark(chestnut), 5))
                + TOUSLED.draw(chestnut) + ear()
                + at(shape(box(-14, -6, 28, 12, 4), GOLD, depth=2), -16, -68, turn=-18)
                + shape('-58,-30! -24,-44 14,-48 56,-38! 59,-25! 14,-35 -24,-31 -59,-17!', RED, depth=2.5)
                + at(cloud_clasp(STEEL, TEAL), 12, -42, .9))

    lobes = each(lambda width: line(oval(0, -70, width, 28), dark(STEEL, .45), 1.6), (9, 20))
    melon = (rod('M0,20V-46', dark(RED), 6) + gem(0, -101, 5, GOLD) + shape(oval(0, -70, 28), STEEL, lobes, 7)
             + shape(box(-11, -46, 22, 8, 4), GOLD, depth=2) + gem(0, 22, 5, GOLD))
    return Puppet(head, Armour('#58b8a8', RED, PAPER, metal=STEEL), '#a0f0e0', melon, at(melon, turn=-42),
                  size=.95, stance=Pose((44, 84), (-44, -56), ((-26, -8), (28, 4)), 34))


def tu_xingsun():
    """土行孙: the dwarf who walks through earth, in a straw hat, with a spade and the binding rope."""
    straw = '#e0b860'

    def head(mood):
        weave = (each(lambda x: line([(2, -98), (x, -24)], OCHRE, 1.2, .8), range(-90, 100, 18))
                 + line('-50,-62 2,-54 54,-64', RED, 8))
        hat = shape('2,-96! 44,-64 94,-40! 56,-29 4,-26 -50,-26 -92,-34! -42,-62', straw, weave, 5)
        sprout = fan_of(petal(JADE, '#a8e070', 24), (-46, 40), 2, -96) + gem(2, -94, 5, OCHRE)
        teeth = shape(box(7, 33, 13, 10, 2), WHITE, line('M13.5,33V43', INK, 1), 0, 1.3)
        bristles = (lock('8,29 -6,30 -18,27 -24,19', HAIR, 2, 6, 4, 0)
                    + lock('19,29 32,30 42,26 47,18', HAIR, 2, 6, 4, 0))
        return (face(mood, 'glaring', '#604020', 'smile', SWEPT.outline, BRONZE, '#c06838', brow=(HAIR, 7))
                + SWEPT.draw(HAIR) + ear(BRONZE) + teeth + bristles + round_nose('#e88860', 8.5) + hat
                + sprout)

    scoop = shape(symmetric('0,-150! 18,-138 23,-114 21,-96! 0,-96'), STEEL,
                  line('M0,-136V-96', dark(STEEL), 3), 4)
    spade = (rod('M0,66V-98', OCHRE, 6) + scoop + shape(box(-8, -102, 16, 16, 3), GOLD, depth=2)
             + tassel(4, -86))
    rope = each(lambda turn: at(rod(oval(0, 18, 13, 20), GOLD, 3.4), turn=turn), (-6, 16, 38))
    patch = at(shape(box(-7, -7, 14, 14, 1), straw, curl(0, 0, 4, OCHRE, 1), 0, 1.2), -14, -36, turn=12)
    return Puppet(head, Tunic('#9a6a3c', '#6c9838', '#5c4a48', straw, BRONZE, 1.25, patch), '#e0a050', spade,
                  rope, size=.84, stance=Pose((56, 98), (-52, -40), ((-44, 8), (48, -10)), 24))
