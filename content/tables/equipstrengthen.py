"""The silver that raises an element item to each level, counted on through its tiers."""

from _elements import ELEMENTS, LEVELS_PER_TIER, TIERS

COLUMNS = [
    ("id", "int", "编号"),
    ("equipType", "int", "五行"),
    ("level", "int", "等级"),
    ("money", "int", "消耗银两"),
]


def rows():
    for equip_type, _, _, _ in ELEMENTS:
        for level in range(2, LEVELS_PER_TIER * len(TIERS) + 1):
            yield equip_type * 1000 + level, equip_type, level, 10 * level * (level + 20)
