"""A whole bake: gathers the content, checks it, and brings the install directory up to date."""

import io
import json
import zipfile
from pathlib import Path
from xml.parsers import expat

from bake.cache import code_version, digest, write_atomically
from bake.catalogue import collect_drawings, pictures_folder
from bake.modules import run_modules
from bake.pictures import bake_textures
from bake.tables import check_tables, collect_tables, table_modules

FONT = Path("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf")
RECORD = ".baked.json"
TABLES_VERSION = code_version("tables", "install")

# What the game shows before it has loaded the archives.
EARLY_PICTURES = {
    "logo": "embed/logo.png",
    "update_button": "embed/update_button.png",
    "reconnect": "image/reconnect.png",
}
EARLY_ATLASES = {"waitquanquan": "embed/waitquanquan.xml"}


def bake_all(workshop, destination):
    """Bakes all that can be baked and returns how many files changed; faults are left in the workshop."""
    modules = [
        *sorted((workshop.content / "sound" / "scores").rglob("*.py")),
        *sorted(pictures_folder(workshop).rglob("*.py")),
        *table_modules(workshop),
    ]
    results = run_modules(workshop, modules)
    drawings = collect_drawings(workshop, results.values())
    sounds = _collect_sounds(workshop, results.values())
    tables = collect_tables(workshop, results)
    assets = {
        "picture": {drawing.name for drawing in drawings},
        "atlas": {drawing.atlas for drawing in drawings},
        "sound": set(sounds),
    }
    files = {
        **_picture_files(workshop, drawings),
        **{f"audio/{name}.mp3": sound["source"] for name, sound in sounds.items()},
        **_document_files(workshop),
        "info/const_data.zip": _table_archive(workshop, tables, assets),
        "font/SimHei.ttf": _font(workshop),
    }
    return _install(workshop.cache, files, Path(destination))


def _collect_sounds(workshop, module_results):
    sounds = {}
    for sound in (sound for result in module_results for sound in result.get("sound", [])):
        first = sounds.setdefault(sound["name"], sound)
        if first is not sound:
            workshop.fault(sound["place"], f"sound {sound['name']} is already declared at {first['place']}")
    return sounds


def _picture_files(workshop, drawings):
    files, descriptions = {}, {}
    for texture in bake_textures(workshop, drawings):
        file = EARLY_PICTURES.get(texture.name, f"image/PLOV_{texture.name}.{texture.extension}")
        files[file] = texture.file_key
        if texture.is_atlas and texture.name in EARLY_ATLASES:
            files[EARLY_ATLASES[texture.name]] = texture.description_key
        elif texture.is_atlas:
            descriptions[f"{texture.name}.xml"] = texture.description_key
    key = digest("descriptions", descriptions)
    if not workshop.cache.has(key):
        entries = {name: workshop.cache.read(entry) for name, entry in descriptions.items()}
        workshop.cache.write(key, _zip(entries))
    return files | {"info/uixml.zip": key}


def _document_files(workshop):
    files = {}
    for path in sorted((workshop.content / "documents").glob("*.xml")):
        data = path.read_bytes()
        try:
            expat.ParserCreate().Parse(data, True)
        except expat.ExpatError as error:
            workshop.fault(workshop.place(path, error.lineno), expat.ErrorString(error.code))
        files[f"embed/{path.name}"] = workshop.cache.store(data)
    return files


def _table_archive(workshop, tables, assets):
    sources = [part.encode() for table in tables.values() for part in (table.file, table.text)]
    key = digest("tables", TABLES_VERSION, *sources)
    if not workshop.cache.has(key):
        workshop.cache.write(key, _zip({f"{name}.csv": table.baked() for name, table in tables.items()}))
    faults_key = digest("faults", key, {kind: sorted(names) for kind, names in assets.items()})
    if not workshop.cache.has(faults_key):
        workshop.cache.write_json(faults_key, list(check_tables(tables, assets)))
    for place, message in workshop.cache.read_json(faults_key):
        workshop.fault(place, message)
    return key


def _font(workshop):
    if not FONT.exists():
        workshop.fault(FONT, "the font is missing; install the package fonts-lxgw-wenkai")
        return None
    key = digest("font", str(FONT), FONT.stat().st_size, FONT.stat().st_mtime)
    if not workshop.cache.has(key):
        workshop.cache.write(key, FONT.read_bytes())
    return key


def _zip(entries):
    """An archive without time stamps, so that the same entries always give the same bytes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in sorted(entries.items()):
            archive.writestr(zipfile.ZipInfo(name), data, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def _install(cache, files, destination):
    """Copies what differs from the last bake's record, and removes what that bake left and this one lacks."""
    record = destination / RECORD
    installed = json.loads(record.read_text()) if record.exists() else {}
    files = {name: key for name, key in files.items() if key}
    changed = [
        name for name, key in files.items() if installed.get(name) != key or not (destination / name).exists()
    ]
    removed = installed.keys() - files.keys()
    if changed or removed:
        # Should this bake be interrupted, the next must not trust the files that it was replacing.
        write_atomically(record, json.dumps(installed | dict.fromkeys(changed)).encode())
        for name in removed:
            (destination / name).unlink(missing_ok=True)
        for name in changed:
            write_atomically(destination / name, cache.read(files[name]))
        write_atomically(record, json.dumps(files).encode())
    return len(changed) + len(removed)
