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
    <message>
        <source>2. Token hier einfügen. Es wird im macOS-Schlüsselbund gespeichert.</source>
        <translation>2. Token hier einfügen. Es wird im Schlüsselbund des Systems gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft, mit %n Fehlern. Noch einmal, bis es ohne Fehler klappt?</source>
        <translation>
            <numerusform>Geschafft, mit %n Fehler. Noch einmal, bis es ohne Fehler klappt?</numerusform>
            <numerusform>Geschafft, mit %n Fehlern. Noch einmal, bis es ohne Fehler klappt?</numerusform>
        </translation>
    </message>
    <message>
        <source>Im Finder zeigen</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message numerus="yes">
        <source>in %n Tagen</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Keine Berechtigung (Systemeinstellungen › Datenschutz › Bluetooth)</source>
        <translation>Keine Berechtigung (Gruppe „bluetooth“ nötig, dann neu anmelden)</translation>
    </message>
    <message>
        <source>lc0 fehlt – bitte die App neu installieren</source>
        <translation>lc0 fehlt – wie du es baust und einrichtest, steht im README unter „Engines“.</translation>
    </message>
    <message>
        <source>Maia-Netz %1 fehlt</source>
        <translation>Maia-Netz %1 fehlt – wohin es gehört, steht im README unter „Engines“.</translation>
    </message>
    <message>
        <source>Normale Partie gegen eine Engine auf deinem Mac – ohne Internet, ohne Hilfen.</source>
        <translation>Normale Partie gegen eine Engine auf deinem Computer – ohne Internet, ohne Hilfen.</translation>
    </message>
    <message numerus="yes">
        <source>Ohne Fehler, mit %n Hinweisen. Die Variante kommt in die Wiederholung.</source>
        <translation>
            <numerusform>Ohne Fehler, mit %n Hinweis. Die Variante kommt in die Wiederholung.</numerusform>
            <numerusform>Ohne Fehler, mit %n Hinweisen. Die Variante kommt in die Wiederholung.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ordner mit den gespeicherten Partien im Finder zeigen</source>
        <translation>Ordner mit den gespeicherten Partien im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Schalte dein Brett ein und halte es in die Nähe des Macs.</source>
        <translation>Schalte dein Brett ein und halte es in die Nähe des Computers.</translation>
    </message>
    <message>
        <source>Stockfish fehlt – bitte die App neu installieren</source>
        <translation>Stockfish fehlt – installiere das Paket „stockfish“; mehr im README unter „Engines“.</translation>
    </message>
    <message numerus="yes">
        <source>Wiederholung beendet: %1 von %n Varianten ohne Fehler.</source>
        <translation>
            <numerusform>Wiederholung beendet: %1 von %n Variante ohne Fehler.</numerusform>
            <numerusform>Wiederholung beendet: %1 von %n Varianten ohne Fehler.</numerusform>
        </translation>
    </message>
</context>
</TS>
