"""The settings screen."""
from bake.declare import Atlas
from kit.interface import GREEN_INK, GREY_INK, plaque, shout

settings = Atlas('ui_setting')
settings.add('zi_shezhi', *plaque('设置'))
settings.add('zi_kai', *shout('开', 30, GREEN_INK))
settings.add('zi_guan', *shout('关', 30, GREY_INK))
