// navdb-build: public navigation data (X-Plane / FlightGear text formats) -> .lst database.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/navdb-build/build_options.hpp"
#include "tools/navdb-build/navdb_build.hpp"

int main(int argc, char** argv) {
    using namespace corvan::navbuild;
    const std::vector<std::string> args(argv + 1, argv + argc);
    BuildOptions options;
    std::string error;
    // A command-line error exits with 2 and shows the usage after the message.
    if (!parseOptions(args, options, error)) {
        std::fprintf(stderr, "navdb-build: %s\n\n%s", error.c_str(), usageText().c_str());
        return 2;
    }
    // Help is honoured only once parsing succeeds; an error in an argument before --help is still
    // reported.
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    BuildSummary summary;
    // A build failure exits with 1; on success the summary goes to standard output.
    if (!buildDatabase(options, summary, error)) {
        std::fprintf(stderr, "navdb-build: %s\n", error.c_str());
        return 1;
    }
    std::fputs(summaryText(summary).c_str(), stdout);
    return 0;
}
