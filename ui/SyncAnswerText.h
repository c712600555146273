#pragma once

#include "conversion/retiming/FrameRate.h"
#include "ui/SyncProgramFinding.h"

#include <QString>

namespace cuesmith {

// A frame rate as people say it: at most three decimals, without trailing zeros, with the given
// decimal separator.   25 -> "25"     24000/1001 -> "23.976"     30000/1001 -> "29.97"
QString SpokenRate(const FrameRate& rate, char separator);

// The texts below are in the window's language (as shown here in English), on lines ended by CR LF
// as in every box.
//
// What the sync found, in words read once: how late or early the subtitles are and the rate they
// were made for against the film's, how sure the match is, then each warning of the film's reading
// after the film's name:
//   "The subtitles are 2.50 s late (60 frames) and were made for 25 frames a second; the film runs
//    at 23.976."
//   "Confidence 7.1 (score 0.88 against 0.10 at the next best offset)."
//   "film.mkv: its frames come at a variable rate; ..."
QString SyncFindingText(const SyncProgramFinding& finding, const QString& film, char separator);

// A finding not sure enough to re-time by, for the film of that name:
//   "No confident match was found between the subtitles and film.mkv (confidence 0.5).\r\nNothing was written."
QString SyncRefusalText(const SyncProgramFinding& finding, const QString& film, char separator);

// A sync that found nothing, the message (in the language of the sync program, the same) following
// the name of the file it is about; a language may put a colon between them:
//   "film.mkv cannot be opened: Invalid data found when processing input.\r\nNothing was written."
QString SyncFailureText(const QString& name, const QString& message);

}  // namespace cuesmith
