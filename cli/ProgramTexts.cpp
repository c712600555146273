/*
 * Builds the texts of --help and --version. The usage is put together from separate translatable
 * paragraphs, appended in the order they are shown. The version line joins the program name with
 * version strings known at compile time.
 */
#include "cli/ProgramTexts.h"

#include "generated/CuesmithVersion.h"
#include "runtime/Translation.h"

namespace cuesmith {

std::string UsageText()
{
    // One message for each option and paragraph, so that a change to one leaves the others translated.
    // TRANSLATORS: the usage is shown in a terminal: keep every line within 79 columns, the option
    // names as they are, and the descriptions in the column where the English ones start.
    std::string text;
    // Raw string literals keep the newlines and the column alignment exactly as they will appear
    // in the terminal.
    text += _(R"(Usage:
cuesmith-shift SHIFT INPUT OUTPUT        convert one file
cuesmith-shift SHIFT -d FOLDER INPUT...  convert each INPUT into FOLDER
cuesmith-shift --rates IN OUT ...        take the shift from two frame rates
cuesmith-shift --sync A=B,C=D ...        move frame or time A to B, C to D
cuesmith-shift --sync-to FILM ...        find the shift and rate in the film
cuesmith-shift --rate-percent IN OUT     print the shift for two frame rates

)");
    // Every option paragraph starts its description column at the same place, and a long option
    // name pushes the description onto the next line.
    text += _(R"(  -d, --target-directory=FOLDER
                       convert every INPUT into FOLDER, under its own name
)");
    text += _(R"(  -f, --force          replace existing outputs (without it an existing output
                       is refused, file by file; an output you may not write
                       is refused even with it)
)");
    text += _(R"(      --verbose        one line per file: how many tags were rewritten and how
                       many were left as they were
)");
    // The example shows a 25 to 23.976 conversion of a tag pair, as the dry-run report prints it.
    text += _(R"(  -n, --dry-run        convert, but create, replace and delete nothing; print
                       per input how many tags would change and stay, and the
                       first and last line that would change
                       ({1000}{1050} -> {959}{1007})
)");
    text += _(R"(      --rates IN OUT   the shift from the rate the subtitles were made for and
                       the rate of the video, instead of SHIFT
)");
    text += _(R"(      --sync=A=B,C=D   instead of SHIFT, move A of the input to B and C to D
                       (frames or times)
)");
    text += _(R"(      --sync-to=REFERENCE
                       instead of SHIFT, the shift and the frame rate at which
                       the subtitles follow the speech of REFERENCE: a film, a
                       sound file, or a SubRip or MicroDVD file in sync with
                       it; nothing is written without a confident match
)");
    text += _(R"(      --audio-track=N  with --sync-to, the film's sound track N (1 for the
                       first) instead of its default one
)");
    // xgettext:no-c-format
    text += _(R"(      --rate-percent IN OUT
                       print the shift for two frame rates (-4.096% for 25 and
                       23.976) and nothing else
)");
    // The header example is a first line whose braces hold 1 and 1, followed by the rate.
    text += _(R"(      --fps=RATE       the frame rate the input is timed for, to turn times
                       into frames; without it, the rate of the file's header
                       line ({1}{1}23.976) is used
)");
    text += _(R"(      --from=WHEN      re-time only the subtitle lines that start at WHEN or
                       later; WHEN is a frame number or a time
)");
    text += _(R"(      --until=WHEN     re-time only the subtitle lines that start at WHEN or
                       earlier (with --from, both ends are included)
)");
    text += _(R"(  -h, --help           show this usage
)");
    text += _(R"(      --version        show the version
)");
    // This matches OptionScanner, where "--" ends the options and every later argument becomes an
    // operand.
    text += _(R"(  --                   every later argument is SHIFT or a file, even one that
                       begins with "-"
)");
    // OptionScanner treats a lone "-" as an operand, so "-" reaches the file handling as a name.
    text += _(R"(  "-" as INPUT reads standard input, "-" as OUTPUT writes standard output.
  Options may stand anywhere; a long option may be shortened to any beginning
  that only it has (--dry for --dry-run).

)");
    // The percentage example comes from the two rates: 23.976 / 25 is 0.95904, which is 4.096 %
    // below 100 %.
    text += _(R"(Every frame number in braces, as in {1000}{1050}Hello, is moved by SHIFT
frames (25, -12), scaled by SHIFT per cent (-4.096%), or moved by SHIFT as a
time; every other byte is copied as it is. Decimal numbers use the decimal
separator of your locale.

)");
    // As an example of rounding half to even, 0.5s at 25 frames per second is 12.5 frames, which
    // rounds to 12. With --sync 100=200,1100=1200, frame 600 becomes 200 + 500 x 1000 / 1000 =
    // 700.
    text += _(R"(Times: an optional sign, then 1.5s, 500ms, M:SS or H:MM:SS, each with an
optional fraction after "." or ","; they become whole frames at the rate,
rounded half to even.
Rates: a decimal number (25, 23.976) or a fraction (24000/1001), above zero.
Two decimal rates give the percentage the window gives; with a fraction the
scale is exactly OUT / IN.
With --sync, every frame f becomes B + (f - A) x (D - B) / (C - A), rounded
half to even.
A first line such as {1}{1}23.976 gives players the file's frame rate: its
tags are never re-timed, and --rates writes OUT in place of its rate (warning
when it was not IN).

)");
    // The statuses listed here are the values of the ExitStatus enumeration.
    text += _(R"(Exit status: 0 when every file was converted, 1 when any failed (the others
are still converted), 2 for a usage error (then nothing is written).
)");
    return text;
}

std::string VersionText()
{
    // ProgramName is a char array, so it is made a std::string first; the version macros are
    // joined to the literals as adjacent string literals.
    return std::string(ProgramName) + " (Cuesmith) " CUESMITH_VERSION "\n" CUESMITH_VERSION_NOTICE;
}

}  // namespace cuesmith
