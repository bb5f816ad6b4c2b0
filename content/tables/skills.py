"""Every card: fate cards and active skill cards level by level, equipment, materials and boxes."""

import _cards as cards

COLUMNS = [
    ("id", "int", "编号"),
    ("name", "string", "名称"),
    ("cardType", "int", "种类"),
    ("quality", "int", "品质"),
    ("skillIcon", "string>picture", "图片"),
    ("skillType", "int", "系列"),
    ("skillLevel", "int", "等级"),
    ("actionType", "int", "是否主动"),
    ("parseValue", "string", "效果"),
    ("repelTag", "int", "互斥标记"),
    ("playType", "int", "装备部位或播放方式"),
    ("useLevel", "int", "使用等级"),
    ("jobId", "int", "职业"),
    ("shopValue", "int", "售价"),
    ("actionProbalility", "int", "发动千分比"),
    ("attriType", "int", "伤害类型"),
    ("avatarId", "int>atlas", "特效"),
    ("sound", "string>sound", "音效"),
    ("des", "string", "描述"),
]

PRICE_BY_QUALITY = {1: 1000, 2: 1500, 3: 3000, 4: 8000, 5: 20000}
TARGET_TEXTS = {1: "单个目标", 3: "随机3个目标", 6: "纵列所有目标", 7: "全体目标"}
DAMAGE_TEXTS = {1: "物理伤害", 2: "法术伤害"}
DAMAGE_SOUNDS = {1: "SoundFightPhysics", 2: "SoundFightMagic"}
STONE_KIND = 99


def card(model, name, kind, quality, picture, description, **others):
    """One row; a column that is not given is 0, or empty if it holds text."""
    cells = {"id": model, "name": name, "cardType": kind, "quality": quality, "skillIcon": picture}
    cells |= {"skillType": model, "useLevel": 1, "shopValue": PRICE_BY_QUALITY[quality], "des": description}
    cells |= others
    return [cells.get(column, 0 if column_type.startswith("int") else "") for column, column_type, _ in COLUMNS]


def property_text(stats):
    return "|" + "".join(f"{cards.STAT_KEYS[stat]}:{value}|" for stat, value in stats.items())


def special_cards():
    """Row 1000 is both the failed hunt's card and, in battle, the normal attack."""
    yield card(1000, "厄运", cards.FATE, 1, 6050, "时运不济，只能换些银两。", attriType=1, sound=DAMAGE_SOUNDS[1])
    for model, name, quality in cards.EXPERIENCE_CARDS:
        yield card(model, name, cards.FATE, quality, 5050 + model, "不能装备，被其他命格吞噬时提供大量经验。")


def fate_cards():
    for number, (name, quality, gains) in enumerate(cards.FATE_FAMILIES, 1):
        family = cards.fate_family(number)
        for level in range(1, cards.FATE_LEVELS + 1):
            stats = {stat: gain * level for stat, gain in gains.items()}
            description = "，".join(f"{stat}+{value}" for stat, value in stats.items())
            yield card(
                family + level, name, cards.FATE, quality, 6000 + number, description,
                skillType=family, skillLevel=level, parseValue=property_text(stats),
                repelTag=cards.STAT_KEYS[next(iter(stats))], shopValue=PRICE_BY_QUALITY[quality] * level,
            )


def equipment():
    for kind, quality, name, stats, description in cards.EQUIPMENT_PIECES:
        model = cards.equipment_id(kind, quality)
        yield card(
            model, name, cards.EQUIPMENT, quality, model, description,
            skillLevel=1, playType=kind, parseValue=property_text(stats),
        )
    yield card(13930, "精炼石", cards.EQUIPMENT, 3, 13930, "不能穿戴，只用于精炼其他装备。", playType=STONE_KIND)


def active_cards():
    for number, (name, quality, damage, target, first, effect, play) in enumerate(cards.ACTIVE_FAMILIES, 1):
        family = cards.active_family(number)
        for level in range(1, cards.ACTIVE_LEVELS + 1):
            rate = first * (level + 9) // 10
            chance = 180 + 20 * level
            description = f"{chance // 10}%几率攻击{TARGET_TEXTS[target]}，造成{rate}%的{DAMAGE_TEXTS[damage]}"
            yield card(
                family + level, name, cards.ACTIVE, quality, 6100 + number, description,
                skillType=family, skillLevel=level, actionType=1, parseValue=f"0|{target}|{rate}:{rate}|0:0",
                playType=play, actionProbalility=chance, attriType=damage, avatarId=effect,
                sound=DAMAGE_SOUNDS[damage],
            )


def rows():
    yield from special_cards()
    yield from equipment()
    yield from fate_cards()
    yield from active_cards()
    for model, kind, name, quality, picture, description in cards.ITEMS:
        yield card(model, name, kind, quality, picture, description)
