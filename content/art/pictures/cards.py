"""The faces of the cards and the icons of equipment, materials and boxes; docs/tables.md lists their names."""
import _cards as cards
from bake.declare import Atlas
from kit.ink import AZURE, GOLD, JADE, PLUM, RED, TEAL
from kit.interface import card_face, item

ICON_SIZE = 88
BRONZE, SILVER, WOOD, VIOLET = '#6fa088', '#c9dbe6', '#b87848', '#9a58d0'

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
    '力劈华山': ('mountain', None), '三昧真火': ('fire', None), '五雷正法': ('thunder', None),
    '万剑归宗': ('heaven_sword', None),
    '青铜戈': ('axe', BRONZE), '龙泉剑': ('long_sword', None), '方天画戟': ('lance', None),
    '轩辕神剑': ('heaven_sword', None), '桃木杖': ('staff', WOOD), '清风宝扇': ('fan', None),
    '三宝如意': ('staff', JADE), '太极图': ('compass', None), '粗布战袍': ('cloak', WOOD),
    '锁子甲': ('cuirass', None), '八卦道袍': ('robe', AZURE), '紫绶仙衣': ('robe', PLUM),
    '青铜盔': ('helmet', BRONZE), '鹤羽冠': ('crown', SILVER), '凤翅金冠': ('helmet', GOLD),
    '庆云莲冠': ('crown', None), '平安符': ('talisman', None), '蟠龙玉佩': ('jade_disc', None),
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
