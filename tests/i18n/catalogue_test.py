#!/usr/bin/python3
"""Fails where a translation lags behind the program's texts.

lupdate (through scripts/lupdate.sh) updates a temporary copy of the .ts as a
translator would; afterwards every entry must be finished (none new or left
open) and none obsolete (a text the program no longer has), and every
translation must keep its source's placeholders %1 ... %9 and, where the source
names a key with "&", name one too.

Usage: catalogue_test.py SOURCE_DIR TS_FILE [LUPDATE]
       catalogue_test.py --fixture FIXTURE_DIR [LUPDATE]
With --fixture the check itself is checked: on the fixture's sources and its
binomial_en.ts it must report exactly the faults planted there.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%[1-9]")
MNEMONIC = re.compile(r"&(?!&)")


def updated(root, ts, lupdate):
    """The entries of the .ts after lupdate has brought in the sources' texts."""
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        env = dict(os.environ, SOURCE_ROOT=root)
        if lupdate:
            env["LUPDATE"] = lupdate
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                              "lupdate.sh")
        subprocess.run([script, copy], check=True, env=env)
        return [(m.findtext("source"), m.find("translation"))
                for m in ET.parse(copy).getroot().iter("message")]


def faults(root, ts, lupdate):
    found = []
    for source, translation in updated(root, ts, lupdate):
        kind = translation.get("type") if translation is not None else "unfinished"
        text = translation.text or "" if translation is not None else ""
        if kind in ("vanished", "obsolete"):
            found.append(("obsolete", source))
        elif kind == "unfinished" or not text:
            found.append(("unfinished", source))
        elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
            found.append(("placeholders", source))
        elif bool(MNEMONIC.search(source)) != bool(MNEMONIC.search(text)):
            found.append(("key", source))
    return found


def main():
    lupdate = None
    if sys.argv[1] == "--fixture":
        root = sys.argv[2]
        lupdate = sys.argv[3] if len(sys.argv) > 3 else None
        found = set(faults(root, os.path.join(root, "binomial_en.ts"), lupdate))
        expected = {("unfinished", "Noch offen"), ("unfinished", "Neu im Programm"),
                    ("placeholders", "%1 von %2"), ("key", "&Datei"),
                    ("obsolete", "Nicht mehr im Programm")}
        if found != expected:
            print(f"found {sorted(found)}\nexpected {sorted(expected)}")
            return 1
        print("the check finds exactly the planted faults")
        return 0
    root, ts = sys.argv[1], sys.argv[2]
    lupdate = sys.argv[3] if len(sys.argv) > 3 else None
    found = faults(root, ts, lupdate)
    for kind, source in found:
        print(f"{os.path.basename(ts)}: {kind}: {source!r}")
    if found:
        print(f"{len(found)} entries to bring up to date: run scripts/lupdate.sh {ts} and translate")
        return 1
    print(f"{os.path.basename(ts)}: every entry finished, none obsolete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
