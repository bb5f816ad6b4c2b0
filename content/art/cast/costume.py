"""The four cuts of clothing. Each draws the arms, legs and torso of a puppet, with the origin at the hip."""
from dataclasses import dataclass

from kit.ink import (CORAL, GOLD, JADE, PAPER, SKIN, STEEL, at, box, brush, curl, dark, each, flat, gem, line,
                     oval, polygon, shape, star, symmetric, taper)
from kit.parts import brocade, cloud_clasp, scales

TRUNK = '-12,-66! 14,-66! 27,-54 27,-30 24,-4! -24,-4! -27,-30 -27,-54'


@dataclass(frozen=True)
class Limb:
    """Where a limb's three joints are. `side` is 1 for the lead limb and -1 for the rear one."""
    side: int
    root: tuple
    joint: tuple
    end: tuple
    angle: float  # of the lower segment, from straight down


@dataclass(frozen=True)
class Costume:
    """Colours and extras common to all cuts; by itself, sleeves with bracers and trousers with boots."""
    cloth: str
    accent: str
    under: str
    metal: str = GOLD
    skin: str = SKIN
    girth: float = 1
    chest: str = ''  # worn on the chest
    skirt: str = ''  # worn below the belt

    def arm(self, limb, wind):
        """A close sleeve with a bracer."""
        return self._close_arm(limb, self.under, self.girth, '-11,-17! 11,-17! 8,0! -8,0!')

    def leg(self, limb):
        """Trousers and a boot with an upturned toe."""
        trimmings = (flat(box(-14, 5.5, 42, 6), PAPER) + line('-12,-17 0,-14 12,-18', self.metal, 6)
                     + curl(13, 1, 4, self.metal, 1.5))
        boot = shape('-11,-19! 0,-16 11,-20! 9,-4 17,-1 24,-5! 23,6 17,10! -10,10! -9,-4',
                     dark(self.accent, .4), trimmings, 2.5)
        return (shape(taper([limb.root, limb.joint, limb.end], 26, 28, 14), self.under)
                + at(boot, *limb.end, turn=-limb.angle * .6))

    def _close_arm(self, limb, colour, girth, cuff):
        sleeve = shape(taper([limb.root, limb.joint, limb.end], 21 * girth, 22 * girth, 15 * girth), colour,
                       shade=CORAL if colour == SKIN else None)
        bracer = shape(cuff, self.metal, line('M-12,-12H12', dark(self.metal), 1.2), 2.5, 1.7)
        return sleeve + at(bracer, *limb.end, turn=-limb.angle)

    def _wrapped_trunk(self):
        def lapel(spine):
            return (line(spine, dark(self.cloth, .7), 12) + line(spine, self.metal, 10)
                    + line(spine, self.accent, 6.5))

        collar = each(lapel, ['-14,-64 -4,-48 8,-38', '20,-64 10,-42 -12,-20'])
        return shape(TRUNK, self.cloth, flat(polygon('-12,-68 18,-68 5,-42'), PAPER) + collar, 5)


class Robe(Costume):
    """A long gown with hanging sleeves."""

    def arm(self, limb, wind):
        """A wide sleeve that trails in the wind."""
        (root_x, root_y), (elbow_x, elbow_y), (wrist_x, wrist_y) = limb.root, limb.joint, limb.end
        side = 1 if wrist_x > root_x else -1
        tip_x, tip_y = wrist_x - 5 * side - wind * 20, wrist_y + 46 - abs(wind) * 8
        outline = [(root_x - 8 * side, root_y - 9), (elbow_x + 3 * side, elbow_y - 14),
                   (wrist_x + 3 * side, wrist_y - 11, True), (wrist_x + 7 * side, wrist_y + 14),
                   (tip_x + 4 * side, tip_y, True), (elbow_x - 9 * side - wind * 8, elbow_y + 28),
                   (root_x - 7 * side, root_y + 18)]
        cuff = [(wrist_x + (wrist_x - tip_x) * .4 + 5 * side, wrist_y - 18),
                (wrist_x + 5 * side, wrist_y + 6), (tip_x + 7 * side, tip_y + 10)]
        pattern = (brocade(self.metal, [(elbow_x, elbow_y + 12)]) + line(cuff, dark(self.cloth, .6), 21)
                   + line(cuff, self.metal, 19.5) + line(cuff, self.accent, 15))
        return shape(outline, self.cloth, pattern, 5)

    def torso(self, pose, hip_height):
        """The gown, its apron and its sash."""
        sash = (shape(box(-27, -22, 54, 14, 4), self.under, line('M-28,-15H28', self.metal, 2.5), 3)
                + gem(5, -15, 7.5, self.metal) + gem(5, -15, 4, JADE))
        return (self.skirt or self._gown(pose, hip_height)) + self._wrapped_trunk() + self.chest + sash

    def _gown(self, pose, hip_height):
        gust = pose.wind * 12
        low = hip_height - 9 - pose.sink - max(pose.wind - .3, 0) * 12
        kick = max(pose.legs[0][0] - 18, pose.legs[1][0] - 18, 0) if pose.lean > 0 else 0  # follows the knee
        front, back = (46 + kick * .36, low - 2 - kick * .42), (-52 - gust * 1.6, low - 3)
        middle = [(12, low + 2 - kick * .12), (-22 - gust, low + 2)]
        outline = [(-24, -18, True), (24, -18, True), (33 + kick * .3, 20 - kick * .4), (*front, True),
                   *middle, (*back, True), (-35 - gust * .5, 22)]
        hem = [front, *middle, back]
        folds = each(lambda x: brush([(x * .6, -5), (x, 25), (x * 1.3 - gust, low)], dark(self.cloth, .4),
                                     .2, 1.8, .6), (-22, 26))
        pattern = (folds + brocade(self.metal, [(-28, 36), (30, 32)]) + line(hem, self.metal, 22)
                   + line(hem, self.accent, 17))
        apron = polygon([(-6, -12), (16, -12), (20 - gust * .5, low - 20), (7 - gust * .6, low - 8),
                         (-9 - gust * .5, low - 20)])
        emblem = flat(star(7, 3.5, 4, 6 - gust * .5, low - 27), self.metal)
        return shape(outline, self.cloth, pattern, 6) + shape(apron, self.under, emblem, 2, trim=self.metal)


class Armour(Costume):
    """Scale armour with shoulder plates and a heart mirror."""

    def arm(self, limb, wind):
        """A sleeve under a shoulder plate."""
        plate = '-15,2 -9,-11 7,-12 18,-3 25,-5! 21,8 6,13 -8,11'
        pauldron = (at(shape(plate, self.accent, depth=2), 3, 7)
                    + shape(plate, self.metal, curl(3, 0, 8, dark(self.metal, .5)), 3))
        x, y = limb.root
        return (super().arm(limb, wind)
                + at(pauldron, x + 5 * limb.side, y, self.girth, 14 * limb.side, limb.side < 0))

    def torso(self, pose, hip_height):
        """The cuirass, its thigh plates and its belt."""
        plate = shape('0,-6! 22,-6! 31,12 39,28! 22,36 5,35!', self.cloth, scales(self.cloth, -9, -9, 6, 7),
                      3, trim=self.metal)
        plates = each(lambda side: at(plate, 2 + 2 * side, turn=-side * abs(pose.wind) * 12, flip=side < 0),
                      (-1, 1))
        apron = shape(symmetric('0,-4! 10,-4! 12,34! 0,48!'), self.accent,
                      flat(star(5, 2.5, 4, 0, 27), self.metal), 2, trim=self.metal)
        cuirass = (shape(TRUNK, self.cloth, scales(self.cloth, -30, -70, 7, 10), 5)
                   + gem(5, -34, 12, self.metal) + gem(5, -34, 7.5, STEEL)
                   + shape('-24,-62! 26,-62! 20,-51 5,-46 -14,-50', self.accent, depth=3))
        belt = shape(box(-28, -16, 56, 13, 5), self.accent, depth=3) + at(cloud_clasp(self.metal), 4, -8, .95)
        return (shape('-24,-4! 24,-4! 42,38! 0,43 -42,38!', self.accent) + plates
                + at(apron, 4, turn=pose.wind * 12) + cuirass + self.chest + belt)


class Tunic(Costume):
    """A short wrapped jacket, tied with a sash."""

    def arm(self, limb, wind):
        """A sleeve of the jacket's cloth."""
        return self._close_arm(limb, self.cloth, self.girth, '-10,-11! 10,-11! 8,0! -8,0!')

    def torso(self, pose, hip_height):
        """The jacket and the flying ends of its sash."""
        flap = shape('-2,-10! 24,-10! 33,8 39,24! 22,30 2,30!', self.cloth, '', 3, trim=self.accent)
        flaps = each(lambda side: at(flap, 2, turn=-side * abs(pose.wind) * 10, flip=side < 0), (1, -1))
        ends = (shape(taper('0,0 -7,16 -6,36', 5, 11, 6), self.accent, depth=2)
                + shape(taper('0,0 6,14 9,28', 5, 10, 5), self.accent, depth=2))
        sash = (shape(box(-28, -18, 56, 13, 5), self.accent, depth=3) + at(ends, 6, -10, turn=pose.wind * 40)
                + shape(oval(6, -11, 7), self.metal, depth=2))
        return (self.skirt or flaps) + self._wrapped_trunk() + self.chest + sash


class Bare(Costume):
    """Bare arms, chest and feet, with short breeches."""

    def arm(self, limb, wind):
        """A bare arm with a bangle."""
        return self._close_arm(limb, self.skin, self.girth * .8, box(-9, -5, 18, 6, 3))

    def leg(self, limb):
        """Breeches to the knee and a bare foot with an anklet."""
        foot = (shape('-7,-5 6,-5 9,1 18,5 16,10 -7,10', self.skin, depth=2.5, shade=CORAL)
                + shape(box(-9, -8, 18, 6, 3), self.metal, depth=2, width=1.6))
        calf = tuple((knee * 3 + ankle * 2) / 5 for knee, ankle in zip(limb.joint, limb.end))
        return (shape(taper([limb.joint, limb.end], 17, 13), self.skin, shade=CORAL)
                + at(foot, *limb.end, turn=-limb.angle * .6)
                + shape(taper([limb.root, limb.joint, calf], 24, 31, 19), self.under))

    def torso(self, pose, hip_height):
        """The chest, whatever hangs from the waist, and a belt."""
        belt = shape(box(-27, -12, 54, 9, 4), self.accent, depth=2.5) + gem(4, -7, 6.5, self.metal)
        return shape(TRUNK, self.skin, self.chest, 5, shade=CORAL) + self.skirt + belt
