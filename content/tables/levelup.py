"""The experience that a hero needs to rise to each level from the one before."""

COLUMNS = [("id", "int", "等级"), ("level", "int", "等级"), ("exp", "int", "升到此级所需经验")]

TOP_LEVEL = 120


def experience_to_reach(level):
    """A fight or two a level at first, then steadily steeper; always a multiple of ten."""
    gained = level - 1
    return round((30 * gained + 9 * gained**2 + 0.35 * gained**3) / 10) * 10


def rows():
    """One row for each level."""
    for level in range(1, TOP_LEVEL + 1):
        yield level, level, experience_to_reach(level)
