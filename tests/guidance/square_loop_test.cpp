#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "guidance/square_pattern.hpp"
#include "platform/text_format.hpp"
#include "tests/guidance/area_search_loop.hpp"

namespace corvan {
namespace {

// The start and the width knob: 2 gives six leg pairs turning right, -3 six turning left.
using SquareCase = std::tuple<loop::SearchCase, int>;

class SquareLoopTest : public ::testing::TestWithParam<SquareCase> {};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The legs are announced in order, parallel legs lie one turn diameter apart and the search
// ends at its last point.
TEST_P(SquareLoopTest, ParallelLegsLieOneTurnDiameterApart) {
    const auto& [c, widthSteps] = GetParam();
    loop::AreaSearchLoop run;
    SquarePattern square(run.context_, run.route_);
    square.changeWidth(widthSteps);
    square.changeLength(2);  // legs along the direction 0.8 NM longer than across
    const int k = square.legPairs();
    ASSERT_EQ(k, 6);
    const double s = 2 * square.turnRadius();
    const double side = square.width() > 0 ? 1 : -1;
    // Where each leg lies across its course, by its announcement: the legs along the
    // direction ("LG") by their x, those across ("SD") by their y, from mid-leg samples.
    std::map<std::string, std::vector<double>> across;
    std::string label;
    double endX = 0;
    double endY = 0;
    const std::vector<std::string> announced = run.fly(square, c, [&](double x, double y) {
        x *= side;
        label = run.director_.announced();
        const bool along = label.rfind("SQ LG", 0) == 0;
        if (along || label.rfind("SQ SD", 0) == 0) {
            across[label].push_back(along ? x : y);
        }
        endX = x;
        endY = y;
    });
    EXPECT_EQ(run.director_.mode(), FlightDirector::off) << "the search did not end";
    std::vector<std::string> wanted{"SQ ENTRY"};
    for (int i = 1; i <= k; ++i) {
        wanted.push_back(formatText("SQ LG %d", i));
        if (i < k) {
            wanted.push_back(formatText("SQ SD %d", i));
        }
    }
    wanted.push_back("SQ DONE");
    loop::AreaSearchLoop::expectInOrder(announced, wanted);
    // Every second leg runs the same way, one turn diameter further out.
    for (const char* kind : {"SQ LG %d", "SQ SD %d"}) {
        const bool alongLegs = kind[3] == 'L';
        for (int i = c.start.reverses && alongLegs ? 2 : 1; i + 2 <= (alongLegs ? k : k - 1); ++i) {
            const std::string inner = formatText(kind, i);
            const std::string outer = formatText(kind, i + 2);
            ASSERT_FALSE(across[inner].empty()) << inner << " not flown";
            ASSERT_FALSE(across[outer].empty()) << outer << " not flown";
            EXPECT_NEAR(std::fabs(median(across[outer]) - median(across[inner])), s, 0.1)
                << inner << " to " << outer;
        }
    }
    // The last leg runs back along the direction: it ends 0.3 NM past its planned end.
    const double x = (square.length() - square.turnRadius() * k) / 2;
    EXPECT_NEAR(endX, 0.2 + s * k / 2, 0.1);
    EXPECT_NEAR(endY, -s * k / 2 - x - 0.3, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Starts, SquareLoopTest,
                         ::testing::Combine(::testing::ValuesIn(loop::searchCases()),
                                            ::testing::Values(2, -3)),
                         [](const ::testing::TestParamInfo<SquareCase>& test) {
                             return loop::searchCaseName(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) < 0 ? "_left" : "_right");
                         });

}  // namespace
}  // namespace corvan
