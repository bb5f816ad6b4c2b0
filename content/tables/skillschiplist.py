"""The fragments, and the cards and heroes that they combine into."""

from bake.declare import read_table
import _cards as cards

COLUMNS = [
    ("id", "int", "编号"),
    ("type", "int", "卡牌或武将"),
    ("targetId", "int>skills/heros", "合成目标"),
    ("needNum", "int", "所需数量"),
]

CARD, HERO = 1, 2
CARD_PIECES = {3: 3, 4: 5, 5: 10}
HERO_PIECES = {3: 10, 4: 20, 5: 30}


def rows():
    # The twelve families of quality 4 come first: 40000 to 40011 are the fragments that can be robbed.
    families = enumerate(cards.FATE_FAMILIES, 1)
    rare = [(number, quality) for number, (_, quality, _) in families if quality >= 4]
    for index, (number, quality) in enumerate(rare):
        yield 40000 + index, CARD, cards.fate_family(number) + 1, CARD_PIECES[quality]
    for kind, quality, *_ in cards.EQUIPMENT_PIECES:
        if quality >= 4:
            target = cards.equipment_id(kind, quality)
            yield 41000 + target % 1000, CARD, target, CARD_PIECES[quality]
    for number, (_, quality, *_) in enumerate(cards.ACTIVE_FAMILIES, 1):
        yield 42000 + number, CARD, cards.active_family(number) + 1, CARD_PIECES[quality]
    for hero in read_table("heros"):
        yield 42000 + int(hero["id"]), HERO, hero["id"], HERO_PIECES[int(hero["quality"])]
