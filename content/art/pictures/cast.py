"""Every character's portrait, head and battle atlas."""
from functools import partial

from bake.declare import Atlas, picture
from cast.poses import actions, stand
from cast.roster import CAST, DIVINE_BEASTS
from cast.xizhou import king_wu
from kit.ink import NIGHT, at, box, clip, tint

PORTRAIT_SIZE, PORTRAIT_FEET, PORTRAIT_SCALE = (300, 340), (143, 330), .94
HEAD_SIDE, HEAD_CORNER, HEAD_FACE, HEAD_SCALE = 88, 10, (43, 51), .54
CANVAS_WIDTH, CANVAS_HEIGHT, BATTLE_SCALE = 340, 380, .49


def portrait(figure):
    """The whole figure at rest."""
    return at(figure.draw(figure.stance), *PORTRAIT_FEET, PORTRAIT_SCALE)


def head(figure):
    """The face, cut to fit inside a quality frame."""
    return clip(box(0, 0, HEAD_SIDE, HEAD_SIDE, HEAD_CORNER), at(figure.bust(), *HEAD_FACE, HEAD_SCALE))


def add_animation(atlas, key, figure, poses):
    """Declares a frame for each pose, with the feet at the centre of the canvas."""
    def frame(index):
        return at(figure.draw(poses[index]), CANVAS_WIDTH / 2, CANVAS_HEIGHT / 2, BATTLE_SCALE)

    atlas.frames(key, CANVAS_WIDTH, CANVAS_HEIGHT, len(poses), frame)


def add_member(member):
    """Declares all that is baked from one character."""
    figure = member.make()
    picture(member.portrait, *PORTRAIT_SIZE, partial(portrait, figure))
    picture(member.head, HEAD_SIDE, HEAD_SIDE, partial(head, figure))
    Atlas('head_icons').add(member.head, HEAD_SIDE, HEAD_SIDE, partial(head, figure))
    for key, poses in actions(figure).items():
        add_animation(Atlas(member.avatar), key, figure, poses)
    if member in DIVINE_BEASTS:
        add_animation(Atlas('beast_stand'), f'{member.avatar}SR', figure, stand(figure.stance))


for cast_member in CAST:
    add_member(cast_member)


@picture('1108', *PORTRAIT_SIZE)
def unknown_hero():
    """What a card shows before it has a hero."""
    return tint(portrait(king_wu()), NIGHT, 1)
