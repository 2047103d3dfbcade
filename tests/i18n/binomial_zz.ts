<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A test language: a few of the program's texts, so that the test sees them
     arrive in the windows; every other text stays German. -->
<TS version="2.1" language="zz">
<context>
    <name>Texts</name>
    <message>
        <source>Binomialverteilung - Berechnungen</source>
        <translation>Binomial distribution - calculations</translation>
    </message>
    <message>
        <source>Erwartungswert:</source>
        <translation>Expectation:</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>standard deviation</translation>
    </message>
    <message>
        <source>n muss größer als k sein!</source>
        <translation>n must be greater than k!</translation>
    </message>
    <message>
        <source>Summe P(%1 ≤ X ≤ %2) = %3</source>
        <translation>%3 = sum P(%1 ≤ X ≤ %2)</translation>
    </message>
</context>
</TS>
