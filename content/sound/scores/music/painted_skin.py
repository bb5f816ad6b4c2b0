"""A chapter's tune: something is wrong behind the screen."""

from bake.declare import sound
from synth.instruments import bass, bell, zither
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    3 - 4 3 . 1 7, - | 6, - - - . . 7, 1 | 3 - 6 - 7 6 4 - | 3 - - - . . . . |
    6 - 7 1' 7 - 6 4 | 3 - 4 3 1 - - - | 7, - 1 3 4 - 7, - | 6, - - - . . . . |
"""
ROOTS = "6, 6, 2 6, 2 6, 2 6,"


@sound("NewChapterHuapi")
def painted_skin():
    track = Track(0.35, "E").play(zither, MELODY)
    track.play(bell, MELODY, octave=1, gain=0.12, at=track.step / 2)
    track.play(bass, broken_chords(ROOTS, "0 - - 3 - - 0 -"), octave=-1, gain=0.55)
    return track.beat("D . . . . . w . | . . . . w . w .", gain=0.2).loop(peak=0.45, echo=0.28)
