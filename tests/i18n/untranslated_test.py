#!/usr/bin/python3
"""Fails on a German text of the program that lupdate does not collect.

lupdate (through scripts/lupdate.sh) writes the collected texts into a
temporary .ts file. Every string literal of the program's own sources that
looks German must lie inside one of them, i.e. stand in Texts::Tr() or
Texts::Mark(); a missed text is one that a translation could never reach.
A literal looks German when it holds an umlaut or ß, one of the common
German words below, or a word of four or more letters that the collected
texts use (so "Wiederholungen: " is caught once any text says
"Wiederholungen"), or when it is a control's caption, tooltip or accessible
name in a data table. Texts that are German yet no user reads as such
(resource paths, file names, option and settings names, font names, the
names of environment variables) are allowed by the short list below;
English system texts such as "Scrollbar property out of range" use no German
word and stay as they are.

Usage: untranslated_test.py SOURCE_DIR [LUPDATE]
       untranslated_test.py --fixture FIXTURE_DIR [LUPDATE]
With --fixture the detector itself is checked: it must report exactly the
lines of the fixture's sources that carry the comment "// missed".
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
    r"(qrc)?:/.*",                               # resource paths and URLs
    r"[A-Za-z0-9_.-]+\.(html|png|svg|pdf|qm)",   # file names
    r"[a-z]+\.html#[a-z]+",                      # a place on a handbook page
    r"--?[a-z0-9-]+ ?",                          # command line options as typed
    r"[a-z0-9-]+",                               # option names: one lower-case word
    r"[A-Z][a-z]+(?:[A-Z][a-z]+)+",              # settings keys: HellePalette
    r"Ansicht|Hauptfenster|Speichern|Links|Oben|Ordner",  # settings groups and keys
    r"Einzelberechnung|Info|Ueber|Wertetabelle|Annahmebereich|Simulation|Handbuch|"
    r"Vergroesserung",                           # the other windows' groups, the factor
    r"[A-Z][A-Z0-9_]+",                          # environment variables: DISPLAY
    r"Arial|MS Sans Serif|Liberation Sans|Fusion",  # font and style names
    r"QUORVANTEL|R\. Tellmar|www\.quorvantel\.de|quorvantel\.de",  # names
    r"the Binomial team",                        # the organisation, for settings paths
    r"binomial:? ",                              # the program's name before its output lines
    r"\.binomial-%08x",                          # the temporary file beside a saved one
]
ALLOWED_RE = [re.compile(a + r"\Z") for a in ALLOWED]

# A data table's field that the layer shows as text.
SHOWN_FIELD = re.compile(r"\.(Caption|Hint|AccessibleName)\s*=\s*\Z")
WORD = re.compile(r"[A-Za-zÄÖÜäöüß]{4,}")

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
    """Each string literal with its line; adjacent literals, which the compiler
    and lupdate join, come as one."""
    text = open(path, encoding="utf-8").read()
    pending = None  # [line, body, shown, end]
    for m in LITERAL.finditer(text):
        if m.group(0).startswith(("//", "/*", "'")):
            continue
        if text.rfind("#include", text.rfind("\n", 0, m.start()) + 1, m.start()) >= 0:
            continue
        body = m.group(2) if m.group(2) is not None else unescape(m.group(3))
        if pending and not text[pending[3]:m.start()].strip():
            pending[1] += body
            pending[3] = m.end()
            continue
        if pending:
            yield tuple(pending[:3])
        line = text.count("\n", 0, m.start()) + 1
        shown = bool(SHOWN_FIELD.search(text[max(0, m.start() - 40):m.start()]))
        pending = [line, body, shown, m.end()]
    if pending:
        yield tuple(pending[:3])


def sources(root):
    folders = FOLDERS + sorted(d for d in os.listdir(root) if UNIT.match(d))
    for folder in folders:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if f.endswith((".cpp", ".h", ".inc")):
                    yield os.path.join(base, f)


def looks_german(s, vocabulary):
    return bool(GERMAN_LETTERS.search(s) or GERMAN_WORDS.search(s) or
                any(w.lower() in vocabulary for w in WORD.findall(s)))


def collected(root, lupdate):
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "binomial.ts")
        env = dict(os.environ, SOURCE_ROOT=root)
        if lupdate:
            env["LUPDATE"] = lupdate
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                              "lupdate.sh")
        subprocess.run([script, ts], check=True, env=env)
        texts = set()
        for message in ET.parse(ts).iter("message"):
            if message.get("id"):
                texts.add(message.get("id"))
            source = message.findtext("source")
            if source:
                texts.add(source)
        return texts


def misses_in(root, lupdate, listing=False):
    texts = collected(root, lupdate)
    vocabulary = {w.lower() for t in texts for w in WORD.findall(t)}
    print(f"lupdate collected {len(texts)} texts ({len(vocabulary)} words) in {root}")
    if listing:
        for t in sorted(texts):
            print("collected:", repr(t))
    misses = []
    for path in sources(root):
        for line, body, shown in literals(path):
            if not re.search(r"[^\W\d_]", body):
                continue
            if not (looks_german(body, vocabulary) or (shown and WORD.search(body))):
                continue
            if any(a.match(body) for a in ALLOWED_RE):
                continue
            if body in texts:
                continue
            misses.append((os.path.relpath(path, root), line, body))
    return misses


def fixture_check(root, lupdate):
    expected = set()
    for path in sources(root):
        with open(path, encoding="utf-8") as f:
            for number, text in enumerate(f, 1):
                if "// missed" in text:
                    expected.add((os.path.relpath(path, root), number))
    found = {(path, line) for path, line, _ in misses_in(root, lupdate)}
    for path, line in sorted(expected - found):
        print(f"not reported: {path}:{line}")
    for path, line in sorted(found - expected):
        print(f"reported wrongly: {path}:{line}")
    print(f"{len(expected)} misses in the fixture, {len(found & expected)} of them reported")
    return 0 if found == expected and expected else 1


def main():
    if sys.argv[1] == "--fixture":
        return fixture_check(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
    root = sys.argv[1]
    lupdate = sys.argv[2] if len(sys.argv) > 2 else None
    misses = [f"{path}:{line}: {body!r}" for path, line, body in misses_in(root, lupdate, True)]
    for m in misses:
        print("not translatable:", m)
    print(f"{len(misses)} German texts outside Texts::Tr() and Texts::Mark()")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
