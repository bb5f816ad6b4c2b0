"""A chapter's tune: rain on the lake."""

from bake.declare import sound
from synth.instruments import bass, flute, zither
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    5 - 6 1' 6 5 | 3 - 5 2 - - | 1 - 2 3 5 6 | 5 - - - - . |
    1' - 2' 3' 2' 1' | 6 - 1' 5 - 3 | 2 - 3 1 - 6, | 5, - - - - . |
"""
ROOTS = "1 2 1 5, 1 6, 2 5,"


@sound("NewChapterBaishe")
def white_snake():
    track = Track(0.42, "A").play(flute, MELODY, octave=1, gain=0.7)
    track.play(zither, broken_chords(ROOTS, "0 3 5 8 6 5"), gain=0.4)
    track.play(bass, broken_chords(ROOTS, "0 - - - - -"), octave=-1, gain=0.45)
    return track.loop(peak=0.45, echo=0.25)
