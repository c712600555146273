<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FormAbout</name>
    <message>
        <source>About Cuesmith 2.3</source>
        <translation>O programie Cuesmith 2.3</translation>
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
        <translation>Cuesmith 2.3 obsługuje tylko pliki napisów MicroDVD.

Aby napisy pojawiały się później niż teraz, wpisz w polu edycji wartość dodatnią.

Aby napisy pojawiały się wcześniej niż teraz, wpisz w polu edycji wartość ujemną.

Jeśli film biegnie szybciej lub wolniej niż napisy, wystarczy wpisać w polu edycji &quot;%&quot; (bez cudzysłowów) po liczbie, a napisy przyspieszą lub zwolnią o #%. Można też wpisać wejściową i wyjściową liczbę klatek na sekundę, a Cuesmith 2.3 sam obliczy różnicę w procentach. Nie zostało to jeszcze przetestowane, ale powinno działać.

Jeśli napisy biegną za szybko, użyj wartości dodatnich.

Jeśli napisy biegną za wolno, użyj wartości ujemnych.

Sugestie i krytyka są mile widziane: dokąd je wysłać, mówi rozdział „Reporting a problem” pliku README dołączonego do programu Cuesmith (zainstalowanego jako /usr/share/doc/cuesmith/README.md).
</translation>
    </message>
</context>
<context>
    <name>FormCuesmith</name>
    <message>
        <source>Sync to film...</source>
        <translation>Synchronizuj z filmem...</translation>
    </message>
    <message>
        <source>Find the shift and the frame rate from the film&apos;s speech</source>
        <translation>Znajdź przesunięcie i liczbę klatek na sekundę z mowy w filmie</translation>
    </message>
    <message>
        <source>Input file information</source>
        <translation>Informacje o pliku wejściowym</translation>
    </message>
    <message>
        <source>Input-file</source>
        <translation>Plik wejściowy</translation>
    </message>
    <message>
        <source>Input filename</source>
        <translation>Nazwa pliku wejściowego</translation>
    </message>
    <message>
        <source>Input directory</source>
        <translation>Katalog wejściowy</translation>
    </message>
    <message>
        <source>Input drive</source>
        <translation>Napęd wejściowy</translation>
    </message>
    <message>
        <source>Output file information</source>
        <translation>Informacje o pliku wyjściowym</translation>
    </message>
    <message>
        <source>Output-file</source>
        <translation>Plik wyjściowy</translation>
    </message>
    <message>
        <source>Output filename</source>
        <translation>Nazwa pliku wyjściowego</translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation>Katalog wyjściowy</translation>
    </message>
    <message>
        <source>Output drive</source>
        <translation>Napęd wyjściowy</translation>
    </message>
    <message>
        <source>Make the output file</source>
        <translation>Utwórz plik wyjściowy</translation>
    </message>
    <message>
        <source>Make output</source>
        <translation>Utwórz plik wyjściowy</translation>
    </message>
    <message>
        <source>File extensions</source>
        <translation>Rozszerzenia plików</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|Subtitle files (*.sub)|*.sub|All files (*.*)|*.*</source>
        <extracomment>Each file type is a description and its mask, separated by |: translate the descriptions only, short enough for the narrow selector.</extracomment>
        <translation>Tekst (*.txt)|*.txt|Napisy (*.sub)|*.sub|Wszystkie (*.*)|*.*</translation>
    </message>
    <message>
        <source>Not needed if you just want to make the subtitle come earlier or later</source>
        <translation>Niepotrzebne, jeśli chcesz tylko, by napisy pojawiały się wcześniej lub później</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Input framerate</source>
        <extracomment>Two short lines at most: the label wraps between the frame-rate field and the file type.</extracomment>
        <translation>Wejściowa liczba kl./s</translation>
    </message>
    <message>
        <source>Output framerate</source>
        <extracomment>Two short lines at most: the label wraps between the frame-rate field and the button.</extracomment>
        <translation>Wyjściowa liczba kl./s</translation>
    </message>
</context>
<context>
    <name>cuesmith::CommandLineFile</name>
    <message>
        <source>Cannot open %1: no such file or folder.</source>
        <translation>Nie można otworzyć %1: nie ma takiego pliku ani katalogu.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
</context>
<context>
    <name>cuesmith::FilmFiles</name>
    <message>
        <source>Films and sound</source>
        <extracomment>A file type of the film dialog, shown before its masks; without &quot;|&quot;, which separates them.</extracomment>
        <translation>Filmy i pliki dźwiękowe</translation>
    </message>
    <message>
        <source>Subtitle files in sync with the film</source>
        <extracomment>A file type of the film dialog, without &quot;|&quot;.</extracomment>
        <translation>Pliki napisów zgrane z filmem</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>A file type of the film dialog, without &quot;|&quot;.</extracomment>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>cuesmith::SyncAnswerText</name>
    <message>
        <source>1 frame</source>
        <translation>1 klatka</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n klatka</numerusform>
            <numerusform>%n klatki</numerusform>
            <numerusform>%n klatek</numerusform>
        </translation>
    </message>
    <message>
        <source>The subtitles start in time with the reference&apos;s frames.</source>
        <translation>Napisy zaczynają się w porę względem klatek wzorca.</translation>
    </message>
    <message>
        <source>The subtitles are %1 late in the reference&apos;s frames.</source>
        <translation>Opóźnienie napisów względem klatek wzorca: %1.</translation>
    </message>
    <message>
        <source>The subtitles are %1 early in the reference&apos;s frames.</source>
        <translation>Wyprzedzenie napisów względem klatek wzorca: %1.</translation>
    </message>
    <message>
        <source>Their frames are counted %1/%2 times as fast.</source>
        <translation>Ich klatki są liczone w tempie %1/%2 względem wzorca.</translation>
    </message>
    <message>
        <source>The subtitles are already in sync with the film, at its %1 frames a second.</source>
        <translation>Napisy są już zgrane z filmem, który ma %1 kl./s.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s late (%2) and were made for the film&apos;s %3 frames a second.</source>
        <translation>Napisy pojawiają się o %1 s za późno (%2) i zrobiono je dla %3 kl./s, jak film.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s early (%2) and were made for the film&apos;s %3 frames a second.</source>
        <translation>Napisy pojawiają się o %1 s za wcześnie (%2) i zrobiono je dla %3 kl./s, jak film.</translation>
    </message>
    <message>
        <source>The subtitles start in time and were made for %1 frames a second; the film runs at %2.</source>
        <translation>Napisy zaczynają się w porę i zrobiono je dla %1 kl./s; film ma %2 kl./s.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s late (%2) and were made for %3 frames a second; the film runs at %4.</source>
        <translation>Napisy pojawiają się o %1 s za późno (%2) i zrobiono je dla %3 kl./s; film ma %4 kl./s.</translation>
    </message>
    <message>
        <source>The subtitles are %1 s early (%2) and were made for %3 frames a second; the film runs at %4.</source>
        <translation>Napisy pojawiają się o %1 s za wcześnie (%2) i zrobiono je dla %3 kl./s; film ma %4 kl./s.</translation>
    </message>
    <message>
        <source>Confidence %1 (score %2 against %3 at the next best offset).</source>
        <translation>Pewność %1 (wynik %2 wobec %3 przy następnym najlepszym przesunięciu).</translation>
    </message>
    <message>
        <source>No confident match was found between the subtitles and %1 (confidence %2).</source>
        <translation>Nie znaleziono pewnego dopasowania napisów do %1 (pewność %2).</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Niczego nie zapisano.</translation>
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
        <translation>nie można uruchomić: %1</translation>
    </message>
    <message>
        <source>cannot be read: its reading stopped</source>
        <translation>nie można odczytać: odczyt został przerwany</translation>
    </message>
    <message>
        <source>stopped without an answer (exit status %1)</source>
        <translation>zakończył działanie bez odpowiedzi (kod wyjścia %1)</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Wczytywanie %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>cuesmith::TFormCuesmith</name>
    <message>
        <source>Number of frames you want to add to the output.
Use positive values to make the subtitles come later.
Use negative values to make the subtitles come earlier.</source>
        <translation>Liczba klatek, którą chcesz dodać w pliku wyjściowym.
Wartości dodatnie sprawiają, że napisy pojawiają się później.
Wartości ujemne sprawiają, że napisy pojawiają się wcześniej.</translation>
    </message>
    <message>
        <source>Input-file not found</source>
        <translation>Nie znaleziono pliku wejściowego</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Output-file already exists.<byte value="xd"/>
Overwrite?</source>
        <translation>Plik wyjściowy już istnieje.<byte value="xd"/>
Zastąpić go?</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>Output-file successfully created.</source>
        <translation>Pomyślnie utworzono plik wyjściowy.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>The sync program</source>
        <translation>Program synchronizacji</translation>
    </message>
    <message>
        <source>Make the output with this?</source>
        <translation>Utworzyć plik wyjściowy z tymi ustawieniami?</translation>
    </message>
    <message>
        <source>This Cuesmith was built without the sync to the film.<byte value="xd"/>
Nothing was written.</source>
        <translation>Ten Cuesmith zbudowano bez synchronizacji z filmem.<byte value="xd"/>
Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Sync to film</source>
        <translation>Synchronizacja z filmem</translation>
    </message>
</context>
<context>
    <name>cuesmith::WindowCommandLine</name>
    <message>
        <source>Try &apos;cuesmith --help&apos; for more information.</source>
        <translation>Więcej informacji: „cuesmith --help”.</translation>
    </message>
    <message>
        <source>Re-times MicroDVD subtitle files.</source>
        <translation>Zmienia czasy w plikach napisów MicroDVD.</translation>
    </message>
    <message>
        <source>A subtitle file to pick, or a folder to open, as if dropped onto the window.</source>
        <translation>Plik napisów do wybrania albo katalog do otwarcia, jak po upuszczeniu na okno.</translation>
    </message>
    <message>
        <source>more than one FILE: %1</source>
        <translation>więcej niż jeden PLIK: %1</translation>
    </message>
</context>
</TS>
