"""The chat and the friend screens."""
from bake.declare import Atlas
from kit.ink import GOLD, INK, PALE, TEAL, at, box, flat, line
from kit.interface import caption, plaque, plate
from kit.ornaments import cloud

ROW = (424, 88)

chat = Atlas('ui_chat')
friends = Atlas('ui_friend')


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
