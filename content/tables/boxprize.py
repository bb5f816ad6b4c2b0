"""What each box may hold. A prize with a leader is only for the players of that leader."""

from bake.declare import read_table

import _cards as cards

COLUMNS = [
    ("id", "int", "编号"),
    ("boxId", "int>skills", "宝箱"),
    ("leaderId", "int>role", "限定主将"),
    ("type", "int", "奖品种类"),
    ("itemId", "int>skills/heros/skillschiplist", "奖品"),
    ("num", "int", "数量"),
    ("weight", "int", "权重"),
]

HERO, EQUIPMENT, SILVER, REPUTATION, GOLD, CARD, FRAGMENT = 1, 2, 3, 4, 5, 6, 8
HERO_BOX, WEAPON_BOX, SILVER_BOX, GOLD_BOX, CAMP_BOX, XUANYUAN_BOX = range(31001, 31007)
MAGIC_JOB = "5"


def leaders_prizes():
    """The weapon suits the leader's attack, and the heroes are of the leader's camp."""
    for leader in read_table("role"):
        weapon = cards.equipment_id(2 if leader["job"] == MAGIC_JOB else 1, 3)
        yield WEAPON_BOX, leader["id"], EQUIPMENT, weapon, 1, 1
        for hero in read_table("heros"):
            box = {"4": HERO_BOX, "5": CAMP_BOX}.get(hero["quality"])
            if box and hero["camp"] == leader["camp"]:
                yield box, leader["id"], HERO, hero["id"], 1, 1


def common_prizes():
    yield SILVER_BOX, 0, SILVER, 0, 20000, 30
    yield SILVER_BOX, 0, REPUTATION, 0, 200, 20
    yield GOLD_BOX, 0, GOLD, 0, 100, 20
    for box, quality in ((SILVER_BOX, 3), (GOLD_BOX, 4)):
        for kind in range(1, 6):
            yield box, 0, EQUIPMENT, cards.equipment_id(kind, quality), 1, 6
        for number, family in enumerate(cards.FATE_FAMILIES, 1):
            if family[1] == quality:
                yield box, 0, CARD, cards.fate_family(number) + 1, 1, 3
    for kind in range(1, 6):
        yield GOLD_BOX, 0, FRAGMENT, 41000 + cards.equipment_id(kind, 5) % 1000, 3, 4
        yield XUANYUAN_BOX, 0, FRAGMENT, 41000 + cards.equipment_id(kind, 5) % 1000, 5, 6
    yield XUANYUAN_BOX, 0, GOLD, 0, 200, 20


def rows():
    for number, prize in enumerate([*leaders_prizes(), *common_prizes()], 1):
        yield number, *prize
