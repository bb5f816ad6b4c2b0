"""The hub: the zither asks and the flute answers. It is heard the longest, so it is the calmest."""

from bake.declare import sound
from synth.instruments import bass, flute, zither
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    5 - 3 5 6 - 5 - | 3 - 2 1 2 - - - | 3 - 5 3 2 - 1 6, | 5, - - - . . . . |
    6, - 1 2 3 - 5 - | 6 - 5 3 2 - - - | 3 5 2 3 1 - 6, 5, | 1 - - - . . . . |
"""
ANSWER = """
    6 - - 5 6 - 1' - | 5 - 3 2 3 - - - | 2 - 3 5 6 - 1' 6 | 5 - - - - - . . |
    6 - 1' - 2' - 1' 6 | 5 - 6 5 3 - - - | 2 - 3 5 2 - 6, - | 1 - - - - - . . |
"""
ROOTS = "1 5, 6, 5, 6, 2 5, 1 6, 1 2 5, 6, 1 5, 1"


@sound("nverguo")
def hub():
    track = Track(0.36, "G").play(zither, MELODY, octave=1)
    track.play(flute, ANSWER, octave=1, gain=0.55, at=64 * track.step)
    track.play(zither, broken_chords(ROOTS, ". 3 5 3 . 6 5 3"), gain=0.33)
    track.play(bass, broken_chords(ROOTS, "0 - - - 3 - - -"), octave=-1, gain=0.45)
    return track.loop(peak=0.45)
