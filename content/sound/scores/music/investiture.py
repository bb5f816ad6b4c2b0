"""The last chapters' tune: a procession to the altar of the gods."""

from bake.declare import sound
from synth.instruments import bass, bell, flute, gong, zither
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    1 - - 2 3 - 5 - | 6 - 1' 6 5 - - - | 3 - 5 6 1' - 2' - | 3' - 2' 1' 2' - - - |
    3' - - 2' 1' - 6 - | 5 - 6 1' 6 - 3 - | 5 - 3 - 2 - 3 2 | 1 - - - - - . . |
"""
ROOTS = "1 5, 6, 5, 1 6, 5, 1"


@sound("NewChapterfenshen")
def investiture():
    track = Track(0.35, "C").play(flute, MELODY, octave=1, gain=0.7).play(bell, MELODY, gain=0.4)
    track.play(zither, broken_chords(ROOTS, "0 . 3 5 8 . 5 3"), gain=0.3)
    track.play(bass, broken_chords(ROOTS, "0 - - - 0 - - -"), octave=-1, gain=0.5)
    return track.add(gong(), gain=0.5).beat("D . . . d . d .", gain=0.28).loop()
