"""Every hero's attributes at every level."""

from bake.declare import read_table
from _characters import attribute_columns, attribute_rows

COLUMNS = attribute_columns("heroId", "heros")


def rows():
    return attribute_rows(read_table("heros"))
