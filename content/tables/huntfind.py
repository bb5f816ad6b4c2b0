"""What each stage of the card hunt may find, and how likely it is."""

import _cards as cards

COLUMNS = [
    ("id", "int", "编号"),
    ("stage", "int>huntstage", "猎命地点"),
    ("findId", "int>skills/skillschiplist", "所得"),
    ("weight", "int", "权重"),
]

FAILURE = [1000]
FRAGMENTS = range(40000, 40012)


def fates(quality):
    families = enumerate(cards.FATE_FAMILIES, 1)
    return [cards.fate_family(number) + 1 for number, family in families if family[1] == quality]


# For each stage: finds, and the per cent that they share.
CHANCES = {
    1: [(FAILURE, 40), (fates(2), 50), (fates(3), 10)],
    2: [(FAILURE, 30), (fates(2), 40), (fates(3), 25), ([1001], 5)],
    3: [(FAILURE, 15), (fates(2), 15), (fates(3), 45), (FRAGMENTS, 10), (fates(4), 5), ([1001], 10)],
    4: [(fates(3), 40), (FRAGMENTS, 15), (fates(4), 30), (fates(5), 3), ([1002], 12)],
    5: [(fates(4), 60), (fates(5), 20), ([1002, 1003], 20)],
}


def rows():
    for stage, groups in CHANCES.items():
        lots = [(find, per_cent * 120 // len(finds)) for finds, per_cent in groups for find in finds]
        for number, (find, weight) in enumerate(lots, 1):
            yield stage * 100 + number, stage, find, weight
