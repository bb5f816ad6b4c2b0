"""The star map's track: a row for each award of each point. "xianluPage" lays the points out."""

from bake.declare import read_table

COLUMNS = [
    ("id", "int", "自增id"),
    ("fristName", "string", "第一名称"),
    ("page", "int", "层的顺序"),
    ("secondName", "string", "第二名称"),
    ("linkType", "int", "类型"),
    ("index", "int", "关位置"),
    ("pageEndPoint", "int", "层面最后一个关"),
    ("postionAwardType", "int", "该关奖励类型"),
    ("changeType", "int", "修改方式"),
    ("postionAwardValue", "int", "奖励值"),
    ("lingqi", "int", "消耗灵气"),
    ("reputation", "int", "消耗声望"),
    ("levelLimit", "int", "等级限制"),
    ("des", "string", "描述"),
]

LINK_TYPE = 2
NUMERALS = "一 二 三 四 五 六 七 八 九 十 十一 十二 十三 十四 十五 十六".split()

ATTACK, HIT_POINTS, SPEED = 27, 12, 16
ORDINARY = {ATTACK: 200, HIT_POINTS: 600, SPEED: 10}
# A point's description is stored, not shown: one for the first tier of costs, one for the rest.
FIRST_TIER, LATER_TIERS = "生命增加", "物防增加"
# Every fifth point of a page is dearer and raises a rating, which "xianluHeroAtt" chooses for each model.
RATINGS = {5: 31, 10: 32, 15: 33}
SPEED_POINT = 8
POINTS_PER_TIER = 52


def point_award(page, number, index):
    """Key, amount, lingqi, reputation and description of a page's point, counted from 1."""
    tier = index // POINTS_PER_TIER + 1
    description = FIRST_TIER if tier == 1 else LATER_TIERS
    if number in RATINGS:
        return RATINGS[number], 2, 30, 1800, description
    alternating = (HIT_POINTS, ATTACK) if page % 3 == 1 else (ATTACK, HIT_POINTS)
    key = SPEED if number == SPEED_POINT else alternating[number % 2]
    return key, ORDINARY[key] * tier, 8 * tier, 500 * tier * tier, description


def rows():
    yield 1, "第1层", 1, "第1关", LINK_TYPE, 1, 1, 0, 1, 0, 0, 0, 0, "起关"
    for layout in read_table("xianluPage"):
        page = int(layout["page"])
        level = 20 + max(0, page - 4) * 10
        for number in range(1, len(layout["positions"].split("|")) + 1):
            index = int(layout["firstIndex"]) + number - 1
            name = layout["name"] + NUMERALS[number - 1]
            key, amount, lingqi, reputation, description = point_award(page, number, index)
            yield (index, f"第{page}层", page, name, LINK_TYPE, index, 1, key, 1, amount, lingqi,
                   reputation, level, description)
