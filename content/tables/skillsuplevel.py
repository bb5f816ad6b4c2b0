"""What passing each level of a card takes, and what the card is worth when it is eaten."""

import _cards as cards

COLUMNS = [
    ("id", "int", "编号"),
    ("cardType", "int", "种类"),
    ("quality", "int", "品质"),
    ("qlevel", "int", "等级"),
    ("upLevelExp", "int", "升级经验或强化银两"),
    ("skillVale", "int", "被吞噬的经验"),
]

WORTH_BY_QUALITY = {2: 30, 3: 60, 4: 120, 5: 240}
EXPERIENCE_CARD_WORTH = {3: 300, 4: 1000, 5: 3000}
SILVER_BY_QUALITY = {2: 20, 3: 30, 4: 45, 5: 65}


def row(kind, quality, level, needed, worth):
    return kind * 10000 + quality * 1000 + level, kind, quality, level, needed, worth


def fed_levels(kind, levels):
    """An eaten card hands on all the experience that went into it."""
    for quality, first_worth in WORTH_BY_QUALITY.items():
        worth = first_worth
        for level in range(1, levels + 1):
            needed = first_worth * level * (level + 1) // 2
            yield row(kind, quality, level, needed, worth)
            worth += needed


def rows():
    for quality, worth in EXPERIENCE_CARD_WORTH.items():
        yield row(cards.FATE, quality, 0, worth, worth)
    yield from fed_levels(cards.FATE, cards.FATE_LEVELS)
    for quality, silver in SILVER_BY_QUALITY.items():
        for level in range(1, cards.EQUIPMENT_LEVELS + 1):
            yield row(cards.EQUIPMENT, quality, level, silver * level * (level + 19) // 10, 0)
    yield from fed_levels(cards.ACTIVE, cards.ACTIVE_LEVELS)
