"""The chat and the friend screens."""
from bake.declare import Atlas, picture
from kit.buildings import bridge, lantern, pagoda, stone_lamp
from kit.icons import icon
from kit.ink import AZURE, GOLD, INK, JADE, PALE, TEAL, at, box, clip, each, flat, glow, line
from kit.interface import caption, corners, plaque, plate
from kit.nature import bamboo, blossom_tree, crane, rock
from kit.ornaments import cloud, fret
from kit.scenery import MOONLIT, SPRING, landscape

WIDTH, HEIGHT = 1038, 488
ROW = (424, 88)

chat = Atlas('ui_chat')
friends = Atlas('ui_friend')


@picture('bg_chat', WIDTH, HEIGHT, density=1.5, opaque=True)
def lantern_night():
    """A garden under the moon, hung with lanterns."""
    lanterns = each(lambda x, size: at(lantern(), x, 0, size), [(640, .6), (730, .7), (830, .6), (930, .72)])
    return landscape(WIDTH, HEIGHT, MOONLIT, front=(
        at(pagoda(4), 860, 330, 1.1) + at(bridge(), 560, 340, .9) + at(stone_lamp(), 740, 400)
        + at(bamboo(420), 60, 470) + at(bamboo(380, seed=3), 1000, 480) + lanterns))


@picture('bg_friend', WIDTH, HEIGHT, density=1.5, opaque=True)
def peach_garden():
    """Where sworn brothers meet."""
    return landscape(WIDTH, HEIGHT, SPRING, seed=4, front=(
        at(pagoda(2), 740, 320, .9) + at(blossom_tree(), 110, 430, 2) + at(blossom_tree('#f8b0c0'), 370, 340)
        + at(blossom_tree(), 960, 400, 2.2) + at(rock(cap=JADE), 560, 400, .8) + at(crane(), 800, 36, .4, -8)))


@chat.add('chat_bg_input_1', 60, 60)
def input_frame():
    """The sunken frame of a line of input."""
    outline = box(3, 5, 54, 50, 8)
    return line(outline, INK, 5) + flat(outline, '#170d16', .92) + line(outline, GOLD, 1.6, .9)


@friends.add('cell_kuang', *ROW)
def row():
    """A player's row, with room around it for the pressed glow."""
    return (plate(ROW[0] - 8, ROW[1] - 6, TEAL).at(ROW[0] / 2, ROW[1] / 2)
            + at(cloud(PALE, GOLD), 372, 50, .34, opacity=.35))


@friends.add('cell_kuang2', *ROW)
def row_glow():
    """Shows round a row while it is pressed."""
    return flat(box(0, 0, *ROW, 12), GOLD, .5) + flat(box(2, 1.5, ROW[0] - 4, ROW[1] - 3, 11), PALE)


chat.add('zi_liaotian', *plaque('聊天'))
friends.add('zi_haoyou', *plaque('好友'))
friends.add('zi_big_chazhao', *caption('查找', 28))
