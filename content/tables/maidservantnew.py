"""The divine beast at each level. It takes a new form every ten levels."""

BONUSES = ("commonAtk", "magicAtk", "commonDef", "magicDef", "hp",
           "explosionAtk", "dodge", "hit", "noExplostionAtkAtt", "parry", "relieveDef", "speed")
BONUS_NAMES = ("物攻", "法攻", "物抗", "法抗", "生命", "暴击", "闪避", "命中", "韧性", "反弹", "吸血", "速度")

COLUMNS = [
    ("id", "int", "编号"),
    ("name", "string", "名称"),
    ("des", "string", "简介"),
    ("quality", "int", "品质"),
    ("level", "int", "等级"),
    ("upLevelExp", "int", "升级所需经验"),
    ("avatarId", "int>atlas", "形象"),
    ("bodyImage", "string>picture", "立绘"),
    ("invadeImage", "string>picture", "半身像"),
    ("blackImage", "string>picture", "剪影"),
    *((bonus, "int", name) for bonus, name in zip(BONUSES, BONUS_NAMES)),
]

FIRST_BONUSES = (225, 165, 112, 82, 247)
SILHOUETTE = "1108"
LEVELS_PER_FORM = 10
# Name, quality, avatar, portrait, description.
FORMS = [
    ("幼年饕餮", 2, 4010, "npc0080", "刚出山的小兽，见什么都想尝一口。"),
    ("墨麒麟", 3, 4011, "npc0081", "足踏青焰，所过之处百邪退避。"),
    ("插翅白虎", 4, 4012, "npc0082", "西方金精所化，一啸风雷动。"),
    ("九尾灵狐", 4, 4013, "npc0083", "千年生一尾，九尾可通天。"),
    ("吞天饕餮", 5, 4010, "npc0080", "张口可吞山河，四凶之首。"),
    ("镇岳麒麟", 5, 4011, "npc0081", "瑞气盈天，护佑一方太平。"),
    ("九天玄狐", 6, 4013, "npc0083", "历尽天劫，位列仙班。"),
]


def rows():
    """The five main bonuses grow with each level, and each new form opens one more rating."""
    for level in range(1, len(FORMS) * LEVELS_PER_FORM + 1):
        form = (level - 1) // LEVELS_PER_FORM
        name, quality, avatar, portrait, description = FORMS[form]
        experience = 60 + 90 * (level - 1)
        main = [first * (level + 4) // 5 for first in FIRST_BONUSES]
        ratings = [level if index < form else 0 for index in range(len(BONUSES) - len(main))]
        yield (level, name, description, quality, level, experience, avatar, portrait, portrait, SILHOUETTE,
               *main, *ratings)
