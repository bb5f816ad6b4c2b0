"""The sounds of buttons, rewards and upgrades."""

from bake.declare import sound
from synth.instruments import anvil, bell, big_drum, coin, cymbal, flute, gong, whoosh, woodblock, zither
from synth.track import Track


@sound("100000")
def click():
    return Track().add(woodblock()).once(peak=0.35, echo=0)


@sound("SoundStrenth")
def strengthen():
    track = Track(0.06).add(anvil()).add(big_drum(), gain=0.4)
    return track.play(bell, ". . 5 1'", octave=2, gain=0.4).once()


@sound("SoundLevelUp")
def level_up():
    track = Track(0.065, "D").play(zither, "1 2 3 5 6 1' 2' 3'", gain=0.7)
    track.play(flute, "5 - 1' - - - - - - -", octave=1, at=0.4)
    return track.play(bell, "1 3 5 1'", octave=2, gain=0.35, at=0.53).once()


@sound("SoundZhaomu")
def recruit():
    track = Track(0.05, "D").play(zither, "5, 6, 1 2 3 5 6 1' 2' 3'", gain=0.55)
    track.add(gong(), 0.5).add(big_drum(), 0.5, 0.7).add(cymbal(), 0.5, 0.5)
    return track.play(flute, "5 - - 6 - - 1' - - - - - - - - - - -", octave=1, at=0.5).once(peak=0.6)


@sound("SoundGetAward")
def award():
    track = Track(0.085, "G").play(bell, "1 3 5 1' . 3'", octave=2)
    return track.play(zither, "1 . 5 1' . 3'", octave=1, gain=0.6).once(peak=0.5)


@sound("SoundOlRewardGet")
def online_reward():
    return Track(0.09, "F").add(coin(), gain=0.5).play(bell, ". 5 6 1'", octave=1).once(peak=0.45)


@sound("SoundMoneyTree")
def money_tree():
    track = Track().add(whoosh(0.35, 2500, 4500, width=1), gain=0.25)
    for index in range(16):
        falls_at = 0.15 + index * 0.06 + index * 7 % 5 * 0.009
        track.add(coin(2100 + index * 5 % 7 * 170), falls_at, 1 - index * 0.045)
    return track.once(peak=0.4)
