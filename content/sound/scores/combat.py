"""The sounds of a battle. The table of skills picks among the blows and the spells."""

from bake.declare import sound
from synth.instruments import anvil, bell, big_drum, burst, cymbal, gong, small_drum, whoosh, zither
from synth.signal import faded, glide
from synth.track import Track


@sound("SoundFightBegin")
def begin():
    return Track(0.1).beat("D . D . d d d d DGc").once(peak=0.65)


@sound("SoundFightPhysics")
def blow():
    track = Track().add(whoosh(0.12, 600, 2200), gain=0.4)
    return track.add(small_drum(), 0.1).add(burst(0.03, 1800, 600), 0.1, 0.7).once(echo=0.04)


@sound("SoundFightBaoji")
def critical_blow():
    track = Track().add(big_drum()).add(burst(0.07, 2400, 300), gain=0.8)
    return track.add(anvil(), gain=0.35).add(cymbal(), gain=0.5).once(peak=0.7, echo=0.05)


@sound("SoundFightSword")
def sword():
    track = Track().add(whoosh(0.15, 1200, 4800, width=0.35), gain=0.7)
    return track.add(anvil(), 0.13, 0.6).add(burst(0.025, 4000, 1500), 0.13, 0.6).once(peak=0.5, echo=0.04)


@sound("SoundFightMagic")
def spell():
    track = Track(0.04, "E").add(whoosh(0.4, 400, 3000, width=0.2), gain=0.7)
    return track.play(bell, "6, 1 3 6 1' 3'", octave=1, gain=0.4).add(small_drum(), 0.32, 0.7).once(peak=0.5)


@sound("SoundFightFire")
def fire():
    track = Track().add(whoosh(0.25, 250, 1100, width=1), gain=0.6)
    return track.add(burst(0.16, 900, 180), 0.18).add(big_drum(), 0.18, 0.5).once()


@sound("SoundFightThunder")
def thunder():
    track = Track().add(burst(0.02, 4500, 2000), gain=0.7).add(burst(0.05, 3500, 700), 0.06)
    return track.add(burst(0.25, 260, 70), 0.08).add(gong(), 0.08, 0.2).once(peak=0.6)


@sound("SoundFightWater")
def water():
    track = Track().add(whoosh(0.55, 1600, 500, width=1), gain=0.7)
    for index in range(7):
        pitch = 420 + index * 3 % 5 * 130
        track.add(faded(glide(pitch, pitch * 2, 0.06, 0.04), 0.004, 0.05), 0.15 + index * 0.06, 0.3)
    return track.once(peak=0.45)


@sound("SoundFightIce")
def ice():
    track = Track(0.035, "A").add(burst(0.05, 5200, 3000), gain=0.6)
    return track.play(bell, "3' 6 2' 5 1' 3", octave=2, gain=0.5).once(peak=0.45)


@sound("SoundFightWind")
def wind():
    track = Track().add(whoosh(0.4, 400, 1700, width=0.15))
    return track.add(whoosh(0.45, 1900, 500, width=0.15), 0.22).once(peak=0.45)


@sound("SoundFightTreat")
def heal():
    track = Track(0.075, "F").play(bell, "1 2 3 5 6 1'", octave=1)
    return track.play(zither, "1 . 5 . 1'", gain=0.5).once(peak=0.42, echo=0.2)
