"""The mixing desk, and what a sound's function returns."""

from synth.instruments import big_drum, cymbal, gong, small_drum, woodblock
from synth.notation import frequency_of, notes_of, words_of
from synth.signal import RATE, echoed, faded, mix_into, sample_count

PERCUSSION = {"D": big_drum, "d": small_drum, "w": woodblock, "c": cymbal, "G": gong}
ECHO_DELAYS = (1901, 2833, 4027, 5501)
ECHO_HALF_LIFE = 0.16
ECHO_TAIL = 1.2
INAUDIBLE = 0.004


class Track:
    """Sound being mixed. `step` is the length in seconds of one word of a score.

    Finish it with `loop` or `once`.
    """

    rate = RATE

    def __init__(self, step=0.1, key="C"):
        self.step = step
        self.key = key
        self.samples = []
        self._steps = 0

    def add(self, signal, at=0.0, gain=1.0):
        """Mixes in a signal, `at` seconds from the start."""
        mix_into(self.samples, signal, sample_count(at), gain)
        return self

    def play(self, instrument, score, *, octave=0, gain=1.0, at=0.0):
        """Plays a score in numbered notation, leaning a little on every other step."""
        for word, step, held in notes_of(score):
            note = instrument(frequency_of(word, self.key, octave), held * self.step)
            self.add(note, at + step * self.step, gain * (0.85 if step % 2 else 1))
        self._steps = max(self._steps, len(words_of(score)))
        return self

    def beat(self, pattern, *, gain=1.0):
        """Repeats a pattern of PERCUSSION letters (several may share a step) under all that was played."""
        words = words_of(pattern)
        for step in range(max(self._steps, len(words))):
            for letter in words[step % len(words)].strip("."):
                self.add(PERCUSSION[letter](), step * self.step, gain * (0.7 if step % 2 else 1))
        return self

    def loop(self, *, peak=0.5, echo=0.2):
        """Ends with the last bar. What still rings is folded onto the start, so that the join is seamless."""
        self._reverberate(echo)
        length = sample_count(self._steps * self.step)
        self.samples, overhang = self.samples[:length], self.samples[length:]
        mix_into(self.samples, overhang)
        return self._normalise(peak)

    def once(self, *, peak=0.55, echo=0.1):
        """Ends when the sound has died away."""
        self._reverberate(echo)
        self._normalise(peak)
        while abs(self.samples[-1]) < INAUDIBLE:
            self.samples.pop()
        self.samples = faded(self.samples, 0.001, 0.02)
        return self

    def _reverberate(self, amount):
        dry = self.samples + [0.0] * sample_count(ECHO_TAIL)
        for delay in ECHO_DELAYS if amount else ():
            mix_into(self.samples, echoed(dry, delay, 0.5 ** (delay / RATE / ECHO_HALF_LIFE)), gain=amount)

    def _normalise(self, peak):
        gain = peak / max(map(abs, self.samples))
        self.samples = [sample * gain for sample in self.samples]
        return self
