"""The icon of the desktop entry."""
from bake.declare import picture
from cast.xizhou import nezha
from kit.ink import at, box, clip
from kit.interface import slot_frame, slot_ground

SIDE, GOLDEN, CINNABAR = 128, 5, 6


@picture('app_icon', SIDE, SIDE)
def app_icon():
    """Nezha's face in a gold frame."""
    face = clip(box(4, 4, SIDE - 8, SIDE - 8, 12), at(nezha().bust(), 63, 74, .76))
    middle = SIDE / 2
    return slot_ground(CINNABAR, SIDE).at(middle, middle) + face + slot_frame(GOLDEN, SIDE).at(middle, middle)
