#pragma once

#include "conversion/output/SafeOutputFile.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cuesmith {

// Converted outputs put in place together, so that many outputs share their waits for the device:
// every file is flushed, then each is put in place, then each folder that received one is synced
// once. Each output is still replaced whole or not at all, on its own.
class OutputBatch {
public:
    // What became of one output.
    struct Outcome {
        // Set when the output was not put in place; its path is then as it was.
        std::exception_ptr Failure;
        // When the output is in place but its folder could not be synced: the failure's message.
        std::string FolderSyncFailure;
    };

    // Told what became of an output once its batch is committed.
    using Committed = std::function<void(const Outcome&)>;

    // How many outputs may wait at once: each holds its temporary file and its folder open, and the
    // process may hold only so many descriptors and temporary names.
    static std::size_t Capacity();

    // Holds the output, whose file has been written in full, and starts its flush.
    void Add(std::unique_ptr<SafeOutputFile> file, Committed committed);

    std::size_t Size() const { return held_.size(); }

    // Commits every output held, then tells each what became of it, both in the order they were
    // added; holds none afterwards.
    void Commit();

private:
    struct Held {
        std::unique_ptr<SafeOutputFile> File;
        Committed WhenCommitted;
        Outcome Result;
    };

    std::vector<Held> held_;
};

}  // namespace cuesmith
