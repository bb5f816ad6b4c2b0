"""What the game shows before its archives are loaded: the logo, the spinner and two notices."""
from bake.declare import Atlas, picture
from kit.icons import icon
from kit.ink import (CORAL, GOLD, INK, LACQUER, NIGHT, PALE, RED, TITLE, at, both, cutout, dark, dot, each,
                     oval, polar, radial, text, title)
from kit.interface import button, edged, medallion, panel, plaque
from kit.ornaments import bagua, gold_cloud
from kit.parts import taiji

SPINNER_FRAMES = 12


@picture('logo', 480, 200)
def logo():
    """The name on a cinnabar sun among gold clouds."""
    sun = edged(oval(0, 0, 84), radial(CORAL, RED, dark(RED, .4)), 3.4) + bagua(76, PALE, .4)
    wings = both(at(gold_cloud(), 120, 44, .74) + at(gold_cloud(), 104, -38, .5))
    name = (text('Tessarune', 0, 27, 72, INK, font=TITLE, width=22, gap=1)
            + title('Tessarune', 0, 23, 72, 1, '#701820'))
    return at(cutout(wings + sun, 1.4) + name + plaque('封神演义', 21, NIGHT, clouds=False).at(0, 72), 240, 96)


@Atlas('waitquanquan').frames('waitquanquan', 96, 96, SPINNER_FRAMES)
def spinner(index):
    """The yin and yang turning inside a comet of beads."""
    beads = each(lambda step: dot(*polar(35, -step * 30), 5.2 - step * .3, PALE, 1 - step * .08), range(11))
    return at(dot(0, 0, 46, LACQUER, .72) + edged(oval(0, 0, 23), NIGHT, 3)
              + at(taiji(21) + beads, turn=index * 360 / SPINNER_FRAMES), 48, 48)


picture('update_button', *button('', RED, 190, 64))
# Shown at its own pixel size inside a black area of at least 960 x 640 pixels, so it is baked to fit that.
picture('reconnect', *panel(520, 300, '连接已断开').topped(
    medallion(icon('renew', colour=GOLD), size=96).at(0, -32) + text('与服务器的连接已中断', 0, 56, 26)
    + text('点击屏幕重新登录', 0, 96, 24, GOLD)), density=1.5)
