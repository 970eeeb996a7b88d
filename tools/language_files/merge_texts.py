#!/usr/bin/env python3
"""Adds texts from "id<TAB>English text" lists to the English language file.

An entry that is still empty takes the listed text; an entry that already has a text keeps it,
and the difference is printed so that someone can choose. With --replace the listed text replaces
the one there (for a text found to say the wrong thing). Run sync_language_files.py afterwards.

    python3 tools/language_files/merge_texts.py [--replace] assets/lang/texts_online.tsv [more.tsv ...]
"""
import pathlib
import re
import sys
from xml.sax.saxutils import escape

ENGLISH = pathlib.Path(__file__).resolve().parents[2] / "assets" / "lang" / "1_en.xml"


def main(args):
    replace = "--replace" in args
    paths = [a for a in args if a != "--replace"]
    text = ENGLISH.read_text(encoding="utf-8")
    added = 0
    for path in paths:
        for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            if "\t" not in line:
                sys.exit(f"{path}:{number}: expected id<TAB>text")
            key, value = line.split("\t", 1)
            empty = re.compile(r'<text id="%s"\s*/>' % re.escape(key))
            if empty.search(text):
                text = empty.sub(lambda _: f'<text id="{key}">{escape(value)}</text>', text, count=1)
                added += 1
                continue
            current = re.search(r'<text id="%s">(.*?)</text>' % re.escape(key), text, re.S)
            if current is None:
                sys.exit(f"{path}:{number}: no entry {key} in {ENGLISH.name}")
            if current.group(1) != escape(value):
                if replace:
                    text = text[: current.start(1)] + escape(value) + text[current.end(1) :]
                    added += 1
                else:
                    print(f"kept {key}: {current.group(1)!r} (list has {value!r})")
    ENGLISH.write_text(text, encoding="utf-8")
    print(f"{added} texts added")


if __name__ == "__main__":
    main(sys.argv[1:])
