"""Building blocks of sounds. A signal is a list of samples between -1 and 1."""

import cmath
import math
import random
from itertools import accumulate, repeat
from operator import add, mul

RATE = 44100
SILENT_AFTER_DECAYS = 6


def sample_count(seconds):
    return round(seconds * RATE)


def mix_into(target, signal, start=0, gain=1):
    """Adds a signal to `target`, which grows as needed."""
    end = start + len(signal)
    target.extend(repeat(0.0, end - len(target)))
    target[start:end] = map(add, target[start:end], map(mul, signal, repeat(gain)))


def mixed(*signals):
    total = []
    for signal in signals:
        mix_into(total, signal)
    return total


def faded(signal, attack, release):
    """The signal rising from silence over `attack` seconds and returning to it over `release`."""
    signal = list(signal)
    rise, fall = (min(len(signal), sample_count(seconds)) for seconds in (attack, release))
    for index in range(rise):
        signal[index] *= index / rise
    for index in range(fall):
        signal[-1 - index] *= index / fall
    return signal


def decayed(signal, decay, gain=1):
    """The signal dying away, by a factor of e every `decay` seconds."""
    return list(map(mul, signal, accumulate(repeat(math.exp(-1 / (decay * RATE))), mul, initial=gain)))


def ringing(frequency, partials, longest=3):
    """A struck body: damped sines, each given as (multiple of the frequency, strength, decay in seconds)."""
    total = []
    for multiple, strength, decay in partials:
        if frequency * multiple < RATE * 0.4:
            turn = cmath.exp(complex(-1 / decay, math.tau * frequency * multiple) / RATE)
            count = sample_count(min(longest, decay * SILENT_AFTER_DECAYS))
            mix_into(total, [point.imag for point in accumulate(repeat(turn, count), mul, initial=strength)])
    return faded(total, 0.002, len(total) / RATE / 4)


def glide(start, end, seconds, settle):
    """A sine whose frequency moves from `start` towards `end`, most of the way in `settle` seconds."""
    offsets = decayed(repeat(start - end, sample_count(seconds)), settle)
    return [math.sin(phase * math.tau / RATE) for phase in accumulate(end + offset for offset in offsets)]


def sustained(frequency, seconds, harmonics, vibrato, scoop):
    """A held tone that slides up into its pitch by the fraction `scoop`, its vibrato growing as it lasts."""
    size = 2048
    cycle = [
        sum(strength * math.sin(number * angle) for number, strength in enumerate(harmonics, 1))
        for angle in (math.tau * index / size for index in range(size))
    ]
    block = 64
    steps = []
    for start in range(0, sample_count(seconds), block):
        time = start / RATE
        bend = vibrato * min(1, time / 0.6) * math.sin(math.tau * 5.3 * time) - scoop * math.exp(-time / 0.04)
        steps += [frequency * (1 + bend) * size / RATE] * block
    return [cycle[int(position) % size] for position in accumulate(steps)]


def noise(seconds, start, end=None, width=1.0):
    """Noise in a band whose centre sweeps from `start` to `end` Hz; a smaller `width` whistles more."""
    chance = random.Random(1)
    count = sample_count(seconds)
    tuning = 2 * math.sin(math.pi * start / RATE)
    sweep = ((end or start) / start) ** (1 / count)
    low = band = 0.0
    signal = []
    for _ in range(count):
        low += tuning * band
        band += tuning * (chance.random() - 0.5 - low - width * band)
        tuning *= sweep
        signal.append(band)
    peak = max(map(abs, signal))
    return [sample / peak for sample in signal]


def echoed(signal, delay, feedback):
    """The repeats of a signal every `delay` samples, each `feedback` times the last."""
    echoes = []
    block = [0.0] * delay
    for start in range(0, len(signal), delay):
        echoes += block
        block = [(old + new) * feedback for old, new in zip(block, signal[start : start + delay])]
    return echoes[: len(signal)]
