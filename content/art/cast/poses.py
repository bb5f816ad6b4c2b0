"""The angle tables that every figure shares: standing, running, attacking and casting."""
from dataclasses import dataclass, replace
from enum import Enum, auto


class Mood(Enum):
    """What the face does."""
    CALM = auto()
    FOCUSED = auto()
    SHOUTING = auto()


class Flourish(Enum):
    """The light that a frame draws with the figure."""
    ARC = auto()
    STREAK = auto()
    GATHERING = auto()
    RELEASE = auto()


@dataclass(frozen=True)
class Pose:
    """One frame. Limbs are (upper, lower) angles from straight down; positive swings forward."""
    lead: tuple = (42, 98)
    rear: tuple = (-48, 22)
    legs: tuple = ((-16, -8), (18, 2))  # rear leg, lead leg
    grip: float = 12                    # the weapon's angle from upright
    lean: float = 0
    nod: float = 0
    step: float = 0                     # how far the hip moves forward
    lift: float = 0                     # how far the lower foot is off the ground
    sink: float = 0                     # how far the chest drops with a breath
    wind: float = 0                     # 1 blows cloth out as at a full run
    mood: Mood = Mood.CALM
    flourish: Flourish = None
    is_wound_up: bool = False           # the weapon passes behind the head


CROUCH = ((-30, -14), (40, -4))
LUNGE = ((-42, -62), (74, 14))
RECOVER = ((-30, -34), (48, 6))
DANGLING = ((-14, -26), (34, -10))


def _breath(stance, depth):
    def sway(angles, by):
        return angles[0] + by * depth, angles[1] + by * depth

    return replace(stance, sink=4.5 * depth, nod=stance.nod + 2 * depth, wind=.22 * depth,
                   lead=sway(stance.lead, 3), rear=sway(stance.rear, -4), grip=stance.grip + 2 * depth)


def stand(stance):
    """A breath in and out; the way back repeats frames, which the atlas stores once."""
    return [_breath(stance, depth) for depth in (0, .3, .72, 1, .72, .3)]


def run(stance):
    """Two strides."""
    stride = [((-40, -84), (60, 30), 9), ((-8, -92), (22, -4), 0), ((44, -30), (-20, -34), 3)]
    legs = [((rear, lead), lift) for rear, lead, lift in stride]
    legs += [((lead, rear), lift) for rear, lead, lift in stride]
    swings = (-1, -.4, .5, 1, .4, -.5)
    return [Pose(lead=(58 + 8 * swing, 112 + 6 * swing), rear=(-66 - 20 * swing, -28 - 22 * swing),
                 legs=pair, grip=max(stance.grip, 14) + 2 * swing, lean=13, nod=-9 + swing, step=4,
                 lift=lift, wind=1.05 - lift * .03)
            for (pair, lift), swing in zip(legs, swings)]


def slash(stance):
    """The weapon goes up behind the head and comes down in an arc."""
    shout = Mood.SHOUTING
    return [stance,
            Pose((92, 130), (-30, 30), CROUCH, 12, -6, 3, -6, is_wound_up=True),
            Pose((128, 160), (-20, 40), DANGLING, -14, -13, 6, -4, 12, wind=-.2, mood=shout,
                 is_wound_up=True),
            Pose((66, 76), (-95, -60), LUNGE, 72, 18, -12, 18, wind=1.2, mood=shout, flourish=Flourish.ARC),
            Pose((52, 70), (-80, -44), RECOVER, 72, 13, -8, 14, wind=.6, mood=shout),
            stance]


def thrust(stance):
    """The shaft is levelled, drawn back and driven forward."""
    shout = Mood.SHOUTING
    return [stance,
            Pose((10, 84), (-56, -10), CROUCH, 56, -4, 3, -8),
            Pose((-34, 44), (-70, -30), CROUCH, 96, -10, 8, -18, wind=-.2),
            Pose((84, 104), (-95, -60), LUNGE, 72, 17, -12, 16, wind=1.2, mood=shout,
                 flourish=Flourish.STREAK),
            Pose((60, 96), (-80, -44), RECOVER, 58, 10, -7, 10, wind=.6, mood=shout),
            stance]


def hurl(stance):
    """The figure leans back and flings its power forward; what it holds stays nearly upright."""
    shout = Mood.SHOUTING
    return [stance,
            Pose((70, 130), (-40, -10), CROUCH, stance.grip + 4, -6, 3, -6),
            Pose((100, 146), (-30, 20), CROUCH, 4, -12, 5, -12, wind=-.2, is_wound_up=True),
            Pose((92, 104), (-92, -70), LUNGE, stance.grip + 6, 15, -10, 18, wind=1.2, mood=shout,
                 flourish=Flourish.STREAK),
            Pose((74, 100), (-74, -50), RECOVER, stance.grip + 4, 9, -6, 12, wind=.6, mood=shout),
            stance]


def cast(stance):
    """The figure gathers itself, rises, and lets the spell go on the fifth frame."""
    focus, grip = Mood.FOCUSED, stance.grip
    return [stance,
            Pose((30, 96), (-10, 96), CROUCH, grip + 6, 3, 6, sink=3, mood=focus),
            Pose((76, 122), (-14, 112), DANGLING, grip, -2, 3, lift=8, wind=.3, mood=focus,
                 flourish=Flourish.GATHERING),
            Pose((112, 138), (-100, -124), DANGLING, 12, -7, -4, lift=18, wind=.5, mood=focus,
                 flourish=Flourish.GATHERING),
            Pose((104, 118), (-96, -104), RECOVER, 20, 8, -8, 8, 10, wind=1.1, mood=Mood.SHOUTING,
                 flourish=Flourish.RELEASE),
            stance]


def actions(figure):
    """The figure's poses under the animation keys that the client asks for."""
    stance = figure.stance
    return {'SR': stand(stance), 'RR': run(stance), 'AR': figure.attack(stance), 'MR': cast(stance)}
