"""The main loading screen's progress bar, and the halo behind its portrait."""
from bake.declare import Atlas
from kit.ink import GOLD, PLUM, at, both, box, cutout, glow
from kit.interface import WELL, edged, fill
from kit.ornaments import bagua, gold_cloud
from kit.piece import centred

loading = Atlas('ui_loading')

# The game stretches the column at x 67 and lays the bar 23 below the top.
loading.add('loading_main_di', *centred(135, 66, cutout(both(at(gold_cloud(), 22, 0, .29)), 1)
                                        + edged(box(-26, -13, 52, 26, 13), WELL, 2.4)))
loading.add('loading_main_bar', *fill(430, 20, GOLD))
loading.add('loading_halo', *centred(560, 560, glow(0, 0, 280, PLUM, .75) + bagua(228, GOLD, .3)))
