"""What a minute in each kind of idle slot yields to a player of each level."""

from bake.declare import read_table

COLUMNS = [
    ("id", "int", "编号"),
    ("poolBaseId", "int>xinanvpoolbase", "挂机位种类"),
    ("roleHeroLevel", "int", "主将等级"),
    ("value", "int", "每分钟产出"),
]

TOP_LEVEL = 120
YIELD_PER_LEVEL = {"1": 1, "2": 4}  # by the pool's type: experience, silver
QUALITY_FACTOR = {"1": 1, "2": 1.5, "3": 2}


def rows():
    """One row for each kind and level."""
    for pool in read_table("xinanvpoolbase"):
        for level in range(1, TOP_LEVEL + 1):
            value = round(level * YIELD_PER_LEVEL[pool["poolType"]] * QUALITY_FACTOR[pool["quity"]])
            yield int(pool["id"]) * 1000 + level, pool["id"], level, value
