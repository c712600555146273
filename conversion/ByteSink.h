#pragma once

#include <cstddef>

namespace cuesmith {

// Where a rewrite puts its output bytes.
class ByteSink {
public:
    virtual void Write(const char* data, std::size_t size) = 0;

protected:
    ~ByteSink() = default;
};

}  // namespace cuesmith
