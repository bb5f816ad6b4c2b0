"""The card faces and the icons of equipment, materials and boxes; docs/tables.md lists their names."""
import _cards as cards
from bake.declare import Atlas
from kit.icons import icon
from kit.ink import (AZURE, CORAL, GOLD, JADE, PALE, PAPER, PINK, PLUM, RED, SNOW, TEAL, at, both, box,
                     cutout, dark, each, gem, line, oval, polar, rod, shape, spark, symmetric, taper)
from kit.interface import card_face, item
from kit.parts import blade, blossom, bolt, cloud_clasp, petal, sword, taiji, tassel, wing

ICON_SIZE = 88
BRONZE, SILVER, SLATE, WOOD, VIOLET = '#6fa088', '#c9dbe6', '#8890b0', '#b87848', '#9a58d0'


def dagger_axe():
    """A bronze blade set across its shaft."""
    head = shape('-20,-36! 10,-38 40,-28! 14,-22 6,-2! -3,-2! -3,-24! -20,-24!', BRONZE,
                 line('M0,-30L32,-28', dark(BRONZE), 1.6), 3)
    return at(rod('M0,44V-42', WOOD, 6) + head + tassel(-15, -24, RED, .7) + gem(0, -30, 4, GOLD), -8, 2,
              turn=18)


def halberd():
    """A spear point between two crescents."""
    crescent = (rod('M0,-16H15', GOLD, 4)
                + shape('25,-40! 13,-28 11,-16 13,-4 25,8! 21,-6 21,-26', SILVER, depth=2))
    return at(rod('M0,50V-24', dark(RED), 6) + both(crescent) + blade('0,-58! 7,-38 4,-22! 0,-22!')
              + gem(0, -16, 6) + gem(0, 49, 5, GOLD), turn=45)


def peach_staff():
    """A crooked branch in flower."""
    return (shape(taper('-26,40 -10,12 2,-14 4,-32 20,-37 28,-24 18,-17', 7, 11, 10, 5), WOOD, depth=3)
            + at(petal(JADE, TEAL, 24), -2, -6, turn=-60) + at(petal(JADE, TEAL, 22), -4, 2, turn=80)
            + blossom(-6, -27, 10) + blossom(26, -8, 7))


def taiji_chart():
    """The yin and yang on a hanging scroll."""
    return (shape(box(-27, -32, 54, 64), PAPER, depth=3, trim=RED) + taiji(20)
            + each(lambda y: rod(f'M-33,{y}H33', dark(RED), 7) + both(gem(35, y, 5, GOLD)), (-33, 33)))


def trigram_robe():
    """A priest's robe with the yin and yang on its breast."""
    return icon('robe', colour=AZURE) + shape(oval(0, 2, 18), GOLD, depth=2) + at(taiji(14), 0, 2)


def circlet(metal, stone):
    """The band on which the three crowns stand."""
    return (shape(symmetric('0,16 29,11! 26,30! 0,35'), metal, depth=3, trim=GOLD)
            + at(cloud_clasp(GOLD, stone), 0, 23, .9))


def crane_crown():
    plume = at(petal(SNOW, SLATE, 58), scale=.5, scale_y=1)
    return (each(lambda turn: at(plume, turn / 3, 20, turn=turn), (-30, 30, -15, 15, 0))
            + circlet(SILVER, RED))


def phoenix_crown():
    return (both(at(wing(GOLD, CORAL), 4, 12, .32, turn=-22)) + at(petal(RED, CORAL, 50), 0, 18)
            + circlet(GOLD, RED) + gem(0, -4, 6, JADE))


def lotus_crown():
    leaf = petal(SNOW, PINK, 36)
    return (each(lambda turn: at(leaf, turn / 6, 20, 1.15, turn), (-56, 56, -28, 28, 0))
            + gem(0, -31, 7, PALE) + circlet(JADE, RED) + both(spark(26, -26, 7)))


def sword_fan():
    """Five swords that rise from one point."""
    return each(lambda turn: at(sword(), *polar(16, turn, 0, 42), .46, turn), (-40, 40, -20, 20, 0))


def five_bolts():
    """Lightning from a ring of five."""
    return (each(lambda angle: at(bolt(), *polar(25, angle), .85, angle + 180), range(0, 360, 72))
            + shape(oval(0, 0, 15), GOLD, depth=2) + taiji(11))


def drawn(draw):
    """An entry of ART for an object that the icon library lacks."""
    return cutout(draw(), 1.3), None


# An object of the icon library, and the colour that it takes in place of its own.
ART = {
    '擎羊星': ('curved_sword', None), '天寿星': ('peach', None), '陀罗星': ('buckler', None),
    '天福星': ('bag', None), '火铃星': ('bell', RED), '禄存星': ('treasure_bowl', None),
    '天刑星': ('whip', None), '天钺星': ('axe', None), '破军星': ('swords', None), '天府星': ('gate', None),
    '天马星': ('boots', None), '七杀星': ('lance', None), '天梁星': ('tower', None), '天机星': ('compass', None),
    '太阴星': ('pearl', None), '武曲星': ('helmet', None), '文曲星': ('scroll', None), '贪狼星': ('demon', None),
    '廉贞星': ('lotus_seat', None), '巨门星': ('war_hammer', None), '紫微帝星': ('crown', VIOLET),
    '玄武镇世': ('shield', TEAL), '青龙腾云': ('spirit', None), '朱雀浴火': ('feather', RED),
    '星尘': ('lone_star', SILVER), '星辉': ('lone_star', None), '星魄': ('soul', VIOLET),
    '力劈华山': ('mountain', None), '三昧真火': ('fire', None), '五雷正法': drawn(five_bolts),
    '万剑归宗': drawn(sword_fan),
    '青铜戈': drawn(dagger_axe), '龙泉剑': ('long_sword', None), '方天画戟': drawn(halberd),
    '轩辕神剑': ('heaven_sword', None), '桃木杖': drawn(peach_staff), '清风宝扇': ('fan', None),
    '三宝如意': ('staff', JADE), '太极图': drawn(taiji_chart), '粗布战袍': ('cloak', WOOD),
    '锁子甲': ('cuirass', None), '八卦道袍': drawn(trigram_robe), '紫绶仙衣': ('robe', PLUM),
    '青铜盔': ('helmet', BRONZE), '鹤羽冠': drawn(crane_crown), '凤翅金冠': drawn(phoenix_crown),
    '庆云莲冠': drawn(lotus_crown), '平安符': ('talisman', None), '蟠龙玉佩': ('jade_disc', None),
    '照妖宝鉴': ('mirror', None), '混沌钟': ('bell', None),
    '太乙令': ('token', JADE), '封神令': ('token', None), '九叶灵芝': ('herb', None), '五色石': ('shards', None),
    '瑶池仙露': ('vase', None), '九转金丹': ('elixir', GOLD), '刷新令': ('renew', None),
    '新手兵器箱': ('chest', WOOD), '新手武将箱': ('gift', None), '白银宝箱': ('chest', SILVER),
    '黄金宝箱': ('chest', GOLD), '阵营橙将宝箱': ('open_chest', None), '轩辕宝箱': ('chest', PLUM),
}

fate_faces = Atlas('card_mingge')
skill_faces = Atlas('card_zhujiangji')
icons = Atlas('equipItem')


def add_face(atlas, picture, name, quality):
    """The tables count qualities from 1 and the kit from 0."""
    art, colour = ART[name]
    atlas.add(str(picture), *card_face(art, quality - 1, colour))


def add_icon(picture, name, quality):
    art, colour = ART[name]
    icons.add(str(picture), *item(art, quality - 1, ICON_SIZE, colour))


fate_faces.add('6080', *card_face('unknown'))
fate_faces.add('6050', *card_face('thunder', colour='#585068'))
for model, title, grade in cards.EXPERIENCE_CARDS:
    add_face(fate_faces, 5050 + model, title, grade)
for number, (title, grade, _) in enumerate(cards.FATE_FAMILIES, 1):
    add_face(fate_faces, 6000 + number, title, grade)
for number, (title, grade, *_) in enumerate(cards.ACTIVE_FAMILIES, 1):
    add_face(skill_faces, 6100 + number, title, grade)

icons.add('13930', *item('jewel', 2, ICON_SIZE))
for kind, grade, title, *_ in cards.EQUIPMENT_PIECES:
    add_icon(cards.equipment_id(kind, grade), title, grade)
for _, _, title, grade, picture_name, _ in cards.ITEMS:
    add_icon(picture_name, title, grade)
