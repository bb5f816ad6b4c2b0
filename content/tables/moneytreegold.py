"""The gold that each of a day's fifty shakes of the money tree costs."""

COLUMNS = [("id", "int", "今日第几次"), ("gold", "int", "元宝")]


def rows():
    for shake in range(1, 51):
        yield shake, 2 * shake
