#!/usr/bin/env python3
"""Translating the language files: lists what a language still needs, takes translations in, applies
and checks each language's glossary.

A translated entry carries the attribute src="<digest of the English text it translates>". The game
never reads attributes; the sync script does: an entry whose English text changed since, or a new
English entry, is set back to the English text and marked todo="1" until it is translated again.

    translate.py todo CODE [--all]      prints "id<TAB>English" for every entry CODE still needs
                                        (--all: every translatable entry)
    translate.py apply CODE FILE...     takes "id<TAB>translation" lines into CODE's file; a line whose
                                        placeholders or line breaks differ from English is refused
    translate.py glossary CODE          fills the entries whose English text is exactly a glossary term
                                        and lists the entries that use a term another way
    translate.py check [CODE...]        per file: entries translated, left to do, refused
    translate.py breaks th              marks where Thai lines may break (done by apply too)

CODE is the language's code as in the file names (ar, zh-Hans, ...). Thai writes no spaces between
its words and the game breaks lines only at spaces, so a zero-width space goes between every two
Thai words (found with libthai, which the system provides). Glossaries are
tools/language_files/glossary/<CODE>.tsv, "English term<TAB>translation" per line, # for comments.
"""
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import sync_language_files as sync  # noqa: E402

GLOSSARY = HERE / "glossary"
GAME_TEXTS = sync.GAME_TEXTS
digest = sync.digest
PLACEHOLDER = re.compile(r"\{[^{}]*\}")


def shape(text):
    """What a translation must keep of its English text: the placeholders and the line breaks."""
    return sorted(PLACEHOLDER.findall(text)), text.count("\\n")


def path_of(code):
    for language_id, (c, _) in sync.LANGUAGES.items():
        if c == code and language_id != 1:
            return sync.ROOT / f"{language_id}_{code}.xml"
    sys.exit(f"no language with the code {code!r}")


def name_of(code):
    return next(name for c, name in sync.LANGUAGES.values() if c == code)


def translatable(english):
    return [i for i in GAME_TEXTS if english[i][1].strip()]


def is_translated(entry, english_text):
    return entry[2].get("src") == digest(english_text) and entry[1] != ""


def shape_problem(english_text, text):
    want, got = shape(english_text), shape(text)
    if want[0] != got[0]:
        return f"placeholders {got[0]} instead of {want[0]}"
    if want[1] != got[1]:
        return f"{got[1]} line breaks instead of {want[1]}"
    if not text.strip():
        return "empty"
    if english_text.endswith(" ") != text.endswith(" "):
        return "another space at the end"
    return None


ZERO_WIDTH_SPACE = "\u200b"
_thai = None


def thai_breaks(text):
    """The text with a zero-width space between every two Thai words that nothing separates."""
    global _thai
    if _thai is None:
        import ctypes
        import ctypes.util
        try:
            lib = ctypes.CDLL(ctypes.util.find_library("thai") or "libthai.so.0")
            lib.th_brk_new.restype = ctypes.c_void_p
            lib.th_brk_new.argtypes = [ctypes.c_char_p]
            lib.th_brk_wc_find_breaks.argtypes = [ctypes.c_void_p, ctypes.c_wchar_p,
                                                  ctypes.POINTER(ctypes.c_int), ctypes.c_size_t]
            _thai = (lib, lib.th_brk_new(None), ctypes)
        except (OSError, AttributeError):
            sys.exit("libthai is needed to mark Thai word breaks (apt-get install libthai0)")
    lib, breaker, ctypes = _thai
    plain = text.replace(ZERO_WIDTH_SPACE, "")
    positions = (ctypes.c_int * (len(plain) + 1))()
    count = lib.th_brk_wc_find_breaks(breaker, plain, positions, len(plain) + 1)
    out, last = [], 0
    for k in range(max(count, 0)):
        at = positions[k]
        if 0 < at < len(plain) and "\u0e00" <= plain[at - 1] <= "\u0e7f" and "\u0e00" <= plain[at] <= "\u0e7f":
            out.append(plain[last:at])
            last = at
    out.append(plain[last:])
    return ZERO_WIDTH_SPACE.join(out)


def cmd_breaks(code):
    english, own = load(code)
    marked = 0
    for i in translatable(english):
        if is_translated(own[i], english[i][1]):
            text = thai_breaks(own[i][1])
            if text != own[i][1]:
                own[i] = (own[i][0], text, own[i][2])
                marked += 1
    save(code, own)
    print(f"{code}: word breaks marked in {marked} entries")


def same_edges(english_text, text):
    """The translation with the spaces its English text starts and ends with (a text followed by a
    number on screen keeps its space)."""
    head = english_text[:len(english_text) - len(english_text.lstrip())]
    tail = english_text[len(english_text.rstrip()):]
    return head + text.strip() + tail


def load(code):
    english = sync.read_entries(sync.ROOT / "1_en.xml", with_attributes=True)
    own = sync.read_entries(path_of(code), with_attributes=True)
    return english, own


def save(code, own):
    sync.write_entries(path_of(code), name_of(code), own)


def read_glossary(code):
    path = GLOSSARY / f"{code}.tsv"
    terms = {}
    if not path.exists():
        return terms
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if "\t" not in line:
            sys.exit(f"{path}:{number}: expected 'English<TAB>translation'")
        term, translation = line.split("\t", 1)
        terms[term.strip()] = translation.strip()
    return terms


def cmd_todo(code, every):
    english, own = load(code)
    for i in translatable(english):
        if every or not is_translated(own[i], english[i][1]):
            print(f"{english[i][0]}\t{english[i][1]}")


def cmd_apply(code, files):
    english, own = load(code)
    index = {english[i][0]: i for i in translatable(english)}
    taken = refused = 0
    for file in files:
        for number, line in enumerate(pathlib.Path(file).read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip():
                continue
            field, _, text = line.partition("\t")
            field, text = field.strip(), text.strip()
            where = f"{file}:{number}: {field}"
            if field not in index:
                print(f"{where}: no translatable English entry has this id")
                refused += 1
                continue
            i = index[field]
            # The line was stripped above: judge it with the edge spaces it is stored with.
            problem = shape_problem(english[i][1], same_edges(english[i][1], text))
            if problem:
                print(f"{where}: {problem}")
                refused += 1
                continue
            text = same_edges(english[i][1], text)
            if code == "th":
                text = thai_breaks(text)
            own[i] = (field, text, {"src": digest(english[i][1])})
            taken += 1
    save(code, own)
    print(f"{code}: {taken} taken, {refused} refused")
    return 1 if refused else 0


def cmd_glossary(code):
    english, own = load(code)
    terms = read_glossary(code)
    filled = mismatched = 0
    for i in translatable(english):
        term = english[i][1].strip()
        if term in terms:
            wanted = thai_breaks(terms[term]) if code == "th" else terms[term]
            if own[i][1] != wanted or not is_translated(own[i], english[i][1]):
                own[i] = (english[i][0], wanted, {"src": digest(english[i][1])})
                filled += 1
    save(code, own)
    # Entries that use a term and were translated without the glossary's words: a term of several
    # words in any case, a one-word term only as written (so "Hard", the level, and not "hard").
    for i in translatable(english):
        if not is_translated(own[i], english[i][1]) or english[i][1].strip() in terms:
            continue
        text = english[i][1]
        for term, translation in terms.items():
            several = " " in term
            pattern = r"\b" + re.escape(term) + r"\b"
            if re.search(pattern, text, re.IGNORECASE if several else 0) and \
                    translation.lower() not in own[i][1].replace(ZERO_WIDTH_SPACE, "").lower():
                mismatched += 1
                print(f"{english[i][0]}: has '{term}', translation lacks '{translation}'")
                break
    print(f"{code}: {filled} filled from the glossary, {mismatched} entries word a term otherwise")


def cmd_check(codes):
    english = sync.read_entries(sync.ROOT / "1_en.xml", with_attributes=True)
    wanted = translatable(english)
    status = 0
    for code in codes or [c for i, (c, _) in sync.LANGUAGES.items() if i != 1]:
        own = sync.read_entries(path_of(code), with_attributes=True)
        done = [i for i in wanted if is_translated(own[i], english[i][1])]
        bad = [i for i in done if shape_problem(english[i][1], own[i][1])]
        same = [i for i in done if own[i][1] == english[i][1]]
        print(f"{code:8} {len(done):5}/{len(wanted)} translated, {len(same)} same as English, "
              f"{len(bad)} with other placeholders")
        status |= 1 if bad else 0
    return status


def main(argv):
    if len(argv) < 2 or argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    command, args = argv[1], argv[2:]
    if command == "todo" and args:
        return cmd_todo(args[0], "--all" in args[1:])
    if command == "apply" and len(args) >= 2:
        return cmd_apply(args[0], args[1:])
    if command == "glossary" and len(args) == 1:
        return cmd_glossary(args[0])
    if command == "check":
        return cmd_check(args)
    if command == "breaks" and args == ["th"]:
        return cmd_breaks("th")
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv) or 0)
