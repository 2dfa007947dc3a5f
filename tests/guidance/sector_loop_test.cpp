#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "guidance/sector_pattern.hpp"
#include "platform/text_format.hpp"
#include "tests/guidance/area_search_loop.hpp"

namespace corvan {
namespace {

// The start and the count knob: 0 gives three triangles to the right, -2 four to the left.
using SectorCase = std::tuple<loop::SearchCase, int>;

class SectorLoopTest : public ::testing::TestWithParam<SectorCase> {};

// Every triangle's legs cross the datum, the triangles are announced in order and the search
// ends as the aircraft passes the datum after the last one.
TEST_P(SectorLoopTest, LegsCrossTheDatumAndTheSearchEndsThere) {
    const auto& [c, count] = GetParam();
    loop::AreaSearchLoop run;
    SectorPattern sector(run.context_, run.route_);
    sector.changeLength(3);  // a radius of about 4 NM
    sector.changeWidth(count);
    const int a = std::abs(sector.triangles());
    ASSERT_EQ(a, count == 0 ? 3 : 4);
    // The closest approach to the datum on each pass near it.
    std::vector<double> passes;
    bool near = false;
    double last = 0;
    const std::vector<std::string> announced = run.fly(sector, c, [&](double x, double y) {
        const double d = std::hypot(x, y);
        if (d < 1) {
            if (!near) {
                passes.push_back(d);
            }
            passes.back() = std::min(passes.back(), d);
        }
        near = d < 1;
        last = d;
    });
    EXPECT_EQ(run.director_.mode(), FlightDirector::off) << "the search did not end";
    std::vector<std::string> wanted{"SE ENTRY"};
    for (int t = 1; t <= a; ++t) {
        wanted.push_back(formatText("SE L0 %d", t));
        wanted.push_back(formatText("SE LI %d", t));
    }
    loop::AreaSearchLoop::expectInOrder(announced, wanted);
    // The commence point, then once a triangle; the last pass ends the search.
    ASSERT_EQ(passes.size(), static_cast<size_t>(a + 1)) << "passes near the datum";
    for (size_t i = 1; i < passes.size(); ++i) {
        EXPECT_LT(passes[i], 0.1) << "triangle " << i << " misses the datum";
    }
    EXPECT_LT(last, 0.1) << "ends away from the datum";
}

INSTANTIATE_TEST_SUITE_P(Starts, SectorLoopTest,
                         ::testing::Combine(::testing::ValuesIn(loop::searchCases()),
                                            ::testing::Values(0, -2)),
                         [](const ::testing::TestParamInfo<SectorCase>& test) {
                             return loop::searchCaseName(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) < 0 ? "_left" : "_right");
                         });

}  // namespace
}  // namespace corvan
