<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FormAbout</name>
    <message>
        <source>About Cuesmith 2.3</source>
        <translation>Über Cuesmith 2.3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cuesmith 2.3 only supports MicroDVD subtitle-files.

To make the subtitles come later than they appear, use positive values in the edit field.

To make the subtitles come before they appear, use negative values in the edit field.

If the movie is going faster, or slower than the subtitles, you can just type &quot;%&quot; (no quotes) after the number in the edit field, and the subtitle will go #% faster or slower than before. Or you can type in the input framerate and the output framerate, and Cuesmith 2.3 will find the difference in percent for you. This hasen&apos;t been tested yet, but should work.

If the subtitles are going too fast, use positive values.

If the subtitles are going too slow, use negative values.

Suggestions and criticism are welcome: the section &quot;Reporting a problem&quot; of the README that comes with Cuesmith (installed as /usr/share/doc/cuesmith/README.md) says where to send them.
</source>
        <translation>Cuesmith 2.3 unterstützt nur MicroDVD-Untertiteldateien.

Damit die Untertitel später erscheinen als bisher, geben Sie im Eingabefeld positive Werte ein.

Damit die Untertitel früher erscheinen als bisher, geben Sie im Eingabefeld negative Werte ein.

Wenn der Film schneller oder langsamer läuft als die Untertitel, tippen Sie im Eingabefeld einfach &quot;%&quot; (ohne Anführungszeichen) hinter die Zahl, und die Untertitel laufen um #% schneller oder langsamer als vorher. Oder Sie geben die Bildrate der Eingabe und die der Ausgabe ein, und Cuesmith 2.3 ermittelt den Unterschied in Prozent für Sie. Das wurde noch nicht getestet, sollte aber funktionieren.

Wenn die Untertitel zu schnell laufen, verwenden Sie positive Werte.

Wenn die Untertitel zu langsam laufen, verwenden Sie negative Werte.

Vorschläge und Kritik sind willkommen: Wohin Sie sie senden, steht im Abschnitt »Reporting a problem« der README, die Cuesmith beiliegt (installiert als /usr/share/doc/cuesmith/README.md).
</translation>
    </message>
</context>
<context>
    <name>FormCuesmith</name>
    <message>
        <source>Sync to film...</source>
        <translation>Mit Film abgleichen...</translation>
    </message>
    <message>
        <source>Find the shift and the frame rate from the film&apos;s speech</source>
        <translation>Verschiebung und Bildrate aus der Sprache des Films ermitteln</translation>
    </message>
    <message>
        <source>Input file information</source>
        <translation>Angaben zur Eingabedatei</translation>
    </message>
    <message>
        <source>Input-file</source>
        <translation>Eingabedatei</translation>
    </message>
    <message>
        <source>Input filename</source>
        <translation>Name der Eingabedatei</translation>
    </message>
    <message>
        <source>Input directory</source>
        <translation>Eingabeordner</translation>
    </message>
    <message>
        <source>Input drive</source>
        <translation>Eingabelaufwerk</translation>
    </message>
    <message>
        <source>Output file information</source>
        <translation>Angaben zur Ausgabedatei</translation>
    </message>
    <message>
        <source>Output-file</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <source>Output filename</source>
        <translation>Name der Ausgabedatei</translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Output drive</source>
        <translation>Ausgabelaufwerk</translation>
    </message>
    <message>
        <source>Make the output file</source>
        <translation>Die Ausgabedatei erstellen</translation>
    </message>
    <message>
        <source>Make output</source>
        <translation>Ausgabe erstellen</translation>
    </message>
    <message>
        <source>File extensions</source>
        <translation>Dateiendungen</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|Subtitle files (*.sub)|*.sub|All files (*.*)|*.*</source>
        <extracomment>Each file type is a description and its mask, separated by |: translate the descriptions only, short enough for the narrow selector.</extracomment>
        <translation>Textdateien|*.txt|Untertitel|*.sub|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Not needed if you just want to make the subtitle come earlier or later</source>
        <translation>Nicht nötig, wenn die Untertitel nur früher oder später erscheinen sollen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Input framerate</source>
        <extracomment>Two short lines at most: the label wraps between the frame-rate field and the file type.</extracomment>
        <translation>Bildrate der Eingabe</translation>
    </message>
    <message>
        <source>Output framerate</source>
        <extracomment>Two short lines at most: the label wraps between the frame-rate field and the button.</extracomment>
        <translation>Bildrate der Ausgabe</translation>
    </message>
</context>
<context>
    <name>cuesmith::CommandLineFile</name>
    <message>
        <source>Cannot open %1: no such file or folder.</source>
        <translation>%1 kann nicht geöffnet werden: keine solche Datei und kein solcher Ordner.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>cuesmith::FilmFiles</name>
    <message>
        <source>Films and sound</source>
        <extracomment>A file type of the film dialog, shown before its masks; without &quot;|&quot;, which separates them.</extracomment>
        <translation>Filme und Audiodateien</translation>
    </message>
    <message>
        <source>Subtitle files in sync with the film</source>
        <extracomment>A file type of the film dialog, without &quot;|&quot;.</extracomment>
        <translation>Zum Film synchrone Untertiteldateien</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>A file type of the film dialog, without &quot;|&quot;.</extracomment>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>cuesmith::SyncAnswerText</name>
    <message>
        <source>1 frame</source>
        <translation>1 Bild</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>The subtitles start in time with the reference&apos;s frames.</source>
        <translation>Die Untertitel beginnen passend zu den Bildern der Vorlage.</translation>
    </message>
    <message>
        <source>The subtitles are %1 late in the reference&apos;s frames.</source>
        <translation>Die Untertitel liegen %1 hinter den Bildern der Vorlage.</translation>
    </message>
    <message>
        <source>The subtitles are %1 early in the reference&apos;s frames.</source>
        <translation>Die Untertitel liegen %1 vor den Bildern der Vorlage.</translation>
    </message>
    <message>
        <source>Their frames are counted %1/%2 times as fast.</source>
        <translation>Ihre Bilder werden %1/%2-mal so schnell gezählt.</translation>
    </message>
    <message>
        <source>The subtitles are already in sync with the film, at its %1 frames a second.</source>
        <translation>Die Untertitel sind bereits synchron zum Film (%1 Bilder pro Sekunde).</translation>
    </message>
    <message>
        <source>The subtitles are %1 s late (%2) and were made for the film&apos;s %3 frames a second.</source>
        <translation>Die Untertitel kommen %1 s zu spät (%2) und wurden wie der Film für %3 Bilder pro Sekunde erstellt.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s early (%2) and were made for the film&apos;s %3 frames a second.</source>
        <translation>Die Untertitel kommen %1 s zu früh (%2) und wurden wie der Film für %3 Bilder pro Sekunde erstellt.</translation>
    </message>
    <message>
        <source>The subtitles start in time and were made for %1 frames a second; the film runs at %2.</source>
        <translation>Die Untertitel beginnen rechtzeitig und wurden für %1 Bilder pro Sekunde erstellt; der Film läuft mit %2.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s late (%2) and were made for %3 frames a second; the film runs at %4.</source>
        <translation>Die Untertitel kommen %1 s zu spät (%2) und wurden für %3 Bilder pro Sekunde erstellt; der Film läuft mit %4.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s early (%2) and were made for %3 frames a second; the film runs at %4.</source>
        <translation>Die Untertitel kommen %1 s zu früh (%2) und wurden für %3 Bilder pro Sekunde erstellt; der Film läuft mit %4.</translation>
    </message>
    <message>
        <source>Confidence %1 (score %2 against %3 at the next best offset).</source>
        <translation>Sicherheit %1 (Wert %2 gegenüber %3 bei der nächstbesten Verschiebung).</translation>
    </message>
    <message>
        <source>No confident match was found between the subtitles and %1 (confidence %2).</source>
        <translation>Zwischen den Untertiteln und %1 wurde keine sichere Übereinstimmung gefunden (Sicherheit %2).</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A file&apos;s name, then what is wrong with it in the command line&apos;s words: &quot;film.mkv cannot be opened: ...&quot;. Where those words read as no predicate of the name, put a colon between them.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>cuesmith::SyncProgramRun</name>
    <message>
        <source>cannot be started: %1</source>
        <translation>kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>cannot be read: its reading stopped</source>
        <translation>kann nicht gelesen werden: das Lesen brach ab</translation>
    </message>
    <message>
        <source>stopped without an answer (exit status %1)</source>
        <translation>wurde ohne Antwort beendet (Exit-Status %1)</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>cuesmith::TFormCuesmith</name>
    <message>
        <source>Number of frames you want to add to the output.
Use positive values to make the subtitles come later.
Use negative values to make the subtitles come earlier.</source>
        <translation>Anzahl der Bilder, die Sie in der Ausgabe hinzufügen möchten.
Positive Werte lassen die Untertitel später erscheinen.
Negative Werte lassen die Untertitel früher erscheinen.</translation>
    </message>
    <message>
        <source>Input-file not found</source>
        <translation>Eingabedatei nicht gefunden</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Output-file already exists.<byte value="xd"/>
Overwrite?</source>
        <translation>Die Ausgabedatei existiert bereits.<byte value="xd"/>
Überschreiben?</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Datei existiert</translation>
    </message>
    <message>
        <source>Output-file successfully created.</source>
        <translation>Die Ausgabedatei wurde erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The sync program</source>
        <translation>Das Synchronisationsprogramm</translation>
    </message>
    <message>
        <source>Make the output with this?</source>
        <translation>Die Ausgabedatei damit erstellen?</translation>
    </message>
    <message>
        <source>This Cuesmith was built without the sync to the film.<byte value="xd"/>
Nothing was written.</source>
        <translation>Dieses Cuesmith wurde ohne Synchronisation zum Film gebaut.<byte value="xd"/>
Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Sync to film</source>
        <translation>Mit Film abgleichen</translation>
    </message>
</context>
<context>
    <name>cuesmith::WindowCommandLine</name>
    <message>
        <source>Try &apos;cuesmith --help&apos; for more information.</source>
        <translation>»cuesmith --help« liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>Re-times MicroDVD subtitle files.</source>
        <translation>Verschiebt die Zeiten von MicroDVD-Untertiteldateien.</translation>
    </message>
    <message>
        <source>A subtitle file to pick, or a folder to open, as if dropped onto the window.</source>
        <translation>Eine Untertiteldatei zum Auswählen oder ein Ordner zum Öffnen, wie auf das Fenster gezogen.</translation>
    </message>
    <message>
        <source>more than one FILE: %1</source>
        <translation>mehr als eine DATEI: %1</translation>
    </message>
</context>
</TS>
