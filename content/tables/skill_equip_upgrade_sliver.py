"""The silver for refining a piece of equipment from one grade to the next."""

COLUMNS = [
    ("id", "int", "编号"),
    ("quality", "int", "品质"),
    ("grade", "int", "品阶"),
    ("sliver", "int", "银两"),
]

FIRST_STEP = {2: 2000, 3: 4000, 4: 8000, 5: 15000}
STEPS = 9


def rows():
    for quality, silver in FIRST_STEP.items():
        for grade in range(STEPS):
            yield quality * 100 + grade, quality, grade, silver * (grade + 1)
