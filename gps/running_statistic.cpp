/*
 * Welford's update: add moves the mean by the difference over the count and accumulates the
 * product of the differences before and after the move.
 */
#include "gps/running_statistic.hpp"

#include <cmath>

namespace corvan {

void RunningStatistic::add(double value) {
    ++count_;
    const double before = value - mean_;
    mean_ += before / count_;
    squaredDifferences_ += before * (value - mean_);
}

double RunningStatistic::deviation() const {
    if (count_ < 2) {
        return 0;
    }
    // For the values 1 and 3: mean 2, squaredDifferences_ 2, deviation sqrt(2 / 1) = 1.414.
    return std::sqrt(squaredDifferences_ / (count_ - 1));
}

}  // namespace corvan
