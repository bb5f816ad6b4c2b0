"""The rank and file of the two armies and of heaven."""
from kit.ink import (AZURE, GOLD, HAIR, JADE, OCHRE, PALE, PAPER, RED, STEEL, TEAL, at, both, box, curl, dark,
                     each, flame, flat, gem, line, oval, ribbon, rod, shape, symmetric)
from kit.parts import blade, cloud_clasp, petal, scales, tassel
from .costume import Armour, Tunic
from .face import SWEPT, TAN, bun, bushy_brows, ear, face, lock, moustache
from .poses import Pose, thrust
from .rig import Puppet
from .wardrobe import HELM, halberd, inscription, sash

BRONZE_GREEN = '#5c9480'


def shang_guard():
    """殷商甲士: a bronze helm, a dagger-axe and a shield with a beast's eyes."""
    def head(mood):
        relief = (at(both(curl(20, -48, 10, PALE, 2.6, 90)), 10, 0) + line('12,-34 9,-56 4,-74', GOLD, 6)
                  + scales(BRONZE_GREEN, -70, -6, 4, 7))
        return (at(flame(RED, dark(RED, .1)), 2, -84, .7, -16)
                + shape(box(-3, -86, 12, 18, 2), OCHRE, depth=2)
                + face(mood, 'glaring', '#504030', 'firm', HELM, TAN, '#e09870', brow=(HAIR, 6))
                + rod('-42,22 -20,44 13,50 42,39 53,14', dark(RED), 2.6)
                + shape(HELM, BRONZE_GREEN, relief, 6, trim=OCHRE))

    dagger_axe = (rod('M0,80V-140', dark(OCHRE))
                  + at(blade('0,-52! 9,-36 8,18! 0,18!', '#b8d8b0'), 0, -124, turn=84)
                  + gem(0, -124, 5, GOLD) + tassel(-14, -120, RED, .9))
    glare = (both(curl(12, -18, 7, GOLD, 2.2, 90) + flat('4,-2! 12,-9 21,-7! 14,0', PAPER))
             + line('M-12,16l6,6l6,-6l6,6l6,-6', GOLD, 2.4))
    shield = shape(symmetric('0,-40! 26,-32! 27,10 18,32 0,42!'), '#a02828', glare, 4, trim=OCHRE)
    return Puppet(head, Armour('#8c5c40', '#a02828', '#4c4450', BRONZE_GREEN, TAN), '#ffd090', dagger_axe,
                  at(shield, -24, 2), size=.94, stance=Pose((56, 98), (-40, -10), grip=10), attack=thrust)


def zhou_courier():
    """西岐信使: a runner in a blue headcloth, with a dispatch on his back and the pennant of Zhou."""
    def head(mood):
        cloth = '-59,-14! -48,-52 2,-70 48,-54 60,-20! 36,-33 8,-37 -26,-31'
        return (ribbon('-8,-74 -44,-80 -66,-60 -88,-58', AZURE, STEEL, 13, 2)
                + shape(oval(0, -80, 18, 17), AZURE, depth=4)
                + face(mood, 'round', '#705030', 'grin', SWEPT.outline, brow=(HAIR, 5)) + SWEPT.draw(HAIR)
                + ear() + shape(cloth, AZURE, line('-60,-19 -26,-36 8,-42 36,-38 62,-25', PAPER, 6), 4)
                + rod('M-14,-68H16', GOLD, 4))

    flag = shape('2,-150! 62,-150! 54,-124! 62,-98! 2,-98!', RED, inscription('周', 29, -113, 30, PALE), 3,
                 trim=GOLD)
    pennant = flag + rod('M0,78V-152', OCHRE, 4) + blade('0,-176! 6,-160 0,-150')
    scroll = (shape(box(-11, -46, 22, 92, 4), GOLD, line('M-11,-22H11M-11,22H11', RED, 5), 4)
              + gem(0, -50, 6, JADE))
    return Puppet(head, Tunic('#e8dcc0', AZURE, '#4a5a7c', OCHRE, chest=rod('-24,-56 0,-38 24,-20', RED, 4)),
                  '#a0d0ff', pennant, back=lambda wind: at(scroll, -36, -34, turn=-52), size=.94,
                  stance=Pose(lead=(58, 98), grip=6), attack=thrust)


def heavenly_general():
    """天将: a red face under a five-leaved crown, silver armour, floating silk and a halberd."""
    skin = '#e87860'

    def head(mood):
        leaves = each(lambda x, y, turn: at(petal(GOLD, PALE, 46) + gem(0, -22, 4, AZURE), x, y, turn=turn),
                      [(-38, -34, -34), (50, -38, 30), (-16, -42, -16), (32, -44, 14), (8, -48, 0)])
        return (bun(2, -86, 17, HAIR) + face(mood, 'fierce', GOLD, 'firm', HELM, skin, '#901828', brow=None)
                + lock('13,43 14,58 12,74', HAIR, 12, 18, 0) + moustache(HAIR, 7)
                + shape(HELM, STEEL, scales(STEEL, -70, -6, 4, 7), 6, trim=GOLD) + leaves
                + rod('-52,-24 -24,-38 10,-42 38,-40 57,-28', RED, 5) + bushy_brows(HAIR)
                + at(cloud_clasp(GOLD, RED), 10, -42))

    return Puppet(head, Armour(GOLD, TEAL, RED, STEEL, skin, 1.26), '#fff0a0', halberd(),
                  back=sash(JADE, '#c0f0d0'),
                  size=1.02, stance=Pose((52, 96), (-54, 24), ((-26, -8), (28, 4)), 10), attack=thrust)
