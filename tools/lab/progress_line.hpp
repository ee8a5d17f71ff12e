#pragma once

#include <iosfwd>
#include <string>

#include "tools/lab/worker_pool.hpp"

namespace Tycoon::Lab {

// "[#####.....] 5/16 runs, 12.3 of 32.0 game hours, about 1m20s left"; the bar is
// `width` characters wide, the time left is estimated from the game hours simulated so far.
std::string ProgressText(const PoolProgress& progress, int width);

// Shows progress on `out`: on a terminal one bar redrawn in place, otherwise a plain line
// whenever a run ends or another tenth of the work is done.
class ProgressPrinter {
public:
    ProgressPrinter(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}
    void operator()(const PoolProgress& progress);
    void Finish();

private:
    std::ostream& out_;
    bool terminal_;
    int runsShown_ = -1;
    int tenthsShown_ = -1;
};

}  // namespace Tycoon::Lab
