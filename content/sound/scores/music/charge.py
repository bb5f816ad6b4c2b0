"""Battle music: a flute calls the charge."""

from bake.declare import sound
from synth.instruments import bass, flute, lute
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    2 - - 5 6 - 5 6 | 1' - 6 5 6 - - - | 2' - 1' 6 5 - 6 5 | 3 5 3 1 2 - - - |
    5 - 5 6 1' - 2' - | 3' - 2' 1' 6 - - - | 5 6 1' 6 5 - 3 - | 2 - - - - - . . |
    6 . 6 . 5 6 1' - | 5 . 5 . 3 5 6 - | 2 3 5 6 1' 6 5 3 | 5 - - - - - 6 1' |
    2' - - 3' 2' - 1' - | 6 - 1' 6 5 - 3 - | 5 - 6 - 3 - 1 - | 2 - - - - - . . |
"""
ROOTS = "2 6, 5, 2 5, 6, 1 2 6, 1 2 5, 2 6, 1 2"
DRUMS = "Dc . d d D . d w | D . d d D D d w | D . d d D . d w | D d d d D d D d"


@sound("NewFightSound2")
def charge():
    track = Track(0.18, "D").play(flute, MELODY, octave=1, gain=0.8)
    track.play(lute, broken_chords(ROOTS, "0 0 3 0 5 0 3 5"), gain=0.4)
    track.play(bass, broken_chords(ROOTS, "0 . . . 0 . . ."), octave=-1, gain=0.5)
    return track.beat(DRUMS, gain=0.55).loop(peak=0.6, echo=0.1)
