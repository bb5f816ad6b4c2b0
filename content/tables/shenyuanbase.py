"""The points of the tower."""

import _campaign as campaign

COLUMNS = [
    ("id", "int", "编号"),
    ("name", "string", "名称"),
    ("des", "string", "描述"),
    ("groupId", "int", "层"),
    ("allIndex", "int", "全塔顺序"),
    ("monsterIcon", "string>picture", "守将立绘"),
    ("bg", "int>picture", "战斗背景"),
    ("config", "int>monstergroup", "怪物组"),
    ("stamina", "int", "消耗体力"),
]

STAMINA = 2


def rows():
    """Ten points to a floor, with consecutive ids."""
    for climbed, fight in enumerate(campaign.tower_fights()):
        floor, place = divmod(climbed, campaign.POINTS_PER_FLOOR)
        yield (fight.id, f"通天塔{floor + 1}-{place + 1}", f"{fight.chief}在此镇守。", floor + 1, climbed + 1,
               fight.portrait, campaign.FLOORS[floor][0], fight.id, STAMINA)
