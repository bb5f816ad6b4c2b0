"""The jointed puppet that every two-legged character is. It faces right, with the origin between its feet."""
from dataclasses import dataclass
from typing import Callable

from kit.ink import CORAL, INK, at, cutout, line, mix, polar, shape
from .costume import Costume, Limb
from .flourishes import with_flourish
from .poses import Mood, Pose, slash

ARM_SEGMENT, LEG_SEGMENT = 25, 30
SHOULDER_HEIGHT, NECK_HEIGHT, NECK_TO_FACE = 50, 62, 44
ANKLE_HEIGHT = 10
CONTOUR_MARGIN = 3  # percent; the smaller the filtered area, the faster a frame is baked


def _limb(side, root, angles, length):
    joint = polar(length, 180 - angles[0], *root)
    return Limb(side, root, joint, polar(length, 180 - angles[1], *joint), angles[1])


def _turned(point, angle):
    """The point turned clockwise about the origin."""
    x, y = point
    return polar(-y, angle, *polar(x, angle + 90))


@dataclass(frozen=True)
class Puppet:
    """A character: a head, a costume and what it carries, posed by the shared angle tables."""
    head: Callable[[Mood], str]
    costume: Costume
    aura: str                            # the colour of its blows and spells
    weapon: str = ''                     # in the lead hand
    prop: str = ''                       # in the rear hand
    back: Callable[[float], str] = None  # behind the body, given the wind
    hair: str = ''                       # long hair, between the back piece and the body
    sole: str = ''                       # under each foot
    mount: str = ''                      # under both feet
    tail: Callable[[float], str] = None  # in place of the legs, given the wind
    hover: float = 0
    size: float = 1
    stance: Pose = Pose()
    attack: Callable[[Pose], list] = slash

    def draw(self, pose):
        """The whole figure."""
        legs = [_limb(side, (11 * side * self.costume.girth, 0), angles, LEG_SEGMENT)
                for side, angles in ((1, pose.legs[1]), (-1, pose.legs[0]))]
        hip_height = max(leg.end[1] for leg in legs) + ANKLE_HEIGHT
        lead, rear = self._arm(1, pose.lead), self._arm(-1, pose.rear)
        behind = (self.back(pose.wind) if self.back else '') + self._on_neck(self.hair, pose)
        body = (at(behind, 0, pose.sink, turn=pose.lean) + self._lower_body(legs, pose, hip_height)
                + at(self._upper_body(pose, hip_height, lead, rear), 0, pose.sink, turn=pose.lean))
        hip_y = -hip_height - pose.lift - self.hover
        hand_x, hand_y = _turned(self._hand(lead), pose.lean)
        outlined = cutout(at(body, pose.step, hip_y), margin=CONTOUR_MARGIN)
        return at(with_flourish(outlined, pose, (hand_x + pose.step, hand_y + hip_y), self.aura),
                  scale=self.size)

    def bust(self):
        """Head and shoulders, centred on the face."""
        costume = self.costume
        shoulders = (costume.arm(self._arm(1, (20, 20)), 0) + self._torso(Pose(), 70)
                     + costume.arm(self._arm(-1, (-20, -20)), 0))
        return cutout(self.hair + at(shoulders, 0, NECK_HEIGHT + NECK_TO_FACE) + self.head(Mood.CALM))

    def _arm(self, side, angles):
        return _limb(side, (22 * side * self.costume.girth, -SHOULDER_HEIGHT), angles, ARM_SEGMENT)

    @staticmethod
    def _hand(arm):
        return polar(8, 180 - arm.angle, *arm.end)

    @staticmethod
    def _on_neck(part, pose):
        return at(at(part, 0, -NECK_TO_FACE), 0, -NECK_HEIGHT, turn=pose.nod)

    def _torso(self, pose, hip_height):
        return at(self.costume.torso(pose, hip_height), scale=self.costume.girth, scale_y=1)

    def _lower_body(self, legs, pose, hip_height):
        if self.tail:
            return at(self.tail(pose.wind), 0, hip_height)
        drawn = ''.join(self.costume.leg(leg) + at(self.sole, *leg.end, turn=-leg.angle * .6) for leg in legs)
        return at(self.mount, 0, hip_height) + drawn

    def _upper_body(self, pose, hip_height, lead, rear):
        costume = self.costume
        knuckles = line('M3,-3L9,-3M3,2L9,2', mix(costume.skin, INK, .5), 1.1)
        fist = shape('-8,-5 1,-9 9,-4 9,5 1,9 -7,6', costume.skin, knuckles, 2.5, 1.8, shade=CORAL)
        armed_hand = at(at(self.weapon, turn=pose.grip) + fist, *self._hand(lead))
        body = (costume.arm(lead, pose.wind) + self._torso(pose, hip_height) + costume.arm(rear, pose.wind)
                + at(self.prop + fist, *self._hand(rear)))
        head = self._on_neck(self.head(pose.mood), pose)
        return body + (armed_hand + head if pose.is_wound_up else head + armed_hand)
