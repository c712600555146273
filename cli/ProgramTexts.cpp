#include "cli/ProgramTexts.h"

#include "generated/CuesmithVersion.h"

namespace cuesmith {

std::string UsageText()
{
    return R"(Usage:
cuesmith-shift SHIFT INPUT OUTPUT        convert one file
cuesmith-shift SHIFT -d FOLDER INPUT...  convert each INPUT into FOLDER
cuesmith-shift --rates IN OUT ...        take the shift from two frame rates
cuesmith-shift --sync A=B,C=D ...        move frame or time A to B, C to D
cuesmith-shift --sync-to FILM ...        find the shift and rate in the film
cuesmith-shift --rate-percent IN OUT     print the shift for two frame rates

  -d, --target-directory=FOLDER
                       convert every INPUT into FOLDER, under its own name
  -f, --force          replace existing outputs (without it an existing output
                       is refused, file by file; an output you may not write
                       is refused even with it)
      --verbose        one line per file: how many tags were rewritten and how
                       many were left as they were
  -n, --dry-run        convert, but create, replace and delete nothing; print
                       per input how many tags would change and stay, and the
                       first and last line that would change
                       ({1000}{1050} -> {959}{1007})
      --rates IN OUT   the shift from the rate the subtitles were made for and
                       the rate of the video, instead of SHIFT
      --sync=A=B,C=D   instead of SHIFT, move A of the input to B and C to D
                       (frames or times)
      --sync-to=REFERENCE
                       instead of SHIFT, the shift and the frame rate at which
                       the subtitles follow the speech of REFERENCE: a film, a
                       sound file, or a SubRip or MicroDVD file in sync with
                       it; nothing is written without a confident match
      --audio-track=N  with --sync-to, the film's sound track N (1 for the
                       first) instead of its default one
      --rate-percent IN OUT
                       print the shift for two frame rates (-4.096% for 25 and
                       23.976) and nothing else
      --fps=RATE       the frame rate the input is timed for, to turn times
                       into frames; without it, the rate of the file's header
                       line ({1}{1}23.976) is used
      --from=WHEN      re-time only the subtitle lines that start at WHEN or
                       later; WHEN is a frame number or a time
      --until=WHEN     re-time only the subtitle lines that start at WHEN or
                       earlier (with --from, both ends are included)
  -h, --help           show this usage
      --version        show the version
  --                   every later argument is SHIFT or a file, even one that
                       begins with "-"
  "-" as INPUT reads standard input, "-" as OUTPUT writes standard output.
  Options may stand anywhere; a long option may be shortened to any beginning
  that only it has (--dry for --dry-run).

Every frame number in braces, as in {1000}{1050}Hello, is moved by SHIFT
frames (25, -12), scaled by SHIFT per cent (-4.096%), or moved by SHIFT as a
time; every other byte is copied as it is. Decimal numbers use the decimal
separator of your locale.

Times: an optional sign, then 1.5s, 500ms, M:SS or H:MM:SS, each with an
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

Exit status: 0 when every file was converted, 1 when any failed (the others
are still converted), 2 for a usage error (then nothing is written).
)";
}

std::string VersionText()
{
    return std::string(ProgramName) + " (Cuesmith) " CUESMITH_VERSION "\n" CUESMITH_VERSION_NOTICE;
}

}  // namespace cuesmith
