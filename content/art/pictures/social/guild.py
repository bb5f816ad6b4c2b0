"""The guild list and the guild hall."""
from bake.declare import Atlas
from kit.icons import icon
from kit.ink import (GOLD, INK, LACQUER, PALE, RED, TITLE, at, both, box, dark, dot, flat, gem, glow, line, linear,
                     oval, rod, shape, symmetric, text)
from kit.interface import ORANGE, button, caption, medallion, plaque, well
from kit.ornaments import fret, gold_cloud, rays
from kit.parts import tassel


guild = Atlas('ui_banghui')


@guild.add('banghui_flag', 300, 196)
def flag():
    """The guild's standard between crossed arms."""
    emblem = (dot(0, 88, 38, '#fbf0d9') + line(oval(0, 88, 38), GOLD, 4) + line(oval(0, 88, 41), INK, 1.2)
              + text('义', 0, 106, 52, INK, font=TITLE, edge=None) + fret(-46, 34, 92) + fret(-46, 136, 92))
    cloth = shape(symmetric('0,24! 58,24! 58,100 60,160! 0,190!'), RED, emblem, 6, trim=GOLD)
    arms = both(icon('lance', 78, 96, 120) + at(gold_cloud(), 92, 160, .6))
    return at(glow(0, 98, 100, GOLD, .35) + at(rays(98, PALE, 20, .3), 0, 98) + arms + cloth
              + rod('M-72,22H72', GOLD, 7) + both(tassel(70, 24) + gem(74, 22, 6, GOLD)) + gem(0, 14, 8), 150)


@guild.add('gang_header', 48, 48)
def header():
    """The strip under the column titles."""
    outline = box(1, 1, 46, 46, 6)
    return flat(outline, linear(dark(RED, .25), dark(RED, .6))) + line(outline, GOLD, 1.4)


@guild.add('gang_xian', 600, 4)
def separator():
    """The line between two rows; it is stretched to their width."""
    return flat(box(0, 1, 600, 1.2), GOLD, .45) + flat(box(0, 2.2, 600, 1), LACQUER, .6)


guild.add('zi_banghui', *plaque('帮会'))
guild.add('zi_bagnhuimingzi', *caption('帮会名字', 24))
guild.add('gang_list_di', *well(32, 32, .76))
guild.add('fenglu', *medallion('silver', '俸禄', size=90))
guild.add('btn_gang_create', *button('创建帮会', ORANGE, width=210, art='pennant'))
