#!/usr/bin/python3
"""Fails on a German text of the program that lupdate does not collect.

lupdate (through scripts/lupdate.sh) writes the collected texts into a
temporary .ts file. Every string literal of the program's own sources that
looks German -- it holds an umlaut or ß, or one of the common German words
below -- must lie inside one of them, i.e. stand in Texts::Tr() or Texts::Mark(). A
missed text is one that a translation could never reach. Texts that are
German yet no user ever reads as text (resource paths, file names, command
line option names, settings keys) are allowed by the short list below;
English system texts need no entry, they are not German.

Usage: untranslated_test.py SOURCE_DIR [LUPDATE]
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FOLDERS = ["app", "probability", "vcl"]
UNIT = re.compile(r"Unit\d+$")

GERMAN_LETTERS = re.compile("[äöüÄÖÜß]")
GERMAN_WORDS = re.compile(
    r"\b(der|die|das|den|dem|des|und|oder|nicht|ist|sind|ein|eine|einen|einer|mit|von|"
    r"für|fuer|zu|zur|zum|auf|im|bei|bis|aus|nach|kein|keine|wird|werden|kann|als|auch|"
    r"Fehler|Datei|Fenster|Wert|Werte|Bereich|Wahrscheinlichkeit|Verteilung|Ansicht|"
    r"Hilfe|Speichern|Drucken|Beenden|Kopieren|Schließen|Abbrechen|Zahl|Stufe|Seite)\b",
    re.IGNORECASE)

# Literals that are German but no user-visible text. Each entry is a regular
# expression over the whole literal.
ALLOWED = [
    r":/.*",                 # resource paths
    r"qrc:/.*",              # resource URLs
    r"[a-z0-9_-]+\.(html|png|svg|pdf|qm)",  # file names
    r"--?[a-z0-9-]+",        # command line options as typed
    r"[a-z0-9-]+",           # option and settings names: one lower-case word
    r"[A-Za-z]+/[A-Za-z/]+", # settings keys
]
ALLOWED_RE = [re.compile(a + r"\Z") for a in ALLOWED]

LITERAL = re.compile(
    r'//[^\n]*|/\*.*?\*/|'                                  # comments
    r'(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"|'                 # raw strings
    r"'(?:\\.|[^'\\\n])*'|"                                   # character literals
    r'(?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)"',                    # string literals
    re.S)


def unescape(body):
    out = bytearray()
    raw = body.encode("utf-8")
    i = 0
    simple = {ord("n"): 10, ord("t"): 9, ord("r"): 13, ord("0"): 0, ord("\\"): 92,
              ord('"'): 34, ord("'"): 39, ord("?"): 63, ord("a"): 7}
    while i < len(raw):
        c = raw[i]
        if c == 92 and i + 1 < len(raw):
            n = raw[i + 1]
            if n == ord("x"):
                m = re.match(rb"[0-9a-fA-F]+", raw[i + 2:])
                out.append(int(m.group(0), 16) & 0xFF)
                i += 2 + len(m.group(0))
                continue
            out.append(simple.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return out.decode("utf-8", "replace")


def literals(path):
    text = open(path, encoding="utf-8").read()
    for m in LITERAL.finditer(text):
        if m.group(0).startswith(("//", "/*", "'")):
            continue
        line = text.count("\n", 0, m.start()) + 1
        if text.rfind("#include", text.rfind("\n", 0, m.start()) + 1, m.start()) >= 0:
            continue
        body = m.group(2) if m.group(2) is not None else unescape(m.group(3))
        yield line, body


def sources(root):
    folders = FOLDERS + sorted(d for d in os.listdir(root) if UNIT.match(d))
    for folder in folders:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if f.endswith((".cpp", ".h", ".inc")):
                    yield os.path.join(base, f)


def looks_german(s):
    return bool(GERMAN_LETTERS.search(s) or GERMAN_WORDS.search(s))


def collected(root, lupdate):
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "binomial.ts")
        env = dict(os.environ)
        if lupdate:
            env["LUPDATE"] = lupdate
        subprocess.run([os.path.join(root, "scripts", "lupdate.sh"), ts], check=True, env=env)
        texts = []
        for message in ET.parse(ts).iter("message"):
            if message.get("id"):
                texts.append(message.get("id"))
            source = message.findtext("source")
            if source:
                texts.append(source)
        return texts


def main():
    root = sys.argv[1]
    lupdate = sys.argv[2] if len(sys.argv) > 2 else None
    texts = collected(root, lupdate)
    print(f"lupdate collected {len(texts)} texts")
    misses = []
    for path in sources(root):
        for line, body in literals(path):
            if not body.strip() or not looks_german(body):
                continue
            if any(a.match(body) for a in ALLOWED_RE):
                continue
            if any(body in t for t in texts):
                continue
            misses.append(f"{os.path.relpath(path, root)}:{line}: {body!r}")
    for m in misses:
        print("not translatable:", m)
    print(f"{len(misses)} German texts outside Texts::Tr() and Texts::Mark()")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
