"""What each of a character's twenty grades costs, adds and unlocks."""

from bake.declare import read_table

COLUMNS = [
    ("id", "int", "编号"),
    ("heroId", "int>heros/role", "角色"),
    ("grade", "int", "阶级"),
    ("consumeCurrencyType", "int", "货币种类"),
    ("consumeCurrencyValue", "int", "消耗银两"),
    ("hp", "int", "生命千分比"),
    ("commonAtk", "int", "物攻千分比"),
    ("magicAtk", "int", "法攻千分比"),
    ("quick", "int", "速度千分比"),
    ("commonDef", "int", "物抗千分比"),
    ("magicDef", "int", "法抗千分比"),
    ("debut", "string", "登场天赋"),
    ("nuqi", "int", "初始怒气"),
    ("remainNuqi", "int", "必杀后怒气"),
    ("attackAdd", "string", "额外伤害"),
    ("tianfu", "int>tianfu", "无双必杀"),
    ("relive", "int", "复活生命百分比"),
]

SILVER = 2
GROWTH_PER_GRADE = 1.071
PAID_IN_MATERIALS = (10, 20)


def unlocks(character, grade):
    """A talent is listed only at the grade that unlocks it; the higher grades keep it."""
    quality = int(character["quality"])
    keeps_rage = quality == 5
    return (
        character["debut"] if grade == 2 else 0,
        100 if grade == 5 and not keeps_rage else 0,
        100 if grade == 5 and keeps_rage else 0,
        "8:45" if grade == 10 else 0,
        character["peerlessSkillId"] if grade == 15 else 0,
        quality * 10 if grade == 20 else 0,
    )


def rows():
    for character in [*read_table("role"), *read_table("heros")]:
        for grade in range(1, 21):
            cost = 0 if grade in PAID_IN_MATERIALS else 500 * (int(character["quality"]) - 1) * grade * grade
            growth = round((GROWTH_PER_GRADE**grade - 1) * 1000)
            bonuses = [growth] * 4 + [25 * grade] * 2
            key = int(character["id"]) * 100 + grade
            yield key, character["id"], grade, SILVER, cost, *bonuses, *unlocks(character, grade)
