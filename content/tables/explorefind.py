"""The special rewards of exploring, of which the local server draws one by its weight."""

from bake.declare import read_table

import _cards as cards

COLUMNS = [
    ("id", "int", "编号"),
    ("kind", "int", "奖励种类"),
    ("itemId", "int>skills/heros/skillschiplist", "奖品"),
    ("num", "int", "数量"),
    ("weight", "int", "权重"),
]

NOTHING, GOLD, SILVER, REPUTATION, LING_QI = range(5)
BLUE_SOULS, PURPLE_SOULS, CARD, FRAGMENT, HERO = 7, 8, 10, 13, 15


def finds():
    """About four explorations in ten bring something special."""
    yield NOTHING, 0, 0, 600
    yield GOLD, 0, 10, 40
    yield SILVER, 0, 5000, 70
    yield REPUTATION, 0, 50, 60
    yield LING_QI, 0, 100, 50
    yield BLUE_SOULS, 0, 1, 40
    yield PURPLE_SOULS, 0, 1, 8
    for kind in range(1, 6):
        yield CARD, cards.equipment_id(kind, 3), 1, 6
        yield FRAGMENT, 41000 + cards.equipment_id(kind, 4) % 1000, 1, 6
    for number, family in enumerate(cards.FATE_FAMILIES, 1):
        if family[1] == 3:
            yield CARD, cards.fate_family(number) + 1, 1, 8
    for chip in range(40000, 40012):
        yield FRAGMENT, chip, 1, 2
    for hero in read_table("heros"):
        if hero["quality"] == "4":
            yield FRAGMENT, 42000 + int(hero["id"]), 1, 2
        elif hero["quality"] == "3":
            yield HERO, hero["id"], 1, 1


def rows():
    """The finds, numbered."""
    for number, find in enumerate(finds(), 1):
        yield number, *find
