#pragma once

namespace cuesmith {

// Shows the busy cursor over the program's windows while it lives, however its scope is left.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace cuesmith
