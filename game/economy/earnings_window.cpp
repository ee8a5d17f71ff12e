/*
 * Keeps a running sum over a queue of timed amounts; reads first drop what has expired.
 */
#include "game/economy/earnings_window.hpp"

namespace Tycoon {

void EarningsWindow::Add(double time, std::int64_t amount) {
    entries_.push_back({time, amount});
    sum_ += amount;
}

std::int64_t EarningsWindow::Sum(double now) {
    Drop(now);
    return sum_;
}

std::int64_t EarningsWindow::Count(double now) {
    Drop(now);
    return static_cast<std::int64_t>(entries_.size());
}

void EarningsWindow::Drop(double now) {
    // Times never go backwards, so the oldest entry is in front. With a span of 60, an entry at 10
    // goes at 70.
    while (!entries_.empty() && entries_.front().time <= now - span_) {
        sum_ -= entries_.front().amount;
        entries_.pop_front();
    }
}

}  // namespace Tycoon
