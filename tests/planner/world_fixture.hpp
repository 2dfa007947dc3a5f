#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <utility>

namespace corvan::planner::test {

// A small database spread over the whole globe, in the files' own formats: records near
// both poles, on both sides of the 180th meridian and round the home position, airways
// that cross the meridian, reach towards a pole or pass over home between far ends.
class WorldFixture {
  public:
    explicit WorldFixture(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder);
        write();
    }

  private:
    static std::string dms(double degrees, char positive, char negative) {
        const double a = std::fabs(degrees);
        const int d = static_cast<int>(a);
        const int m = static_cast<int>((a - d) * 60);
        const double s = (a - d - m / 60.0) * 3600;
        char text[40];
        std::snprintf(text, sizeof text, "%d-%02d-%07.4f%c", d, m, s,
                      degrees < 0 ? negative : positive);
        return text;
    }
    static std::string pos(double lat, double lon) {
        return dms(lat, 'N', 'S') + " " + dms(lon, 'E', 'W');
    }
    static std::string ident(const char* prefix, int n) { return prefix + std::to_string(n); }

    // Where the records lie: spread over the globe, and thick near the places the test
    // centres its maps on.
    std::pair<double, double> place(int n) {
        static constexpr double kSpots[][2] = {{41.67, -70.28}, {89.0, 0.0},  {89.7, 150.0},
                                               {-88.8, 120.0},  {0.0, 180.0}, {65.0, -179.9},
                                               {-30.0, 179.95}};
        std::uniform_real_distribution<double> unit(0, 1);
        if (n % 3 == 0) {
            return {std::asin(2 * unit(random_) - 1) * 180 / std::numbers::pi,
                    360 * unit(random_) - 180};
        }
        const auto& spot = kSpots[static_cast<size_t>(n) % std::size(kSpots)];
        std::normal_distribution<double> near(0, n % 2 == 0 ? 0.5 : 4.0);
        const double lat = std::clamp(spot[0] + near(random_), -89.99, 89.99);
        double lon = spot[1] + near(random_) * 3;
        lon = std::remainder(lon, 360.0);
        return {lat, lon};
    }

    void write() {
        constexpr int kEach = 700;
        std::ofstream fixes(folder_ / "fixfile.lst");
        std::ofstream vors(folder_ / "vorfile.lst");
        std::ofstream ndbs(folder_ / "ndbfile.lst");
        std::ofstream ils(folder_ / "ilsfile.lst");
        std::ofstream airports(folder_ / "aptfile.lst");
        for (int n = 0; n < kEach; ++n) {
            auto [lat, lon] = place(n);
            fixes << ident("F", n) << ' ' << pos(lat, lon) << " XX\n";
            std::tie(lat, lon) = place(n + 1);
            vors << ident("V", n) << " VOR/DME 114.50 " << pos(lat, lon) << " NAME * XX\n";
            std::tie(lat, lon) = place(n + 2);
            ndbs << ident("N", n) << " NDB 386 " << pos(lat, lon) << " NAME * XX\n";
            std::tie(lat, lon) = place(n + 3);
            ils << ident("I", n) << " APT " << (n * 7) % 360 << " 15W 110.50 " << pos(lat, lon)
                << " 3 " << pos(lat, std::remainder(lon + 0.01, 360.0)) << ' ' << n % 3 - 1
                << " NAME CITY XX\n";
            std::tie(lat, lon) = place(n + 4);
            airports << "* " << ident("A", n) << " CITY,TOWN,FIELD " << pos(lat, lon) << '\n'
                     << "09 " << (n * 11) % 360 << " 5000 150 A " << pos(lat, lon) << " 50 0 0 8\n";
        }
        fixes << "# 1 " << kEach << " FROM 2013.10 TO 2013.11\n";
        vors << "# 1 " << kEach << " FROM 2013.10 TO 2013.11\n";
        ndbs << "# 1 " << kEach << " FROM 2013.10 TO 2013.11\n";
        ils << "# 1 " << kEach << " FROM 2013.10 TO 2013.11\n";
        airports << "# 1 " << kEach << ' ' << kEach << " 2013.10 TO 2013.11\n";
        std::ofstream(folder_ / "aptkey.lst") << "%A RWY SURFACE:\n";
        // Airways of a few points each, some of them with long legs.
        std::ofstream airways(folder_ / "awyfile.lst");
        int points = 0;
        for (int a = 0; a < 120; ++a) {
            const std::string name = (a % 2 == 0 ? "V" : "J") + std::to_string(a);
            auto [lat, lon] = place(a);
            const double legDegrees = a % 5 == 0 ? 12.0 : 1.5;
            for (int p = 0; p < 5; ++p, ++points) {
                airways << name << ' ' << p + 1 << " L 0 0 " << pos(lat, lon) << " PT\n";
                lat = std::clamp(lat + legDegrees * ((a + p) % 3 - 1), -89.99, 89.99);
                lon = std::remainder(lon + legDegrees * 1.7, 360.0);
            }
        }
        // A leg straight over the home position whose ends lie beyond a close map's radius.
        airways << "V900 1 L 0 0 " << pos(41.67, -72.38) << " PT\n"
                << "V900 2 L 0 0 " << pos(41.67, -68.18) << " PT\n";
        points += 2;
        airways << "# 1 " << points << " FROM 2013.10 TO 2013.11\n";
    }

    std::filesystem::path folder_;
    std::mt19937 random_{19};
};

}  // namespace corvan::planner::test
