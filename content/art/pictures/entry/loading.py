"""The main loading screen's progress bar."""
from bake.declare import Atlas
from kit.ink import GOLD, at, both, box, cutout
from kit.interface import WELL, edged, fill
from kit.ornaments import gold_cloud
from kit.piece import centred

loading = Atlas('ui_loading')

# The game stretches the column at x 67 and lays the bar 23 below the top.
loading.add('loading_main_di', *centred(135, 66, cutout(both(at(gold_cloud(), 22, 0, .29)), 1)
                                        + edged(box(-26, -13, 52, 26, 13), WELL, 2.4)))
loading.add('loading_main_bar', *fill(430, 20, GOLD))
