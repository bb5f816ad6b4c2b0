"""Battle music for a boss: low strings, the great drum and the gong."""

from bake.declare import sound
from synth.instruments import bass, fiddle, gong, lute
from synth.notation import broken_chords
from synth.track import Track

MELODY = """
    6, - - - - - 1 7, | 6, - - - 3 - - - | 4 - - 3 2 - 1 - | 7, - - - 3 - - - |
    6 - - - - - 5 6 | 1' - 7 - 6 - 3 - | 4 - 3 - 1 - 7, - | 6, - - - - - . . |
"""
ROOTS = "6, 6, 2 6, 6, 6, 2 6,"


@sound("NewFightBOSS")
def boss():
    track = Track(0.2, "E").play(fiddle, MELODY * 2, gain=0.9).add(gong(), gain=0.9)
    track.play(lute, MELODY, octave=1, gain=0.4, at=64 * track.step).add(gong(), 64 * track.step, 0.9)
    track.play(lute, broken_chords(f"{ROOTS} {ROOTS}", "0 0 3 0 0 3 0 5"), octave=-1, gain=0.45)
    track.play(bass, broken_chords(f"{ROOTS} {ROOTS}", "0 . . 0 . . 0 ."), octave=-2, gain=0.5)
    return track.beat("D . d D . d D . | D . d D d d Dc .", gain=0.7).loop(peak=0.62, echo=0.12)
