/*
 * Sorts values from several seeds and interpolates between neighbouring ranks to get quantiles.
 */
#include "tools/lab/band.hpp"

#include <algorithm>
#include <cmath>

namespace Tycoon::Lab {

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    // Five values at q 0.1 give rank 0.4: 40 % of the way from the smallest to the second.
    const double rank = std::clamp(q, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const auto above = static_cast<std::size_t>(std::ceil(rank));
    // Interpolating with infinity could give NaN (infinity minus infinity), so it is answered
    // first.
    if (std::isinf(values[below]) || std::isinf(values[above])) {
        return kNever;
    }
    const double share = rank - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * share;
}

Band BandOf(const std::vector<double>& values) {
    return {Quantile(values, 0.5), Quantile(values, 0.1), Quantile(values, 0.9)};
}

}  // namespace Tycoon::Lab
