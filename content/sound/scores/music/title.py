"""The title screen: a broad flute tune over rippling zither."""

from bake.declare import sound
from synth.instruments import bass, bell, flute, zither
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    3 - - 5 6 - 1' - | 6 - 5 3 5 - - - | 6 - - 1' 2' - 3' 2' | 1' - 6 5 6 - - - |
    3' - - 2' 1' - 6 - | 5 - 6 1' 3 - - - | 2 - 3 5 6 - 5 3 | 2 - - - - - . . |
    3 - - 5 6 - 1' - | 2' - 1' 6 5 - - - | 6 - 5 3 2 - 3 2 | 1 - - - - - . . |
"""
ROOTS = "1 5, 6, 6, 1 6, 2 5, 1 5, 2 1"


@sound("SoundLogin")
def title():
    track = Track(0.38, "D").play(flute, MELODY, octave=1, gain=0.8)
    track.play(zither, broken_chords(ROOTS, "0 3 5 6 8 6 5 3"), octave=-1, gain=0.45)
    track.play(bass, broken_chords(ROOTS, "0 - - - - - - -"), octave=-1, gain=0.5)
    track.play(bell, broken_chords(ROOTS, ". . . . . . 5 ."), octave=1, gain=0.1)
    return track.loop()
