#pragma once

#include <string>

namespace cuesmith {

// Starts every message on standard error: "cuesmith-shift: NAME: message".
inline constexpr char ProgramName[] = "cuesmith-shift";

// The program that carries out --sync-to, which cuesmith-shift starts under ProgramName
// (StartSync), so that its messages name the program the user ran.
inline constexpr char SyncProgramName[] = "cuesmith-shift-sync";

// The text of --help, within 79 columns.
std::string UsageText();

// The text of --version: "cuesmith-shift (Cuesmith) 2.3.0", then the copyright and the license.
std::string VersionText();

}  // namespace cuesmith
