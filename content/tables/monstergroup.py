"""The enemies of each stage and tower point, and what beating them brings.

A drop is `value:chance`, the chance in per cent; of several, the first that comes up is given.
"""

import _campaign as campaign
import _cards as cards

COLUMNS = [
    ("id", "int", "编号"),
    ("monsters", "string[|:]>atlas", "形象:站位，首个为敌将"),
    ("level", "int", "等级"),
    ("strength", "int", "强度百分比"),
    ("boss", "int", "敌将是否首领"),
    ("rewardExp", "int", "经验"),
    ("rewardSilver", "int", "银两"),
    ("rewardMeiLi", "int", "声望"),
    ("rewardLingQi", "int", "灵气"),
    ("rewardGold", "string", "元宝掉落"),
    ("dropHun", "string", "武魂掉落"),
    ("rewardSkills", "string[|:]>skills", "卡牌掉落"),
    ("rewardSkillClipsList", "string[|:]>skillschiplist", "碎片掉落"),
]

FRONT_LINE, BACK_LINE = (4, 1, 7), (5, 2, 8)
HERO_CHIP_BASE, EQUIPMENT_CHIP_BASE, FIRST_FATE_CHIP = 42000, 41000, 40000
PURPLE_FAMILIES, ORANGE_FAMILIES = range(9, 21), range(21, 25)


def line_up(fight):
    """The chief stands behind its followers."""
    places = BACK_LINE[:1] + FRONT_LINE + BACK_LINE[1:]
    names = [fight.chief] + fight.followers
    return "|".join(f"{campaign.ENEMIES[name][0]}:{place}" for name, place in zip(names, places))


def soul_drop(level):
    """Green souls at first, orange ones from level 75."""
    return f"{min(1 + level // 25, 4)}:45"


def goods_of(stage):
    """The card and the fragment that a stage may drop: in turn nothing, equipment, and its boss's prize."""
    fight = stage.fight
    place, step = divmod(stage.index - 1, campaign.STAGES_PER_PLACE)
    serial = stage.chapter_number * 3 + place
    kind = serial % 5 + 1
    if fight.has_boss:
        hero_chip = f"{HERO_CHIP_BASE + stage.chapter.hero_chips[place]}:{70 if stage.elite else 35}"
        if fight.level < 20:
            return "", hero_chip
        families = ORANGE_FAMILIES if stage.elite and fight.level >= 70 else PURPLE_FAMILIES
        return f"{cards.fate_family(families[serial % len(families)]) + 1}:6", hero_chip
    if step == 1 and stage.elite:
        piece = cards.equipment_id(kind, 5 if fight.level >= 60 else 4)
        return "", f"{EQUIPMENT_CHIP_BASE + piece % 1000}:50"
    if step == 1:
        return f"{cards.equipment_id(kind, min(2 + fight.level // 28, 4))}:25", ""
    return "", f"{FIRST_FATE_CHIP + serial % len(PURPLE_FAMILIES)}:40" if stage.elite else ""


def enemies_of(fight):
    """The cells up to the experience."""
    return fight.id, line_up(fight), fight.level, fight.strength, int(fight.has_boss), fight.experience


def rows():
    """Stages bring experience and goods, the tower spirit energy and reputation."""
    for stage in campaign.stages():
        level, factor = stage.fight.level, 2 if stage.elite else 1
        yield (*enemies_of(stage.fight), (300 + level * 60) * factor, (4 + level // 4) * factor, 0,
               f"{5 * factor}:15", soul_drop(level), *goods_of(stage))
    for fight in campaign.tower_fights():
        gold = f"{fight.level // 10 * 10}:100" if fight.has_boss else ""
        yield *enemies_of(fight), fight.level * 40, fight.level // 2, fight.level * 2, gold, "", "", ""
