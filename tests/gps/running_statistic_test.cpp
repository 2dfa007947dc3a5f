/*
 * Tests RunningStatistic's count, mean and sample standard deviation, which divides by n − 1. It
 * includes runs of identical large values, for which a plain sum of squares would round to a
 * negative variance.
 */
#include "gps/running_statistic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace corvan {
namespace {

struct StatisticCase {
    const char* legend;
    std::vector<double> values;
    double mean;
    double deviation;
};

TEST(RunningStatistic, MeanAndSampleDeviation) {
    // Two values 1 and 3 give (1 + 1) / 1 = 2 under the root. For the eight, the squared distances
    // from mean 5 sum to 9 + 1 + 1 + 1 + 0 + 0 + 4 + 16 = 32, which is divided by 7.
    const StatisticCase cases[] = {
        {"no value", {}, 0, 0},
        {"one value has no spread", {5}, 5, 0},
        {"two values", {1, 3}, 2, std::sqrt(2.0)},
        {"textbook eight", {2, 4, 4, 4, 5, 5, 7, 9}, 5, std::sqrt(32.0 / 7)},
        // A sum of squares of these loses their spread in rounding and goes negative.
        {"a steady latitude", std::vector<double>(8, 44.068841666666664), 44.068841666666664, 0},
        {"a steady longitude", std::vector<double>(8, 175.31489666666667), 175.31489666666667, 0},
    };
    for (const StatisticCase& c : cases) {
        RunningStatistic statistic;
        for (double value : c.values) {
            statistic.add(value);
        }
        EXPECT_EQ(statistic.count(), static_cast<int>(c.values.size())) << c.legend;
        EXPECT_NEAR(statistic.mean(), c.mean, 1e-12) << c.legend;
        EXPECT_NEAR(statistic.deviation(), c.deviation, 1e-12) << c.legend;
    }
}

TEST(RunningStatistic, KeepsASpreadOfMillionthsOfADegree) {
    RunningStatistic statistic;
    for (double minutes : {4.1306, 4.1305, 4.1305, 4.1306}) {
        statistic.add(44 + minutes / 60);
    }
    // Each value lies half of 0.0001 minutes from the mean.
    const double half = 0.00005 / 60;
    // Four values, each h from the mean, give 4h² / (4 − 1).
    EXPECT_NEAR(statistic.deviation(), std::sqrt(4 * half * half / 3), 1e-12);
}

TEST(RunningStatistic, ResetForgetsEverything) {
    RunningStatistic statistic;
    statistic.add(1);
    statistic.add(7);
    statistic.reset();
    EXPECT_EQ(statistic.count(), 0);
    // After reset, the empty statistic reports 0 for both mean and deviation, as it does with no
    // values at all.
    EXPECT_EQ(statistic.mean(), 0);
    EXPECT_EQ(statistic.deviation(), 0);
}

}  // namespace
}  // namespace corvan
