#pragma once

#include "cli/TextOutput.h"

#include <string>
#include <vector>

namespace cuesmith {

// The hidden first argument of the sync program that asks for the window's answer.
inline constexpr char WindowAnswerOption[] = "--answer-for-window";

// cuesmith-shift-sync --answer-for-window, with "FILM\0INPUT\0" on standard input: the paths as
// the file system's bytes, which need not be UTF-8 as Qt's arguments would have to be. The sync
// of the window's "Sync to film...",
// run as the window's child so that the window neither loads the sync libraries nor falls with a
// film that brings the reading down. Reads FILM as --sync-to reads its reference (at the rate of
// its video, else of INPUT's header line) and the cues of INPUT, finds the map and writes no file.
// On out, one line at a time, each written whole at once:
//   progress 0.42      the fraction of FILM read, each percent once
//   warning TEXT       what the user should know of how FILM was read, following its name
//   found ratio=N/D offset-steps=N/D film-rate=N/D frames-only=yes|no input-rate=N/D
//         header-rate=N/D|none score=0.31 next=0.12 confidence=9.4 confident=yes|no
//                      on one line: the SyncFinding (sync/plan) exactly, whose PlanOf re-times
//                      INPUT; input-rate = film-rate / ratio, the rate INPUT was made for
//   failed film|input|program MESSAGE   no finding: the message follows the name of that file
// TEXT and MESSAGE are in the user's language, as the command line's (the window's environment
// chooses it), in UTF-8, so that the window shows them as they come; the rest is for programs,
// its numbers written with a point whatever the locale.
// arguments are those after the program's name, the option first. Returns 0 for a finding,
// confident or not, 1 for a failure, 2 for more arguments or another standard input.
int RunWindowAnswer(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err);

}  // namespace cuesmith
