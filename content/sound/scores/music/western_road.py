"""A chapter's tune: caravan bells on the road west."""

from bake.declare import sound
from synth.instruments import bass, bell, lute
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    2 - 5 - 6 5 2 - | 1 2 6, 1 2 - - - | 5 - 6 1' 2' - 1' 6 | 5 6 3 5 2 - - - |
    6 - 2' - 1' 6 5 - | 3 5 6 5 3 - 1 - | 2 3 5 3 1 - 6, 1 | 2 - - - - - . . |
"""
ROOTS = "2 2 5, 2 2 1 6, 2"


@sound("NewChapterXihunkun")
def western_road():
    track = Track(0.3, "F").play(lute, MELODY)
    track.play(bass, broken_chords(ROOTS, "0 - - 3 - - 5 -"), octave=-2, gain=0.6)
    track.play(bell, broken_chords(ROOTS, ". . 5 . . . 8 ."), gain=0.16)
    return track.beat("D . . d . . d .", gain=0.25).loop()
