#!/usr/bin/env python3
"""The language-file tools on a copy of the shipped files: a translation is taken in only with the
English placeholders, survives a sync while its English text stands, and is marked for translation
again when the English text changes."""
import contextlib
import io
import pathlib
import shutil
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import sync_language_files as sync  # noqa: E402
import translate  # noqa: E402


class LanguageTools(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        shipped = sync.ROOT
        for name in ("1_en.xml", "7_ru.xml"):
            shutil.copy(shipped / name, self.folder / name)
        self.saved = sync.ROOT, sync.LANGUAGES, translate.GLOSSARY
        sync.ROOT = self.folder
        sync.LANGUAGES = {1: ("en", "English"), 7: ("ru", "Russian")}
        translate.GLOSSARY = self.folder / "glossary"
        # Russian as a file that nobody has translated yet, whatever the shipped one holds.
        for entry in (self.folder / "7_ru.xml",):
            entry.unlink()
        sync.write_entries(self.folder / "7_ru.xml", "Russian", sync.read_entries(self.folder / "1_en.xml"))
        sync.main()

    def tearDown(self):
        sync.ROOT, sync.LANGUAGES, translate.GLOSSARY = self.saved
        shutil.rmtree(self.folder)

    def entry(self, code, field):
        path = self.folder / ("1_en.xml" if code == "en" else "7_ru.xml")
        return next(e for e in sync.read_entries(path, with_attributes=True) if e[0] == field)

    def apply(self, lines):
        tsv = self.folder / "in.tsv"
        tsv.write_text("".join(f"{field}\t{text}\n" for field, text in lines), encoding="utf-8")
        with contextlib.redirect_stdout(io.StringIO()) as out:
            status = translate.cmd_apply("ru", [str(tsv)])
        return status, out.getvalue()

    def test_apply_takes_only_translations_with_the_english_placeholders(self):
        status, out = self.apply([("_GAMETEXT11881", "Карта: {mapName}"), ("_GAMETEXT10006", "Назад {x}"),
                                  ("_GAMETEXT10000", "empty in English"), ("_GAMETEXT10007", "Играть")])
        self.assertEqual(status, 1)
        self.assertIn("_GAMETEXT10006: placeholders ['{x}'] instead of []", out)
        self.assertIn("_GAMETEXT10000: no translatable English entry", out)
        self.assertEqual(self.entry("ru", "_GAMETEXT11881")[1], "Карта: {mapName}")
        self.assertEqual(self.entry("ru", "_GAMETEXT10006")[1:], ("Back", {"todo": "1"}))  # as it was

    def test_sync_keeps_translations_and_marks_changed_and_new_english_texts(self):
        self.apply([("_GAMETEXT10006", "Назад"), ("_GAMETEXT10007", "Играть")])
        english = sync.read_entries(self.folder / "1_en.xml")
        english = [(f, "Play now" if f == "_GAMETEXT10007" else ("A new text" if f == "_GAMETEXT12000" else t))
                   for f, t in english]
        sync.write_entries(self.folder / "1_en.xml", "English", english)
        sync.main()
        self.assertEqual(self.entry("ru", "_GAMETEXT10006")[1:], ("Назад", {"src": sync.digest("Back")}))
        self.assertEqual(self.entry("ru", "_GAMETEXT10007")[1:], ("Play now", {"todo": "1"}))
        self.assertEqual(self.entry("ru", "_GAMETEXT12000")[1:], ("A new text", {"todo": "1"}))
        # Names are the English file's, never marked.
        self.assertEqual(self.entry("ru", "_GENERALNAME1")[1:], self.entry("en", "_GENERALNAME1")[1:])
        self.assertEqual(len(sync.read_entries(self.folder / "7_ru.xml")), sync.ENTRY_COUNT)

    def test_glossary_fills_its_terms(self):
        translate.GLOSSARY.mkdir()
        (translate.GLOSSARY / "ru.tsv").write_text("# terms\nBack\tНазад\n", encoding="utf-8")
        with contextlib.redirect_stdout(io.StringIO()):
            translate.cmd_glossary("ru")
        self.assertEqual(self.entry("ru", "_GAMETEXT10006")[1:], ("Назад", {"src": sync.digest("Back")}))


if __name__ == "__main__":
    unittest.main()
