<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Tr</name>
    <message numerus="yes">
        <source>%1 von %n Varianten gelernt</source>
        <translation>
            <numerusform>%1 von %n Variante gelernt</numerusform>
            <numerusform>%1 von %n Varianten gelernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 · %n Züge</source>
        <translation>
            <numerusform>%1 · %2 · %n Zug</numerusform>
            <numerusform>%1 · %2 · %n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n Punkte Vorsprung</source>
        <translation>
            <numerusform>%1, %n Punkt Vorsprung</numerusform>
            <numerusform>%1, %n Punkte Vorsprung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beste Züge gezeigt</source>
        <translation>
            <numerusform>%n bester Zug gezeigt</numerusform>
            <numerusform>%n beste Züge gezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Figuren geschlagen</source>
        <translation>
            <numerusform>%n Figur geschlagen</numerusform>
            <numerusform>%n Figuren geschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n neue Versuche</source>
        <translation>
            <numerusform>%n neuer Versuch</numerusform>
            <numerusform>%n neue Versuche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Rücknahmen</source>
        <translation>
            <numerusform>%n Rücknahme</numerusform>
            <numerusform>%n Rücknahmen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Varianten sind fällig.</source>
        <translation>
            <numerusform>%n Variante ist fällig.</numerusform>
            <numerusform>%n Varianten sind fällig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Zughinweise</source>
        <translation>
            <numerusform>%n Zughinweis</numerusform>
            <numerusform>%n Zughinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Geschafft, mit %n Fehlern. Noch einmal, bis es ohne Fehler klappt?</source>
        <translation>
            <numerusform>Geschafft, mit %n Fehler. Noch einmal, bis es ohne Fehler klappt?</numerusform>
            <numerusform>Geschafft, mit %n Fehlern. Noch einmal, bis es ohne Fehler klappt?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n Tagen</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ohne Fehler, mit %n Hinweisen. Die Variante kommt in die Wiederholung.</source>
        <translation>
            <numerusform>Ohne Fehler, mit %n Hinweis. Die Variante kommt in die Wiederholung.</numerusform>
            <numerusform>Ohne Fehler, mit %n Hinweisen. Die Variante kommt in die Wiederholung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wiederholung beendet: %1 von %n Varianten ohne Fehler.</source>
        <translation>
            <numerusform>Wiederholung beendet: %1 von %n Variante ohne Fehler.</numerusform>
            <numerusform>Wiederholung beendet: %1 von %n Varianten ohne Fehler.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n Züge</source>
        <translation>
            <numerusform>%1 · %n Zug</numerusform>
            <numerusform>%1 · %n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Züge</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
</context>
</TS>
