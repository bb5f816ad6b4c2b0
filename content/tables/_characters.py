"""How a leader or a hero grows with its level; shared by "roleattribute" and "herosattribute"."""

MAX_LEVEL = 120
# Hit points, attack and speed at level 1, before a character's own rates.
NORM_BY_QUALITY = {3: (450, 100, 50), 4: (560, 125, 56), 5: (700, 155, 62)}
TALENT_BY_QUALITY = {3: 100, 4: 150, 5: 200}
RATINGS = [
    ("force", "物穿"),
    ("wise", "法穿"),
    ("commonDef", "物抗"),
    ("magicDef", "法抗"),
    ("stun", "击晕"),
    ("strength", "抗晕"),
    ("explosionAtk", "暴击"),
    ("noExplostionAtkAtt", "韧性"),
    ("dodge", "闪避"),
    ("hit", "命中"),
    ("parry", "反弹"),
    ("relieveDef", "吸血"),
]


def attribute_columns(owner_column, owner_table):
    """The columns of an attribute table whose `owner_column` names a row of `owner_table`."""
    growing = [("hp", "生命"), ("commonAtk", "物攻"), ("magicAtk", "法攻"), ("quick", "速度")]
    return [("id", "int", "编号"), (owner_column, f"int>{owner_table}", "角色"), ("level", "int", "等级")] + [
        (name, "int", label) for name, label in growing + RATINGS
    ]


def rating(character, name, level):
    """Only the talent is above 0 at level 1, because the game names a talent by the first such column."""
    talent = TALENT_BY_QUALITY[int(character["quality"])] if name == character["talent"] else 0
    return talent + (level - 1 if name in ("commonDef", "magicDef") else 0)


def attribute_rows(characters):
    """Each level adds a tenth of the level-1 value, as the game's previews assume."""
    for character in characters:
        rates = (int(character[column]) for column in ("hpRate", "attackRate", "speedRate"))
        bases = [norm * rate // 100 for norm, rate in zip(NORM_BY_QUALITY[int(character["quality"])], rates)]
        for level in range(1, MAX_LEVEL + 1):
            health, attack, speed = (base * (level + 9) // 10 for base in bases)
            ratings = [rating(character, name, level) for name, _ in RATINGS]
            key = int(character["id"]) * 1000 + level
            yield key, character["id"], level, health, attack, attack, speed, *ratings
