"""The band. A pitched instrument takes a frequency and a length in seconds; percussion takes nothing."""

from functools import cache

from synth.signal import decayed, faded, glide, mix_into, mixed, noise, ringing, sample_count, sustained

BREATH_OUT = 0.09
TREMOLO_STROKE = 0.075


@cache
def _string(frequency, decay, brightness):
    """A plucked string: the higher a harmonic, the sharper it is and the sooner it dies."""
    strengths = (0.55, 0.34, 0.22, 0.12, 0.09, 0.05, 0.04)
    partials = [
        (number * (1 + 0.0003 * number**2), strength * brightness**number, decay / number**0.85)
        for number, strength in enumerate(strengths, 1)
    ]
    return ringing(frequency, partials, longest=decay * 3)


def zither(frequency, _seconds):
    """The guzheng, left to ring."""
    return _string(frequency, 0.45, 1.0)


def bass(frequency, _seconds):
    """The low strings of the guqin."""
    return _string(frequency, 0.6, 0.9)


@cache
def lute(frequency, seconds):
    """The pipa: dry and bright, holding long notes with a tremolo."""
    stroke = _string(frequency, 0.13, 1.12)
    signal = list(stroke)
    if seconds > 0.5:
        for index in range(1, int(seconds / TREMOLO_STROKE) - 1):
            mix_into(signal, stroke, sample_count(index * TREMOLO_STROKE), 0.34 if index % 2 else 0.45)
    return signal


@cache
def flute(frequency, seconds):
    """The dizi, with a puff of breath at the start of each note."""
    tone = sustained(frequency, seconds + BREATH_OUT / 2, (0.5, 0.13, 0.08, 0.02, 0.012), 0.007, 0.02)
    breath = decayed(noise(0.15, frequency * 2, width=0.3), 0.04, 0.12)
    return faded(mixed(decayed(tone, 3), breath), 0.04, BREATH_OUT)


@cache
def fiddle(frequency, seconds):
    """The erhu."""
    harmonics = (0.32, 0.25, 0.12, 0.13, 0.06, 0.04, 0.025, 0.012)
    return faded(decayed(sustained(frequency, seconds + BREATH_OUT, harmonics, 0.011, 0.04), 3), 0.07, 0.13)


@cache
def _bell(frequency):
    return ringing(frequency, [(1, 0.6, 0.3), (2, 0.14, 0.18), (2.76, 0.12, 0.1), (5.4, 0.05, 0.04)])


def bell(frequency, _seconds):
    """A small bronze chime."""
    return _bell(frequency)


@cache
def _drum(pitch, decay):
    skin = decayed(glide(pitch * 2.2, pitch, decay * 5, 0.025), decay, 0.75)
    overtones = ringing(pitch, [(2.3, 0.22, decay / 2), (3.6, 0.12, decay / 3)])
    return faded(mixed(skin, overtones, decayed(noise(0.06, 700), 0.012, 0.35)), 0.001, decay)


def big_drum():
    return _drum(68, 0.14)


def small_drum():
    return _drum(150, 0.06)


@cache
def woodblock():
    return ringing(880, [(1, 0.6, 0.018), (1.58, 0.25, 0.011), (2.7, 0.12, 0.006)])


@cache
def cymbal():
    shimmer = ringing(2350, [(1, 0.05, 0.12), (1.37, 0.05, 0.1), (1.93, 0.04, 0.09), (2.61, 0.03, 0.07)])
    return faded(mixed(decayed(noise(0.6, 5200), 0.1, 0.4), shimmer), 0.001, 0.1)


@cache
def gong():
    multiples = (1, 1.012, 1.52, 2.03, 2.44, 2.97, 3.61, 4.33, 5.47, 6.8)
    partials = [(multiple, 0.24 / multiple**0.7, 0.8 / multiple**0.5) for multiple in multiples]
    return ringing(131, partials, longest=2.4)


@cache
def coin(frequency=2600):
    return ringing(frequency, [(1, 0.5, 0.06), (1.51, 0.3, 0.045), (2.32, 0.15, 0.03)])


@cache
def anvil():
    return ringing(740, [(1, 0.4, 0.16), (1.67, 0.3, 0.12), (2.76, 0.25, 0.08), (4.1, 0.15, 0.04)])


def whoosh(seconds, start, end, width=0.6):
    """Moving air, its pitch sweeping from `start` to `end` Hz."""
    return faded(noise(seconds, start, end, width), seconds * 0.55, seconds * 0.45)


def burst(decay, start, end):
    """Noise that begins at once and dies away: a blow, a blast, a crack."""
    return faded(decayed(noise(decay * 5, start, end), decay), 0.001, decay)
