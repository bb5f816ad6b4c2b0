"""Four-legged beasts: a large mask on a small body, moved by the same poses as the puppet."""
from dataclasses import dataclass
from typing import Callable

from kit.ink import (AZURE, CORAL, GOLD, INK, NIGHT, OCHRE, PALE, PAPER, PINK, RED, SNOW, STEEL, WHITE, at,
                     both, brush, curl, cutout, dark, dot, each, flame, flat, gem, light, line, oval, polar,
                     polygon, rod, shape, symmetric, taper)
from kit.parts import fox_tail, scales, wing
from .face import lock
from .flourishes import with_flourish
from .poses import Mood, Pose, slash
from .rig import CONTOUR_MARGIN
from .wardrobe import animal_ear, antler, fang

MAW, TONGUE = '#5c1228', '#e85868'
MASK_CENTRE = (36, -112)


@dataclass(frozen=True)
class Beast:
    """A beast facing right, with the origin on the ground below it."""
    mask: Callable[[Mood], str]
    hide: str
    aura: str
    coat: str                     # the pattern on its flank
    tail: Callable[[float], str]  # behind the body, given the wind
    leg_mark: str = ''
    saddle: str = ''              # on its back
    size: float = 1
    stance: Pose = Pose()
    attack: Callable[[Pose], list] = slash

    def draw(self, pose):
        """The whole beast. It rears where the puppet leans back, and its legs follow the puppet's thighs."""
        rear_swing, lead_swing = ((leg[0] - rest[0]) * .6 for leg, rest in zip(pose.legs, self.stance.legs))
        far = dark(self.hide, .25)
        trunk = shape(oval(-18, -68, 66, 42), self.hide, self.coat, 8) + self.saddle
        mask = at(self.mask(pose.mood), MASK_CENTRE[0], MASK_CENTRE[1] + pose.sink * 1.4, turn=4
                  + pose.nod * .6)
        body = (self.tail(pose.wind) + self._leg(-30, -3, far, lead_swing)
                + self._leg(58, -3, far, lead_swing)
                + at(trunk, 0, pose.sink * .6) + self._leg(-60, 0, self.hide, rear_swing)
                + self._leg(12, 2, self.hide, -rear_swing) + mask)
        rearing = min(pose.lean, 0) * 1.5 - pose.lift * .5 + max(pose.lean, 0) * .2
        posed = at(at(body, 60, 0), pose.step * 1.6 - 60, -pose.lift * .6, turn=rearing)
        return at(with_flourish(cutout(posed, margin=CONTOUR_MARGIN), pose, (84, -70), self.aura),
                  scale=self.size)

    def bust(self):
        """The mask, centred."""
        return cutout(at(shape(oval(-20, 80, 70, 50), self.hide) + self.mask(Mood.CALM), 4, -4, .92))

    def _leg(self, x, y, colour, swing):
        def claw(left):
            return shape([(left - 5, 52, True), (left - 2, 42), (left + 5, 45), (left + 9, 54, True)], PAPER,
                         '', 0, 1.5)

        limb = shape('-17,0 17,0 16,32 25,44 23,52! -18,52! -16,30', colour, self.leg_mark, 5)
        return at(limb + each(claw, (-8, 4, 16)), x, y - 52, turn=-swing)


def _eye(mood, white, iris):
    """The right eye of a mask seen from the front."""
    if mood is Mood.FOCUSED:
        return brush('11,-6 28,-4 48,-20', INK, 2, 6, 1)
    ball = flat(oval(28, -10, 7, 9), iris) + flat(oval(28, -10, 2.4, 7), INK) + dot(31, -13, 2, WHITE)
    return shape('11,-6! 26,-20 48,-24! 45,-6 30,1', white, ball, 0, 2.6)


def _jaws(mood, width, top):
    """An open mouth with two fangs, wider in a roar."""
    low = top + (34 if mood is Mood.SHOUTING else 20)
    outline = symmetric([(0, top), (width, top - 4, True), (width * .7, low - 6), (0, low)])
    return (shape(outline, MAW, dot(0, low + 6, width * .55, TONGUE), 0)
            + both(at(fang(15), width * .62, top - 1, turn=180)))


def _flame_mane(colour, core, angles):
    return each(lambda angle: at(flame(colour, core, 2), *polar(54, angle), 1, angle, angle < 0), angles)


def _flame_tail(hide, colour, core):
    def draw(wind):
        tip = (-92 - wind * 14, -104 + wind * 14)
        return (at(flame(colour, core), *tip, 1.2, -20 - wind * 30)
                + shape(taper([(-60, -60), (-88, -72), tip], 18, 12, 9), hide))

    return draw


def taotie():
    """饕餮: bronze-green, ram-horned and nearly all mouth."""
    hide, mane = '#3c9c8c', '#e8582c'

    def mask(mood):
        def teeth(x):
            return at(fang(15), x, 18, turn=180) + at(fang(12), x, 58)

        rings = line('M14,-58L44,-48M28,-80L48,-60M58,-92L56,-66M88,-76L68,-64', OCHRE, 1.6)
        horn = shape(taper('20,-38 36,-70 64,-80 80,-60 68,-46 58,-56', 24, 22, 16, 10, 1), GOLD, rings, 4)
        markings = both(curl(52, 12, 8, light(hide, .5), 2.4)) + flat(symmetric('0,-48! 9,-32 0,-14!'), GOLD)
        maw = shape(symmetric('0,22 22,20 46,14! 42,42 24,55 0,57'), MAW,
                    dot(0, 66, 24, TONGUE) + each(teeth, (-24, -12, 0, 12, 24)), 0, trim=RED)
        maw += both(shape('31,19! 44,15! 41,32 35,44!', PAPER, depth=2, width=1.5))
        brow = shape(taper('7,-9 22,-24 42,-29 58,-42', 5, 12, 10, 0), PAPER, depth=2.5)
        return (_flame_mane(mane, GOLD, (-135, 135, -108, 108, -80, 80, -50, 50, -18, 18)) + both(horn)
                + shape(symmetric('0,-52 40,-46 62,-18 66,22 50,56 0,68'), hide, markings, 7)
                + (at(maw, 0, -6, scale_y=1.35) if mood is Mood.SHOUTING else maw)
                + both(_eye(mood, '#ffe860', RED) + brow)
                + shape(symmetric('0,-6 8,-2 18,5 16,16 0,19'), light(hide), both(curl(9, 9, 5, INK, 2.4)),
                        3))

    return Beast(mask, hide, '#ff8838', scales(hide, -90, -112, 14, 12), _flame_tail(hide, mane, GOLD),
                 curl(0, 20, 9, GOLD, 2.6), size=1.04)


def qilin():
    """墨麒麟: ink-black scales, golden antlers and a mane of blue fire."""
    hide, fire = '#484878', '#38a0f0'

    def mask(mood):
        brow = shape(taper('7,-10 22,-25 42,-30 60,-46', 5, 11, 9, 0), GOLD, depth=2.5)
        snout = shape(symmetric('0,0 12,2 28,14 30,30 14,36 0,33!'), light(hide, .35),
                      both(curl(13, 16, 5.5, INK, 2.4)), 4)
        return (_flame_mane(fire, '#d0f8ff', (-140, 140, -112, 112, -84, 84, -54, 54, 0))
                + both(at(antler(), 20, -42, 1.05, 14) + at(animal_ear(hide, PINK), 48, -24, .75, 66))
                + lock('0,50 2,70 -4,90', '#a0e0ff', 28, 22, 0)
                + shape(symmetric('0,-52 36,-46 56,-18 54,16 34,48 0,62'), hide,
                        scales(light(hide, .9), -45, -58, 10, 4), 7)
                + _jaws(mood, 27, 32) + both(_eye(mood, PALE, AZURE) + brow) + snout
                + both(rod('26,22 48,26 56,46 72,50', GOLD, 2.2)) + gem(0, -30, 8, RED))

    cloth = shape('-62,-102! -10,-110! -8,-56! -36,-50 -60,-58!', RED, curl(-38, -78, 10, GOLD, 2.6), 4,
                  trim=GOLD)
    return Beast(mask, hide, '#58b8ff', scales(light(hide, .9), -90, -112, 14, 12),
                 _flame_tail(hide, fire, '#d0f8ff'), at(flame(fire, WHITE, 0), 0, 32, .55), cloth, size=1.05)


def white_tiger():
    """白虎: white and striped, with the mark of a king on its brow and small wings."""
    stripe = '#383c58'

    def mask(mood):
        cheeks = both(each(lambda y: brush([(70, y - 4), (54, y + 2), (38, y)], stripe, 9, 6, 0), (6, 22)))
        king = line('M-13,-44H13M-10,-35H10M-15,-25H15M0,-44V-25', stripe, 4.4)
        lug = shape(oval(44, -46, 18), stripe, dot(43, -43, 10, PINK), 3)
        outline = symmetric('0,-54 36,-48 58,-22 64,-2! 76,10! 64,18! 72,34! 54,38! 52,54! 30,54 0,62')
        pads = both(shape(oval(14, 23, 17, 12), WHITE, dot(14, 21, 1.3, INK) + dot(21, 25, 1.3, INK), 2, 1.6))
        return (both(lug) + shape(outline, SNOW, cheeks + king, 7) + _jaws(mood, 26, 32)
                + both(_eye(mood, '#d8f8ff', '#2890e8') + brush('9,-12 26,-26 50,-32', stripe, 3, 7, 0))
                + pads + shape(symmetric('0,6 11,7! 0,19!'), '#e87888', depth=2))

    def tail(wind):
        spine = [(-70, -70), (-102, -80), (-104 - wind * 14, -116 + wind * 10),
                 (-90 - wind * 34, -146 + wind * 24)]
        return (at(wing(STEEL, AZURE), -20, -92, .8, 16 - wind * 16, flip=True)
                + shape(taper(spine, 15, 15, 16, 11), SNOW, line(spine, stripe, 22, dashes=(6, 11)), 3))

    coat = each(lambda x: brush([(x + 6, -112), (x - 3, -90), (x + 2, -66)], stripe, 11, 8, 0),
                (-68, -48, -28))
    bands = each(lambda y: brush([(-18, y), (-4, y + 3), (9, y)], stripe, 7, 5, 0), (14, 28))
    return Beast(mask, SNOW, '#a8e0ff', coat, tail, bands, size=1.05)


def nine_tailed_fox():
    """九尾狐: a golden fox with painted eyes, a bell, and nine tails."""
    fur = '#f8b858'

    def mask(mood):
        white = flat(symmetric('0,14! 18,4 50,-2 80,6! 60,60! 0,60'), SNOW)
        paint = both(brush('10,-12 28,-28 54,-32', RED, 1, 7, 0) + brush('34,14 48,12 60,6', RED, 0, 4, 0))
        outline = symmetric('0,-48 34,-42 54,-16 76,8! 58,14! 64,28! 36,36 16,50 0,56')
        snarl = (_jaws(mood, 15, 34)
                 if mood is Mood.SHOUTING else line('M-12,37Q-5,43 0,36Q5,43 12,37', INK, 2))
        return (both(at(animal_ear(fur, SNOW, RED, 54), 34, -38, 1.2, 20)) + rod('-36,42 0,60 36,42', RED, 6)
                + gem(0, 68, 10, GOLD) + shape(outline, fur, white + paint, 6)
                + at(flame(RED, PALE, 0), 0, -26, .4)
                + at(both(_eye(mood, WHITE, '#c038a0')), 0, 6) + snarl
                + shape(symmetric('0,24 7,25! 0,34!'), NIGHT, depth=0))

    def tails(wind):
        tail = fox_tail(light(fur, .45), CORAL)
        return each(lambda angle: at(tail, -44, -72, .98 - abs(angle) * .003, angle - wind * 14),
                    (40, -100, 22, -82, 4, -64, -12, -46, -28))

    return Beast(mask, fur, '#ff80a0', flat(oval(0, -30, 70, 22), SNOW) + curl(-52, -78, 12, RED, 3), tails,
                 flat(polygon('-20,26 -8,32 0,24 8,32 30,24 30,60 -20,60'), SNOW))
