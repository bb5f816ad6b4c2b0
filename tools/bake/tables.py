"""Reads and checks the tables, and writes them in the form that the game parses."""

import re
from dataclasses import dataclass

HEADER_LINES = 3
NOTHING = ("", "0", "-1")
SOUND_PREFIX = "zs_"
COLUMN_TYPE = re.compile(r"(\w*)(?:\[(.)(.)?\])?(?:>([\w/]+)(?::(.*\{\}.*))?)?")


@dataclass
class Table:
    """The text of a table and the file that it came from, which may be a module."""

    name: str
    file: str
    text: str

    def lines(self):
        """Each line that is not blank, as its number and its cells."""
        lines = self.text.replace("\r\n", "\n").split("\n")
        return [(number, line.split(",")) for number, line in enumerate(lines, 1) if line]

    def place(self, line):
        return f"{self.file}:{line}" if self.file.endswith(".csv") else f"{self.file}: generated line {line}"

    def baked(self):
        """CR LF between the lines but not after the last, where it would be read as one more row."""
        lines = [cells for _, cells in self.lines()]
        if len(lines) >= HEADER_LINES:
            lines[1] = [re.match(r"\w*", column_type)[0] for column_type in lines[1]]
        return "\r\n".join(",".join(cells) for cells in lines).encode()


def table_modules(workshop):
    return sorted((workshop.content / "tables").glob("[!_]*.py"))


def collect_tables(workshop, module_results):
    """The written and the generated tables, by name."""
    texts = {path: path.read_bytes() for path in sorted((workshop.content / "tables").glob("*.csv"))}
    for path, result in module_results.items():
        if "table" in result:
            texts[path] = workshop.cache.read(result["table"])
    tables = {}
    for path, text in texts.items():
        if path.stem in tables:
            workshop.fault(workshop.place(path), f"table {path.stem} is also {tables[path.stem].file}")
        file = str(path.relative_to(workshop.content.parent))
        tables[path.stem] = Table(path.stem, file, _decoded(workshop, path, text))
    return dict(sorted(tables.items()))


def _decoded(workshop, path, data):
    """Spreadsheets tend to save Chinese in another encoding, which is a fault at its first such line."""
    try:
        return data.decode().removeprefix("\ufeff")
    except UnicodeDecodeError as error:
        workshop.fault(workshop.place(path, data.count(b"\n", 0, error.start) + 1), "the text is not UTF-8")
        return data.decode(errors="replace")


def check_tables(tables, assets):
    """Yields (place, message) for each fault. `assets` maps "picture", "atlas" and "sound" to their names."""
    lines = {name: table.lines() for name, table in tables.items()}
    known = {name: {cells[0] for _, cells in lines[name][HEADER_LINES:]} for name in tables} | assets
    for name, table in tables.items():
        faults = list(_check_shape(lines[name])) or _check_references(lines[name], known)
        yield from ((table.place(line), message) for line, message in faults)


def _check_shape(lines):
    if len(lines) < HEADER_LINES:
        yield 1, "a table begins with three lines: names, types and descriptions"
        return
    columns = lines[0][1]
    for column in sorted({column for column in columns if columns.count(column) > 1}):
        yield lines[0][0], f"duplicate column {column}"
    for number, cells in lines:
        if len(cells) != len(columns):
            hint = "; a cell cannot hold a comma" if len(cells) > len(columns) else ""
            yield number, f"{len(cells)} cells for {len(columns)} columns{hint}"
    first_lines = {}
    for number, cells in lines[HEADER_LINES:]:
        if first_lines.setdefault(cells[0], number) != number:
            yield number, f"duplicate key {cells[0]}, first used on line {first_lines[cells[0]]}"


def _check_references(lines, known):
    (_, columns), (type_line, types) = lines[:2]
    for index, (column, column_type) in enumerate(zip(columns, types)):
        match = COLUMN_TYPE.fullmatch(column_type)
        if not match:
            yield type_line, f"{column}: cannot read the type {column_type}"
            continue
        _, separator, terminator, targets, pattern = match.groups()
        if not targets:
            continue
        targets = targets.split("/")
        if unknown := [target for target in targets if target not in known]:
            yield type_line, f"{column}: there is no table {unknown[0]}"
            continue
        for number, cells in lines[HEADER_LINES:]:
            for name in _names_in(cells[index], separator, terminator, pattern or "{}"):
                if not any(_is_known(name, target, known) for target in targets):
                    yield number, f"{column}: no {name} in {' or '.join(targets)}"


def _names_in(cell, separator, terminator, pattern):
    items = cell.split(separator) if separator else [cell]
    heads = [item.split(terminator)[0] for item in items] if terminator else items
    return [pattern.replace("{}", head) for head in heads if head not in NOTHING]


def _is_known(name, target, known):
    return (name.replace(SOUND_PREFIX, "", 1) if target == "sound" else name) in known[target]
