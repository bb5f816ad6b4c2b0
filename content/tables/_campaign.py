"""The chapters, the tower and their enemies, from which "scencebase", "shenyuanbase", "monstergroup" and
"task" are made. docs/stages.md describes the curve."""
from typing import NamedTuple

from levelup import experience_to_reach

STAGES_PER_CHAPTER = 9
STAGES_PER_PLACE = 3
ELITE_BASE = 1000
FIRST_POINT = 16000
POINTS_PER_FLOOR = 10

# Avatar and portrait of everyone who fights here.
ENEMIES = {
    "甲士": (4001, 2), "山猪": (4002, 71), "苍狼": (4003, 72), "蛮牛": (4004, 73), "白骨": (4005, 74),
    "虾兵": (4006, 75), "夜叉": (4007, 76), "龙王": (4008, 77), "饕餮": (4010, 80), "麒麟": (4011, 81),
    "白虎": (4012, 82), "九尾": (4013, 83), "朱厌": (3811, 78), "天将": (3213, 79), "哪吒": (3806, 65),
    "杨戬": (3152, 52), "姜子牙": (3204, 19), "雷震子": (3154, 54), "土行孙": (3121, 21), "妲己": (3157, 57),
    "孔宣": (3129, 29), "闻仲": (3156, 56), "申公豹": (3158, 58), "邓婵玉": (3122, 22), "胡喜媚": (3134, 34),
    "通天": (3115, 15), "太乙": (3142, 42), "赵公明": (3112, 12), "碧霄": (3123, 23), "白鹤": (3124, 24),
    "纣王": (3709, 63), "广成子": (3104, 4), "悟空": (3107, 7), "女娲": (3116, 16), "嫦娥": (3205, 38),
    "后羿": (3139, 39), "钟馗": (3109, 9), "小青": (3127, 27),
}


class Chapter(NamedTuple):
    """Nine stages in three places; the last stage of each place has a boss."""

    name: str
    field: int
    last_level: int  # of the line-up that its last stage is meant for
    places: str
    chiefs: str  # one for each stage
    followers: str
    hero_chips: tuple  # the heroes whose fragments its three bosses drop
    patron: int  # the row of "npc" to whom the player reports afterwards


CHAPTERS = [
    Chapter("陈塘关", 90003, 8, "野猪林 九湾河 总兵府", "山猪 苍狼 蛮牛 甲士 虾兵 夜叉 甲士 苍狼 哪吒",
            "山猪 苍狼 甲士", (1014, 1024, 1015), 1),
    Chapter("东海龙宫", 90004, 15, "珊瑚礁 碧波潭 水晶宫", "虾兵 夜叉 小青 虾兵 白骨 夜叉 虾兵 夜叉 龙王",
            "虾兵 夜叉 虾兵", (1044, 1045, 1034), 2),
    Chapter("渭水之滨", 90002, 23, "芦花荡 磻溪口 钓鱼台", "苍狼 山猪 土行孙 蛮牛 白骨 申公豹 苍狼 白虎 姜子牙",
            "苍狼 山猪 蛮牛", (1015, 1035, 1012), 3),
    Chapter("西岐城", 90001, 31, "桃花坞 金鸡岭 凤鸣山", "甲士 蛮牛 邓婵玉 甲士 朱厌 孔宣 苍狼 白虎 雷震子",
            "甲士 甲士 苍狼", (1024, 1025, 1013), 4),
    Chapter("昆仑玉虚", 90007, 40, "飞雪径 麒麟崖 玉虚宫", "苍狼 白虎 白鹤 朱厌 麒麟 太乙 天将 杨戬 广成子",
            "天将 苍狼 白虎", (1035, 1032, 1042), 5),
    Chapter("黄河大阵", 90006, 49, "落魂阵 红沙阵 九曲阵", "白骨 夜叉 钟馗 甲士 朱厌 赵公明 蛮牛 饕餮 碧霄",
            "白骨 甲士 夜叉", (1043, 1033, 1034), 3),
    Chapter("绝龙岭", 90008, 58, "黄花山 火云洞 绝龙峰", "甲士 蛮牛 朱厌 白骨 饕餮 申公豹 天将 麒麟 闻仲",
            "甲士 蛮牛 白骨", (1042, 1023, 1022), 6),
    Chapter("万仙阵", 90011, 68, "轩辕坟 四象阵 碧游宫", "白骨 九尾 胡喜媚 白虎 麒麟 孔宣 饕餮 赵公明 通天",
            "白骨 夜叉 朱厌", (1033, 1170, 1031), 5),
    Chapter("朝歌鹿台", 90009, 80, "九间殿 摘星楼 鹿台", "甲士 天将 闻仲 九尾 胡喜媚 妲己 朱厌 饕餮 纣王",
            "甲士 天将 九尾", (1022, 1020, 1010), 4),
]

# Each floor's battle field, the guardian of its last point, and those of the others.
FLOORS = [
    (90005, "钟馗", "山猪 苍狼 白骨"), (90002, "龙王", "虾兵 夜叉 小青"), (90008, "后羿", "蛮牛 朱厌 饕餮"),
    (90011, "妲己", "白骨 九尾 胡喜媚"), (90007, "嫦娥", "白虎 麒麟 白鹤"), (90010, "杨戬", "天将 雷震子 哪吒"),
    (90010, "悟空", "朱厌 天将 太乙"), (90010, "女娲", "麒麟 孔宣 广成子"),
]

# The tutorial's stages bring the main role to levels 2, 3, 3, 4 and 5.
TUTORIAL_LEVELS = (1, 1, 2, 3, 3)
TUTORIAL_EXPERIENCE = (50, 90, 120, 160, 220)
TUTORIAL_STRENGTH = 48


class Fight(NamedTuple):
    """One battle against monsters; its id is also its row of "monstergroup"."""

    id: int
    level: int
    strength: int  # in per cent of a three-star hero without equipment
    chief: str
    followers: list
    has_boss: bool
    experience: int

    @property
    def portrait(self):
        """The picture of its chief."""
        return f"npc{ENEMIES[self.chief][1]:04}"


class Stage(NamedTuple):
    """A fight in its chapter; both numbers count from 1."""

    fight: Fight
    chapter_number: int
    index: int
    elite: bool

    @property
    def chapter(self):
        """Its chapter."""
        return CHAPTERS[self.chapter_number - 1]

    @property
    def place(self):
        """The name that it shares with two others."""
        return self.chapter.places.split()[(self.index - 1) // STAGES_PER_PLACE]


def team_size(level):
    """As many as a player of that level may field."""
    return 2 + sum(level >= threshold for threshold in (6, 16, 22, 28))


def strength_at(level):
    """Rises with what a player has gathered by then: better heroes, grades and equipment."""
    return 66 + level * 2


def experience_at(level):
    """About one win to a level at first, and fifteen at level 60."""
    return round(experience_to_reach(level + 1) / (0.9 + (level / 16) ** 2) / 10) * 10


def fight_at(fight_id, level, chief, followers, has_boss, harder=1.0, richer=1.0):
    """A fight for a line-up of that level."""
    names = followers.split()
    band = [names[(fight_id + slot) % len(names)] for slot in range(team_size(level) - 1)]
    return Fight(fight_id, level, round(strength_at(level) * harder), chief, band, has_boss,
                 round(experience_at(level) * richer))


def stage_id(chapter_number, index, elite=False):
    """10305 is the fifth stage of chapter 3, and 20305 its elite twin."""
    return (20000 if elite else 10000) + chapter_number * 100 + index


def stage_fight(chapter_number, index, elite):
    """Normal stages climb evenly through their chapter's levels; elite ones from level 40 to 100."""
    chapter = CHAPTERS[chapter_number - 1]
    enemies = chapter.chiefs.split()[index - 1], chapter.followers, index % STAGES_PER_PLACE == 0
    fight_id = stage_id(chapter_number, index, elite)
    passed = (chapter_number - 1) * STAGES_PER_CHAPTER + index - 1
    if elite:
        return fight_at(fight_id, 40 + passed * 3 // 4, *enemies, harder=1.1, richer=2)
    if passed < len(TUTORIAL_LEVELS):
        fight = fight_at(fight_id, TUTORIAL_LEVELS[passed], *enemies)
        return fight._replace(strength=TUTORIAL_STRENGTH, experience=TUTORIAL_EXPERIENCE[passed])
    first_level = CHAPTERS[chapter_number - 2].last_level if chapter_number > 1 else 0
    level = first_level + (chapter.last_level - first_level) * index // STAGES_PER_CHAPTER
    return fight_at(fight_id, level, *enemies)


def stages():
    """Every normal stage in order, then every elite one."""
    for elite in (False, True):
        for number in range(1, len(CHAPTERS) + 1):
            for index in range(1, STAGES_PER_CHAPTER + 1):
                yield Stage(stage_fight(number, index, elite), number, index, elite)


def tower_fights():
    """Every point from the bottom up, each one level above the last."""
    for floor, (_, guardian, followers) in enumerate(FLOORS):
        for place in range(POINTS_PER_FLOOR):
            climbed = floor * POINTS_PER_FLOOR + place
            is_last = place == POINTS_PER_FLOOR - 1
            chief = guardian if is_last else followers.split()[place % 3]
            yield fight_at(FIRST_POINT + climbed, 16 + climbed, chief, followers, is_last, richer=0.3)
