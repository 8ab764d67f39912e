/*
 * Small order statistics for the benchmarks' timing samples; each returns NaN on an empty sample
 * rather than failing.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Order statistics of a sample, nearest rank: percentile(v, 50) is the median.
inline double percentile(std::vector<double> values, double percent) {
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    // With 10 values, 99 gives ceil(9.9) = 10, the largest, and 50 gives rank 5; the clamp turns
    // rank 0 (percent 0) into the smallest.
    const auto rank = static_cast<size_t>(std::ceil(percent / 100.0 * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

inline double median(const std::vector<double>& values) {
    return percentile(values, 50);
}

inline double maximum(const std::vector<double>& values) {
    return values.empty() ? std::nan("") : *std::max_element(values.begin(), values.end());
}
