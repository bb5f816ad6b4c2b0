"""The element items, one row for each element and tier."""

from _elements import ELEMENTS, TIERS, base_item_id

COLUMNS = [
    ("id", "int", "编号"),
    ("name", "string", "名称"),
    ("itemType", "int", "种类"),
    ("icon", "string>picture", "图片"),
    ("des", "string", "描述"),
]


def rows():
    for equip_type, element, _, _ in ELEMENTS:
        for tier, title in enumerate(TIERS, 1):
            description = f"凝聚{element}行之气的{title}。"
            yield base_item_id(equip_type, tier), element + title, 1, "jinengtubiao", description
