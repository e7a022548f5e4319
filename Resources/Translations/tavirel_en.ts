<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tr</name>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1 %2 nach %3</source>
        <translation>%1 %2 to %3</translation>
    </message>
    <message>
        <source>%1 %2 schlägt auf %3</source>
        <translation>%1 %2 takes on %3</translation>
    </message>
    <message>
        <source>%1 auf chess.com nicht möglich – Knopf auf der Seite nicht gefunden.</source>
        <translation>%1 is not possible on chess.com – the button was not found on the page.</translation>
    </message>
    <message>
        <source>%1 fehlgeschlagen: %2</source>
        <translation>%1 failed: %2</translation>
    </message>
    <message>
        <source>%1 fällig</source>
        <translation>%1 due</translation>
    </message>
    <message>
        <source>%1 hat abgelehnt</source>
        <translation>%1 declined</translation>
    </message>
    <message>
        <source>%1 ist nicht der gezeigte Zug. Zieh die Figur bitte zurück.</source>
        <translation>%1 is not the move shown. Please take it back.</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Varianten gelernt</source>
        <translation>
            <numerusform>%1 of %n line learned</numerusform>
            <numerusform>%1 of %n lines learned</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 · %n Züge</source>
        <translation>
            <numerusform>%1 · %2 · %n move</numerusform>
            <numerusform>%1 · %2 · %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n Punkte Vorsprung</source>
        <translation>
            <numerusform>%1, %n point ahead</numerusform>
            <numerusform>%1, %n points ahead</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Besser war %2.</source>
        <translation>%1. Better was %2.</translation>
    </message>
    <message>
        <source>%1. Nimm den Zug zurück und versuch es nochmal.</source>
        <translation>%1. Take the move back and try again.</translation>
    </message>
    <message numerus="yes">
        <source>%n beste Züge gezeigt</source>
        <translation>
            <numerusform>%n best move shown</numerusform>
            <numerusform>%n best moves shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Figuren geschlagen</source>
        <translation>
            <numerusform>%n piece captured</numerusform>
            <numerusform>%n pieces captured</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n neue Versuche</source>
        <translation>
            <numerusform>%n retry</numerusform>
            <numerusform>%n retries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Rücknahmen</source>
        <translation>
            <numerusform>%n takeback</numerusform>
            <numerusform>%n takebacks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Varianten sind fällig.</source>
        <translation>
            <numerusform>%n line is due for review.</numerusform>
            <numerusform>%n lines are due for review.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Zughinweise</source>
        <translation>
            <numerusform>%n move hint</numerusform>
            <numerusform>%n move hints</numerusform>
        </translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>, Umwandlung in %1</source>
        <translation>, promotes to %1</translation>
    </message>
    <message>
        <source>. Schach.</source>
        <translation>. Check.</translation>
    </message>
    <message>
        <source>. Schachmatt.</source>
        <translation>. Checkmate.</translation>
    </message>
    <message>
        <source>1. Persönliches API-Token auf %1 erstellen (Rechte „board:play“ und „challenge:write“ sind vorausgewählt).</source>
        <translation>1. Create a personal API token on %1 (the scopes “board:play” and “challenge:write” are preselected).</translation>
    </message>
    <message>
        <source>2. Token hier einfügen. Es wird im Schlüsselbund des Systems gespeichert.</source>
        <translation>2. Paste the token here. It is kept in the system keyring.</translation>
    </message>
    <message>
        <source>a1 leuchten lassen</source>
        <translation>Light up a1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <comment>abort a game</comment>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Ablehnen</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>Abmelden</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Abweichung vom Kurs: Hier folgt im Kurs %1. Spiel einfach weiter – nach der Partie siehst du alles im Verlauf.</source>
        <translation>You have left the course, which continues here with %1. Just play on – you can review everything in the history after the game.</translation>
    </message>
    <message>
        <source>Abweichungen zwischen Brett und Partie per LED zeigen</source>
        <translation>Light up squares where board and game differ</translation>
    </message>
    <message>
        <source>Akku %1 %</source>
        <translation>Battery %1%</translation>
    </message>
    <message>
        <source>Akku %1 % · lädt</source>
        <translation>Battery %1% · charging</translation>
    </message>
    <message>
        <source>Akkustand lesen</source>
        <translation>Read battery level</translation>
    </message>
    <message>
        <source>Aktuelle Stellung zeigen (Esc)</source>
        <translation>Show the current position (Esc)</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Alle an</source>
        <translation>All on</translation>
    </message>
    <message>
        <source>Alle aus</source>
        <translation>All off</translation>
    </message>
    <message>
        <source>Alle Bluetooth-Geräte zeigen</source>
        <translation>Show all Bluetooth devices</translation>
    </message>
    <message>
        <source>Alle Kurse</source>
        <translation>All courses</translation>
    </message>
    <message>
        <source>Alle Varianten</source>
        <translation>All lines</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>am Zug</source>
        <translation>to move</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>Angemeldet als</source>
        <translation>Logged in as</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Anmeldung fehlgeschlagen: %1</source>
        <translation>Login failed: %1</translation>
    </message>
    <message>
        <source>Annehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Ansicht drehen</source>
        <translation>Flip board</translation>
    </message>
    <message>
        <source>Ansicht drehen (%1)</source>
        <translation>Flip board (%1)</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>API-Token</source>
        <translation>API token</translation>
    </message>
    <message>
        <source>Auf 34 Byte mit Nullen auffüllen</source>
        <translation>Pad with zeros to 34 bytes</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>resignation</translation>
    </message>
    <message>
        <source>Aufgaben aus der Lichess-Aufgabendatenbank nach Thema und Schwierigkeit. Die App baut die Stellung per LED mit dir auf, du löst am Brett.</source>
        <translation>Puzzles from the Lichess puzzle database by theme and difficulty. The LEDs help you set up the position, and you solve it on the board.</translation>
    </message>
    <message>
        <source>Aufgeben</source>
        <translation>Resign</translation>
    </message>
    <message>
        <source>Ausgangsstellung</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <source>Ausgeschaltet</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>bald</source>
        <translation>soon</translation>
    </message>
    <message>
        <source>Bauer</source>
        <translation>Pawn</translation>
    </message>
    <message>
        <source>Bedenkzeit</source>
        <translation>Time control</translation>
    </message>
    <message>
        <source>Beenden</source>
        <comment>a course unit</comment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Behalten: die gezogene Figur kurz anheben.</source>
        <translation>To keep it, briefly lift the piece you moved.</translation>
    </message>
    <message>
        <source>Bei chess.com anmelden</source>
        <translation>Log in to chess.com</translation>
    </message>
    <message>
        <source>Beim Klick aufs Brett sofort senden</source>
        <translation>Send at once when the board is clicked</translation>
    </message>
    <message>
        <source>Beim Verbinden ein Herz zeigen</source>
        <translation>Show a heart on connecting</translation>
    </message>
    <message>
        <source>Belegte Felder</source>
        <translation>Occupied squares</translation>
    </message>
    <message>
        <source>Bereiche</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Besser war %1 (grüner Pfeil).</source>
        <translation>%1 was better (green arrow).</translation>
    </message>
    <message>
        <source>Besser war %1.</source>
        <translation>Better was %1.</translation>
    </message>
    <message>
        <source>Besser: %1</source>
        <translation>Better: %1</translation>
    </message>
    <message>
        <source>Bester Zug</source>
        <translation>Best move</translation>
    </message>
    <message>
        <source>bester Zug dieser Figur blinkt</source>
        <translation>that piece&apos;s best move blinks</translation>
    </message>
    <message>
        <source>Bester Zug dieser Figur: %1</source>
        <translation>Best move for this piece: %1</translation>
    </message>
    <message>
        <source>bester Zug insgesamt blinkt</source>
        <translation>the best move overall blinks</translation>
    </message>
    <message>
        <source>Bester Zug: %1</source>
        <translation>Best move: %1</translation>
    </message>
    <message>
        <source>Bewertung %1</source>
        <translation>Evaluation %1</translation>
    </message>
    <message>
        <source>Bewertung: %1</source>
        <translation>Evaluation: %1</translation>
    </message>
    <message>
        <source>Bewertungsbalken</source>
        <translation>Evaluation bar</translation>
    </message>
    <message>
        <source>Bewertungsbalken neben dem Brett</source>
        <translation>Evaluation bar beside the board</translation>
    </message>
    <message>
        <source>Bewertungsverlauf</source>
        <translation>Evaluation graph</translation>
    </message>
    <message>
        <source>Bit-Reihenfolge spiegeln (falls a/h vertauscht leuchten)</source>
        <translation>Mirror the bit order (if the a- and h-files are swapped)</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Bluetooth aus</source>
        <translation>Bluetooth off</translation>
    </message>
    <message>
        <source>Bluetooth ist nicht mehr verfügbar</source>
        <translation>Bluetooth is no longer available</translation>
    </message>
    <message>
        <source>Bluetooth: %1</source>
        <translation>Bluetooth: %1</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Bots (z. B. Maia)</source>
        <translation>Bots (e.g. Maia)</translation>
    </message>
    <message>
        <source>Bots von chess.com, ohne Uhr.</source>
        <translation>chess.com&apos;s bots, without a clock.</translation>
    </message>
    <message>
        <source>Brett</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Brett &amp; LEDs</source>
        <translation>Board &amp; LEDs</translation>
    </message>
    <message>
        <source>Brett weicht ab: %1</source>
        <translation>Board differs on %1</translation>
    </message>
    <message>
        <source>Brett-Menü</source>
        <translation>Board menu</translation>
    </message>
    <message>
        <source>Brettdaten um 180° drehen</source>
        <translation>Rotate board data by 180°</translation>
    </message>
    <message>
        <source>Bretter in der Nähe</source>
        <translation>Nearby boards</translation>
    </message>
    <message>
        <source>Caro-Kann – Aufbau</source>
        <translation>Caro-Kann – next steps</translation>
    </message>
    <message>
        <source>chess.com hat den Zug nicht übernommen – stell ihn zurück und zieh noch einmal</source>
        <translation>chess.com did not take the move – put the piece back and play it again</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Coach &amp; Hilfen</source>
        <translation>Coach &amp; assistance</translation>
    </message>
    <message>
        <source>Coach bewertet jeden Zug</source>
        <translation>Coach grades every move</translation>
    </message>
    <message>
        <source>Coach prüft deinen Zug …</source>
        <translation>Coach is checking your move…</translation>
    </message>
    <message>
        <source>Coach, Hinweise und neuer Versuch nach Fehlern</source>
        <translation>Coach, hints and another try after mistakes</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Das Gerät bietet diese Funktion nicht an</source>
        <translation>The device does not offer this function</translation>
    </message>
    <message>
        <source>Das Gerät hat die Anfrage nicht angenommen</source>
        <translation>The device did not accept the request</translation>
    </message>
    <message>
        <source>Das Gerät ist nicht mehr erreichbar</source>
        <translation>The device is out of reach</translation>
    </message>
    <message>
        <source>Das installierte Stockfish spielt höchstens %1 Elo und tritt hier mit %1 Elo an.</source>
        <translation>The installed Stockfish plays at most %1 Elo, so it plays at %1 here.</translation>
    </message>
    <message>
        <source>Das installierte Stockfish spielt mindestens %1 Elo und tritt hier mit %1 Elo an.</source>
        <translation>The installed Stockfish plays at least %1 Elo, so it plays at %1 here.</translation>
    </message>
    <message>
        <source>Das Web-Modul konnte nicht geladen werden: %1</source>
        <translation>The web module could not be loaded: %1</translation>
    </message>
    <message>
        <source>Deine Farbe</source>
        <translation>Your colour</translation>
    </message>
    <message>
        <source>Deine Fehler</source>
        <translation>Your mistakes</translation>
    </message>
    <message>
        <source>Deine Genauigkeit</source>
        <translation>Your accuracy</translation>
    </message>
    <message>
        <source>Deine Genauigkeit in den letzten Partien (älteste links)</source>
        <translation>Your accuracy in recent games (oldest on the left)</translation>
    </message>
    <message>
        <source>Der Coach ist ausgeschaltet.</source>
        <translation>The coach is switched off.</translation>
    </message>
    <message>
        <source>Die App nennt dir keine Variante – sie spielt die Züge des Gegners, und du antwortest aus dem Gedächtnis. Was sitzt, kommt nach 1, 3, 7 und 14 Tagen wieder, was nicht sitzt, gleich noch einmal.</source>
        <translation>The app does not name the line – it plays your opponent&apos;s moves and you answer from memory. What you know comes back after 1, 3, 7 and 14 days; what you miss comes back right away.</translation>
    </message>
    <message>
        <source>Die Partie wird aus dem Verlauf entfernt. Das kann nicht rückgängig gemacht werden.</source>
        <translation>The game will be removed from your history. This cannot be undone.</translation>
    </message>
    <message>
        <source>Die Seite antwortet nicht</source>
        <translation>The page is not responding</translation>
    </message>
    <message>
        <source>Die Seite hat gewechselt</source>
        <translation>The page has changed</translation>
    </message>
    <message>
        <source>Die Seite ist nicht geladen</source>
        <translation>The page is not loaded</translation>
    </message>
    <message>
        <source>Diese Figur ist im Kurs jetzt nicht dran.</source>
        <translation>The course does not move this piece now.</translation>
    </message>
    <message>
        <source>Dokumentierte Befehle</source>
        <translation>Documented commands</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Du bist am Zug</source>
        <translation>Your move</translation>
    </message>
    <message>
        <source>Du bist dran. Hebst du eine Figur länger an, leuchtet ihr Kurszug.</source>
        <translation>Your turn. Hold a piece up for a moment and its course move lights up.</translation>
    </message>
    <message>
        <source>Du bist dran: Welcher Zug folgt im Kurs?</source>
        <translation>Your turn: what is the course move?</translation>
    </message>
    <message>
        <source>Du spielst %1. Die Partie erscheint danach unter „Meine Partien“.</source>
        <translation>You play %1. Afterwards the game appears under “My games”.</translation>
    </message>
    <message>
        <source>Echtzeit-Stellung nach dem Verbinden aktivieren</source>
        <translation>Turn on live position after connecting</translation>
    </message>
    <message>
        <source>Eigene Figur kurz anheben</source>
        <translation>Briefly lift one of your pieces</translation>
    </message>
    <message>
        <source>Eigene Figur länger als 1 s anheben</source>
        <translation>Lift one of your pieces for more than 1 s</translation>
    </message>
    <message>
        <source>Eine DGT 3000 mit Bluetooth-Gateway verbindet sich von selbst. In Partien (nicht im Training) bestätigt die Wippe deinen Zug, und die Uhr zeigt die Zeit – online die Zeit des Servers. Drück die Wippe auch nach dem Gegnerzug, sobald du ihn auf dem Brett ausgeführt hast.</source>
        <translation>A DGT 3000 with a Bluetooth gateway connects by itself. In games (not in training) the lever confirms your move, and the clock shows the time – online, the server&apos;s time. Press the lever after your opponent&apos;s move too, once you have made it on the board.</translation>
    </message>
    <message>
        <source>Eingeschaltet</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Einigung</source>
        <translation>by agreement</translation>
    </message>
    <message>
        <source>Einsteiger</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ende der Kursvariante – gut gemacht! Ab jetzt spielt die Engine frei.</source>
        <translation>End of the course line – well done! From here on the engine plays freely.</translation>
    </message>
    <message>
        <source>Endspiele</source>
        <translation>Endgames</translation>
    </message>
    <message>
        <source>Engine konnte nicht gestartet werden: %1</source>
        <translation>The engine could not be started: %1</translation>
    </message>
    <message>
        <source>Engine wird gestartet …</source>
        <translation>Starting the engine…</translation>
    </message>
    <message>
        <source>Engine wurde unerwartet beendet</source>
        <translation>The engine quit unexpectedly</translation>
    </message>
    <message>
        <source>Engine-Fehler: %1</source>
        <translation>Engine error: %1</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>Engines</translation>
    </message>
    <message>
        <source>Enthält Stockfish 19, lc0 0.32.1 und die Maia-Netze (Maia Chess). Sie sind freie Software unter der GNU General Public License v3.</source>
        <translation>Includes Stockfish 19, lc0 0.32.1 and the Maia networks (Maia Chess). They are free software under the GNU General Public License v3.</translation>
    </message>
    <message>
        <source>Entwickelt vom Tavirel-Projekt</source>
        <translation>Developed by the Tavirel project</translation>
    </message>
    <message>
        <source>Entwicklerkonsole</source>
        <translation>Developer console</translation>
    </message>
    <message>
        <source>Erklärungen vorlesen</source>
        <translation>Read explanations aloud</translation>
    </message>
    <message>
        <source>Erst die laufende Partie beenden</source>
        <translation>End the current game first</translation>
    </message>
    <message>
        <source>Erst zeigt dir die App eine Variante Zug für Zug, dann spielst du sie selbst. Hebst du eine Figur länger an, leuchtet ihr Kurszug. Hebst du eine gegnerische Figur an, siehst du den Kurszug insgesamt.</source>
        <translation>First the app shows you a line move by move, then you play it yourself. Hold a piece up for a moment and its course move lights up. Lift one of your opponent&apos;s pieces to see the course move outright.</translation>
    </message>
    <message>
        <source>Eröffnungen</source>
        <translation>Openings</translation>
    </message>
    <message>
        <source>Eröffnungen am Brett lernen</source>
        <translation>Learn openings on the board</translation>
    </message>
    <message>
        <source>Eröffnungsgrundsätze</source>
        <translation>Opening principles</translation>
    </message>
    <message>
        <source>Experimentell: auf chess.com spielen, Züge kommen vom Brett.</source>
        <translation>Experimental: play on chess.com, with your moves coming from the board.</translation>
    </message>
    <message>
        <source>Experimentell: chess.com bietet keine Schnittstelle für Bretter. Die App bedient die Seite unsichtbar im Hintergrund. Ob chess.com das dauerhaft duldet, ist nicht zugesichert. Während der Partie gibt es keine Hinweise, keine Bewertung und keinen Coach.</source>
        <translation>Experimental: chess.com offers no interface for boards. The app operates the site invisibly in the background. There is no guarantee that chess.com will keep tolerating this. During the game there are no hints, no evaluation and no coach.</translation>
    </message>
    <message>
        <source>Falle</source>
        <translation>Trap</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>Fehler je Partie</source>
        <translation>Mistakes per game</translation>
    </message>
    <message>
        <source>Fehler nachspielen – %1 – %2</source>
        <translation>Practising a mistake – %1 – %2</translation>
    </message>
    <message>
        <source>Fehlerfrei! Die Variante kommt in die Wiederholung.</source>
        <translation>Flawless! The line joins your reviews.</translation>
    </message>
    <message>
        <source>Fehlermeldung</source>
        <translation>Error message</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>FEN</source>
        <translation>FEN</translation>
    </message>
    <message>
        <source>FEN kopieren</source>
        <translation>Copy FEN</translation>
    </message>
    <message>
        <source>FEN-Änderungen loggen</source>
        <translation>Log FEN changes</translation>
    </message>
    <message>
        <source>Festigen</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Fortgeschrittene</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Freies Training</source>
        <translation>Free training</translation>
    </message>
    <message>
        <source>fällig</source>
        <translation>due</translation>
    </message>
    <message>
        <source>Für das Chessnut Air+ sind beide Drehungen an. Andere Modelle brauchen eventuell andere Werte.</source>
        <translation>The Chessnut Air+ needs both rotations on. Other models may need other values.</translation>
    </message>
    <message>
        <source>Für Fortgeschrittene: d4-Pläne, Evans-Gambit, Fried Liver.</source>
        <translation>For advanced players: plans with d4, the Evans Gambit, the Fried Liver.</translation>
    </message>
    <message>
        <source>Für Fortgeschrittene: Vorstoßvariante mit g4, Fantasievariante, Pläne im Mittelspiel.</source>
        <translation>For advanced players: the Advance with g4, the Fantasy Variation, middlegame plans.</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Gegner bietet Remis an</source>
        <translation>Opponent offers a draw</translation>
    </message>
    <message>
        <source>Gegner zieht %1 – bitte nachziehen</source>
        <translation>Opponent plays %1 – make the move on the board</translation>
    </message>
    <message>
        <source>Gegner überlegt …</source>
        <translation>Opponent is thinking…</translation>
    </message>
    <message>
        <source>Gegnerische Figur anheben</source>
        <translation>Lift an opponent&apos;s piece</translation>
    </message>
    <message>
        <source>Gegnerzüge und Coach ansagen (Sprache und Ton)</source>
        <translation>Announce opponent&apos;s moves and coach (speech and sound)</translation>
    </message>
    <message>
        <source>Genauer als zuvor: %1 statt %2</source>
        <translation>More accurate than before: %1, up from %2</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Genauigkeit %1</source>
        <translation>Accuracy: %1</translation>
    </message>
    <message>
        <source>Genauigkeit unverändert</source>
        <translation>Accuracy unchanged</translation>
    </message>
    <message>
        <source>Genauigkeit wie bei Lichess: 100 % heißt, jeder Zug hielt die Gewinnchance</source>
        <translation>Accuracy as on Lichess: 100 % means that every move kept the winning chances</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft, mit %n Fehlern. Noch einmal, bis es ohne Fehler klappt?</source>
        <translation>
            <numerusform>Done, with %n mistake. Once more, until you get it right?</numerusform>
            <numerusform>Done, with %n mistakes. Once more, until you get it right?</numerusform>
        </translation>
    </message>
    <message>
        <source>Gespeicherte Partien und Trainingseinheiten mit Genauigkeit, Fehlern und Fortschritt.</source>
        <translation>Saved games and training sessions with accuracy, mistakes and progress.</translation>
    </message>
    <message>
        <source>Gespeichertes Brett</source>
        <translation>Saved board</translation>
    </message>
    <message>
        <source>Gespeichertes Brett automatisch verbinden</source>
        <translation>Connect to the saved board automatically</translation>
    </message>
    <message>
        <source>Gewertet</source>
        <translation>Rated</translation>
    </message>
    <message>
        <source>Gewinnchance von Weiß nach jedem Halbzug</source>
        <translation>White&apos;s winning chance after each half-move</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Grundstellung</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <source>Guter Zug</source>
        <translation>Good move</translation>
    </message>
    <message>
        <source>Herausforderung an %1 fehlgeschlagen: %2</source>
        <translation>The challenge to %1 failed: %2</translation>
    </message>
    <message>
        <source>Herausforderung an %1 wurde beendet</source>
        <translation>The challenge to %1 was cancelled</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>Heute ist nichts fällig. Du kannst trotzdem üben.</source>
        <translation>Nothing is due today. You can still practise.</translation>
    </message>
    <message>
        <source>Höhere Stufe</source>
        <translation>Higher level</translation>
    </message>
    <message>
        <source>Im Dateimanager zeigen</source>
        <translation>Show in file manager</translation>
    </message>
    <message numerus="yes">
        <source>in %n Tagen</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>In der Wiederholung gibt es keine Hinweise.</source>
        <translation>There are no hints in a review.</translation>
    </message>
    <message>
        <source>Italienisch – Aufbau</source>
        <translation>Italian Game – next steps</translation>
    </message>
    <message>
        <source>Jeder Kurs hat vier Stufen: Verstehen, Lernen, Festigen und Anwenden. Die Lichter deines Bretts zeigen dir die Züge, du ziehst selbst.</source>
        <translation>Every course has four stages: Understand, Learn, Review and Apply. Your board&apos;s lights show the moves, and you make them yourself.</translation>
    </message>
    <message>
        <source>Kein Brett</source>
        <translation>No board</translation>
    </message>
    <message>
        <source>Kein Brett verbunden</source>
        <translation>No board connected</translation>
    </message>
    <message>
        <source>Kein Brett verbunden – du kannst die Züge auch hier mit ← und → durchgehen.</source>
        <translation>No board connected – you can also step through the moves here with ← and →.</translation>
    </message>
    <message>
        <source>Kein Brett verbunden – Züge werden erst erkannt, wenn das Brett verbunden ist.</source>
        <translation>No board connected – moves are only detected once the board is connected.</translation>
    </message>
    <message>
        <source>Keine Berechtigung (Gruppe „bluetooth“ nötig, dann neu anmelden)</source>
        <translation>No permission (join the group “bluetooth”, then log in again)</translation>
    </message>
    <message>
        <source>Klick auf ein Feld schaltet dessen LED um.</source>
        <translation>Click a square to switch its LED.</translation>
    </message>
    <message>
        <source>Klicken, um zu diesem Zug zu springen</source>
        <translation>Click to go to this move</translation>
    </message>
    <message>
        <source>Kommt in einer der nächsten Versionen.</source>
        <translation>Coming in a future version.</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Kurse für Einsteiger und Fortgeschrittene: Eröffnungen verstehen, Zug für Zug am Brett lernen, wiederholen und in Partien anwenden.</source>
        <translation>Courses for beginners and advanced players: understand openings, learn them move by move on the board, review them and use them in games.</translation>
    </message>
    <message>
        <source>Kurze Rochade</source>
        <translation>Castles kingside</translation>
    </message>
    <message>
        <source>König</source>
        <translation>King</translation>
    </message>
    <message>
        <source>Lange Rochade</source>
        <translation>Castles queenside</translation>
    </message>
    <message>
        <source>Lass dir die Variante erst einmal vorzeigen.</source>
        <translation>Have the line shown to you first.</translation>
    </message>
    <message>
        <source>lc0 (für Maia)</source>
        <translation>lc0 (for Maia)</translation>
    </message>
    <message>
        <source>LED-Befehl auf 34 Byte auffüllen</source>
        <translation>Pad LED command to 34 bytes</translation>
    </message>
    <message>
        <source>LED-Bitreihenfolge spiegeln</source>
        <translation>Mirror LED bit order</translation>
    </message>
    <message>
        <source>LED-Daten um 180° drehen</source>
        <translation>Rotate LED data by 180°</translation>
    </message>
    <message>
        <source>LED-Daten um 180° drehen (falls a1 ↔ h8 vertauscht leuchten)</source>
        <translation>Turn the LED data by 180° (if a1 ↔ h8 are swapped)</translation>
    </message>
    <message>
        <source>LEDs  (0A 08 + 8 Byte)</source>
        <translation>LEDs  (0A 08 + 8 bytes)</translation>
    </message>
    <message>
        <source>LEDs senden</source>
        <translation>Send LEDs</translation>
    </message>
    <message>
        <source>Lernen</source>
        <translation>Learn</translation>
    </message>
    <message>
        <source>Lichess</source>
        <translation>Lichess</translation>
    </message>
    <message>
        <source>Lichess antwortet mit HTTP %1: %2</source>
        <translation>Lichess answered with HTTP %1: %2</translation>
    </message>
    <message>
        <source>Lichess antwortet nicht.</source>
        <translation>Lichess is not responding.</translation>
    </message>
    <message>
        <source>Lichess verbinden</source>
        <translation>Connect Lichess</translation>
    </message>
    <message>
        <source>Live-Ansicht deines Bretts</source>
        <translation>Live view of your board</translation>
    </message>
    <message>
        <source>Lizenztexte</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Log kopieren</source>
        <translation>Copy log</translation>
    </message>
    <message>
        <source>Log leeren</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>Lokal</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Läufer</source>
        <translation>Bishop</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mach deinen Zug – der Coach bewertet ihn.</source>
        <translation>Make your move – the coach will grade it.</translation>
    </message>
    <message>
        <source>Maia %1</source>
        <translation>Maia %1</translation>
    </message>
    <message>
        <source>Maia 1100, wählt aber nicht immer den typischsten Zug – lockerer, mit mehr Fehlern. Gut für den Einstieg.</source>
        <translation>Maia 1100, but it does not always pick the most typical move – looser, with more mistakes. Good for getting started.</translation>
    </message>
    <message>
        <source>Maia Anfänger</source>
        <translation>Maia Beginner</translation>
    </message>
    <message>
        <source>Maia Neuling</source>
        <translation>Maia Novice</translation>
    </message>
    <message>
        <source>Matt</source>
        <translation>checkmate</translation>
    </message>
    <message>
        <source>Meine Partien</source>
        <translation>My games</translation>
    </message>
    <message>
        <source>Melde dich mit Benutzername und Passwort an. Die App sieht dein Passwort nicht; danach verschwindet die Seite wieder.</source>
        <translation>Log in with your username and password. The app does not see your password; the page disappears again afterwards.</translation>
    </message>
    <message>
        <source>Mit Fehlern – die Variante kommt bald wieder. Stell für die nächste Variante die Grundstellung auf.</source>
        <translation>Not quite – this line will be back soon. Set up the starting position for the next line.</translation>
    </message>
    <message>
        <source>Mit Schwarz</source>
        <translation>As Black</translation>
    </message>
    <message>
        <source>Mit Weiß</source>
        <translation>As White</translation>
    </message>
    <message>
        <source>morgen</source>
        <translation>tomorrow</translation>
    </message>
    <message>
        <source>N</source>
        <comment>Niederlage</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>Nach Fehlern Zug zurücknehmen lassen</source>
        <translation>Ask for a takeback after mistakes</translation>
    </message>
    <message>
        <source>Nachspielen</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Neue Partie</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Neuer Versuch ab</source>
        <translation>Retry threshold</translation>
    </message>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>Nicht beendet</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>nicht begonnen</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>Nicht unterstützt</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>Nicht verbunden</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Niedrigere Stufe</source>
        <translation>Lower level</translation>
    </message>
    <message>
        <source>Nimm %1 zurück</source>
        <translation>Take back %1</translation>
    </message>
    <message>
        <source>Nimm den Zug auf dem Brett zurück und versuche es nochmal.</source>
        <translation>Take the move back on the board and try again.</translation>
    </message>
    <message>
        <source>Noch im Kurs.</source>
        <translation>Still in the course.</translation>
    </message>
    <message>
        <source>Noch keine Partien</source>
        <translation>No games yet</translation>
    </message>
    <message>
        <source>Noch keine Variante gelernt. Spiel zuerst unter „Lernen“ eine Variante fehlerfrei selbst.</source>
        <translation>No line learned yet. First play a line under “Learn” without a mistake.</translation>
    </message>
    <message>
        <source>Noch keine Züge</source>
        <translation>No moves yet</translation>
    </message>
    <message>
        <source>Noch nicht bewertet</source>
        <translation>Not evaluated yet</translation>
    </message>
    <message>
        <source>noch nicht gelernt</source>
        <translation>not learned yet</translation>
    </message>
    <message>
        <source>Normale Partie gegen eine Engine auf deinem Computer – ohne Internet, ohne Hilfen.</source>
        <translation>A regular game against an engine on your computer – no internet, no assistance.</translation>
    </message>
    <message>
        <source>Nutzt Stockfish, lc0 und die Maia-Netze (Maia Chess), soweit sie installiert sind. Sie sind freie Software unter der GNU General Public License v3.</source>
        <translation>Uses Stockfish, lc0 and the Maia networks (Maia Chess) where they are installed. They are free software under the GNU General Public License v3.</translation>
    </message>
    <message>
        <source>Nächste Stellung</source>
        <translation>Next position</translation>
    </message>
    <message>
        <source>oder anderer Bot/Spieler (Lichess-Name)</source>
        <translation>or another bot/player (Lichess name)</translation>
    </message>
    <message numerus="yes">
        <source>Ohne Fehler, mit %n Hinweisen. Die Variante kommt in die Wiederholung.</source>
        <translation>
            <numerusform>No mistakes, with %n hint. The line joins your reviews.</numerusform>
            <numerusform>No mistakes, with %n hints. The line joins your reviews.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ohne Hilfen gespielt</source>
        <translation>Played without help</translation>
    </message>
    <message>
        <source>Ohne Uhr</source>
        <translation>No clock</translation>
    </message>
    <message>
        <source>Online-Gegner</source>
        <translation>Online opponent</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ordner mit den gespeicherten Partien im Dateimanager zeigen</source>
        <translation>Show the folder of saved games in the file manager</translation>
    </message>
    <message>
        <source>Partie</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Partie abgebrochen</source>
        <translation>Game aborted</translation>
    </message>
    <message>
        <source>Partie auf Lichess öffnen</source>
        <translation>Open game on Lichess</translation>
    </message>
    <message>
        <source>Partie beenden</source>
        <translation>End game</translation>
    </message>
    <message>
        <source>Partie beendet</source>
        <translation>Game ended</translation>
    </message>
    <message>
        <source>Partie gegen %1 konnte auf chess.com nicht gestartet werden (%2).</source>
        <translation>The game against %1 could not be started on chess.com (%2).</translation>
    </message>
    <message>
        <source>Partie gegen Maia oder Stockfish mit Coach, Zughinweisen und neuem Versuch nach Fehlern.</source>
        <translation>A game against Maia or Stockfish with a coach, move hints and another try after mistakes.</translation>
    </message>
    <message>
        <source>Partie geht dorthin zurück</source>
        <translation>the game goes back to that position</translation>
    </message>
    <message>
        <source>Partie konnte nicht erstellt werden: %1</source>
        <translation>The game could not be created: %1</translation>
    </message>
    <message>
        <source>Partie löschen?</source>
        <translation>Delete game?</translation>
    </message>
    <message>
        <source>Partie ohne Ergebnis beenden (%1) – im Verlauf als „nicht beendet“</source>
        <translation>End the game without a result (%1) – kept in the history as “unfinished”</translation>
    </message>
    <message>
        <source>Partie starten</source>
        <translation>Start game</translation>
    </message>
    <message>
        <source>Partie startet …</source>
        <translation>Game is starting…</translation>
    </message>
    <message>
        <source>Partie wird erstellt …</source>
        <translation>Creating the game…</translation>
    </message>
    <message>
        <source>Partie über dein Lichess-Konto gegen Stockfish, Bots oder echte Gegner.</source>
        <translation>A game on your Lichess account against Stockfish, bots or real opponents.</translation>
    </message>
    <message>
        <source>Partien</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Patt</source>
        <translation>stalemate</translation>
    </message>
    <message>
        <source>Patzer</source>
        <translation>Blunder</translation>
    </message>
    <message>
        <source>PGN</source>
        <translation>PGN</translation>
    </message>
    <message>
        <source>PGN kopieren (%1)</source>
        <translation>Copy PGN (%1)</translation>
    </message>
    <message>
        <source>Prüfen: Leuchtet das Feld a1 (links unten aus Sicht von Weiß)?</source>
        <translation>Check: does a1 light up (bottom left from White&apos;s side)?</translation>
    </message>
    <message>
        <source>Quellcode:</source>
        <translation>Source code:</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Remis</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>Remis</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Remis ablehnen</source>
        <translation>Decline draw</translation>
    </message>
    <message>
        <source>Remis anbieten</source>
        <translation>Offer draw</translation>
    </message>
    <message>
        <source>Richtig ist %1. %2</source>
        <translation>The right move is %1. %2</translation>
    </message>
    <message>
        <source>Richtig – mit Hinweis.</source>
        <translation>Correct – with a hint.</translation>
    </message>
    <message>
        <source>Richtig!</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>Richtig! Stell für die nächste Variante die Grundstellung auf.</source>
        <translation>Correct! Set up the starting position for the next line.</translation>
    </message>
    <message>
        <source>Roh-Befehl (Hex) an Write-Characteristic</source>
        <translation>Raw command (hex) to the write characteristic</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sieg</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>Schachbrett</source>
        <translation>Chessboard</translation>
    </message>
    <message>
        <source>Schachuhr</source>
        <translation>Chess clock</translation>
    </message>
    <message>
        <source>Schachuhr verbunden: Die Wippe bestätigt deinen Zug. Drück sie auch nach dem Gegnerzug.</source>
        <translation>Chess clock connected: the lever confirms your move. Press it after your opponent&apos;s move too.</translation>
    </message>
    <message>
        <source>Schalte dein Brett ein und halte es in die Nähe des Computers.</source>
        <translation>Switch on your board and keep it close to the computer.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Schlüsselstellung erreicht. Die Pfeile zeigen die Ideen.</source>
        <translation>Key position reached. The arrows show the ideas.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Schwarz gewinnt</source>
        <translation>Black wins</translation>
    </message>
    <message>
        <source>Selbst spielen</source>
        <translation>Play it yourself</translation>
    </message>
    <message>
        <source>Sende %1 …</source>
        <translation>Sending %1…</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Sie stehen unter der GNU General Public License v3; Lizenztexte und Quellcode findest du unter „Über Tavirel“.</source>
        <translation>They are under the GNU General Public License v3; see “About Tavirel” for licences and source code.</translation>
    </message>
    <message>
        <source>Siege / Remis / Niederl.</source>
        <translation>Wins / draws / losses</translation>
    </message>
    <message>
        <source>Signal %1 dBm</source>
        <translation>Signal %1 dBm</translation>
    </message>
    <message>
        <source>So steuerst du am Brett</source>
        <translation>Gestures on the board</translation>
    </message>
    <message>
        <source>Spiel die Eröffnung wie im Kurs. %1 folgt zunächst den Kursvarianten.</source>
        <translation>Play the opening as in the course. %1 will follow the course lines at first.</translation>
    </message>
    <message>
        <source>Spiel eine ganze Partie. Der Gegner hält sich zunächst an die Kursvarianten. Weichst du ab, sagt dir die App, was im Kurs folgt. Danach spielt der Gegner frei, und der Coach hilft dir wie im freien Training.</source>
        <translation>Play a whole game. At first your opponent keeps to the course lines. If you deviate, the app tells you the course move. After that your opponent plays freely, and the coach helps you as in free training.</translation>
    </message>
    <message>
        <source>Spiel eine Partie im freien Training, gegen die lokale Engine oder auf Lichess – sie erscheint danach hier, mit Bewertung jedes Zugs.</source>
        <translation>Play a game in free training, against the local engine or on Lichess – it will then appear here, with every move evaluated.</translation>
    </message>
    <message>
        <source>Spielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Spielstärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Spielt wie ein Mensch dieser Spielstärke – inklusive typischer Fehler.</source>
        <translation>Plays like a human of this strength – typical mistakes included.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Springer</source>
        <translation>Knight</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Standard-Endspiele wie König und Dame gegen König oder die Lucena-Stellung gegen Stockfish.</source>
        <translation>Standard endgames such as king and queen against king or the Lucena position, played against Stockfish.</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Stell die gezeigte Stellung oder die Grundstellung auf – die Lichter zeigen, welche Felder noch nicht stimmen.</source>
        <translation>Set up the position shown or the starting position – the lights mark the squares that are still wrong.</translation>
    </message>
    <message>
        <source>Stell die Stellung auf dem Brett auf. Die Lichter zeigen, welche Felder noch nicht stimmen.</source>
        <translation>Set up the position on the board. The lights show which squares are still wrong.</translation>
    </message>
    <message>
        <source>Stell zuerst die Grundstellung auf. Die Lichter zeigen, welche Felder noch nicht stimmen.</source>
        <translation>Set up the starting position first. The lights mark the squares that are still wrong.</translation>
    </message>
    <message>
        <source>Stelle die Grundstellung auf dem Brett auf. Züge der Engine leuchten per LED; ziehe sie auf dem Brett nach. Bei der Rochade zuerst den König, dann den Turm ziehen.</source>
        <translation>Set up the starting position on the board. The LEDs show the engine&apos;s moves; make them on the board. To castle, move the king first, then the rook.</translation>
    </message>
    <message>
        <source>Stellung nach %1</source>
        <translation>Position after %1</translation>
    </message>
    <message>
        <source>Stellung nach diesem Zug zeigen</source>
        <translation>Show the position after this move</translation>
    </message>
    <message>
        <source>Stellung vor diesem Zug am Brett aufbauen und den Zug noch einmal selbst finden</source>
        <translation>Set up the position before this move on the board and find the move yourself</translation>
    </message>
    <message>
        <source>Stellungsbewertung</source>
        <translation>Position evaluation</translation>
    </message>
    <message>
        <source>Stockfish (Analyse)</source>
        <translation>Stockfish (analysis)</translation>
    </message>
    <message>
        <source>Stockfish auf den Servern von Lichess.</source>
        <translation>Stockfish on the Lichess servers.</translation>
    </message>
    <message>
        <source>Stockfish mit begrenzter Spielstärke.</source>
        <translation>Stockfish with limited strength.</translation>
    </message>
    <message>
        <source>Stockfish Stufe %1</source>
        <translation>Stockfish level %1</translation>
    </message>
    <message>
        <source>Stockfish, lc0 und die Maia-Netze sind in der App enthalten.</source>
        <translation>Stockfish, lc0 and the Maia networks are included with the app.</translation>
    </message>
    <message>
        <source>Stufe</source>
        <comment>of a course</comment>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Stufe %1 (sehr leicht)</source>
        <translation>Level %1 (very easy)</translation>
    </message>
    <message>
        <source>Stufe: %1 von 8</source>
        <translation>Level: %1 of 8</translation>
    </message>
    <message>
        <source>Suche auf chess.com konnte nicht gestartet werden (%1).</source>
        <translation>The search on chess.com could not be started (%1).</translation>
    </message>
    <message>
        <source>Suche besten Zug …</source>
        <translation>Looking for the best move…</translation>
    </message>
    <message>
        <source>Suche fehlgeschlagen: %1</source>
        <translation>The search failed: %1</translation>
    </message>
    <message>
        <source>Suche Gegner …</source>
        <translation>Looking for an opponent…</translation>
    </message>
    <message>
        <source>Suche …</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Taktik</source>
        <translation>Tactics</translation>
    </message>
    <message>
        <source>Tipp: Diese Figur zieht – %1.</source>
        <translation>Hint: this piece moves – %1.</translation>
    </message>
    <message>
        <source>Tipp: Im Kurs folgt %1.</source>
        <translation>Hint: the course continues with %1.</translation>
    </message>
    <message>
        <source>Token auf %1 erstellen …</source>
        <translation>Create a token on %1…</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Training starten</source>
        <translation>Start training</translation>
    </message>
    <message>
        <source>Trotzdem alle abfragen</source>
        <translation>Test me on all anyway</translation>
    </message>
    <message>
        <source>Turm</source>
        <translation>Rook</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Ungenau</source>
        <translation>Inaccuracy</translation>
    </message>
    <message>
        <source>Ungenauer als zuvor: %1 statt %2</source>
        <translation>Less accurate than before: %1, down from %2</translation>
    </message>
    <message>
        <source>ungenügendes Material</source>
        <translation>insufficient material</translation>
    </message>
    <message>
        <source>Ungültige Antwort: %1</source>
        <translation>Invalid reply: %1</translation>
    </message>
    <message>
        <source>Ungültige Hex-Eingabe</source>
        <translation>Invalid hex input</translation>
    </message>
    <message>
        <source>Ungültiger Name: „%1“</source>
        <translation>Invalid name: “%1”</translation>
    </message>
    <message>
        <source>Variante %1 von %2</source>
        <translation>Line %1 of %2</translation>
    </message>
    <message>
        <source>Variante vorgezeigt. Jetzt selbst spielen?</source>
        <translation>That was the line. Ready to play it yourself?</translation>
    </message>
    <message>
        <source>Verbinde mit chess.com …</source>
        <translation>Connecting to chess.com…</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Vergessen</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Verloren</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Verstehen</source>
        <translation>Understand</translation>
    </message>
    <message>
        <source>Vier Stellungen, die zeigen, worum es in dieser Eröffnung geht. Spiel die Züge nach, dann erklärt dir die App die Ideen.</source>
        <translation>Four positions that show what this opening is about. Play through the moves and the app explains the ideas.</translation>
    </message>
    <message>
        <source>Vorhanden</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Vorzeigen</source>
        <translation>Show me</translation>
    </message>
    <message>
        <source>Warte auf chess.com …</source>
        <translation>Waiting for chess.com…</translation>
    </message>
    <message>
        <source>Warte auf Lichess …</source>
        <translation>Waiting for Lichess…</translation>
    </message>
    <message>
        <source>Warte, bis %1 annimmt …</source>
        <translation>Waiting for %1 to accept…</translation>
    </message>
    <message>
        <source>Wartet – Brett einschalten</source>
        <translation>Waiting – switch it on</translation>
    </message>
    <message>
        <source>Weiter geht es mit „Lernen“.</source>
        <translation>Continue with “Learn”.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Weiß gewinnt</source>
        <translation>White wins</translation>
    </message>
    <message>
        <source>Wie System</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>wieder %1</source>
        <translation>again %1</translation>
    </message>
    <message numerus="yes">
        <source>Wiederholung beendet: %1 von %n Varianten ohne Fehler.</source>
        <translation>
            <numerusform>Review finished: %1 of %n line without a mistake.</numerusform>
            <numerusform>Review finished: %1 of %n lines without a mistake.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wiederholung starten</source>
        <translation>Start review</translation>
    </message>
    <message>
        <source>Wird bewertet …</source>
        <translation>Analysing…</translation>
    </message>
    <message>
        <source>Wird zurückgesetzt</source>
        <translation>Resetting</translation>
    </message>
    <message>
        <source>Wirkt nach einem Neustart der App.</source>
        <translation>Takes effect when the app is started again.</translation>
    </message>
    <message>
        <source>Wähle links eine Partie aus.</source>
        <translation>Choose a game on the left.</translation>
    </message>
    <message>
        <source>z. B. 21 01 00 oder 0x29,0x01,0x00</source>
        <translation>e.g. 21 01 00 or 0x29,0x01,0x00</translation>
    </message>
    <message>
        <source>zeigt die möglichen Züge</source>
        <translation>shows its legal moves</translation>
    </message>
    <message>
        <source>Zeit abgelaufen</source>
        <translation>out of time</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>Zentrum, Entwicklung, Rochade – die Regeln hinter jeder Eröffnung.</source>
        <translation>Centre, development, castling – the rules behind every opening.</translation>
    </message>
    <message>
        <source>Zieh den Gegnerzug nach (die Lichter zeigen ihn).</source>
        <translation>Make your opponent&apos;s move (the lights show it).</translation>
    </message>
    <message>
        <source>Zieh die Züge nach, die auf dem Brett leuchten.</source>
        <translation>Play the moves that light up on the board.</translation>
    </message>
    <message>
        <source>Zu diesem Zug springen</source>
        <translation>Go to this move</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Zufälliger Gegner auf chess.com.</source>
        <translation>A random opponent on chess.com.</translation>
    </message>
    <message>
        <source>Zufälliger Gegner. Über die Board-API sind nur Schnellschach und langsamer erlaubt.</source>
        <translation>A random opponent. The Board API allows only rapid and slower games.</translation>
    </message>
    <message>
        <source>Zug %1 abgelehnt: %2</source>
        <translation>Move %1 was refused: %2</translation>
    </message>
    <message>
        <source>Zug behalten</source>
        <translation>Keep move</translation>
    </message>
    <message>
        <source>Zug erkannt: %1</source>
        <translation>Move detected: %1</translation>
    </message>
    <message>
        <source>Zug erkannt: %1 – Uhr drücken</source>
        <translation>Move detected: %1 – press the clock</translation>
    </message>
    <message>
        <source>Zug vor (→)</source>
        <translation>Next move (→)</translation>
    </message>
    <message>
        <source>Zug zurück (←)</source>
        <translation>Previous move (←)</translation>
    </message>
    <message>
        <source>Zughinweise beim Anheben</source>
        <translation>Move hints when lifting a piece</translation>
    </message>
    <message>
        <source>Zughinweise beim Anheben und Zurückstellen</source>
        <translation>Move hints when a piece is lifted and put back</translation>
    </message>
    <message>
        <source>Zugliste</source>
        <translation>Move list</translation>
    </message>
    <message>
        <source>Zum Anfang (Pos1)</source>
        <translation>To the start (Home)</translation>
    </message>
    <message>
        <source>Zum Ende (Ende)</source>
        <translation>To the end (End)</translation>
    </message>
    <message>
        <source>Zurück zur Partie</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>Zurückgenommen – finde einen besseren Zug.</source>
        <translation>Taken back – find a better move.</translation>
    </message>
    <message>
        <source>Zurückgenommen.</source>
        <translation>Taken back.</translation>
    </message>
    <message>
        <source>Zurücknehmen erkannt …</source>
        <translation>Takeback detected…</translation>
    </message>
    <message>
        <source>Zurückziehen</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>ZÜGE</source>
        <translation>MOVES</translation>
    </message>
    <message>
        <source>Züge auf dem Brett zurückziehen</source>
        <translation>Take moves back on the board</translation>
    </message>
    <message>
        <source>Über Tavirel</source>
        <translation>About Tavirel</translation>
    </message>
    <message>
        <source>übermorgen</source>
        <translation>in 2 days</translation>
    </message>
    <message>
        <source>– noch keine Daten –</source>
        <translation>– no data yet –</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Partie</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Brett</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>Über &amp;Tavirel</source>
        <translation>&amp;About Tavirel</translation>
    </message>
    <message>
        <source>&amp;Einstellungen …</source>
        <translation>&amp;Settings…</translation>
    </message>
    <message>
        <source>Tavirel &amp;beenden</source>
        <translation>&amp;Quit Tavirel</translation>
    </message>
    <message>
        <source>&amp;Neue Partie</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>Fenster &amp;schließen</source>
        <translation>&amp;Close window</translation>
    </message>
    <message>
        <source>Partie &amp;beenden</source>
        <translation>&amp;End game</translation>
    </message>
    <message>
        <source>&amp;Remis anbieten</source>
        <translation>Offer &amp;draw</translation>
    </message>
    <message>
        <source>&amp;Aufgeben</source>
        <translation>&amp;Resign</translation>
    </message>
    <message>
        <source>&amp;Fehlerhaften Zug behalten</source>
        <translation>&amp;Keep the move anyway</translation>
    </message>
    <message>
        <source>PGN &amp;kopieren</source>
        <translation>Copy &amp;PGN</translation>
    </message>
    <message>
        <source>Ansicht &amp;drehen</source>
        <translation>&amp;Flip board</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>Mit gespeichertem Brett &amp;verbinden</source>
        <translation>&amp;Connect to saved board</translation>
    </message>
    <message>
        <source>&amp;Herz zeigen</source>
        <translation>Show &amp;heart</translation>
    </message>
    <message>
        <source>&amp;Akkustand abfragen</source>
        <translation>Check &amp;battery level</translation>
    </message>
    <message>
        <source>&amp;Entwicklerkonsole</source>
        <translation>De&amp;veloper console</translation>
    </message>
    <message>
        <source>&amp;Coach bewertet jeden Zug</source>
        <translation>&amp;Coach grades every move</translation>
    </message>
    <message>
        <source>Nach Fehlern &amp;zurücknehmen lassen</source>
        <translation>Ask for a &amp;takeback after mistakes</translation>
    </message>
    <message>
        <source>Zug&amp;hinweise beim Anheben</source>
        <translation>Move &amp;hints when lifting a piece</translation>
    </message>
    <message>
        <source>&amp;Bewertungsbalken</source>
        <translation>&amp;Evaluation bar</translation>
    </message>
    <message>
        <source>Gegnerzüge &amp;ansagen</source>
        <translation>&amp;Announce opponent&apos;s moves</translation>
    </message>
    <message>
        <source>Abweichungen per &amp;LED zeigen</source>
        <translation>Show mismatches with the &amp;LEDs</translation>
    </message>
    <message>
        <source>Auf %1 ö&amp;ffnen</source>
        <translation>&amp;Open on %1</translation>
    </message>
    <message>
        <source>&amp;Warten abbrechen</source>
        <translation>&amp;Stop waiting</translation>
    </message>
    <message>
        <source>Mit %1 &amp;verbinden</source>
        <translation>&amp;Connect to %1</translation>
    </message>
    <message>
        <source>Brett &amp;suchen …</source>
        <translation>&amp;Find board…</translation>
    </message>
    <message>
        <source>Gespeichertes Brett ver&amp;gessen</source>
        <translation>Forget sa&amp;ved board</translation>
    </message>
    <message>
        <source>&amp;Löschen …</source>
        <translation>&amp;Delete…</translation>
    </message>
    <message>
        <source>Engine antwortet nicht</source>
        <translation>The engine is not responding</translation>
    </message>
    <message>
        <source>Gegner antwortet nicht – nimm deinen Zug zurück</source>
        <translation>Opponent is not answering – take your move back</translation>
    </message>
    <message>
        <source>Gegner antwortet nicht</source>
        <translation>Opponent is not answering</translation>
    </message>
    <message>
        <source>Lichess sendet eine Zeile von über 1 MiB.</source>
        <translation>Lichess sent a line of more than 1 MiB.</translation>
    </message>
    <message>
        <source>Lichess bittet, eine Minute zu warten</source>
        <translation>Lichess asks us to wait a minute</translation>
    </message>
    <message>
        <source>Herausforderung an %1 ist abgelaufen</source>
        <translation>The challenge to %1 has expired</translation>
    </message>
    <message>
        <source>Suche ohne Gegner beendet</source>
        <translation>The search ended without an opponent</translation>
    </message>
    <message>
        <source>Partien werden gelesen …</source>
        <translation>Reading games …</translation>
    </message>
    <message>
        <source>Stockfish mit sehr geringer Rechentiefe – deutlich schwächer als %1 Elo, spielt aber eher zufällig als menschlich.</source>
        <translation>Stockfish at a very low depth – much weaker than %1 Elo, but its play is more random than human.</translation>
    </message>
    <message>
        <source>Statt Maia spielt Stockfish in ähnlicher Stärke. %1</source>
        <translation>Stockfish of a similar strength plays instead of Maia. %1</translation>
    </message>
    <message>
        <source>Lichess hat die Verbindung ohne Antwort getrennt.</source>
        <translation>Lichess closed the connection without an answer.</translation>
    </message>
    <message>
        <source>Token ungültig oder abgelaufen. Erstelle auf %1 ein neues Token und melde dich damit an.</source>
        <translation>The token is invalid or has expired. Create a new one on %1 and log in with it.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>Kein freier Speicherplatz</source>
        <translation>No free disk space</translation>
    </message>
    <message>
        <source>Keine Berechtigung</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>Fehler beim Zugriff auf den Datenträger</source>
        <translation>The disk could not be accessed</translation>
    </message>
    <message>
        <source>%1 ist zu groß</source>
        <translation>%1 is too large</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n Züge</source>
        <translation>
            <numerusform>%1 · %n move</numerusform>
            <numerusform>%1 · %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Züge</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Seite von chess.com antwortet nicht – die Verbindung wird wiederhergestellt.</source>
        <translation>The chess.com page is not answering – the connection is being restored.</translation>
    </message>
    <message>
        <source>Verbindung zu Lichess unterbrochen – sie wird wiederhergestellt.</source>
        <translation>The connection to Lichess is lost – it is being restored.</translation>
    </message>
    <message>
        <source>Die Uhren laufen auf chess.com weiter.</source>
        <translation>The clocks keep running on chess.com.</translation>
    </message>
    <message>
        <source>Die Uhren laufen auf Lichess weiter.</source>
        <translation>The clocks keep running on Lichess.</translation>
    </message>
    <message>
        <source>Kein Brett verbunden – schalte dein Brett ein und wähle im Menü der Statuskarte unten in der Seitenleiste „Brett suchen …“.</source>
        <translation>No board connected – switch your board on and choose “Find board…” in the menu of the status card at the bottom of the sidebar.</translation>
    </message>
    <message>
        <source>Der Coach antwortet nicht und setzt bis zur nächsten Partie aus – es geht ohne Bewertung weiter.</source>
        <translation>The coach does not answer and sits out until the next game – play goes on without grades.</translation>
    </message>
    <message>
        <source>Keine Bluetooth-Berechtigung: Gruppe „bluetooth“ nötig, dann neu anmelden</source>
        <translation>No Bluetooth permission: join the group “bluetooth”, then log in again</translation>
    </message>
    <message>
        <source>Kein Bluetooth gefunden: Adapter anschließen, Paket „bluez“ installieren</source>
        <translation>No Bluetooth found: plug in an adapter, install the package “bluez”</translation>
    </message>
    <message>
        <source>Bluetooth ist aus: in den Einstellungen des Systems einschalten</source>
        <translation>Bluetooth is off: switch it on in the system settings</translation>
    </message>
    <message>
        <source>Wenn du jetzt beendest, geht es verloren. Schaffe Platz auf dem Datenträger und versuche es erneut.</source>
        <translation>If you quit now, it is lost. Free some space on the disk and try again.</translation>
    </message>
    <message>
        <source>Nicht alles ist gespeichert</source>
        <translation>Not everything is saved</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Trotzdem beenden</source>
        <translation>Quit anyway</translation>
    </message>
    <message>
        <source>Eine Partie ist noch nicht gespeichert: %1</source>
        <translation>A game is not saved yet: %1</translation>
    </message>
    <message>
        <source>%1 Partien sind noch nicht gespeichert: %2</source>
        <translation>%1 games are not saved yet: %2</translation>
    </message>
    <message>
        <source>Der Lernstand ist noch nicht gespeichert: %1</source>
        <translation>Your course progress is not saved yet: %1</translation>
    </message>
    <message>
        <source>Erneut speichern</source>
        <translation>Save again</translation>
    </message>
    <message>
        <source>Schaffe Platz auf dem Datenträger oder behebe die Ursache – Tavirel versucht es von selbst wieder.</source>
        <translation>Free some space on the disk or remove the cause – Tavirel keeps trying by itself.</translation>
    </message>
    <message>
        <source>Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation>Settings could not be saved: %1</translation>
    </message>
    <message>
        <source>Nicht gelöscht: %1</source>
        <translation>Not deleted: %1</translation>
    </message>
    <message>
        <source>Noch nicht gespeichert: %1</source>
        <translation>Not saved yet: %1</translation>
    </message>
    <message>
        <source>Anmeldung in %1 s – Lichess bittet um eine Pause</source>
        <translation>Logging in in %1 s – Lichess asks for a pause</translation>
    </message>
    <message>
        <source>Anmeldung bei %1 …</source>
        <translation>Logging in to %1 …</translation>
    </message>
    <message>
        <source>Suche beginnt in %1 s – Lichess bittet um eine Pause</source>
        <translation>The search begins in %1 s – Lichess asks for a pause</translation>
    </message>
    <message>
        <source>Herausforderung an %1 geht in %2 s hinaus – Lichess bittet um eine Pause</source>
        <translation>The challenge to %1 goes out in %2 s – Lichess asks for a pause</translation>
    </message>
    <message>
        <source>Partie wird in %1 s erstellt – Lichess bittet um eine Pause</source>
        <translation>The game is created in %1 s – Lichess asks for a pause</translation>
    </message>
    <message>
        <source>Tavirel läuft bereits, antwortet aber nicht. Beende das laufende Tavirel, zum Beispiel in der Systemüberwachung, und starte es dann erneut.</source>
        <translation>Tavirel is already running but does not answer. End the running Tavirel, for example in the system monitor, and then start it again.</translation>
    </message>
    <message>
        <source>Bluetooth ist nicht eingeschaltet (%1)</source>
        <translation>Bluetooth is not on (%1)</translation>
    </message>
    <message>
        <source>Suche gestartet</source>
        <translation>Scan started</translation>
    </message>
    <message>
        <source>Verbinde mit %1 (%2)</source>
        <translation>Connecting to %1 (%2)</translation>
    </message>
    <message>
        <source>Verbinde mit gespeichertem Brett %1</source>
        <translation>Connecting to the saved board %1</translation>
    </message>
    <message>
        <source>Gespeichertes Brett nicht bekannt – Suche gestartet</source>
        <translation>Saved board not known – scan started</translation>
    </message>
    <message>
        <source>Nicht verbunden – nichts gesendet</source>
        <translation>Not connected – nothing sent</translation>
    </message>
    <message>
        <source>Gefunden: %1  RSSI %2</source>
        <translation>Found: %1  RSSI %2</translation>
    </message>
    <message>
        <source>Verbunden. Max. Schreiblänge: %1 Byte</source>
        <translation>Connected. Longest write: %1 bytes</translation>
    </message>
    <message>
        <source>Verbindung fehlgeschlagen: %1</source>
        <translation>Connection failed: %1</translation>
    </message>
    <message>
        <source>Getrennt: %1</source>
        <translation>Disconnected: %1</translation>
    </message>
    <message>
        <source>Getrennt</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Notifications aktiv</source>
        <translation>Notifications on</translation>
    </message>
    <message>
        <source>Notifications aus</source>
        <translation>Notifications off</translation>
    </message>
    <message>
        <source>Notify fehlgeschlagen: %1</source>
        <translation>Notify failed: %1</translation>
    </message>
    <message>
        <source>Schreiben fehlgeschlagen: %1</source>
        <translation>Write failed: %1</translation>
    </message>
    <message>
        <source>Akku abfragen</source>
        <translation>Read battery</translation>
    </message>
    <message>
        <source>Herz</source>
        <translation>Heart</translation>
    </message>
    <message>
        <source>   (Akku %1 %%2)</source>
        <translation>   (battery %1 %%2)</translation>
    </message>
    <message>
        <source>, lädt</source>
        <translation>, charging</translation>
    </message>
    <message>
        <source>   [%1 Byte]</source>
        <translation>   [%1 bytes]</translation>
    </message>
    <message>
        <source>Schachuhr: Verbindung fehlgeschlagen</source>
        <translation>Chess clock: connection failed</translation>
    </message>
    <message>
        <source>Schachuhr getrennt</source>
        <translation>Chess clock disconnected</translation>
    </message>
    <message>
        <source>Schachuhr gefunden: %1</source>
        <translation>Chess clock found: %1</translation>
    </message>
    <message>
        <source>Schachuhr: Befehl abgelehnt (%1)</source>
        <translation>Chess clock: command refused (%1)</translation>
    </message>
    <message>
        <source>Schachuhr: %1</source>
        <translation>Chess clock: %1</translation>
    </message>
    <message>
        <source>Fehler</source>
        <comment>an error that the clock reports</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Schachuhr: Gateway hat keine Verbindung zur Uhr</source>
        <translation>Chess clock: the gateway has no link to the clock</translation>
    </message>
    <message>
        <source>Schachuhr bereit</source>
        <translation>Chess clock ready</translation>
    </message>
    <message>
        <source>manuell</source>
        <translation>by hand</translation>
    </message>
    <message>
        <source>chess.com: Partie erkannt, du spielst %1 gegen %2</source>
        <translation>chess.com: game found, you play %1 against %2</translation>
    </message>
    <message>
        <source>chess.com: Zug %1</source>
        <translation>chess.com: move %1</translation>
    </message>
    <message>
        <source>chess.com hat %1 nicht übernommen</source>
        <translation>chess.com did not take %1</translation>
    </message>
    <message>
        <source>chess.com: %1</source>
        <translation>chess.com: %1</translation>
    </message>
    <message>
        <source>chess.com: suche Gegner für %1, gewertet</source>
        <translation>chess.com: seeking an opponent for %1, rated</translation>
    </message>
    <message>
        <source>chess.com: suche Gegner für %1</source>
        <translation>chess.com: seeking an opponent for %1</translation>
    </message>
    <message>
        <source>chess.com: starte Partie gegen %1</source>
        <translation>chess.com: starting a game against %1</translation>
    </message>
    <message>
        <source>chess.com: Partie nicht mehr sichtbar</source>
        <translation>chess.com: game no longer shown</translation>
    </message>
    <message>
        <source>Schachuhr: deine Seite ist links</source>
        <translation>Chess clock: your side is the left one</translation>
    </message>
    <message>
        <source>Schachuhr: deine Seite ist rechts</source>
        <translation>Chess clock: your side is the right one</translation>
    </message>
    <message>
        <source>Coach setzt für diese Partie aus: %1</source>
        <translation>Coach sits this game out: %1</translation>
    </message>
    <message>
        <source>Coach: %1 – %2 (−%3 %)</source>
        <translation>Coach: %1 – %2 (−%3 %)</translation>
    </message>
    <message>
        <source>Unbekannter Zug von Lichess: %1</source>
        <translation>Unknown move from Lichess: %1</translation>
    </message>
    <message>
        <source>Gegner zieht %1 (%2)</source>
        <translation>Opponent plays %1 (%2)</translation>
    </message>
    <message>
        <source>Ergebnis: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Partie im Verlauf gespeichert</source>
        <translation>Game saved in the history</translation>
    </message>
    <message>
        <source>Partie konnte nicht gespeichert werden: %1</source>
        <translation>Game could not be saved: %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Suche abgebrochen</source>
        <translation>Search called off</translation>
    </message>
    <message>
        <source>PGN kopiert</source>
        <translation>PGN copied</translation>
    </message>
    <message>
        <source>Partie-Stream unterbrochen: %1</source>
        <translation>Game stream cut: %1</translation>
    </message>
    <message>
        <source>Verbindung zu Lichess unterbrochen</source>
        <translation>Link to Lichess lost</translation>
    </message>
    <message>
        <source>Gegner hat die Partie verlassen</source>
        <translation>Opponent has left the game</translation>
    </message>
    <message>
        <source>Verbindung zu Lichess wiederhergestellt</source>
        <translation>Link to Lichess back</translation>
    </message>
    <message>
        <source>Sende Zug %1</source>
        <translation>Sending move %1</translation>
    </message>
    <message>
        <source>Antwort auf Zug %1 verloren: %2</source>
        <translation>Answer to move %1 lost: %2</translation>
    </message>
    <message>
        <source>Angemeldet als %1</source>
        <translation>Logged in as %1</translation>
    </message>
    <message>
        <source>Event-Stream unterbrochen: %1 – neuer Versuch in %2 s</source>
        <translation>Event stream cut: %1 – trying again in %2 s</translation>
    </message>
    <message>
        <source>Partie %1 (%2) wird nicht übernommen</source>
        <translation>Game %1 (%2) is not taken over</translation>
    </message>
    <message>
        <source>Partie %1 wird nicht übernommen: Lichess nimmt darin keine Züge vom Brett an</source>
        <translation>Game %1 is not taken over: Lichess takes no moves from a board in it</translation>
    </message>
    <message>
        <source>Weitere laufende Partie ignoriert: %1</source>
        <translation>Another running game left alone: %1</translation>
    </message>
    <message>
        <source>Partie gestartet: %1, du spielst %2</source>
        <translation>Game started: %1, you play %2</translation>
    </message>
    <message>
        <source>Partie gegen Stockfish Stufe %1 erstellt: %2</source>
        <translation>Game against Stockfish level %1 created: %2</translation>
    </message>
    <message>
        <source>Herausforderung an %1 (%2) gesendet – warte auf Annahme …</source>
        <translation>Challenge to %1 (%2) sent – waiting for it to be accepted …</translation>
    </message>
    <message>
        <source>Herausforderung an %1 beendet: %2</source>
        <translation>Challenge to %1 ended: %2</translation>
    </message>
    <message>
        <source>ohne Antwort</source>
        <translation>without an answer</translation>
    </message>
    <message>
        <source>Herausforderung zurückgezogen</source>
        <translation>Challenge withdrawn</translation>
    </message>
    <message>
        <source>Suche Gegner für %1, gewertet …</source>
        <translation>Seeking an opponent for %1, rated …</translation>
    </message>
    <message>
        <source>Suche Gegner für %1 …</source>
        <translation>Seeking an opponent for %1 …</translation>
    </message>
    <message>
        <source>Suche vom Server beendet</source>
        <translation>Seek ended by the server</translation>
    </message>
    <message>
        <source>Bester Zug konnte nicht ermittelt werden: %1</source>
        <translation>Best move could not be found: %1</translation>
    </message>
    <message>
        <source>Offline-Partie gegen %1, du spielst %2</source>
        <translation>Offline game against %1, you play %2</translation>
    </message>
    <message>
        <source>%1 lehnt das Remis ab</source>
        <translation>%1 declines the draw</translation>
    </message>
    <message>
        <source>%1 Halbzüge zurückgenommen</source>
        <translation>%1 half-moves taken back</translation>
    </message>
    <message>
        <source>Engine wird neu gestartet: %1</source>
        <translation>Engine is started again: %1</translation>
    </message>
    <message>
        <source>Bewertung fehlgeschlagen: %1</source>
        <translation>Evaluation failed: %1</translation>
    </message>
    <message>
        <source>Coach: Zug %1 zurückgenommen – neuer Versuch</source>
        <translation>Coach: move %1 taken back – new try</translation>
    </message>
    <message>
        <source>Herz zeigen</source>
        <translation>Show heart</translation>
    </message>
    <message>
        <source>Echtzeit-Stellung an</source>
        <translation>Live position on</translation>
    </message>
    <message>
        <source>Echtzeit-Stellung aktivieren</source>
        <translation>Turn on live position</translation>
    </message>
    <message>
        <source>%1 ist nicht der Kurszug. Zieh die Figur zurück, dann zeigt dir die App den richtigen Zug.</source>
        <translation>%1 is not the course move. Take it back, and the app will show you the right one.</translation>
    </message>
    <message>
        <source>Stockfish, lc0 und die Maia-Netze werden getrennt von der App installiert; wie, steht unter „Engines“ in %1.</source>
        <translation>Stockfish, lc0 and the Maia networks are installed apart from the program; how is told under “Engines” in %1.</translation>
    </message>
    <message>
        <source>lc0 fehlt – wie du es baust und einrichtest, steht unter „Engines“ in %1.</source>
        <translation>lc0 is missing – how to build and add it is told under “Engines” in %1.</translation>
    </message>
    <message>
        <source>Stockfish fehlt – installiere das Paket „stockfish“; mehr unter „Engines“ in %1.</source>
        <translation>Stockfish is missing – install the package “stockfish”; more under “Engines” in %1.</translation>
    </message>
    <message>
        <source>Maia-Netz %1 fehlt – wohin es gehört, steht unter „Engines“ in %2.</source>
        <translation>Maia network %1 is missing – where it goes is told under “Engines” in %2.</translation>
    </message>
    <message>
        <source>Stell die Grundstellung auf</source>
        <translation>Set up the starting position</translation>
    </message>
    <message>
        <source>Stell die Stellung nach %1 auf</source>
        <translation>Set up the position after %1</translation>
    </message>
    <message>
        <source>Maia antwortet nicht – prüf lc0 und das Maia-Netz (README, Abschnitt „Engines“)</source>
        <translation>Maia does not answer – check lc0 and the Maia network (README, section “Engines”)</translation>
    </message>
    <message>
        <source>Die Stellung hat nicht acht Reihen zu je acht Feldern.</source>
        <translation>The position does not have eight ranks of eight squares.</translation>
    </message>
    <message>
        <source>Die Stellung hat nicht genau einen weißen und einen schwarzen König.</source>
        <translation>The position does not have exactly one white and one black king.</translation>
    </message>
    <message>
        <source>In der Stellung ist weder Weiß (w) noch Schwarz (b) am Zug.</source>
        <translation>In the position neither White (w) nor Black (b) is to move.</translation>
    </message>
    <message>
        <source>Lichess nennt eine Ausgangsstellung, die es nicht geben kann: %1</source>
        <translation>Lichess names a start position that cannot be: %1</translation>
    </message>
    <message>
        <source>Verbindung zu Lichess unterbrochen – sie wird wiederhergestellt. Bis dahin kann keine Partie beginnen.</source>
        <translation>The connection to Lichess is lost – it is being restored. Until then no game can begin.</translation>
    </message>
    <message>
        <source>chess.com: Seite antwortet nicht</source>
        <translation>chess.com: the page is not answering</translation>
    </message>
    <message>
        <source>chess.com: Seite antwortet wieder</source>
        <translation>chess.com: the page is answering again</translation>
    </message>
    <message>
        <source>Anmeldung abgebrochen</source>
        <translation>Login called off</translation>
    </message>
    <message>
        <source>Event-Stream wiederhergestellt</source>
        <translation>Event stream restored</translation>
    </message>
</context>
</TS>
