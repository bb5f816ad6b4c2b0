"""The five element items that every character carries; shared by "baseitem" and "equipitem"."""

TIERS = ["灵珠", "宝珠", "神珠"]
LEVELS_PER_TIER = 40

# Equipment type, element, the column that it raises, and by how much for each level.
ELEMENTS = [
    (1, "金", "commonAtk", 4),
    (2, "土", "commonDef", 1),
    (3, "木", "hp", 18),
    (4, "水", "magicAtk", 4),
    (5, "火", "explosionAtk", 1),
]


def base_item_id(equip_type, tier):
    """Tiers are counted from 1."""
    return 7000 + equip_type * 10 + tier
