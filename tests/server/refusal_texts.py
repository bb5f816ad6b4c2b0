"""Fails unless each refusal that the server declares has a code and a text of its own."""

import re
import sys
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]

configuration = ElementTree.parse(ROOT / "content/documents/initialize.xml")
texts = [int(entry.get("id")) for entry in configuration.iter("tipsCode") if entry.get("tip")]
refusals = [
    (name, int(code))
    for source in sorted((ROOT / "server").rglob("*.*"))
    for name, code in re.findall(r"Refusal (\w+)\{(\d+)\}", source.read_text(encoding="utf-8"))
]
codes = [code for _, code in refusals]

faults = [f"{name} ({code}) needs exactly one text" for name, code in refusals if texts.count(code) != 1]
faults += [f"{name} shares the code {code}" for name, code in refusals if codes.count(code) > 1]
if not refusals:
    faults.append("no refusal was found in server/")
sys.exit("\n".join(faults) or None)
