"""Which pictures each drawing is baked into; docs/cast.md explains the names."""
from dataclasses import dataclass
from typing import Callable

from . import beasts, luanru, monsters, qunxian, soldiers, xizhou, yinshang

FIRST_HEAD = 15000


@dataclass(frozen=True)
class Member:
    """One character: `make()` gives its figure."""
    number: int
    avatar: int
    make: Callable

    @property
    def portrait(self):
        """The name of its whole-figure picture."""
        return f'npc{self.number:04}'

    @property
    def head(self):
        """The name of its small head."""
        return str(FIRST_HEAD + self.number)


DIVINE_BEASTS = (
    Member(80, 4010, beasts.taotie),
    Member(81, 4011, beasts.qilin),
    Member(82, 4012, beasts.white_tiger),
    Member(83, 4013, beasts.nine_tailed_fox),
)

CAST = (
    Member(3, 3103, xizhou.king_wu),
    Member(65, 3806, xizhou.nezha),
    Member(52, 3152, xizhou.yang_jian),
    Member(19, 3204, xizhou.jiang_ziya),
    Member(54, 3154, xizhou.leizhenzi),
    Member(20, 3120, xizhou.huang_tianhua),
    Member(21, 3121, xizhou.tu_xingsun),
    Member(63, 3709, yinshang.king_zhou),
    Member(57, 3157, yinshang.daji),
    Member(29, 3129, yinshang.kong_xuan),
    Member(56, 3156, yinshang.wen_zhong),
    Member(58, 3158, yinshang.shen_gongbao),
    Member(22, 3122, yinshang.deng_chanyu),
    Member(34, 3134, yinshang.hu_ximei),
    Member(4, 3104, qunxian.guangchengzi),
    Member(16, 3116, qunxian.nuwa),
    Member(15, 3115, qunxian.tongtian),
    Member(42, 3142, qunxian.taiyi),
    Member(12, 3112, qunxian.zhao_gongming),
    Member(23, 3123, qunxian.bixiao),
    Member(24, 3124, qunxian.crane_boy),
    Member(1, 3101, luanru.xiaowei),
    Member(7, 3107, luanru.sun_wukong),
    Member(38, 3205, luanru.chang_e),
    Member(39, 3139, luanru.hou_yi),
    Member(9, 3109, luanru.zhong_kui),
    Member(27, 3127, luanru.xiaoqing),
    Member(41, 3141, luanru.jingwei),
    Member(2, 4001, soldiers.shang_guard),
    Member(70, 3003, soldiers.zhou_courier),
    Member(79, 3213, soldiers.heavenly_general),
    Member(71, 4002, monsters.boar),
    Member(72, 4003, monsters.wolf),
    Member(73, 4004, monsters.bull),
    Member(74, 4005, monsters.skeleton),
    Member(75, 4006, monsters.shrimp),
    Member(76, 4007, monsters.yaksha),
    Member(77, 4008, monsters.dragon_king),
    Member(78, 3811, monsters.zhuyan),
    *DIVINE_BEASTS,
)
