#!/usr/bin/env python3
"""Writes every language file under assets/lang/ from the English file, entry by entry.

The game reads a language file by the position of each child of <resources>, so every file must
hold the same 2,242 entries in the same order. English (1_en.xml) is the master: add or change a
text there, then run this script. A game text that was translated from the English text as it now
stands (its src attribute is that text's digest, see translate.py) is kept; any other game text is
set to the English text and marked todo="1", to be translated. The app name, the language names
and the commanders' names are the English file's in every file.

    python3 tools/language_files/sync_language_files.py
"""
import hashlib
import pathlib
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, quoteattr

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "lang"
ENTRY_COUNT = 2242

LANGUAGES = {
    1: ("en", "English"), 2: ("ar", "Arabic"), 3: ("he", "Hebrew"), 4: ("es", "Spanish"), 5: ("tr", "Turkish"),
    6: ("vi", "Vietnamese"), 7: ("ru", "Russian"), 8: ("id", "Indonesian"), 9: ("ro", "Romanian"),
    10: ("fr", "French"), 11: ("de", "German"), 12: ("nl", "Dutch"), 13: ("it", "Italian"),
    14: ("pt", "Portuguese"), 15: ("zh-Hans", "Chinese (simplified)"), 16: ("bn", "Bangla"),
    17: ("sk", "Slovak"), 18: ("fa", "Persian"), 19: ("el", "Greek"), 20: ("pl", "Polish"),
    21: ("zh-Hant", "Chinese (traditional)"), 22: ("ur", "Urdu"), 23: ("ka", "Georgian"), 24: ("bs", "Bosnian"),
    25: ("sr", "Serbian"), 26: ("ms", "Malay"), 27: ("hu", "Hungarian"), 28: ("cs", "Czech"),
    29: ("lv", "Latvian"), 30: ("az", "Azerbaijani"), 31: ("sq", "Albanian"), 32: ("uz", "Uzbek"),
    33: ("bg", "Bulgarian"), 34: ("hr", "Croatian"), 35: ("th", "Thai"), 36: ("ko", "Korean"),
    37: ("hi", "Hindi"), 41: ("uk", "Ukrainian"), 42: ("ja", "Japanese"),
}
# Positions (0-based) of the game texts, the only entries that are translated.
GAME_TEXTS = range(1, 2002)
# The attributes a language file's entry may carry, in the order they are written.
ATTRIBUTES = ("src", "todo")


def read_entries(path, with_attributes=False):
    """(id, text) per entry; with_attributes: (id, text, {attribute: value})."""
    root = ET.parse(path).getroot()
    if root.tag != "resources":
        sys.exit(f"{path}: the root element must be <resources>")
    entries = []
    for child in root:
        entry = (child.get("id", ""), "".join(child.itertext()))
        if with_attributes:
            entry += ({key: child.get(key) for key in ATTRIBUTES if child.get(key) is not None},)
        entries.append(entry)
    if len(entries) != ENTRY_COUNT:
        sys.exit(f"{path}: {len(entries)} entries, expected {ENTRY_COUNT}")
    return entries


def write_entries(path, language_name, entries):
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             f"<!-- Gridfront texts: {escape(language_name)}. Entries are read by position; keep their order. -->",
             "<resources>"]
    for entry in entries:
        field, text = entry[0], entry[1]
        attributes = entry[2] if len(entry) > 2 else {}
        head = f"<text id={quoteattr(field)}" + "".join(
            f" {key}={quoteattr(attributes[key])}" for key in ATTRIBUTES if key in attributes)
        lines.append(f"  {head}>{escape(text)}</text>" if text else f"  {head}/>")
    lines.append("</resources>")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def digest(text):
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:10]


def main():
    english = read_entries(ROOT / "1_en.xml")
    write_entries(ROOT / "1_en.xml", "English", english)  # normal form
    for language_id, (code, name) in LANGUAGES.items():
        if language_id == 1:
            continue
        path = ROOT / f"{language_id}_{code}.xml"
        own = read_entries(path, with_attributes=True) if path.exists() else None
        entries = []
        for i, (field, text) in enumerate(english):
            if i not in GAME_TEXTS or not text.strip():
                entries.append((field, text))
                continue
            mine = own[i] if own is not None and own[i][0] == field else None
            if mine is not None and mine[1] and mine[2].get("src") == digest(text):
                entries.append((field, mine[1], {"src": mine[2]["src"]}))
            else:
                entries.append((field, text, {"todo": "1"}))
        write_entries(path, name, entries)


if __name__ == "__main__":
    main()
