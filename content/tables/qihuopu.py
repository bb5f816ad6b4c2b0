"""The rare goods: all that the shop may put on offer, each a row of "skills" with its price."""
from _cards import EQUIPMENT, EQUIPMENT_PIECES, FATE, FATE_FAMILIES, ITEMS, equipment_id, fate_family

COLUMNS = [("id", "int", "编号"), ("modelId", "int>skills", "卡牌"), ("name", "string", "名称"),
           ("itemType", "int", "卡牌种类"), ("priceType", "int", "货币（1银两 2元宝）"),
           ("price", "int", "价格")]

SILVER, GOLD = 1, 2
PRICE_BY_QUALITY = {3: (SILVER, 40000), 4: (GOLD, 280), 5: (GOLD, 1200)}
ITEM_PRICES = {30002: (GOLD, 40), 30003: (GOLD, 60), 30004: (SILVER, 20000), 30005: (GOLD, 40),
               30006: (SILVER, 20000), 30007: (GOLD, 120), 31003: (SILVER, 30000), 31004: (GOLD, 180)}


def goods():
    """Model, name, card kind, currency and price of each."""
    for number, (name, quality, _) in enumerate(FATE_FAMILIES, 1):
        if quality in PRICE_BY_QUALITY and number % 2:
            yield fate_family(number) + 1, name, FATE, *PRICE_BY_QUALITY[quality]
    for kind, quality, name, *_ in EQUIPMENT_PIECES:
        if quality in PRICE_BY_QUALITY:
            yield equipment_id(kind, quality), name, EQUIPMENT, *PRICE_BY_QUALITY[quality]
    for model, kind, name, *_ in ITEMS:
        if model in ITEM_PRICES:
            yield model, name, kind, *ITEM_PRICES[model]


def rows():
    for number, entry in enumerate(goods(), 1):
        yield number, *entry
