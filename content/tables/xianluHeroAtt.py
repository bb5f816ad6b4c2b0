"""What the star map's award keys stand for with each model: its own attack, and three ratings."""

from bake.declare import read_table

COLUMNS = [
    ("id", "int>heros/role", "角色"),
    ("fromKey", "string", "星图属性"),
    ("targetKey", "string", "实际属性"),
]

MAGIC_JOB = "5"
AWARD_KEYS = "27|31|32|33"
FOR_MAGICIANS = "2|22|7|6"  # 法攻, 法穿, 命中, 闪避
FOR_WARRIORS = "1|21|5|13"  # 物攻, 物穿, 暴击, 韧性


def rows():
    for character in [*read_table("role"), *read_table("heros")]:
        yield character["id"], AWARD_KEYS, FOR_MAGICIANS if character["job"] == MAGIC_JOB else FOR_WARRIORS
