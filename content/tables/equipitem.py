"""Every level of every element item. `levelLimit` counts on through the tiers."""

from _elements import ELEMENTS, LEVELS_PER_TIER, TIERS, base_item_id

STATS = [
    ("commonAtk", "物攻"),
    ("magicAtk", "法攻"),
    ("commonDef", "物防"),
    ("magicDef", "法防"),
    ("hp", "生命"),
    ("explosionAtk", "暴击"),
    ("dodge", "闪避"),
    ("actionSpeed", "速度"),
]
COLUMNS = [
    ("id", "int", "编号"),
    ("baseItemId", "int>baseitem", "物品"),
    ("level", "int", "等级"),
    ("levelLimit", "int", "所需角色等级"),
    ("equipType", "int", "五行"),
    ("quality", "int", "品质"),
    ("shengjie", "int>baseitem", "升阶为"),
] + [(name, "int", label) for name, label in STATS]


def rows():
    for equip_type, _, raised, gain in ELEMENTS:
        for tier in range(1, len(TIERS) + 1):
            item = base_item_id(equip_type, tier)
            for level in range(1, LEVELS_PER_TIER + 1):
                total = (tier - 1) * LEVELS_PER_TIER + level
                successor = item + 1 if level == LEVELS_PER_TIER and tier < len(TIERS) else 0
                stats = [gain * total if name == raised else 0 for name, _ in STATS]
                yield item * 100 + level, item, level, total, equip_type, tier + 2, successor, *stats
