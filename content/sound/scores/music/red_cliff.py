"""A chapter's tune: war boats on a wide river."""

from bake.declare import sound
from synth.instruments import bass, fiddle, zither
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    6, - - 3 3 - 2 3 | 5 - 3 2 3 - - - | 6 - - 5 3 - 5 6 | 2 - - - - - 1 2 |
    3 - 6 - 1' - 6 5 | 3 - 5 3 2 - 1 - | 2 - 3 - 1 - 5, - | 6, - - - - - . . |
"""
ROOTS = "6, 1 6, 2 6, 1 5, 6,"


@sound("NewChapterChibi")
def red_cliff():
    track = Track(0.33, "E").play(fiddle, MELODY, gain=0.9)
    track.play(zither, broken_chords(ROOTS, "0 3 5 3 0 3 6 5"), octave=-1, gain=0.4)
    track.play(bass, broken_chords(ROOTS, "0 - - - - - - -"), octave=-2, gain=0.5)
    return track.beat("D . . . D . d d", gain=0.3).loop()
