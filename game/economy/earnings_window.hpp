#pragma once

#include <cstdint>
#include <deque>

namespace Tycoon {

// Amounts over the last `span` seconds of game time: what was earned in the last minute,
// how many cars paid in it. Times come from the caller and never go backwards.
class EarningsWindow {
public:
    explicit EarningsWindow(double span = 60.0) : span_(span) {}

    void Add(double time, std::int64_t amount);
    // The sum of the amounts added in (now - span, now].
    std::int64_t Sum(double now);
    // The number of additions in the same window.
    std::int64_t Count(double now);

private:
    void Drop(double now);

    struct Entry {
        double time;
        std::int64_t amount;
    };
    double span_;
    std::deque<Entry> entries_;
    std::int64_t sum_ = 0;
};

}  // namespace Tycoon
