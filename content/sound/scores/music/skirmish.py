"""Battle music: the pipa over running drums."""

from bake.declare import sound
from synth.instruments import bass, flute, lute
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    6, . 6, 1 2 . 3 . | 5 3 2 1 2 - - - | 3 . 3 5 6 . 5 3 | 2 1 2 5 3 - - - |
    6 . 6 5 6 . 1' . | 5 3 5 6 3 - 2 - | 1 2 3 5 2 . 1 5, | 6, - - - 6, . . . |
"""
ROOTS = "6, 2 6, 1 6, 1 5, 6,"
DRUMS = "Dc . d D . d D d | D . d D . d w w | D . d D . d D d | D . D . d d d d"


@sound("NewFightSound1")
def skirmish():
    track = Track(0.19, "F").play(lute, MELODY * 2)
    track.play(flute, MELODY, octave=1, gain=0.55, at=64 * track.step)
    track.play(bass, broken_chords(f"{ROOTS} {ROOTS}", "0 . . 0 . . 3 ."), octave=-1, gain=0.45)
    return track.beat(DRUMS, gain=0.6).loop(peak=0.6, echo=0.1)
