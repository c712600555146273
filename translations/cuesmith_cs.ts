<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>FormAbout</name>
    <message>
        <source>About Cuesmith 2.3</source>
        <translation>O aplikaci Cuesmith 2.3</translation>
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
        <translation>Cuesmith 2.3 podporuje pouze soubory titulků MicroDVD.

Aby se titulky objevovaly později než nyní, zadejte do editačního pole kladnou hodnotu.

Aby se titulky objevovaly dříve než nyní, zadejte do editačního pole zápornou hodnotu.

Pokud film běží rychleji nebo pomaleji než titulky, stačí za číslo v editačním poli napsat &quot;%&quot; (bez uvozovek) a titulky se zrychlí nebo zpomalí o #%. Nebo můžete zadat vstupní a výstupní snímkování a Cuesmith 2.3 za vás rozdíl v procentech spočítá. Zatím to nebylo vyzkoušeno, ale mělo by to fungovat.

Pokud titulky běží příliš rychle, použijte kladné hodnoty.

Pokud titulky běží příliš pomalu, použijte záporné hodnoty.

Návrhy i kritika jsou vítány: kam je poslat, říká oddíl „Reporting a problem“ souboru README, který je součástí aplikace Cuesmith (nainstalován jako /usr/share/doc/cuesmith/README.md).
</translation>
    </message>
</context>
<context>
    <name>FormCuesmith</name>
    <message>
        <source>Sync to film...</source>
        <translation>Synchronizovat s filmem...</translation>
    </message>
    <message>
        <source>Find the shift and the frame rate from the film&apos;s speech</source>
        <translation>Zjistit posun a snímkovou frekvenci z řeči ve filmu</translation>
    </message>
    <message>
        <source>Input file information</source>
        <translation>Informace o vstupním souboru</translation>
    </message>
    <message>
        <source>Input-file</source>
        <translation>Vstupní soubor</translation>
    </message>
    <message>
        <source>Input filename</source>
        <translation>Název vstupního souboru</translation>
    </message>
    <message>
        <source>Input directory</source>
        <translation>Vstupní složka</translation>
    </message>
    <message>
        <source>Input drive</source>
        <translation>Vstupní jednotka</translation>
    </message>
    <message>
        <source>Output file information</source>
        <translation>Informace o výstupním souboru</translation>
    </message>
    <message>
        <source>Output-file</source>
        <translation>Výstupní soubor</translation>
    </message>
    <message>
        <source>Output filename</source>
        <translation>Název výstupního souboru</translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation>Výstupní složka</translation>
    </message>
    <message>
        <source>Output drive</source>
        <translation>Výstupní jednotka</translation>
    </message>
    <message>
        <source>Make the output file</source>
        <translation>Vytvořit výstupní soubor</translation>
    </message>
    <message>
        <source>Make output</source>
        <translation>Vytvořit výstup</translation>
    </message>
    <message>
        <source>File extensions</source>
        <translation>Přípony souborů</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|Subtitle files (*.sub)|*.sub|All files (*.*)|*.*</source>
        <extracomment>Each file type is a description and its mask, separated by |: translate the descriptions only, short enough for the narrow selector.</extracomment>
        <translation>Text (*.txt)|*.txt|Titulky (*.sub)|*.sub|Vše (*.*)|*.*</translation>
    </message>
    <message>
        <source>Not needed if you just want to make the subtitle come earlier or later</source>
        <translation>Není potřeba, pokud chcete titulky jen posunout dříve nebo později</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Input framerate</source>
        <extracomment>Two short lines at most: the label wraps between the frame-rate field and the file type.</extracomment>
        <translation>Vstupní snímkování</translation>
    </message>
    <message>
        <source>Output framerate</source>
        <extracomment>Two short lines at most: the label wraps between the frame-rate field and the button.</extracomment>
        <translation>Výstupní snímkování</translation>
    </message>
</context>
<context>
    <name>cuesmith::CommandLineFile</name>
    <message>
        <source>Cannot open %1: no such file or folder.</source>
        <translation>%1 nelze otevřít: soubor ani složka neexistuje.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
</context>
<context>
    <name>cuesmith::FilmFiles</name>
    <message>
        <source>Films and sound</source>
        <extracomment>A file type of the film dialog, shown before its masks; without &quot;|&quot;, which separates them.</extracomment>
        <translation>Filmy a zvukové soubory</translation>
    </message>
    <message>
        <source>Subtitle files in sync with the film</source>
        <extracomment>A file type of the film dialog, without &quot;|&quot;.</extracomment>
        <translation>Soubory titulků sladěné s filmem</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>A file type of the film dialog, without &quot;|&quot;.</extracomment>
        <translation>Všechny soubory</translation>
    </message>
</context>
<context>
    <name>cuesmith::SyncAnswerText</name>
    <message>
        <source>1 frame</source>
        <translation>1 snímek</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n snímek</numerusform>
            <numerusform>%n snímky</numerusform>
            <numerusform>%n snímků</numerusform>
        </translation>
    </message>
    <message>
        <source>The subtitles start in time with the reference&apos;s frames.</source>
        <translation>Titulky začínají včas vůči snímkům předlohy.</translation>
    </message>
    <message>
        <source>The subtitles are %1 late in the reference&apos;s frames.</source>
        <translation>Titulky jsou vůči snímkům předlohy o %1 pozadu.</translation>
    </message>
    <message>
        <source>The subtitles are %1 early in the reference&apos;s frames.</source>
        <translation>Titulky jsou vůči snímkům předlohy o %1 napřed.</translation>
    </message>
    <message>
        <source>Their frames are counted %1/%2 times as fast.</source>
        <translation>Jejich snímky se počítají v poměru %1/%2.</translation>
    </message>
    <message>
        <source>The subtitles are already in sync with the film, at its %1 frames a second.</source>
        <translation>Titulky už jsou s filmem v souladu; film má %1 snímků/s.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s late (%2) and were made for the film&apos;s %3 frames a second.</source>
        <translation>Titulky se zpožďují o %1 s (%2) a byly vytvořeny pro %3 snímků/s, stejně jako film.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s early (%2) and were made for the film&apos;s %3 frames a second.</source>
        <translation>Titulky předbíhají o %1 s (%2) a byly vytvořeny pro %3 snímků/s, stejně jako film.</translation>
    </message>
    <message>
        <source>The subtitles start in time and were made for %1 frames a second; the film runs at %2.</source>
        <translation>Titulky začínají včas a byly vytvořeny pro %1 snímků/s; film má %2 snímků/s.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s late (%2) and were made for %3 frames a second; the film runs at %4.</source>
        <translation>Titulky se zpožďují o %1 s (%2) a byly vytvořeny pro %3 snímků/s; film má %4 snímků/s.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s early (%2) and were made for %3 frames a second; the film runs at %4.</source>
        <translation>Titulky předbíhají o %1 s (%2) a byly vytvořeny pro %3 snímků/s; film má %4 snímků/s.</translation>
    </message>
    <message>
        <source>Confidence %1 (score %2 against %3 at the next best offset).</source>
        <translation>Jistota %1 (skóre %2 proti %3 u dalšího nejlepšího posunu).</translation>
    </message>
    <message>
        <source>No confident match was found between the subtitles and %1 (confidence %2).</source>
        <translation>Mezi titulky a %1 nebyla nalezena jistá shoda (jistota %2).</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nic nebylo zapsáno.</translation>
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
        <translation>nelze spustit: %1</translation>
    </message>
    <message>
        <source>cannot be read: its reading stopped</source>
        <translation>nelze přečíst: čtení se přerušilo</translation>
    </message>
    <message>
        <source>stopped without an answer (exit status %1)</source>
        <translation>skončil bez odpovědi (návratový kód %1)</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Načítání %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>cuesmith::TFormCuesmith</name>
    <message>
        <source>Number of frames you want to add to the output.
Use positive values to make the subtitles come later.
Use negative values to make the subtitles come earlier.</source>
        <translation>Počet snímků, který chcete ve výstupu přičíst.
Kladné hodnoty posunou titulky později.
Záporné hodnoty posunou titulky dříve.</translation>
    </message>
    <message>
        <source>Input-file not found</source>
        <translation>Vstupní soubor nenalezen</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Output-file already exists.<byte value="xd"/>
Overwrite?</source>
        <translation>Výstupní soubor již existuje.<byte value="xd"/>
Přepsat?</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Soubor existuje</translation>
    </message>
    <message>
        <source>Output-file successfully created.</source>
        <translation>Výstupní soubor byl úspěšně vytvořen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>The sync program</source>
        <translation>Synchronizační program</translation>
    </message>
    <message>
        <source>Make the output with this?</source>
        <translation>Vytvořit podle toho výstupní soubor?</translation>
    </message>
    <message>
        <source>This Cuesmith was built without the sync to the film.<byte value="xd"/>
Nothing was written.</source>
        <translation>Tento Cuesmith byl sestaven bez synchronizace s filmem.<byte value="xd"/>
Nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>Sync to film</source>
        <translation>Synchronizace s filmem</translation>
    </message>
</context>
<context>
    <name>cuesmith::WindowCommandLine</name>
    <message>
        <source>Try &apos;cuesmith --help&apos; for more information.</source>
        <translation>Více informací získáte příkazem „cuesmith --help“.</translation>
    </message>
    <message>
        <source>Re-times MicroDVD subtitle files.</source>
        <translation>Přečasuje soubory titulků MicroDVD.</translation>
    </message>
    <message>
        <source>A subtitle file to pick, or a folder to open, as if dropped onto the window.</source>
        <translation>Soubor titulků k vybrání nebo složka k otevření, jako by byly přetaženy do okna.</translation>
    </message>
    <message>
        <source>more than one FILE: %1</source>
        <translation>více než jeden SOUBOR: %1</translation>
    </message>
</context>
</TS>
