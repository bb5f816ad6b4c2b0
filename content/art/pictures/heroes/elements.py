"""The five-elements screen: the ring, and a medallion for each element."""
from bake.declare import Atlas
from kit.ink import AZURE, GOLD, INK, JADE, OCHRE, PALE, RED, at, gilt, glow, line, oval, polar, polygon
from kit.interface import badge, halo, medallion, plaque, plate
from kit.ornaments import bagua
from kit.piece import centred

RADIUS = 180

elements = Atlas('ui_wuxing')


def ring():
    """The circle in which each element begets the next, round the star in which each overcomes another."""
    star = polygon([polar(RADIUS, 144 * corner) for corner in range(5)])
    circle = oval(0, 0, RADIUS)
    inside = glow(0, 0, RADIUS, AZURE, .55) + at(bagua(150, PALE, .2)) + line(star, GOLD, 1.5, .45)
    rim = line(circle, INK, 9) + line(circle, gilt(), 5) + line(oval(0, 0, RADIUS - 10), GOLD, 1, .6)
    return centred(400, 400, inside + rim)


elements.add('zi_wuxing', *plaque('五行'))
elements.add('wx_quan', *ring())
elements.add('btnJin', *medallion('long_sword', '金', '#c89828', 92))
elements.add('btnShui', *medallion('droplet', '水', AZURE, 92))
elements.add('btnMu', *medallion('leaf', '木', JADE, 92))
elements.add('btnHuo', *medallion('fire', '火', RED, 92))
elements.add('btnTu', *medallion('mountain', '土', OCHRE, 92))
elements.add('di_light_huang', *halo(190, colour='#ffe860', opacity=1))
elements.add('lv_quan_wx', *badge(colour='#403060', size=40))
elements.add('textdi_wx', *plate(64, 64, '#3c3050'))
