"""Numbered notation (jianpu). Each word lasts one step.

1 to 7 are do to ti, raised an octave by each ' and lowered by each , after them. A - holds the note before
it, a . is a rest, and a | is a bar line, which takes no time.
"""

SEMITONES = {"1": 0, "2": 2, "3": 4, "4": 5, "5": 7, "6": 9, "7": 11}
KEYS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": -5, "A": -3, "Bb": -2}
PENTATONIC = "12356"
MIDDLE_C = 261.63


def frequency_of(word, key, octave=0):
    octave += word.count("'") - word.count(",")
    return MIDDLE_C * 2 ** (octave + (KEYS[key] + SEMITONES[word[0]]) / 12)


def words_of(score):
    """The steps of a score, once it is seen that its bars are all the same length."""
    bars = [bar.split() for bar in score.split("|") if bar.strip()]
    for bar in bars:
        if len(bar) != len(bars[0]):
            raise ValueError(f"the bar '{' '.join(bar)}' is not {len(bars[0])} steps long")
    return [word for bar in bars for word in bar]


def notes_of(score):
    """Each note as [word, first step, steps held]."""
    notes = []
    for step, word in enumerate(words_of(score)):
        if word == "-":
            notes[-1][2] += 1
        else:
            notes.append([word, step, 1])
    return [note for note in notes if note[0] != "."]


def broken_chords(roots, figure):
    """A bar for each root, in which the numbers of `figure` count pentatonic notes up from that root."""

    def above(root, distance):
        octave, degree = divmod(PENTATONIC.index(root[0]) + int(distance), len(PENTATONIC))
        return PENTATONIC[degree] + root[1:] + "'" * octave

    return " | ".join(
        " ".join(above(root, word) if word.isdigit() else word for word in figure.split())
        for root in roots.split()
    )
