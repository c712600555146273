#pragma once

#include "runtime/Exceptions.h"

namespace cuesmith {

// Inputs that the alignment cannot work with, such as no candidate ratio or a rate of zero.
struct ESyncError : Exception {
    using Exception::Exception;
};

// A film whose sound cannot be had; the text follows the file's name: "has no sound track".
struct EFilmError : ESyncError {
    using ESyncError::ESyncError;
};

// A SubRip file whose cue times cannot be read: "line 12: not a cue time".
struct ESubRipError : ESyncError {
    using ESyncError::ESyncError;
};

}  // namespace cuesmith
