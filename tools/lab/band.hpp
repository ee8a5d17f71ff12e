#pragma once

#include <limits>
#include <vector>

namespace Tycoon::Lab {

inline constexpr double kNever = std::numeric_limits<double>::infinity();

// The median and the 10 % and 90 % quantiles of values across seeds.
struct Band {
    double median = 0.0;
    double low = 0.0;
    double high = 0.0;
};

// The `q` quantile (0 to 1) of `values`, interpolated linearly between the two nearest
// ranks; kNever when either of them is kNever (a milestone some seeds never reached), 0 for
// no values.
double Quantile(std::vector<double> values, double q);

Band BandOf(const std::vector<double>& values);

}  // namespace Tycoon::Lab
