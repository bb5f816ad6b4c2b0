"""The chain of main tasks, in the order of their ids."""

import _campaign as campaign
from bake.declare import read_table

COLUMNS = [
    ("id", "int", "编号"),
    ("name", "string", "名称"),
    ("des", "string", "描述"),
    ("mainType", "int", "主线或日常"),
    ("guide", "int", "引导"),
    ("subType1", "int", "完成方式"),
    ("arg1", "int", "关卡或等级"),
    ("arg2", "int>npc", "人物"),
    ("arg3", "int", "对话"),
    ("lvlMin", "int", "最低等级"),
    ("lvlMax", "int", "最高等级"),
    ("rewardSilver", "int", "银两"),
    ("rewardGold", "int", "元宝"),
    ("rewardExp", "int", "经验"),
    ("rewardLingQi", "int", "灵气"),
]

FIRST_TASK = 12000
MAIN = 1
DIALOG, STAGE, LEVEL = 1, 2, 3


def errands():
    """For each chapter: its three bosses, a report to its patron, and the level that the next one needs."""
    people = {int(person["id"]): person["name"] for person in read_table("npc")}
    for stage in campaign.stages():
        fight, chapter = stage.fight, stage.chapter
        if stage.elite or not fight.has_boss:
            continue
        yield (f"平定{stage.place}", f"在{stage.place}击败{fight.chief}。", STAGE, fight.id, 0,
               (fight.level * 500, 0, 0, 0))
        if stage.index == campaign.STAGES_PER_CHAPTER:
            patron, level = people[chapter.patron], chapter.last_level
            yield (f"{chapter.name}告捷", f"向{patron}复命。", DIALOG, fight.id, chapter.patron,
                   (0, 0, fight.experience, level * 10))
            yield "勤加修炼", f"主将达到{level}级。", LEVEL, level, 0, (0, 50, 0, 0)


def rows():
    """No task of the tutorial's stages gives experience, which would upset its levels."""
    for number, (name, description, finish_type, subject, person, rewards) in enumerate(errands()):
        yield (FIRST_TASK + number, name, description, MAIN, 0, finish_type, subject, person, 0, 1, 120,
               *rewards)
