"""The stages."""

import _campaign as campaign

COLUMNS = [
    ("id", "int", "编号"),
    ("name", "string", "名称"),
    ("chapter", "int", "章节，精英加1000"),
    ("iconDi", "string", "章节名称"),
    ("index", "int", "章内顺序"),
    ("subIndex", "int", "同名关卡序号"),
    ("type", "int", "类型"),
    ("iconXY", "int", "是否精英"),
    ("defaultIcon", "int", "是否首领底图"),
    ("monsterIcon", "string>picture", "敌将立绘"),
    ("bg", "string>picture", "战斗背景"),
    ("config", "int>monstergroup", "怪物组"),
    ("stamina", "int", "消耗体力"),
    ("group", "int", "每日次数"),
    ("winStory", "string", "胜利剧情"),
    ("failStory", "string", "失败剧情"),
]


def rows():
    """Bosses and elite stages, which drop more, can be fought less often."""
    for stage in campaign.stages():
        fight, chapter = stage.fight, stage.chapter
        raw_chapter = stage.chapter_number + campaign.ELITE_BASE * stage.elite
        sub_index = (stage.index - 1) % campaign.STAGES_PER_PLACE + 1
        stamina, daily_limit = (10, 5) if stage.elite else (5, 10 if fight.has_boss else 20)
        yield (fight.id, stage.place, raw_chapter, chapter.name, stage.index, sub_index, 0, int(stage.elite),
               int(fight.has_boss or stage.elite), fight.portrait, chapter.field, fight.id, stamina,
               daily_limit, "", "")
