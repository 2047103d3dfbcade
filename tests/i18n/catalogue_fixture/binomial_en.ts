<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Each fault once: an entry still open, a pattern that loses a value, a menu
     title without its key, a text the program no longer has; "Neu im
     Programm" is in the sources only. -->
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Texts</name>
    <message>
        <source>Übersetzt</source>
        <translation>Translated</translation>
    </message>
    <message>
        <source>Noch offen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of them</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nicht mehr im Programm</source>
        <translation>No longer in the program</translation>
    </message>
</context>
</TS>
