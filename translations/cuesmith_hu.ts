<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>FormAbout</name>
    <message>
        <source>About Cuesmith 2.3</source>
        <translation>A Cuesmith 2.3 névjegye</translation>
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
        <translation>A Cuesmith 2.3 csak MicroDVD-feliratfájlokat támogat.

Ha azt szeretné, hogy a feliratok a mostaninál később jelenjenek meg, írjon pozitív értéket a szerkesztőmezőbe.

Ha azt szeretné, hogy a feliratok a mostaninál korábban jelenjenek meg, írjon negatív értéket a szerkesztőmezőbe.

Ha a film gyorsabban vagy lassabban megy, mint a feliratok, elég a szerkesztőmezőben a szám után &quot;%&quot; jelet írni (idézőjelek nélkül), és a felirat #%-kal gyorsabb vagy lassabb lesz, mint korábban. Megadhatja a bemeneti és a kimeneti képkockasebességet is, és a Cuesmith 2.3 kiszámítja a százalékos különbséget. Ezt még nem próbálták ki, de működnie kellene.

Ha a feliratok túl gyorsan mennek, használjon pozitív értéket.

Ha a feliratok túl lassan mennek, használjon negatív értéket.

A javaslatokat és a kritikát szívesen fogadjuk: hogy hová küldje őket, azt a Cuesmith-hez mellékelt README (telepítve: /usr/share/doc/cuesmith/README.md) „Reporting a problem” szakasza írja le.
</translation>
    </message>
</context>
<context>
    <name>FormCuesmith</name>
    <message>
        <source>Sync to film...</source>
        <translation>Szinkronizálás a filmhez...</translation>
    </message>
    <message>
        <source>Find the shift and the frame rate from the film&apos;s speech</source>
        <translation>Az eltolás és a képkockasebesség megkeresése a film beszédéből</translation>
    </message>
    <message>
        <source>Input file information</source>
        <translation>A bemeneti fájl adatai</translation>
    </message>
    <message>
        <source>Input-file</source>
        <translation>Bemeneti fájl</translation>
    </message>
    <message>
        <source>Input filename</source>
        <translation>A bemeneti fájl neve</translation>
    </message>
    <message>
        <source>Input directory</source>
        <translation>Bemeneti mappa</translation>
    </message>
    <message>
        <source>Input drive</source>
        <translation>Bemeneti meghajtó</translation>
    </message>
    <message>
        <source>Output file information</source>
        <translation>A kimeneti fájl adatai</translation>
    </message>
    <message>
        <source>Output-file</source>
        <translation>Kimeneti fájl</translation>
    </message>
    <message>
        <source>Output filename</source>
        <translation>A kimeneti fájl neve</translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation>Kimeneti mappa</translation>
    </message>
    <message>
        <source>Output drive</source>
        <translation>Kimeneti meghajtó</translation>
    </message>
    <message>
        <source>Make the output file</source>
        <translation>A kimeneti fájl létrehozása</translation>
    </message>
    <message>
        <source>Make output</source>
        <translation>Kimenet létrehozása</translation>
    </message>
    <message>
        <source>File extensions</source>
        <translation>Fájlkiterjesztések</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|Subtitle files (*.sub)|*.sub|All files (*.*)|*.*</source>
        <extracomment>Each file type is a description and its mask, separated by |: translate the descriptions only, short enough for the narrow selector.</extracomment>
        <translation>Szöveg (*.txt)|*.txt|Felirat (*.sub)|*.sub|Minden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Not needed if you just want to make the subtitle come earlier or later</source>
        <translation>Nem szükséges, ha csak korábbra vagy későbbre szeretné tenni a feliratot</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Input framerate</source>
        <extracomment>Two short lines at most: the label wraps between the frame-rate field and the file type.</extracomment>
        <translation>Bemeneti képkocka/mp</translation>
    </message>
    <message>
        <source>Output framerate</source>
        <extracomment>Two short lines at most: the label wraps between the frame-rate field and the button.</extracomment>
        <translation>Kimeneti képkocka/mp</translation>
    </message>
</context>
<context>
    <name>cuesmith::CommandLineFile</name>
    <message>
        <source>Cannot open %1: no such file or folder.</source>
        <translation>%1 nem nyitható meg: nincs ilyen fájl vagy mappa.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
</context>
<context>
    <name>cuesmith::FilmFiles</name>
    <message>
        <source>Films and sound</source>
        <extracomment>A file type of the film dialog, shown before its masks; without &quot;|&quot;, which separates them.</extracomment>
        <translation>Filmek és hangfájlok</translation>
    </message>
    <message>
        <source>Subtitle files in sync with the film</source>
        <extracomment>A file type of the film dialog, without &quot;|&quot;.</extracomment>
        <translation>A filmmel szinkronban lévő feliratfájlok</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>A file type of the film dialog, without &quot;|&quot;.</extracomment>
        <translation>Minden fájl</translation>
    </message>
</context>
<context>
    <name>cuesmith::SyncAnswerText</name>
    <message>
        <source>1 frame</source>
        <translation>1 képkocka</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n képkocka</numerusform>
        </translation>
    </message>
    <message>
        <source>The subtitles start in time with the reference&apos;s frames.</source>
        <translation>A feliratok a minta képkockáihoz képest időben kezdődnek.</translation>
    </message>
    <message>
        <source>The subtitles are %1 late in the reference&apos;s frames.</source>
        <translation>A feliratok késése a minta képkockáihoz képest: %1.</translation>
    </message>
    <message>
        <source>The subtitles are %1 early in the reference&apos;s frames.</source>
        <translation>A feliratok sietése a minta képkockáihoz képest: %1.</translation>
    </message>
    <message>
        <source>Their frames are counted %1/%2 times as fast.</source>
        <translation>Képkockáik számlálási sebességének szorzója: %1/%2.</translation>
    </message>
    <message>
        <source>The subtitles are already in sync with the film, at its %1 frames a second.</source>
        <translation>A feliratok már szinkronban vannak a filmmel (%1 képkocka/mp).</translation>
    </message>
    <message>
        <source>The subtitles are %1 s late (%2) and were made for the film&apos;s %3 frames a second.</source>
        <translation>A feliratok %1 mp-et késnek (%2), és a film sebességéhez, %3 képkocka/mp-hez készültek.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s early (%2) and were made for the film&apos;s %3 frames a second.</source>
        <translation>A feliratok %1 mp-et sietnek (%2), és a film sebességéhez, %3 képkocka/mp-hez készültek.</translation>
    </message>
    <message>
        <source>The subtitles start in time and were made for %1 frames a second; the film runs at %2.</source>
        <translation>A feliratok időben kezdődnek, és %1 képkocka/mp-hez készültek; a film sebessége %2 képkocka/mp.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s late (%2) and were made for %3 frames a second; the film runs at %4.</source>
        <translation>A feliratok %1 mp-et késnek (%2), és %3 képkocka/mp-hez készültek; a film sebessége %4 képkocka/mp.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s early (%2) and were made for %3 frames a second; the film runs at %4.</source>
        <translation>A feliratok %1 mp-et sietnek (%2), és %3 képkocka/mp-hez készültek; a film sebessége %4 képkocka/mp.</translation>
    </message>
    <message>
        <source>Confidence %1 (score %2 against %3 at the next best offset).</source>
        <translation>Megbízhatóság: %1 (pontszám: %2, a következő legjobb eltolásnál %3).</translation>
    </message>
    <message>
        <source>No confident match was found between the subtitles and %1 (confidence %2).</source>
        <translation>Nem található biztos egyezés a feliratok és a(z) %1 között (megbízhatóság: %2).</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Semmi sem lett kiírva.</translation>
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
        <translation>nem indítható: %1</translation>
    </message>
    <message>
        <source>cannot be read: its reading stopped</source>
        <translation>nem olvasható: a beolvasás megszakadt</translation>
    </message>
    <message>
        <source>stopped without an answer (exit status %1)</source>
        <translation>válasz nélkül leállt (kilépési kód: %1)</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 beolvasása...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>cuesmith::TFormCuesmith</name>
    <message>
        <source>Number of frames you want to add to the output.
Use positive values to make the subtitles come later.
Use negative values to make the subtitles come earlier.</source>
        <translation>A kimenethez hozzáadandó képkockák száma.
Pozitív értékkel a feliratok később jelennek meg.
Negatív értékkel a feliratok korábban jelennek meg.</translation>
    </message>
    <message>
        <source>Input-file not found</source>
        <translation>A bemeneti fájl nem található</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message>
        <source>Output-file already exists.<byte value="xd"/>
Overwrite?</source>
        <translation>A kimeneti fájl már létezik.<byte value="xd"/>
Felülírja?</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>A fájl létezik</translation>
    </message>
    <message>
        <source>Output-file successfully created.</source>
        <translation>A kimeneti fájl sikeresen elkészült.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>The sync program</source>
        <translation>A szinkronizáló program</translation>
    </message>
    <message>
        <source>Make the output with this?</source>
        <translation>Létrehozza ezzel a kimeneti fájlt?</translation>
    </message>
    <message>
        <source>This Cuesmith was built without the sync to the film.<byte value="xd"/>
Nothing was written.</source>
        <translation>Ez a Cuesmith a filmhez szinkronizálás nélkül készült.<byte value="xd"/>
Semmi sem lett kiírva.</translation>
    </message>
    <message>
        <source>Sync to film</source>
        <translation>Szinkronizálás a filmhez</translation>
    </message>
</context>
<context>
    <name>cuesmith::WindowCommandLine</name>
    <message>
        <source>Try &apos;cuesmith --help&apos; for more information.</source>
        <translation>További információ: „cuesmith --help”.</translation>
    </message>
    <message>
        <source>Re-times MicroDVD subtitle files.</source>
        <translation>MicroDVD-feliratfájlokat időzít újra.</translation>
    </message>
    <message>
        <source>A subtitle file to pick, or a folder to open, as if dropped onto the window.</source>
        <translation>Kiválasztandó feliratfájl vagy megnyitandó mappa, mintha az ablakra húzták volna.</translation>
    </message>
    <message>
        <source>more than one FILE: %1</source>
        <translation>egynél több FÁJL: %1</translation>
    </message>
</context>
</TS>
