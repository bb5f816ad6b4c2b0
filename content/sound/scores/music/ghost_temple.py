"""A chapter's tune: a lament in a deserted temple."""

from bake.declare import sound
from synth.instruments import bell, fiddle, zither
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    3 - - - 2 1 6, - | 1 - 2 - 3 - - - | 5 - - 6 3 - 2 1 | 2 - - - - - . . |
    6 - - - 5 3 5 - | 3 - 2 1 6, - - - | 1 - 2 3 5, - 1 - | 6, - - - - - . . |
"""
ROOTS = "6, 1 5, 2 6, 6, 5, 6,"


@sound("NewChapterXiaoqian")
def ghost_temple():
    track = Track(0.42, "F").play(fiddle, MELODY, gain=0.8)
    track.play(zither, broken_chords(ROOTS, "0 - 3 - 5 - 3 -"), octave=-1, gain=0.5)
    track.play(bell, broken_chords(ROOTS, ". . . . . 8 . 5"), gain=0.14)
    return track.loop(peak=0.42, echo=0.28)
