"""The stage map and the stories: a walking tune."""

from bake.declare import sound
from synth.instruments import bass, flute, lute
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    6 - 6 5 6 - 1' - | 5 - 3 5 6 - - - | 2' - 1' 6 5 - 6 5 | 3 - - - . . 3 5 |
    6 - 1' 2' 3' - 2' 1' | 2' - 6 1' 5 - - - | 3 5 6 1' 5 - 3 2 | 3 - - - - - . . |
    2 - 2 3 5 - 3 - | 6 - 5 3 2 - - - | 1 - 2 3 5 6 3 2 | 1 - 6, - 5, - - - |
    6, 1 2 3 5 - 6 - | 1' - 6 5 3 - 5 - | 2 - 3 2 1 - 5, - | 6, - - - - - . . |
"""
ROOTS = "6, 6, 2 6, 6, 5, 1 6, 2 2 1 5, 6, 1 5, 6,"


@sound("guanka")
def stages():
    track = Track(0.27, "C").play(flute, MELODY, octave=1, gain=0.75)
    track.play(lute, broken_chords(ROOTS, ". 3 5 3 . 3 5 6"), gain=0.3)
    track.play(bass, broken_chords(ROOTS, "0 - - - 3 - 0 -"), octave=-1, gain=0.5)
    return track.beat("D . w . d . w w", gain=0.2).loop()
