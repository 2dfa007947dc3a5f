// The navigation database at world size: loading, sorts and the nearest-runway update.
// CORVAN_NAVDB_DIR names a folder of .lst files (e.g. the world converted by navdb-build);
// without it a generated database of the world's size is used.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "navdb/airport_db.hpp"
#include "navdb/airway_db.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/marker_list.hpp"
#include "navdb/radio_aid_db.hpp"

namespace corvan {
namespace {

std::string dms(double degrees, char positive, char negative) {
    const double a = std::fabs(degrees);
    const int d = static_cast<int>(a);
    const int m = static_cast<int>((a - d) * 60);
    const double s = (a - d - m / 60.0) * 3600;
    char text[40];
    std::snprintf(text, sizeof text, "%d-%02d-%08.5f%c", d, m, s,
                  degrees < 0 ? negative : positive);
    return text;
}

std::string pos(double lat, double lon) {
    return dms(lat, 'N', 'S') + " " + dms(lon, 'E', 'W');
}

// Files with the world's counts (data cycle 2013.10) at random places.
std::filesystem::path generateWorld() {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("navdb_bench_world_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> lat(-60, 70);
    std::uniform_real_distribution<double> lon(-180, 180);
    const char* trailer = " 19-SEP-2013 2013.10 17-OCT-2013\n";
    {
        std::ofstream out(folder / "aptfile.lst");
        long runways = 0;
        for (int i = 0; i < 34074; ++i) {
            const double a = lat(random);
            const double o = lon(random);
            out << "* A" << i << " AIRPORT,TOWER,FIELD_" << i << ' ' << pos(a, o) << " %E100\n";
            out << "09 90 5000 100 A " << pos(a, o - 0.01) << " 100 0 0 5\n";
            out << "27 270 5000 100 A " << pos(a, o + 0.01) << " 100 0 0 5\n";
            runways += 2;
        }
        out << "# 1 34074 " << runways << trailer;
    }
    auto simple = [&](const char* name, int count, auto line) {
        std::ofstream out(folder / name);
        for (int i = 0; i < count; ++i) {
            out << line(i, lat(random), lon(random)) << '\n';
        }
        out << "# 1 " << count << " 2013.10 19-SEP-2013 - 17-OCT-2013\n";
    };
    simple("vorfile.lst", 3720, [](int i, double a, double o) {
        return "V" + std::to_string(i) + " VORDM 116.20 " + pos(a, o) + " NAME * --";
    });
    simple("ndbfile.lst", 7099, [](int i, double a, double o) {
        return "N" + std::to_string(i) + " NDB 350 " + pos(a, o) + " NAME * --";
    });
    simple("ilsfile.lst", 3501, [](int i, double a, double o) {
        return "I" + std::to_string(i) + " APT 90.000 10.000W 110.10 " + pos(a, o) + " 3 " +
               pos(a, o + 0.01) + " 100 APT_RWY_09 * --";
    });
    simple("fixfile.lst", 119720, [](int i, double a, double o) {
        return "F" + std::to_string(i) + " " + pos(a, o) + " --";
    });
    simple("marker.lst", 3440, [](int, double a, double o) { return "1 0 " + pos(a, o); });
    simple("awyfile.lst", 86500, [](int i, double a, double o) {
        return "J" + std::to_string(i / 10) + " 180 HIGH 450 - " + pos(a, o) + " P" +
               std::to_string(i);
    });
    return folder;
}

const std::filesystem::path& worldFolder() {
    static const std::filesystem::path folder = [] {
        if (const char* dir = std::getenv("CORVAN_NAVDB_DIR"); dir != nullptr && *dir != '\0') {
            return std::filesystem::path(dir);
        }
        return generateWorld();
    }();
    return folder;
}

// The seven databases of the world, loaded in the program's order.
struct LoadedWorld {
    explicit LoadedWorld(const std::filesystem::path& folder)
        : airports(folder),
          ils(folder),
          vors(folder),
          ndbs(folder),
          fixes(folder),
          markers(folder),
          airways(folder) {}
    AirportDb airports;
    IlsDb ils;
    VorDb vors;
    NdbDb ndbs;
    FixDb fixes;
    MarkerList markers;
    AirwayDb airways;
};

// The load alone: the databases are dropped outside the timing, as the program drops them
// once, at its end. (A count of their records would walk every record once more, which is
// no part of a load either.)
void BM_LoadAllFiles(benchmark::State& state) {
    const auto& folder = worldFolder();
    for (auto _ : state) {
        auto world = std::make_unique<LoadedWorld>(folder);
        benchmark::DoNotOptimize(world.get());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAllFiles)->Unit(benchmark::kMillisecond);

// Load and drop together.
void BM_LoadAndDropAllFiles(benchmark::State& state) {
    const auto& folder = worldFolder();
    for (auto _ : state) {
        const LoadedWorld world(folder);
        benchmark::DoNotOptimize(&world);
    }
}
BENCHMARK(BM_LoadAndDropAllFiles)->Unit(benchmark::kMillisecond);

// The floor of a load: every byte of the same files read once and scanned for line ends.
void BM_PlainPassOverFiles(benchmark::State& state) {
    const auto& folder = worldFolder();
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        long lines = 0;
        long bytes = 0;
        for (const char* name : {"aptfile.lst", "aptkey.lst", "ilsfile.lst", "vorfile.lst",
                                 "ndbfile.lst", "fixfile.lst", "marker.lst", "awyfile.lst"}) {
            std::FILE* file = std::fopen((folder / name).c_str(), "rb");
            if (file == nullptr) {
                continue;
            }
            std::string data;
            size_t got = 0;
            while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
                data.append(buffer.data(), got);
            }
            std::fclose(file);
            const char* p = data.data();
            const char* end = p + data.size();
            while ((p = static_cast<const char*>(
                        std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr) {
                ++lines;
                ++p;
            }
            bytes += static_cast<long>(data.size());
        }
        benchmark::DoNotOptimize(lines);
        state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    }
}
BENCHMARK(BM_PlainPassOverFiles)->Unit(benchmark::kMillisecond);

// A sort of all fixes, nearest first within the range given (negative: by name).
void BM_FixSortByRange(benchmark::State& state) {
    FixDb fixes(worldFolder());
    const double range = static_cast<double>(state.range(0));
    double lon = -70.28;
    for (auto _ : state) {
        lon += 0.01;  // a new reference point each time
        benchmark::DoNotOptimize(fixes.sortbyrange(pointFromDegrees(41.67, lon), range));
    }
    state.counters["fixes"] = fixes.size();
}
BENCHMARK(BM_FixSortByRange)->Arg(100)->Arg(100000)->Arg(-100)->Unit(benchmark::kMillisecond);

// One nearest-runway update per GPS fix, flying at 120 kt with a fix a second.
void BM_NearestRunwayPerFix(benchmark::State& state) {
    AirportDb airports(worldFolder());
    GeoPoint aircraft = pointFromDegrees(41.67, -70.28);
    airports.nearestrunway(aircraft, 100, 10);
    const PolarVector step{angleFromReal(250 * kUnitsPerDegree), 120.0f / 3600};
    for (auto _ : state) {
        move(aircraft, step);
        benchmark::DoNotOptimize(airports.nearestrunway(aircraft));
    }
}
BENCHMARK(BM_NearestRunwayPerFix);

void BM_AirwaySort(benchmark::State& state) {
    AirwayDb airways(worldFolder());
    double lon = -70.28;
    for (auto _ : state) {
        lon += 0.01;
        benchmark::DoNotOptimize(airways.sortbyrange(pointFromDegrees(41.67, lon), 200));
    }
    state.counters["points"] = airways.size();
}
BENCHMARK(BM_AirwaySort)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvan
