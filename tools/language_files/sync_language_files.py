#!/usr/bin/env python3
"""Writes every language file under assets/lang/ from the English file, entry by entry.

The game reads a language file by the position of each child of <resources>, so every file must
hold the same 2,242 entries in the same order. English (1_en.xml) is the master: add or change a
text there, then run this script. A language listed in TRANSLATED keeps every non-empty text it
already has; any other language takes the English text for every entry.

    python3 tools/language_files/sync_language_files.py
"""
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
# Languages whose own texts are kept (none are translated yet).
TRANSLATED = set()


def read_entries(path):
    root = ET.parse(path).getroot()
    if root.tag != "resources":
        sys.exit(f"{path}: the root element must be <resources>")
    entries = [(child.get("id", ""), "".join(child.itertext())) for child in root]
    if len(entries) != ENTRY_COUNT:
        sys.exit(f"{path}: {len(entries)} entries, expected {ENTRY_COUNT}")
    return entries


def write_entries(path, language_name, entries):
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             f"<!-- Gridfront texts: {escape(language_name)}. Entries are read by position; keep their order. -->",
             "<resources>"]
    for field, text in entries:
        if text:
            lines.append(f"  <text id={quoteattr(field)}>{escape(text)}</text>")
        else:
            lines.append(f"  <text id={quoteattr(field)}/>")
    lines.append("</resources>")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    english = read_entries(ROOT / "1_en.xml")
    write_entries(ROOT / "1_en.xml", "English", english)  # normal form
    for language_id, (code, name) in LANGUAGES.items():
        if language_id == 1:
            continue
        path = ROOT / f"{language_id}_{code}.xml"
        own = read_entries(path) if language_id in TRANSLATED and path.exists() else None
        entries = []
        for i, (field, text) in enumerate(english):
            if own is not None and own[i][0] == field and own[i][1]:
                text = own[i][1]
            entries.append((field, text))
        write_entries(path, name, entries)


if __name__ == "__main__":
    main()
