"""The silver that one shake of the money tree gives, by the main role's level."""

COLUMNS = [("id", "int", "主角等级"), ("money", "int", "银两")]


def rows():
    for level in range(1, 121):
        yield level, 5000 + 250 * level
